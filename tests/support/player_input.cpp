/*
 * Turns widget paths and canvas points into input events for the running engine, and reads shown
 * nodes back. A path is resolved through the active nodes below the canvas. A tap then looks for a
 * point at which the input router would pick that very button, and posts a press and a release
 * there. A button that is covered or inert is retried frame by frame for about a second before an
 * exception is thrown. The engine must be running, so Start() or Launch() comes first.
 */
#include "support/player.h"

#include "engine/core/strings.h"
#include "engine/draw/capture.h"
#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

#include <algorithm>
#include <fstream>
#include <span>

namespace pennaro {
namespace {

Vec2 OnScreen(Vec2 canvasPoint)
{
    return TheEngine().Display().CanvasToScreen().Apply(canvasPoint);
}

/// The nearest shown match; a name that leads nowhere does not hide a further one that does.
Node* FindShown(Node& root, std::span<const std::string_view> names)
{
    if (names.empty())
        return &root;
    // Breadth first, so a shallower match wins. The recursion searches the same way below each
    // match, so "hearts/count" also finds a "count" several levels under "hearts".
    std::vector<Node*> queue = root.ActiveChildren();
    for (std::size_t next = 0; next < queue.size(); ++next) {
        // Refers to the node and not to the queue's slot, as the copy below can reallocate the
        // queue.
        Node& node = *queue[next];
        if (Node* found = node.Name() == names.front() ? FindShown(node, names.subspan(1)) : nullptr)
            return found;
        std::ranges::copy(node.ActiveChildren(), std::back_inserter(queue));
    }
    return nullptr;
}

/// The middle if it can be; otherwise any visible point of an odd shape, such as a flag's region.
std::optional<Vec2> PointThatReaches(Node& button)
{
    constexpr int kGrid = 15;
    const auto* control = button.Get<Button>();
    if (!button.IsShown() || (control && !control->IsInteractable()))
        return std::nullopt;
    // Compares nodes by address: a tap that a child or a cover would take counts as a miss.
    const auto reaches = [&button](Vec2 point) {
        // To the screen and back, as the tap will go: on a region's very edge the rounding decides.
        const TapHandler* target = InputRouter::TapTarget(TheEngine().Display().CanvasToScreen().Undo(OnScreen(point)));
        return target && &target->node == &button;
    };
    TheEngine().Settle();
    const Rect area = button.CanvasBounds().Intersection(TheEngine().Canvas().Bounds());
    if (reaches(area.Centre()))
        return area.Centre();
    // Spares the 225 grid tests when something covers the whole area. Siblings are let through, as
    // the bounds of one odd shape can enclose another without hiding it.
    if (const Node* cover = InputRouter::HitTest(area.Centre());
        cover && cover->CanvasBounds().Intersection(area) == area && cover->Parent() != button.Parent())
        return std::nullopt;
    for (int cell = 0; cell < kGrid * kGrid; ++cell) {
        const auto [line, column] = std::div(cell, kGrid);
        const Vec2 share = (Vec2{static_cast<float>(column), static_cast<float>(line)} + Vec2{0.5f, 0.5f}) / kGrid;
        if (const Vec2 point = Lerp(area.min, area.max, share); reaches(point))
            return point;
    }
    return std::nullopt;
}

} // namespace

Node* Player::Lookup(std::string_view path)
{
    return FindShown(TheEngine().Canvas(), Split(path, '/'));
}

Node& Player::Find(std::string_view path) const
{
    Node* found = Lookup(path);
    if (!found)
        throw std::runtime_error("the player sees no \"" + std::string(path) + '"');
    return *found;
}

std::string Player::Reads(std::string_view path) const
{
    const Text* text = Find(path).Get<Text>();
    if (!text)
        throw std::runtime_error('"' + std::string(path) + "\" is not a text");
    return text->Content();
}

int Player::Heard(std::string_view soundId) const
{
    return static_cast<int>(std::ranges::count(audio.played, "sounds/" + std::string(soundId)));
}

bool Player::CanTap(std::string_view path) const
{
    return Sees(path) && CanTap(Find(path));
}

bool Player::CanTap(Node& button)
{
    return PointThatReaches(button).has_value();
}

void Player::Tap(std::string_view path)
{
    WaitFor(path, 1s);
    Tap(Find(path));
}

void Player::Tap(Node& button)
{
    // Frames are played between tries and the node may go meanwhile, so the handle is tested on
    // each pass and the name is copied for the message.
    const Handle<Node> target = button;
    const std::string name = button.Name();
    for (Duration waited{0}; target && waited <= 1s; waited += Duration(frameSeconds)) {
        ScrollIntoView(*target);
        if (const auto point = PointThatReaches(*target))
            return TapAt(*point);
        Frame();
    }
    throw std::runtime_error('"' + name + "\" is covered, inert or no button");
}

void Player::ScrollIntoView(Node& target)
{
    for (const Node* outer = target.Parent(); outer; outer = outer->Parent()) {
        if (auto* view = outer->Get<ScrollView>()) {
            const Rect window = outer->CanvasBounds();
            const float y = target.CanvasBounds().Centre().y;
            // Moves the target's centre just inside the window and leaves one already there alone.
            // With a window from 100 to 500 and a centre at 620, the clamp gives 499 and the
            // offset changes by -121.
            view->SetOffset(view->Offset() + std::clamp(y, window.min.y + 1, window.max.y - 1) - y);
        }
    }
}

void Player::TapAt(Vec2 canvasPoint)
{
    TheEngine().Input().Post(PointerDown{OnScreen(canvasPoint)});
    TheEngine().Input().Post(PointerUp{OnScreen(canvasPoint)});
    // Before the clock moves, or a button that is still popping in would no longer be where it was aimed at.
    TheEngine().Input().Dispatch();
    Frame();
}

void Player::Drag(Vec2 canvasPoint, Vec2 distance)
{
    TheEngine().Input().Post(PointerDown{OnScreen(canvasPoint)});
    // A frame follows each move, so the game sees the drag in four steps and not as one jump.
    for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) {
        TheEngine().Input().Post(PointerMoved{OnScreen(canvasPoint + distance * share)});
        Frame();
    }
    TheEngine().Input().Post(PointerUp{OnScreen(canvasPoint + distance)});
    Frame();
}

void Player::Press(Key key)
{
    TheEngine().Input().Post(key);
    Frame();
}

void Player::Write(std::string text)
{
    // The whole text travels as one event, not as a key press per character.
    TheEngine().Input().Post(TextTyped{std::move(text)});
    Frame();
}

void Player::Screenshot(const std::string& file)
{
    TheEngine().Settle();
    std::ofstream(file, std::ios::binary) << EncodePng(CaptureScreen());
}

} // namespace pennaro
