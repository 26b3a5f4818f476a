/*
 * Asks for random names in a text field: the first request is answered once names.json has loaded,
 * a later one at once, and an empty word list changes nothing.
 */
#include "data/user_names_data.h"
#include "engine/widgets/text_input.h"
#include "support/stage.h"

#include <gmock/gmock.h>

namespace pennaro {
namespace {

class UserNames : public testing::Test {
protected:
    Stage stage;
    TextInput& field = *stage.Build(R"(<TextInput limit="18"><Text name="text"/></TextInput>)").Get<TextInput>();
};

TEST_F(UserNames, TheFirstComesAfterTheListsHaveLoadedAndTheNextAtOnce)
{
    stage.assets.Write("names.json", R"({"first_word": ["Happy"], "second_word": ["Tiger", "OWL"]})");
    // The words are joined in lower case with three digits, so OWL can give happy_owl042.
    const auto aName = testing::MatchesRegex("happy_(tiger|owl)[0-9]{3}");

    UserNamesData::GenerateRandomNamePopUp(field);
    EXPECT_EQ(field.Content(), "");
    stage.Wait(0.1f);
    EXPECT_THAT(field.Content(), aName);

    // Cleared, so that the name from the first request cannot satisfy the next check.
    field.SetText("");
    UserNamesData::GenerateRandomNamePopUp(field);
    EXPECT_THAT(field.Content(), aName);
}

TEST_F(UserNames, AnEmptyListLeavesTheFieldAlone)
{
    stage.assets.Write("names.json", R"({"first_word": [], "second_word": ["owl"]})");
    stage.log.AllowErrors("name lists");

    UserNamesData::GenerateRandomNamePopUp(field);
    stage.Wait(0.1f);

    EXPECT_EQ(field.Content(), "");
}

} // namespace
} // namespace pennaro
