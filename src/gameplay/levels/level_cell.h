/*
 * Declares a list row that is bound to its widgets once and then shows one level after another.
 * The sprites are grouped by state and swapped on the same few images. A level's state is not
 * copied into the row but read from the level at each load.
 */
#pragma once

#include "gameplay/levels/question_picture.h"
#include "shell/widgets/progress_bar.h"

namespace pennaro {

/// One row of the level list. Rows are recycled, so filling one sets everything that it shows.
class LevelCell : public Component {
public:
    explicit LevelCell(Binding& binding);

    void ConfigureCell(LevelRef level);
    // Draws the stored level again. It reads levelProgress without a check, so ConfigureCell must
    // have run before.
    void LoadCell();
    /// Whether its picture has come.
    bool IsComplete() const { return picture->IsComplete(); }

private:
    void ShowLocked() const;
    void ShowInProgress() const;
    void ShowDone() const;

    LevelRef levelProgress;

    Handle<Image> bgImage = Sibling<Image>();
    Handle<QuestionPicture> picture = Widget<QuestionPicture>("picture");
    Handle<Node> vipMark = Widget("vip");
    Handle<Text> levelText = Widget<Text>("title");

    // Active for open and done levels. It and lockObject are switched by opposite tests, so a
    // loaded row shows one or the other.
    Handle<Node> progressionObject = Widget("progression");
    Handle<ProgressBar> progressFill = Widget<ProgressBar>("bar");
    Handle<Text> progressionText = Widget<Text>("count");
    Handle<Image> disc = Widget<Image>("disc");
    Handle<Image> icon = Widget<Image>("disc/icon");

    Handle<Node> lockObject = Widget("lock");
    Handle<Node> starTransform = Widget("star");
    Handle<Text> starAmount = Widget<Text>("starAmount");
    Handle<Text> coinsAmount = Widget<Text>("coinsAmount");

    SpriteRef bgOpen = Value<SpriteRef>("bgOpen");
    // A locked row changes the background alone: ShowLocked leaves the disc and icon sprites as
    // they were.
    SpriteRef bgLock = Value<SpriteRef>("bgLock");
    SpriteRef bgDone = Value<SpriteRef>("bgDone");
    SpriteRef progressIcon = Value<SpriteRef>("progressIcon");
    SpriteRef doneIcon = Value<SpriteRef>("doneIcon");
    SpriteRef progressDisc = Value<SpriteRef>("progressDisc");
    SpriteRef doneDisc = Value<SpriteRef>("doneDisc");
};

} // namespace pennaro
