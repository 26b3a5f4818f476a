/*
 * Measures a paragraph once and can then cut it into lines for one width after another. A pen runs
 * over the characters and records in ems where each begins and ends; the characters are then
 * grouped into words, between which a line may end. Lines are filled greedily from those words,
 * and balancing repeats that filling at narrower widths.
 */
#include "engine/text/paragraph.h"

#include "engine/text/glyphs.h"
#include "engine/text/script.h"

namespace pennaro {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!?:;,.%»…、。，．・：；！？）」』】ー〜々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"«¿¡（「『【";
constexpr std::u32string_view kPhraseMarks = U"、。・！？";
/// In ems.
constexpr float kBalancingPrecision = 0.1f;

enum class Gap { none, spaces };

/// Japanese has no spaces, but a phrase ends in hiragana or punctuation and the next seldom begins with hiragana.
bool DividesJapanesePhrases(char32_t before, char32_t after)
{
    // This bracket is neither hiragana nor in kNeverFirst, which has only the full-width one, so
    // after hiragana it would otherwise begin a line.
    if (after == U')')
        return false;
    return kPhraseMarks.find(before) != std::u32string_view::npos || (IsHiragana(before) && !IsHiragana(after));
}

bool MayBreak(char32_t before, Gap gap, char32_t after)
{
    // Checked before the gap, so these bans hold even across a space: "mot !" stays in one piece.
    if (kNeverLast.find(before) != std::u32string_view::npos || kNeverFirst.find(after) != std::u32string_view::npos)
        return false;
    return gap == Gap::spaces || before == U'-' || DividesJapanesePhrases(before, after);
}

} // namespace

Paragraph::Paragraph(std::u32string text, Direction direction, float spacing) : characters(std::move(text))
{
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : characters) {
        // The pair is passed as it stands on the page, left letter first, so right-to-left text
        // swaps it.
        pen += direction == Direction::leftToRight ? Glyphs::Kerning(previous, character)
                                                   : Glyphs::Kerning(character, previous);
        starts.push_back(pen);
        pen += Glyphs::Advance(character);
        // Recorded before spacing is added, so a line's width leaves out the spacing after its
        // last character.
        ends.push_back(pen);
        // Spacing would tear joined letters apart.
        if (Glyphs::Has(character) && ScriptOf(character) != Script::arabic)
            pen += spacing;
        previous = character;
    }
    FindWords();
}

void Paragraph::FindWords()
{
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (IsBreakingSpace(characters[index]))
            continue;
        // Spaces were skipped if the last word ends before this index. In "ab cd" the c at 3 finds
        // an end of 2, and the words become 0 to 2 and 3 to 5.
        const std::size_t end = words.empty() ? 0 : words.back().end;
        if (words.empty() || MayBreak(characters[end - 1], end == index ? Gap::none : Gap::spaces, characters[index]))
            words.push_back({index, index});
        words.back().end = index + 1;
    }
}

std::vector<Span> Paragraph::Lines(float width, Wrapping wrapping) const
{
    // Text that is empty or all spaces still yields one empty line, which keeps its height in the
    // layout.
    if (words.empty())
        return {Span{}};
    if (wrapping == Wrapping::none)
        return {Span{words.front().begin, words.back().end}};
    return wrapping == Wrapping::balanced ? Balance(width) : Fill(width, wrapping);
}

std::vector<Span> Paragraph::Fill(float width, Wrapping wrapping) const
{
    std::vector<Span> lines;
    const auto append = [&](Span piece) {
        // Measured from the start of the line, so spaces and kerning between the pieces count. The
        // first piece of a line is accepted at any width.
        if (!lines.empty() && Width({lines.back().begin, piece.end}) <= width)
            lines.back().end = piece.end;
        else
            lines.push_back(piece);
    };
    for (const Span word : words) {
        if (wrapping == Wrapping::filled && Width(word) > width)
            for (std::size_t index = word.begin; index < word.end; ++index)
                append({index, index + 1});
        else
            append(word);
    }
    return lines;
}

/// Fills the narrowest width that needs no more lines than the given one.
std::vector<Span> Paragraph::Balance(float width) const
{
    std::vector<Span> best = Fill(width, Wrapping::balanced);
    // Bisects between a width that is too narrow and one that suffices. Ignoring spaces, words of
    // 4, 2 and 2 ems in a width of 7 first split as 6 and 2; 3.5 needs three lines, 5.25 still
    // two, and the split becomes 4 and 4. A single line cannot be evened out, so it skips the
    // search.
    for (float tooNarrow = 0; best.size() > 1 && width - tooNarrow > kBalancingPrecision;) {
        const float tried = (tooNarrow + width) / 2;
        if (std::vector<Span> lines = Fill(tried, Wrapping::balanced); lines.size() == best.size()) {
            best = std::move(lines);
            width = tried;
        } else {
            tooNarrow = tried;
        }
    }
    return best;
}

} // namespace pennaro
