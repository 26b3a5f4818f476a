/*
 * Works out what follows a solve from the arguments alone, keeping no state.
 */
#include "gameplay/question/solve_rules.h"

#include "services/analytics/event_names.h"

namespace pennaro {

std::optional<int> NextUnsolved(const LevelProgress& level, int from)
{
    for (std::size_t step = 0; step < level.levels.size(); ++step) {
        // With five questions and from at 3, the order is 3, 4, 0, 1, 2. An empty level never
        // enters the loop, so there is no division by zero.
        const std::size_t index = (static_cast<std::size_t>(from) + step) % level.levels.size();
        if (!level.levels[index]->isDone)
            return static_cast<int>(index);
    }
    return std::nullopt;
}

PrizeProgress PrizeProgressAt(int questionSolved, int prizeInterval)
{
    if (prizeInterval <= 0)
        return {};
    // The count includes the latest solve. At an interval of 5, solve 7 moves the bar from 0.2 to
    // 0.4, and solve 10 from 0.8 to 1 with a prize due.
    const int stepsBefore = (questionSolved - 1) % prizeInterval;
    const auto share = [prizeInterval](int steps) {
        return static_cast<float>(steps) / static_cast<float>(prizeInterval);
    };
    return {share(stepsBefore), share(stepsBefore + 1), stepsBefore + 1 == prizeInterval};
}

bool IsRatingDialogDue(int questionSolved, int threshold)
{
    constexpr int kCycle = 15;
    // Widened so that a negative threshold cannot overflow the subtraction. A threshold of 10
    // gives 10, 25, 40.
    return questionSolved >= threshold && (std::int64_t{questionSolved} - threshold) % kCycle == 0;
}

std::optional<std::string_view> StarMilestone(int stars)
{
    using namespace EventsManager;
    constexpr std::pair<int, std::string_view> kMilestones[] = {
        {5, EventGain5Stars},     {10, EventGain10Stars},   {20, EventGain20Stars},   {50, EventGain50Stars},
        {100, EventGain100Stars}, {250, EventGain250Stars}, {500, EventGain500Stars}, {1000, EventGain1000Stars},
    };
    for (const auto& [amount, event] : kMilestones)
        if (amount == stars)
            return event;
    return std::nullopt;
}

} // namespace pennaro
