#pragma once

#include "engine/markup/instantiate.h"
#include "engine/widgets/scroll_view.h"

namespace pennaro {

class ListDataSource {
public:
    virtual ~ListDataSource() = default;

    virtual int GetItemCount() = 0;
    virtual void SetCell(Node& cell, int index) = 0;
    /// Whether a filled cell shows all that it is going to, or still waits for something, such as a picture.
    virtual bool IsCellComplete(const Node& /*cell*/) { return true; }
};

/// A scroll view of equal rows that keeps only the visible ones, so that its cost does not grow with their number.
/// A row's template hangs from the top of the content; one that has been moved elsewhere is left where it is.
///
/// While it rests, it fills one more view at a time with a row out of sight, nearest first, and has what that row
/// draws made ahead, so that rows come into view whole when it is flicked.
class RecyclingList : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// The source must live as long as the list. Makes the rows anew.
    void Initialize(ListDataSource& dataSource);
    /// Asks for the count again, returns to the top and fills the visible rows.
    void ReloadData();

    /// From the top of one row to the top of the next.
    float RowHeight() const { return rowHeight; }
    void SetBottomPadding(float bottom);
    /// The row views that are in use, from the top.
    std::vector<Node*> Cells() const;

    void Arrange() override;
    void Draw(Painter& painter, const Placement& placement) override;
    bool DrawsAlike() const override { return false; }

protected:
    void OnFrame(float seconds) override;
    void OnHidden() override;

private:
    struct Cell {
        Handle<Node> view;
        std::optional<int> index;
    };

    /// The first visible row and the one after the last.
    std::pair<int, int> VisibleRows() const;
    void Fill(int index);
    /// Puts the view where the row lies and has the source fill it.
    void Configure(Node& view, int index);
    Cell& SpareCell();
    /// The row out of sight that is to be made ready next: the nearest that is not, below the view first.
    std::optional<int> NextAhead() const;
    void FillAhead(int index);
    /// Forgets which rows are ready, as their content may change.
    void ForgetAhead();

    Prefab cellPrefab = Value<Prefab>("cell");
    float rowHeight = Value<float>("rowHeight");
    Margins padding = Value("padding", Margins{});
    ListDataSource* source = nullptr;
    int itemCount = 0;
    std::vector<Cell> cells;

    /// Made ready ahead, by row.
    std::vector<bool> isReadyAhead;
    /// Holds the row being made ready; it is named apart, so that a row found by its name is one in view.
    Cell ahead;
    std::optional<int> wantedAhead;
    /// Since the row was put in it.
    float secondsAhead = 0;
    std::uint64_t drawnInFrame = 0;
};

} // namespace pennaro
