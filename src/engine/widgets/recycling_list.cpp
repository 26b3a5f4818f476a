#include "engine/widgets/recycling_list.h"

#include "engine/scene/placement.h"

#include <algorithm>
#include <cmath>

namespace pennaro {

void RecyclingList::Initialize(ListDataSource& dataSource)
{
    source = &dataSource;
    for (const Cell& cell : std::exchange(cells, {}))
        cell.view->Destroy();
    ReloadData();
}

void RecyclingList::ReloadData()
{
    itemCount = source->GetItemCount();
    for (Cell& cell : cells)
        cell.index.reset();
    SetOffset(0);
    Arrange();
}

void RecyclingList::SetBottomPadding(float bottom)
{
    node.Change(padding.bottom, bottom);
}

std::vector<Node*> RecyclingList::Cells() const
{
    auto ordered = cells;
    std::ranges::sort(ordered, {}, &Cell::index);
    std::vector<Node*> views;
    for (const Cell& cell : ordered)
        if (cell.index)
            views.push_back(cell.view.Get());
    return views;
}

void RecyclingList::Arrange()
{
    Content().SetSizeDelta({0, padding.top + static_cast<float>(itemCount) * rowHeight + padding.bottom});
    ScrollView::Arrange();

    const float top = Offset() - padding.top;
    const int first = std::max(0, static_cast<int>(std::floor(top / rowHeight)));
    const int end = std::min(itemCount, static_cast<int>(std::ceil((top + node.Size().y) / rowHeight)));
    for (Cell& cell : cells)
        if (cell.index < first || cell.index >= end)
            cell.index.reset();
    for (int index = first; index < end; ++index)
        if (std::ranges::find(cells, index, &Cell::index) == cells.end())
            Fill(index);
    for (const Cell& cell : cells)
        if (!cell.index)
            cell.view->Hide();
}

void RecyclingList::Fill(int index)
{
    Cell& cell = SpareCell();
    cell.index = index;
    Node& view = *cell.view;
    view.SetAnchors({view.AnchorMin().x, 1}, {view.AnchorMax().x, 1});
    view.SetY(-padding.top - static_cast<float>(index) * rowHeight - view.Bounds().max.y);
    view.Show();
    source->SetCell(view, index);
    ArrangeTree(view);
}

RecyclingList::Cell& RecyclingList::SpareCell()
{
    for (Cell& cell : cells)
        if (!cell.index && cell.view->Parent() == &Content())
            return cell;
    return cells.emplace_back(Cell{cellPrefab.Instantiate(Content()), std::nullopt});
}

} // namespace pennaro
