#pragma once

#include "data/progress.h"
#include "engine/markup/instantiate.h"
#include "engine/widgets/recycling_list.h"

namespace pennaro {

/// The level list: feeds its rows, makes room for the rating strip and points a new player at the first level.
class LevelsScrollRect : public Component, public ListDataSource {
public:
    explicit LevelsScrollRect(Binding& binding);

    static inline Handle<LevelsScrollRect> Instance;

    int GetItemCount() override { return static_cast<int>(_contactList.size()); }
    void SetCell(Node& cell, int index) override;
    bool IsCellComplete(const Node& cell) override;

    void LevelClick(const LevelRef& level);
    void ReloadLevels() const;
    /// Glides from the top until that level is the third row, taking no taps meanwhile.
    Task ScrollToLevel(int index);
    /// Takes back the room that the rating strip had.
    void ScrollRectPaddingFix() const { SetTopSpace(regularTopSpace); }

protected:
    void OnShown() override;

private:
    void InitList();
    void RefreshList() const;
    void SetPaddingBottom() const;
    void SetTopSpace(float y) const;
    void PlaceRatingStrip();
    void ScrollRectRateUs();
    void FingerTutorial();
    void FingerTutorialBack();

    Handle<RecyclingList> _recyclableScrollRect = Widget<RecyclingList>("list");
    std::vector<LevelRef> _contactList;
    bool isScrollInit = false;
    Handle<Node> imageBlock = Widget("imageBlock");

    /// The y of the list's upper edge, with and without the rating strip above it.
    float paddingTopSpace = Value<float>("paddingTopSpace");
    float regularTopSpace = Value<float>("regularTopSpace");
    Handle<Node> rateUsMenu = Widget("rateUsMenu");
    bool isRegularScale = true;
    TaskHandle stripScaling;

    Prefab tutorialFingerPrefab = Value<Prefab>("tutorialFingerPrefab");
    /// Holds the first row above the dark backdrop while the finger points at it.
    Handle<Node> tutorialFingerParent = Widget("tutorialFingerParent");
    bool isTutorialActive = false;
};

} // namespace pennaro
