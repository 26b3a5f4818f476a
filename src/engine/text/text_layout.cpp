/*
 * Sets a text in lines inside a box and gives its characters their cells. The text is split at
 * line breaks into passages, measured once in ems; a font size is then sought at which the wrapped
 * lines fit, and the lines are placed from top to bottom. Trying a size only means dividing the
 * box by it and wrapping again. Lines point into the passages, so that vector must not change
 * while lines are in use.
 */
#include "engine/text/text_layout.h"

#include "engine/text/glyphs.h"
#include "engine/text/script.h"

#include <algorithm>
#include <limits>

namespace pennaro {
namespace {

using Direction = Paragraph::Direction;

constexpr float kSmallestFontSize = 1;
constexpr float kFontSizePrecision = 0.125f;

/// In ems.
struct LineMetrics {
    /// A letter of full height, which is to stand centred on the line.
    char32_t model;
    float height;
    float pitch;
};

LineMetrics MetricsOf(Script script)
{
    switch (script) {
    case Script::hebrew:
        return {U'\u05D4', 1, 1.15f};
    case Script::arabic:
        return {U'\u0644', 1.2f, 1.4f};
    case Script::japanese:
        return {U'\u56FD', 1, 1.3f};
    case Script::latin:
        break;
    }
    return {U'H', 1, 1.22f};
}

/// A paragraph, and where its characters stand in the whole text.
struct Passage {
    Paragraph paragraph;
    Direction direction;
    std::size_t offset;
    bool storedBackward;

    // Leads from reading order back to the stored text. In a reversed passage of 5 characters at
    // offset 10, index 0 is text position 14.
    std::size_t TextIndex(std::size_t index) const
    {
        return offset + (storedBackward ? paragraph.Length() - 1 - index : index);
    }
};

struct Line {
    const Passage* passage;
    Span visible;
    /// With the spaces at its ends, which hang outside it.
    Span whole;

    float Width() const { return passage->paragraph.Width(visible); }
};

Passage ReadPassage(std::u32string characters, std::size_t offset, const TextFormat& format)
{
    // Decided for each passage on its own, so an Arabic passage can run from the right while a
    // Latin one beside it runs from the left.
    const bool storedBackward = !format.rightToLeft && ScriptOf(characters) == Script::arabic;
    if (storedBackward)
        std::ranges::reverse(characters);
    const Direction direction = format.rightToLeft || storedBackward ? Direction::rightToLeft : Direction::leftToRight;
    return {{std::move(characters), direction, format.characterSpacing / 100}, direction, offset, storedBackward};
}

class Typesetter {
public:
    Typesetter(std::u32string_view text, const TextFormat& format, Vec2 box)
        : text(text), format(format), box{Limit(box.x), Limit(box.y)}, metrics(MetricsOf(ScriptOf(text)))
    {
        // Running up to and including the size gives an empty text, or one ending in a line break,
        // a last empty passage: "a\n" has passages at 0 and 2.
        for (std::size_t begin = 0; begin <= text.size();) {
            const std::size_t end = std::min(text.find(U'\n', begin), text.size());
            passages.push_back(ReadPassage(std::u32string(text.substr(begin, end - begin)), begin, format));
            begin = end + 1;
        }
    }

    TextLayout Set() const
    {
        const float fontSize = FittingFontSize();
        const std::vector<Line> lines = Lines(fontSize);
        TextLayout layout{fontSize, Extent(lines) * fontSize, Glyphs::Ink(metrics.model).Centre().y * fontSize};
        layout.cells.resize(text.size());
        // The middle of the top line. Two Latin lines at size 10 make a block 22.2 high, so they
        // stand at 6.1 and -6.1, evenly about the origin.
        float y = (layout.size.y - metrics.height * fontSize) / 2;
        for (const Line& line : lines) {
            Place(line, y, layout);
            y -= metrics.pitch * fontSize;
        }
        return layout;
    }

private:
    // The largest float stands for no limit, so wrapping and fitting need no special case.
    static float Limit(float side) { return side > 0 ? side : std::numeric_limits<float>::max(); }

    float FittingFontSize() const
    {
        float tooLarge = std::max(format.fontSize, kSmallestFontSize);
        if (!format.autoSize || Fits(tooLarge))
            return tooLarge;
        // Taken as fitting without a test: a text too big even for this size is returned at it.
        // Otherwise the result is a size that passed Fits, within kFontSizePrecision of one that
        // did not.
        float fitting = kSmallestFontSize;
        while (tooLarge - fitting > kFontSizePrecision) {
            const float tried = (fitting + tooLarge) / 2;
            (Fits(tried) ? fitting : tooLarge) = tried;
        }
        return fitting;
    }

    bool Fits(float fontSize) const
    {
        const Vec2 extent = Extent(Lines(fontSize));
        // The box is converted to ems to match the extent. Width is checked too, because a line
        // that cannot be broken may stick out.
        return extent.x <= box.x / fontSize && extent.y <= box.y / fontSize;
    }

    std::vector<Line> Lines(float fontSize) const
    {
        std::vector<Line> lines;
        for (const Passage& passage : passages) {
            const std::vector<Span> spans = passage.paragraph.Lines(box.x / fontSize, format.wrapping);
            for (std::size_t index = 0; index < spans.size(); ++index) {
                // Spaces at a break go to the line before it, and leading ones to the first line,
                // so each character of the passage falls in exactly one line. If "ab cd" breaks,
                // the first line shows 0 to 2 but covers 0 to 3.
                const std::size_t end = index + 1 < spans.size() ? spans[index + 1].begin : passage.paragraph.Length();
                lines.push_back({&passage, spans[index], {index == 0 ? 0 : spans[index].begin, end}});
            }
        }
        return lines;
    }

    /// In ems.
    Vec2 Extent(const std::vector<Line>& lines) const
    {
        // The maximum needs at least one line, which holds because there is at least one passage
        // and each paragraph returns a line even when empty.
        return {std::ranges::max(lines, {}, &Line::Width).Width(),
                metrics.height + metrics.pitch * static_cast<float>(lines.size() - 1)};
    }

    /// In ems.
    float LeftEdge(const Line& line) const
    {
        if (format.alignment == TextAlignment::centre)
            return -line.Width() / 2;
        return format.alignment == TextAlignment::left ? 0 : -line.Width();
    }

    void Place(const Line& line, float y, TextLayout& layout) const
    {
        const Passage& passage = *line.passage;
        const Paragraph& paragraph = passage.paragraph;
        // An empty paragraph has no starts to look up.
        const float begin = paragraph.Length() > 0 ? paragraph.Start(line.visible.begin) : 0;
        const auto toX = [&](float along) {
            const bool forward = passage.direction == Direction::leftToRight;
            return (LeftEdge(line) + (forward ? along - begin : line.Width() - (along - begin))) * layout.fontSize;
        };
        for (std::size_t index = line.whole.begin; index < line.whole.end; ++index) {
            const auto [left, right] = std::minmax({toX(paragraph.Start(index)), toX(paragraph.End(index))});
            layout.cells[passage.TextIndex(index)] = {text[passage.TextIndex(index)], left, right, y};
        }
        // Only a passage's first line covers index 0. The first passage has no line break before
        // it; a later one fills the cell of the break at offset - 1, which belongs to no passage.
        if (line.whole.begin == 0 && passage.offset == 0)
            layout.start = {toX(0), y};
        else if (line.whole.begin == 0)
            layout.cells[passage.offset - 1] = {U'\n', toX(0), toX(0), y};
    }

    std::u32string_view text;
    // Held by reference, as the text is held by view, so both must outlive the typesetter.
    const TextFormat& format;
    Vec2 box;
    LineMetrics metrics;
    std::vector<Passage> passages;
};

} // namespace

TextLayout LayOutText(std::u32string_view text, const TextFormat& format, Vec2 box)
{
    return Typesetter(text, format, box).Set();
}

} // namespace pennaro
