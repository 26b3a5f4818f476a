#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pennaro {

enum class Wrapping {
    none,
    /// Lines of even length, with no word broken: for captions.
    balanced,
    /// Each line as full as it can be, and a word longer than a line broken: for what is being typed.
    filled,
};

/// The characters of a paragraph from `begin` up to, but without, `end`.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// A text without line breaks, in reading order and measured in ems.
class Paragraph {
public:
    enum class Direction { leftToRight, rightToLeft };

    Paragraph(std::u32string text, Direction direction, float spacing);

    std::size_t Length() const { return characters.size(); }
    /// How far along the reading direction a character begins and ends.
    float Start(std::size_t index) const { return starts[index]; }
    float End(std::size_t index) const { return ends[index]; }
    float Width(Span span) const { return span.begin < span.end ? ends[span.end - 1] - starts[span.begin] : 0; }

    /// At least one line; none begins or ends with a space. A line is wider than asked only if it cannot be broken.
    std::vector<Span> Lines(float width, Wrapping wrapping) const;

private:
    void FindWords();
    std::vector<Span> Fill(float width, Wrapping wrapping) const;
    std::vector<Span> Balance(float width) const;

    std::u32string characters;
    std::vector<float> starts;
    std::vector<float> ends;
    /// The pieces between the places where a line may end.
    std::vector<Span> words;
};

} // namespace pennaro
