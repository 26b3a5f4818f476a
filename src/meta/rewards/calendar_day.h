#pragma once

#include "engine/scene/component.h"

namespace pennaro {

class Image;
class Text;

/// Writes "DAY 3".
void ShowDayName(Text& widget, int day);

/// One page of the daily-reward calendar. As written in its template, it is a day still to come.
class CalendarDay : public Component {
public:
    explicit CalendarDay(Binding& binding);

    void Fill(int day, int coins) const;
    void ShowAsPast() const;
    void ShowAsToday() const { highlight->Show(); }
    /// Takes the prize off the page and leaves a tick in its place.
    void TearOff() const;

private:
    Handle<Image> background;
    Handle<Text> label;
    Handle<Text> amount;
    Handle<Node> band = Widget("band");
    Handle<Node> prize = Widget("prize");
    Handle<Node> collectedMark = Widget("collectedMark");
    Handle<Node> collectedLabel = Widget("collectedLabel");
    Handle<Node> highlight = Widget("highlight");
};

} // namespace pennaro
