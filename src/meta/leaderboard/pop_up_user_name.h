#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/text_input.h"
#include "shell/dialogs/pop_up.h"

namespace pennaro {

/// Where the player chooses the name that the leaderboards show.
class PopUpUserName : public PopUp {
public:
    explicit PopUpUserName(Binding& binding);

    /// The player came to the leaderboard without a name, and leaves it again by declining to choose one.
    bool isFirstEnterLeaderboard = false;

protected:
    void OnFirstShown() override;

private:
    void OnValueChange(const std::string& text);
    void OnDeselect(const std::string& text);
    void GenerateRandomName();
    void OKButton();
    void Refuse() const;

    Handle<TextInput> userNameText = Widget<TextInput>("input");
    Handle<Button> exitButton = Widget<Button>("close");
    /// The input's error look.
    Handle<Node> placeHolderBG = Widget("refused");
    Handle<Animator> field = Widget<Animator>("field");
};

} // namespace pennaro
