/*
 * Checks three small helpers: the short form of large numbers, fades run as tasks over time, and
 * the lock that keeps a button from being pressed twice. The last two are stepped with
 * Stage::Wait.
 */
#include "data/deferred.h"
#include "data/fades.h"
#include "data/number_text.h"
#include "engine/scene/process_host.h"
#include "engine/widgets/button.h"
#include "support/stage.h"

#include <gtest/gtest.h>

namespace pennaro {
namespace {

TEST(ShortNumbers, RoundHalvesUpAndDropTrailingZeros)
{
    // Four significant digits are kept, so 10,005 reads 10.01K and 123,450,000 reads 123.5M. The
    // unit is picked before rounding, which is why 999,999,999 gives 1000M and not 1B.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {-123, "-123"},
        {-1'234'567, "-1,234,567"},
        {9'999, "9,999"},
        {10'000, "10K"},
        {10'005, "10.01K"},
        {12'345, "12.35K"},
        {12'500, "12.5K"},
        {99'999, "100K"},
        {150'049, "150K"},
        {1'000'000, "1M"},
        {123'450'000, "123.5M"},
        {999'999'999, "1000M"},
        {1'234'500'000, "1.235B"},
        {1'500'000'000'000, "1,500B"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Utilities::ConvertToShortFormatNum(number), text);
}

TEST(Fades, WaitFirstAndChangeTheOpacityLast)
{
    Stage stage;
    Node& panel = stage.Build("<Node/>");

    // The fade fills the last one of three seconds: nothing changes up to 2, and at 2.75 a quarter
    // of the opacity is left.
    ProcessHost().StartTask(Utilities::FadeOut(panel, 1, 3, AfterFade::switchOff));
    stage.Wait(1.9f);
    EXPECT_EQ(panel.Opacity(), 1);
    stage.Wait(0.85f);
    EXPECT_NEAR(panel.Opacity(), 0.25, 0.04);
    stage.Wait(0.3f);
    EXPECT_EQ(panel.Opacity(), 0);
    EXPECT_FALSE(panel.IsActive());

    ProcessHost().StartTask(Utilities::FadeIn(panel, 0, 0));
    stage.Frame();
    EXPECT_EQ(panel.Opacity(), 1);
}

TEST(DoubleTapGuard, LastsASecondAndOutlivesItsScreen)
{
    Stage stage;
    const Handle<Button> hidden = stage.Build("<Button/>").Get<Button>();
    const Handle<Button> destroyed = stage.Build("<Button/>").Get<Button>();

    Utilities::DisableButtonAfterClick(hidden);
    Utilities::DisableButtonAfterClick(destroyed);
    hidden->node.Hide();
    // Destroyed while its lock still runs, so the end of the lock must cope with a button that is
    // gone.
    destroyed->node.Destroy();

    stage.Wait(0.9f);
    EXPECT_FALSE(hidden->IsInteractable());
    stage.Wait(0.2f);
    EXPECT_TRUE(hidden->IsInteractable());
}

} // namespace
} // namespace pennaro
