/*
 * Fills in a calendar page and switches its parts to match its state. No method here restores the
 * initial look, so a page moves only forward, from coming to today or past.
 */
#include "meta/rewards/calendar_day.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localisation/languagecontroller.h"
#include "localisation/rows.h"

namespace pennaro {

void ShowDayName(Text& widget, int day)
{
    // The suffix brings its own space, so day 3 adds " 3".
    Languagecontroller::LocalizeWithSuffix(widget, Languagecontroller::daily_popup_day, " " + std::to_string(day));
}

CalendarDay::CalendarDay(Binding& binding)
    : Component(binding), background(Widget<Image>("background")), label(Widget<Text>("label")),
      amount(Widget<Text>("amount"))
{
}

void CalendarDay::Fill(int day, int coins) const
{
    ShowDayName(*label, day);
    amount->SetText(std::to_string(coins));
}

void CalendarDay::ShowAsPast() const
{
    constexpr Color kFaded = kWhite.WithAlpha(100.0f / 255);
    // A past page shows the same tick as one collected today.
    TearOff();
    band->Hide();
    amount->node.Hide();
    background->SetColor(kFaded);
    collectedLabel->Show();
}

void CalendarDay::TearOff() const
{
    prize->Hide();
    collectedMark->Show();
}

} // namespace pennaro
