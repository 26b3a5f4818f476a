/*
 * Shows a long list through a few reused row views. Scrolling reaches Arrange, which frees the
 * views of rows that left and fills those that came in. At rest, Draw and OnFrame take turns on
 * one extra view: Draw picks a row out of sight, OnFrame fills it, and later draws prepare what it
 * shows until it counts as ready. Movement drops the row in work but keeps the ready flags, while
 * a reload or hiding clears them.
 */
#include "engine/widgets/recycling_list.h"

#include "engine/draw/preparing_painter.h"
#include "engine/engine.h"
#include "engine/scene/placed_drawing.h"
#include "engine/scene/placement.h"

#include <algorithm>
#include <cmath>

namespace pennaro {
namespace {

/// How far out of sight rows are made ready, in heights of the list: about as far as two quick flicks carry it, the
/// second while the first still glides.
constexpr float kHeightsAhead = 4;
/// A row whose picture is still on its way by then, as a download may be, is left to come when it is shown.
constexpr float kPatienceSeconds = 1;

} // namespace

void RecyclingList::Initialize(ListDataSource& dataSource)
{
    source = &dataSource;
    for (const Cell& cell : std::exchange(cells, {}))
        cell.view->Destroy();
    if (const Cell held = std::exchange(ahead, {}); held.view)
        held.view->Destroy();
    ReloadData();
}

void RecyclingList::ReloadData()
{
    itemCount = source->GetItemCount();
    for (Cell& cell : cells)
        cell.index.reset();
    ForgetAhead();
    SetOffset(0);
    // SetOffset arranges nothing when the list is already at the top, so this call is what fills
    // the rows then.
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
    // The height comes first, as ScrollView::Arrange clamps the offset by it.
    Content().SetSizeDelta({0, padding.top + static_cast<float>(itemCount) * rowHeight + padding.bottom});
    ScrollView::Arrange();

    const auto [first, end] = VisibleRows();
    // Rows out of view give up their cells before any row is filled, so that Fill can take these
    // over.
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

std::pair<int, int> RecyclingList::VisibleRows() const
{
    // With rows of 100, a top padding of 20, an offset of 250 and a height of 400, top is 230 and
    // the rows are 2 to 6, given as {2, 7}.
    const float top = Offset() - padding.top;
    const int first = std::max(0, static_cast<int>(std::floor(top / rowHeight)));
    const int end = std::min(itemCount, static_cast<int>(std::ceil((top + node.Size().y) / rowHeight)));
    return {first, end};
}

void RecyclingList::Fill(int index)
{
    Cell& cell = SpareCell();
    cell.index = index;
    Configure(*cell.view, index);
}

void RecyclingList::Configure(Node& view, int index)
{
    view.SetAnchors({view.AnchorMin().x, 1}, {view.AnchorMax().x, 1});
    // Takes off the view's own top edge, so that wherever its pivot is, the row's top lies index *
    // rowHeight below the padding.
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

void RecyclingList::OnFrame(float seconds)
{
    ScrollView::OnFrame(seconds);
    if (!IsAtRest()) {
        // What it holds would be drawn, out of sight, with every frame of the move.
        wantedAhead.reset();
        ahead.index.reset();
        if (ahead.view && ahead.view->IsActive())
            ahead.view->Hide();
        return;
    }
    secondsAhead += seconds;
    if (wantedAhead && ahead.index != wantedAhead)
        FillAhead(*wantedAhead);
}

void RecyclingList::Draw(Painter& painter, const Placement& /*placement*/)
{
    // Another painter may draw the same frame, as a screenshot does; what the first one has ready counts.
    const std::uint64_t frame = TheEngine().FrameNumber();
    if (!source || !IsAtRest() || std::exchange(drawnInFrame, frame) == frame)
        return;
    if (ahead.index && ahead.index == wantedAhead && ahead.view->IsShown()) {
        std::vector<Placement> parts = PlaceShownNodes(*ahead.view, PlacementUse::drawing);
        const Transform toCanvas = Content().ToCanvas();
        for (Placement& part : parts)
            part.transform = toCanvas * part.transform;
        PreparingPainter preparing(painter);
        DrawPlaced(preparing, parts);
        // Patience stands in only for the source's word; the painter must be ready in any case, or
        // a later Draw tries again.
        const bool isComplete = source->IsCellComplete(*ahead.view) || secondsAhead >= kPatienceSeconds;
        if (!preparing.IsReady() || !isComplete)
            return;
        isReadyAhead[static_cast<std::size_t>(*ahead.index)] = true;
    }
    wantedAhead = NextAhead();
    // A resting list asks for no frames in OnFrame, so the one that fills the row is asked for
    // here.
    if (wantedAhead)
        TheEngine().WakeWithin(0);
}

void RecyclingList::OnHidden()
{
    ScrollView::OnHidden();
    ForgetAhead();
}

std::optional<int> RecyclingList::NextAhead() const
{
    const auto [first, end] = VisibleRows();
    const auto reach = static_cast<int>(std::ceil(kHeightsAhead * node.Size().y / rowHeight));
    // With rows 2 to 6 in view the order is 7, 1, 8, 0, 9 and so on; rows that do not exist or are
    // ready are passed over.
    for (int distance = 0; distance < reach; ++distance)
        for (const int index : {end + distance, first - 1 - distance})
            if (index >= 0 && index < itemCount && !isReadyAhead[static_cast<std::size_t>(index)])
                return index;
    return std::nullopt;
}

void RecyclingList::FillAhead(int index)
{
    if (!ahead.view)
        ahead.view = cellPrefab.Instantiate(Content());
    ahead.index = index;
    secondsAhead = 0;
    Configure(*ahead.view, index);
    ahead.view->SetName("ahead");
}

void RecyclingList::ForgetAhead()
{
    // Sized by itemCount, so ReloadData must have the new count before it comes here.
    isReadyAhead.assign(static_cast<std::size_t>(itemCount), false);
    wantedAhead.reset();
    ahead.index.reset();
}

} // namespace pennaro
