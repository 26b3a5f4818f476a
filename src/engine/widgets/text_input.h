#pragma once

#include "engine/input/handlers.h"
#include "engine/text/display_order.h"
#include "engine/widgets/text.h"

namespace pennaro {

/// A field that the player types into. It shows its content in the descendant named "text", and the one named
/// "placeholder", if there is one, while it is empty. The caret is drawn below the descendants, so a background
/// belongs on this node or behind it.
class TextInput : public KeyHandler {
public:
    explicit TextInput(Binding& binding);

    std::string Content() const;
    /// Not held to the limit. The caret keeps its distance from the end, so a listener may filter what is typed.
    void SetText(std::string_view newContent);
    /// In characters, as is the limit.
    int Length() const { return static_cast<int>(content.size()); }
    int Limit() const { return limit; }
    /// Takes the keyboard, with the caret at the end.
    void Focus();

    void OnTap(Vec2 point) override;
    void OnFocusChanged() override;
    void OnText(const TextTyped& typed) override;
    void OnComposition(const TextComposed& composed) override;
    void OnKey(Key key) override;
    void Draw(Painter& painter, const Placement& placement) override;
    bool DrawsAlike() const override { return false; }

    /// For every change of the content, whether typed or set.
    Signal<std::string> changed;
    Signal<std::string> deselected;

protected:
    void OnShown() override { OnFocusChanged(); }
    void OnHidden() override { focused = false; }

private:
    void Insert(std::u32string characters);
    void Erase(std::size_t index);
    void Edited();
    void MoveCaret(std::size_t index);
    void StepCaret(Key arrow);
    void Refresh();
    Task Blink();
    /// The middle of a caret that stands after so many of the shown characters, in the text's coordinates.
    Vec2 CaretPoint(std::size_t index) const;

    Handle<Text> text = Widget<Text>("text");
    Handle<Node> placeholder = node.Find("placeholder");
    int limit = Value<int>("limit");
    bool multiline = Value("multiline", false);
    bool alignedToStart = text->Alignment() == TextAlignment::left;

    std::u32string content;
    std::size_t caret = 0;
    /// Shown at the caret, but not yet a part of the content.
    std::u32string composition;
    DisplayOrder shown;
    bool focused = false;
    bool caretLit = false;
    TaskHandle blinking;
};

} // namespace pennaro
