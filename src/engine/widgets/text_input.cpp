/*
 * Edits text held as a string of characters, with a caret index that runs from 0 to the content's
 * size. Typing, keys and taps change the content or the caret, and Refresh then rebuilds the
 * string on display, restarts the blink and marks the node changed. Drawing and hit testing read
 * the layout and display order that Refresh has set up. Edits go through Edited, which refreshes
 * before it emits `changed`. An unfinished composition is kept apart and is joined to the content
 * for display only.
 */
#include "engine/widgets/text_input.h"

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/input/input_router.h"
#include "engine/text/script.h"

#include <algorithm>
#include <cmath>

namespace pennaro {
namespace {

constexpr float kBlinkSeconds = 0.53f;
constexpr float kStrokeWidth = 4;
/// From the middle of a line to either end of the caret, in ems.
constexpr float kCaretReach = 0.55f;

} // namespace

TextInput::TextInput(Binding& binding) : KeyHandler(binding)
{
    text->SetWrapping(multiline ? Wrapping::filled : Wrapping::none);
    Refresh();
}

std::string TextInput::Content() const
{
    return ToUtf8(content);
}

void TextInput::SetText(std::string_view newContent)
{
    std::u32string characters = ToCharacters(newContent);
    // Equal text emits nothing, which ends the recursion when a listener to `changed` sets its
    // filtered text from within the signal.
    if (characters == content)
        return;
    // Worked out before the content is replaced, as it needs the old size. With "12a4" and the
    // caret at 3, setting "124" keeps one character after the caret and puts it at 2. The min
    // stops the subtraction from wrapping when the new text is shorter than that distance.
    caret = characters.size() - std::min(content.size() - caret, characters.size());
    content = std::move(characters);
    Edited();
}

void TextInput::Focus()
{
    MoveCaret(content.size());
    TheEngine().Input().SetFocus(this);
}

void TextInput::OnTap(Vec2 point)
{
    // CaretPoint counts shown characters, which match indices into the content only while there is
    // no composition.
    if (!composition.empty())
        return;
    const Vec2 tapped = text->node.ToCanvas().Undo(point);
    // The nearest line comes first, and then the nearest gap on it.
    const auto distance = [&](std::size_t index) {
        const Vec2 offset = CaretPoint(index) - tapped;
        return std::pair(std::abs(offset.y), std::abs(offset.x));
    };
    std::size_t nearest = 0;
    // The last index is the gap after the final character. On a tie the lower index stays.
    for (std::size_t index = 1; index <= content.size(); ++index)
        if (distance(index) < distance(nearest))
            nearest = index;
    MoveCaret(nearest);
}

void TextInput::OnFocusChanged()
{
    const bool wasFocused = std::exchange(focused, TheEngine().Input().Focused() == this);
    composition.clear();
    Refresh();
    // Emitted only when the flag falls from true to false, so a call from OnShown without focus
    // stays silent.
    if (wasFocused && !focused)
        deselected.Emit(Content());
}

void TextInput::OnText(const TextTyped& typed)
{
    // The finished text takes the place of the composition, which would otherwise still be shown
    // beside it.
    OnComposition({});
    std::u32string characters = ToCharacters(typed.text);
    std::erase_if(characters, [this](char32_t each) { return each == U'\n' ? !multiline : IsInvisible(each); });
    Insert(std::move(characters));
}

void TextInput::OnComposition(const TextComposed& composed)
{
    composition = ToCharacters(composed.text);
    Refresh();
}

void TextInput::OnKey(Key key)
{
    // The keys are the input method's while it composes.
    if (!composition.empty())
        return;
    // The bounds matter: at 0, `caret - 1` would wrap round to a huge index.
    if (key == Key::backspace && caret > 0)
        Erase(caret - 1);
    else if (key == Key::erase && caret < content.size())
        Erase(caret);
    else if (key == Key::left || key == Key::right)
        StepCaret(key);
    else if (key == Key::home || key == Key::end)
        MoveCaret(key == Key::home ? 0 : content.size());
    else if (key == Key::enter && multiline)
        Insert(U"\n");
    else if (key == Key::enter)
        TheEngine().Input().SetFocus(nullptr);
}

void TextInput::Draw(Painter& painter, const Placement& placement)
{
    if (!focused)
        return;
    Placement onText = placement;
    onText.transform = text->node.ToCanvas();
    const Vec2 reach{kStrokeWidth / 2, kCaretReach * text->Layout().fontSize};
    for (std::size_t index = caret; index < caret + composition.size(); ++index) {
        const Cell& cell = text->Layout().cells[shown.places[index].index];
        // The underline hangs below the cell: at font size 40 the reach is 22, so the strip runs
        // from 26 to 22 under the line's middle.
        const Vec2 foot = text->LayoutOrigin() + Vec2{cell.left, cell.y - reach.y};
        painter.Fill(text->CurrentColor(), {foot - Vec2{0, kStrokeWidth}, foot + Vec2{cell.right - cell.left, 0}},
                     onText);
    }
    if (caretLit) {
        const Vec2 middle = CaretPoint(caret + composition.size());
        painter.Fill(text->CurrentColor(), {middle - reach, middle + reach}, onText);
    }
}

void TextInput::Insert(std::u32string characters)
{
    // SetText may have gone past the limit, so the difference can be negative and must not reach
    // the unsigned cast. With a limit of 10 and 8 characters present, a paste of 5 keeps its first
    // 2.
    const auto room = static_cast<std::size_t>(std::max(limit - Length(), 0));
    characters.resize(std::min(characters.size(), room));
    if (characters.empty())
        return;
    content.insert(caret, characters);
    caret += characters.size();
    Edited();
}

void TextInput::Erase(std::size_t index)
{
    content.erase(index, 1);
    // Right for both callers: backspace passes the index before the caret, and erase passes the
    // caret itself.
    caret = index;
    Edited();
}

void TextInput::Edited()
{
    Refresh();
    changed.Emit(Content());
}

void TextInput::MoveCaret(std::size_t index)
{
    caret = index;
    Refresh();
}

void TextInput::StepCaret(Key arrow)
{
    // Indices follow reading order, so in right-to-left text the left arrow is the one that moves
    // forward.
    const bool forward = (arrow == Key::right) != shown.rightToLeft;
    if (forward && caret < content.size())
        MoveCaret(caret + 1);
    else if (!forward && caret > 0)
        MoveCaret(caret - 1);
}

void TextInput::Refresh()
{
    shown = ToDisplayOrder(std::u32string(content).insert(caret, composition));
    text->SetText(ToUtf8(shown.characters));
    text->SetRightToLeft(shown.rightToLeft);
    // Only text that was left-aligned at construction changes sides with the direction; other
    // alignments stay as they were.
    if (alignedToStart)
        text->SetAlignment(shown.rightToLeft ? TextAlignment::right : TextAlignment::left);
    if (placeholder)
        placeholder->SetActive(shown.characters.empty());

    // The caret stays lit while the player types.
    blinking.Stop();
    if (focused)
        blinking = StartTask(Blink());
    node.MarkChanged();
}

Task TextInput::Blink()
{
    // Has no end of its own: it runs until Refresh stops it through `blinking`.
    for (caretLit = true;; node.Change(caretLit, !caretLit))
        co_await Seconds(kBlinkSeconds);
}

Vec2 TextInput::CaretPoint(std::size_t index) const
{
    const TextLayout& layout = text->Layout();
    Vec2 point = layout.start;
    if (const Text* hint = shown.characters.empty() && placeholder ? placeholder->Get<Text>() : nullptr) {
        // Typing begins where the placeholder does, on the side its language reads from.
        const Vec2 hintStart = hint->node.ToCanvas().Apply(hint->LayoutOrigin() + hint->Layout().start);
        // Goes through the canvas because the two nodes can have different transforms. The origin
        // is taken off here because it is added again below.
        point.x = text->node.ToCanvas().Undo(hintStart).x - text->LayoutOrigin().x;
    } else if (index > 0) {
        const DisplayOrder::Place before = shown.places[index - 1];
        const Cell& cell = layout.cells[before.index];
        // The caret stands on the trailing edge of the character before it, which is the left edge
        // for a right-to-left one.
        point = {before.rightToLeft ? cell.left : cell.right, cell.y};
    }
    point = point + text->LayoutOrigin();
    // Spaces at the end of a line hang outside the box.
    const Rect bounds = text->node.Bounds();
    return {std::max(bounds.min.x, std::min(point.x, bounds.max.x)), point.y};
}

} // namespace pennaro
