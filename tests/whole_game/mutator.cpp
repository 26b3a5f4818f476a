/*
 * Damages a text so that much of it can still be read. Text that parses as JSON is changed value
 * by value: MutateValue() and MutateWithin() call each other down the tree, and a string that
 * holds JSON goes back through MutateText() as a text of its own. Other text, and one readable
 * text in ten, is damaged as plain bytes. All choices come from the same dice, so the order of the
 * draws decides the result for a seed.
 */
#include "whole_game/mutator.h"

#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

/// Stands in for a nest of lists until the text is finished, because writing a real one would overflow the stack.
constexpr std::string_view kNestMark = "7070707070";
constexpr std::size_t kNestDepth = 30'000;

// A value listed twice is drawn twice as often.
constexpr std::string_view kOddNumbers = R"([0, -1, 1, 2, 5, 9, 1000, 2147483647, 2147483647, 2147483646, -2147483648,
    -2147483648, 35791394, 596523, 9223372036854775807, -9223372036854775808, 18446744073709551615, 0.5, 3e38, -3e38,
    1e308])";
constexpr std::string_view kOddTexts = R"(["", " ", "A", "\u0000", "\n\n", "-", "{0}{1}{}%s%n", "<b><color=", "../../x",
    "/", "file:///dev/null", "سلام שלום", "😀\u202E\u0301", "2147483647", "-2147483648", "9223372036854775807",
    "1.99999999999.0", "null", "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z", "paint/FRANCE"])";
constexpr std::string_view kOtherKinds = R"([null, true, 3, "text", [], {}, [null], [[]], [{}], {"": null}])";

bool HoldsJson(const Json& value)
{
    // Only the first character counts, so a text such as "{0}{1}" passes as well; MutateText()
    // then finds that it does not parse and damages its bytes.
    const auto* text = value.get_ptr<const std::string*>();
    return text && (text->starts_with('{') || text->starts_with('['));
}

/// Favours the members that have much inside.
double WeightOf(const Json& value)
{
    // The root keeps long texts from taking every draw: 10,000 characters weigh 100, against 8 for
    // a list and 2 for other values.
    if (HoldsJson(value))
        return std::sqrt(value.get_ref<const std::string&>().size());
    return value.is_array() ? 8 : 2;
}

} // namespace

std::string Mutator::Mutate(const std::string& text)
{
    std::string mutated = MutateText(text, 1 + Roll(4));
    // Only the first mark becomes a nest, 30,000 brackets each way; a further one stays a plain
    // number. Brackets need no escaping, so a mark inside a string that holds JSON can be replaced
    // just the same.
    if (const std::size_t mark = mutated.find(kNestMark); mark != std::string::npos)
        mutated.replace(mark, kNestMark.size(), std::string(kNestDepth, '[') + std::string(kNestDepth, ']'));
    return mutated;
}

std::string Mutator::MutateText(const std::string& text, std::size_t changes)
{
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || Roll(10) == 0)
        return MutateBytes(text);
    if (Roll(4) == 0)
        ScatterExtremes(root);
    // Each change starts again from the root, so a later one may fall on a value that was already
    // changed.
    for (; changes > 0; --changes)
        MutateValue(root);
    return Utilities::ConvertToJsonString(root);
}

std::string Mutator::MutateBytes(std::string bytes)
{
    // Half of the time near the start, where a picture has its measures.
    constexpr std::size_t kHeaderSize = 32;
    // The place may equal the size but not exceed it, because the string functions below throw
    // beyond the end. An empty text gives place 0.
    const std::size_t place = Roll(1 + (Roll(2) == 0 ? std::min(bytes.size(), kHeaderSize) : bytes.size()));
    const std::size_t length = 1 + Roll(16);
    switch (Roll(6)) {
    case 0:
        return bytes.erase(place);
    case 1:
        return bytes.erase(place, length);
    case 2:
        return bytes.insert(place, bytes.substr(place, length));
    case 3:
        // Near the end this makes the text longer: with three bytes left and a length of ten,
        // three go and ten zeros come.
        return bytes.replace(place, length, length, '\0');
    default:
        return bytes.replace(place, 1, 1, static_cast<char>(dice()));
    }
}

/// Many numbers at once, all still readable: some faults take two of them.
void Mutator::ScatterExtremes(Json& value)
{
    constexpr std::int64_t kLowestTime = 1'700'000'000;
    constexpr std::int64_t kHighestTime = 1'800'000'000;
    constexpr std::array<std::int64_t, 6> kCounts{INT32_MIN, -1, 0, 30'000, INT32_MAX, INT32_MAX};
    // Goes through the whole tree but not into strings that hold JSON; MutateText() may scatter
    // there when it reaches them.
    if (value.is_structured()) {
        for (Json& member : value)
            ScatterExtremes(member);
    } else if (value.is_number_integer() && Roll(6) == 0) {
        // An integer between the two bounds is taken for a time and thrown to one end of the
        // 64-bit range; any other gets one of the counts.
        if (value > kLowestTime && value < kHighestTime)
            value = Roll(2) == 0 ? INT64_MIN : INT64_MAX;
        else
            value = kCounts.at(Roll(kCounts.size()));
    }
}

void Mutator::MutateValue(Json& value)
{
    // A container is entered 39 times in 40 and otherwise replaced whole. An empty one has no
    // member to pick, so it is always replaced.
    if (value.is_structured() && !value.empty() && Roll(40) != 0)
        MutateWithin(value);
    else if (HoldsJson(value) && Roll(20) != 0)
        value = MutateText(value.get<std::string>(), 1 + Roll(2));
    else
        value = OddValueFor(value);
}

void Mutator::MutateWithin(Json& container)
{
    // Needs a container that is not empty, which MutateValue() has checked.
    const auto member = std::next(container.begin(), PickMember(container));
    const std::size_t roll = Roll(16);
    if (roll == 0)
        container.erase(member);
    else if (roll == 1 && container.is_array())
        container.push_back(Json(*member));
    else
        MutateValue(*member);
}

std::ptrdiff_t Mutator::PickMember(const Json& container)
{
    std::vector<double> weights;
    for (const Json& member : container)
        weights.push_back(WeightOf(member));
    return std::discrete_distribution(weights.begin(), weights.end())(dice);
}

/// Mostly of the same kind, since those are the ones that get past a reader.
Json Mutator::OddValueFor(const Json& value)
{
    const auto oneOf = [this](std::string_view list) {
        const Json choices = Json::parse(list);
        return choices[Roll(choices.size())];
    };
    if (Roll(20) == 0)
        return Json::parse(kNestMark);
    if (value.is_structured() || value.is_null() || Roll(10) == 0)
        return oneOf(kOtherKinds);
    if (value.is_boolean())
        return !value.get<bool>();
    if (value.is_number())
        return oneOf(kOddNumbers);
    return Roll(20) == 0 ? Json(std::string(2000, 'W')) : oneOf(kOddTexts);
}

} // namespace pennaro
