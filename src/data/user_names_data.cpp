/*
 * Fills a text field with a random name made of two words and some digits. The word lists live in
 * process state: a request that finds none starts a task that loads and parses them and then fills
 * the field, while one that finds them fills it at once. As long as no usable lists are held, each
 * request starts the load again.
 */
#include "data/user_names_data.h"

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/resources/resources.h"
#include "engine/scene/process_host.h"
#include "engine/widgets/text_input.h"

#include <nlohmann/json.hpp>

namespace pennaro::UserNamesData {
namespace {

constexpr int kDigits = 3;

struct UserData {
    std::vector<std::string> first_word;
    std::vector<std::string> second_word;
};

ProcessState<std::optional<UserData>> userData;

std::optional<UserData> ParseWordLists(std::string_view text)
{
    // A syntax error, a missing list and a list of the wrong type all throw, and all end in the
    // catch below.
    try {
        const auto lists = nlohmann::json::parse(text);
        UserData words{lists.at("first_word"), lists.at("second_word")};
        if (!words.first_word.empty() && !words.second_word.empty())
            return words;
        Log::Error("The name lists cannot be used: one is empty");
    } catch (const nlohmann::json::exception& exception) {
        Log::Error("The name lists cannot be used: {}", exception.what());
    }
    return std::nullopt;
}

std::string AnyOf(const std::vector<std::string>& words)
{
    return ToLowerAscii(words[Random::Index(words.size())]);
}

Task InitUserNames(Handle<TextInput> field)
{
    const std::optional<std::string> text = co_await Resources::LoadTextAsync("names");
    *userData = ParseWordLists(text.value_or(""));
    // The field may have gone while the load was awaited, so its handle is checked first.
    if (*userData && field)
        field->SetText(GetRandomName());
}

} // namespace

void GenerateRandomNamePopUp(TextInput& field)
{
    if (*userData)
        field.SetText(GetRandomName());
    else
        ProcessHost().StartTask(InitUserNames(field));
}

std::string GetRandomName()
{
    const UserData& words = userData->value();
    // Two statements fix the order of the two draws, which a single expression would leave open.
    std::string name = AnyOf(words.first_word) + "_";
    name += AnyOf(words.second_word);
    for (int digit = 0; digit < kDigits; ++digit)
        name += std::to_string(Random::Between(0, 9));
    return name;
}

} // namespace pennaro::UserNamesData
