#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace pennaro {

/// The home screen's card: an invitation until the player has entered the leaderboards, and then their title.
class LeaderBoardButton : public Component {
public:
    using Component::Component;

    void LeaderBoardButtonInit();

protected:
    void OnShown() override { LeaderBoardButtonInit(); }

private:
    Handle<Image> plate = Widget<Image>("plate");
    Handle<Text> label = Widget<Text>("label");
    SpriteRef leaderBoard = Value<SpriteRef>("leaderBoard");
    SpriteRef enter = Value<SpriteRef>("enter");
    Material orangeText = Value<Material>("orangeText");
    Material greenText = Value<Material>("greenText");
};

} // namespace pennaro
