#pragma once

#include "engine/markup/instantiate.h"
#include "engine/widgets/scroll_view.h"

namespace pennaro {

class ListDataSource {
public:
    virtual ~ListDataSource() = default;

    virtual int GetItemCount() = 0;
    virtual void SetCell(Node& cell, int index) = 0;
};

/// A scroll view of equal rows that keeps only the visible ones, so that its cost does not grow with their number.
/// A row's template hangs from the top of the content; one that has been moved elsewhere is left where it is.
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

private:
    struct Cell {
        Handle<Node> view;
        std::optional<int> index;
    };

    void Fill(int index);
    Cell& SpareCell();

    Prefab cellPrefab = Value<Prefab>("cell");
    float rowHeight = Value<float>("rowHeight");
    Margins padding = Value("padding", Margins{});
    ListDataSource* source = nullptr;
    int itemCount = 0;
    std::vector<Cell> cells;
};

} // namespace pennaro
