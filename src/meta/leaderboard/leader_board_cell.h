#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "meta/leaderboard/leader_board_object.h"

namespace pennaro {

/// The view of one row. Views are reused as the list scrolls, so each configuration sets every part.
class LeaderBoardCell : public Component {
public:
    explicit LeaderBoardCell(Binding& binding);

    void ConfigureCell(const LeaderBoardPlayerStats& stats, int index);

    /// The index that it was last configured with.
    int userIndex = 0;

protected:
    void OnShown() override { RestartShine(); }

private:
    void ShowPlace();
    void ShowName(const LeaderBoardPlayerStats& stats);
    void MarkOwnership(const LeaderBoardPlayerStats& stats);
    void ShowFlag(const std::string& countryCode);
    void RestartShine();
    void MoveShine(Vec2 position) { shine->SetPosition(position); }

    Handle<Button> Bg = Widget<Button>("card");
    Handle<Image> medal = Widget<Image>("medal");
    Handle<Text> placeText = Widget<Text>("place");
    Handle<Node> nameBox = Widget("nameBox");
    Handle<Text> userName = Widget<Text>("name");
    Handle<Text> starsText = Widget<Text>("score");
    Handle<Image> country = Widget<Image>("flag");
    Handle<Node> userStrip = Widget("userStrip");
    Handle<Node> shine = Widget("shine");
    Handle<Node> editorIcon = Widget("edit");
    TaskHandle shining;
    TaskHandle flagLoad;
};

} // namespace pennaro
