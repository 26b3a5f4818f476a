/*
 * Sets up the player from environment variables and, at each stop of a tour, lets the game settle,
 * checks the size of its texts and saves a picture if a folder is given. Without the variables the
 * player keeps its own language and size, and no picture is written.
 */
#include "support/tour.h"

#include "engine/engine.h"
#include "engine/markup/values.h"
#include "engine/widgets/text.h"
#include "localisation/rows.h"

#include <algorithm>

namespace pennaro {
namespace {

/// In canvas units, which are half a pixel in the default window.
constexpr float kSmallestLegibleSize = 28;

void ExpectLegible(const Node& node, const std::string& stop)
{
    // What players type, such as their names, may be of any length.
    if (const Text* text = node.Get<Text>(); text && !text->Content().empty() && node.Name() != "name") {
        // EXPECT lets the walk go on, so one run reports each text that is too small.
        EXPECT_GE(text->Layout().fontSize, kSmallestLegibleSize) << '"' << text->Content() << "\" at " << stop;
    }
    for (const Node* child : node.ActiveChildren())
        ExpectLegible(*child, stop);
}

} // namespace

Tour::Tour()
{
    if (const char* code = std::getenv("PENNARO_LANGUAGE")) {
        const auto codes = Languagecontroller::language_code.Entries();
        // The place of the code in the table is the number of the language: the entry at index 2
        // gives GameLanguage(2).
        player.language = GameLanguage(std::ranges::find(codes, code) - codes.begin());
        player.platform.device.info.systemLanguage = Languagecontroller::language_code[player.language];
    }
    if (const char* size = std::getenv("PENNARO_SIZE"))
        ReadValue(size, player.screenSize);
}

void Tour::Look(const std::string& name, Player::Duration settling)
{
    player.Wait(settling);
    TheEngine().Settle();
    ExpectLegible(TheEngine().Canvas(), name);
    if (const char* folder = std::getenv("PENNARO_SCREENSHOTS"))
        player.Screenshot(std::string(folder) + '/' + name + ".png");
}

} // namespace pennaro
