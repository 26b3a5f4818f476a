#pragma once

#include "engine/widgets/text.h"

namespace pennaro {

/// A number on screen that catches up with a stored total as flying rewards arrive.
class Counter : public Component {
public:
    using Component::Component;

protected:
    void ShowAmount(std::int64_t amount);
    void CountUp(std::int64_t num);

private:
    Handle<Text> text = Widget<Text>("amount");
    std::int64_t shownAmount = 0;
};

class CoinController : public Counter {
public:
    using Counter::Counter;

    void UpdateCoins();
    void UpdateTextCoinsAnim(std::int64_t num) { CountUp(num); }

protected:
    void OnShown() override { UpdateCoins(); }
};

class StarController : public Counter {
public:
    using Counter::Counter;

    void UpdateStars();
    void UpdateTextStarAnim(std::int64_t num) { CountUp(num); }

protected:
    void OnShown() override { UpdateStars(); }
};

} // namespace pennaro
