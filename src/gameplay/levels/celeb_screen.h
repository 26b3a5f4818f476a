/*
 * Holds what the screen needs for one open level: a title, a progress bar with its count, and a
 * scrolling grid. The cells and the tutorial finger come from prefabs, while the other widgets are
 * bound by name.
 */
#pragma once

#include "data/progress.h"
#include "engine/markup/instantiate.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "shell/widgets/progress_bar.h"

namespace pennaro {

/// The question grid of the open level. Its cells are reused from one level to the next.
class CelebScreen : public Component {
public:
    using Component::Component;

protected:
    void OnShown() override;
    void OnFirstShown() override;

private:
    void CreateCells();
    void LoadCells() const;
    void CelebClick(int index);

    LevelRef levelProgress;

    Handle<Text> levelNum = Widget<Text>("title");
    Handle<ProgressBar> progressFill = Widget<ProgressBar>("bar");
    Handle<Text> levelProgressText = Widget<Text>("bar/count");
    Handle<ScrollView> scrollView = Widget<ScrollView>("grid");
    Handle<Node> content = Widget("content");
    // Looks up the same name as content, so both handles lead to one node: this one to its Grid,
    // the other to the node itself.
    Handle<Grid> gridLayoutGroup = Widget<Grid>("content");
    Prefab celebCellPrefab = Value<Prefab>("celebCellPrefab");
    Prefab tutorialFingerPrefab = Value<Prefab>("tutorialFingerPrefab");
    // Empty at first, unlike the handles above that are bound by name.
    Handle<Node> finger;
};

} // namespace pennaro
