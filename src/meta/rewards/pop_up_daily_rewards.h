#pragma once

#include "engine/markup/instantiate.h"
#include "shell/dialogs/pop_up.h"

namespace pennaro {

class CalendarDay;
class Text;

/// The calendar of the ten-day cycle. Showing it advances the streak; a tap anywhere collects the day's coins.
class PopUpDailyRewards : public PopUp {
public:
    explicit PopUpDailyRewards(Binding& binding);

protected:
    void OnFirstShown() override;

private:
    void FillCalendar() const;
    void CollectReward(Button& button);

    std::vector<Handle<CalendarDay>> days;
    Handle<Text> title;
    Prefab paperPrefab = Value<Prefab>("paper");
    int currentDay = 1;
    int coinAmount = 0;
};

} // namespace pennaro
