#pragma once

#include "engine/widgets/text.h"
#include "shell/dialogs/pop_up.h"
#include "shell/widgets/progress_bar.h"

namespace pennaro {

/// With one decimal, a half going up, and no sign; "0.0" when there is no whole.
std::string PercentText(int part, int whole);

/// The player's figures in the current database.
class PopUpStatistics : public PopUp {
public:
    explicit PopUpStatistics(Binding& binding);

protected:
    void OnFirstShown() override;

private:
    void ShowProgress(int solved, int total);

    Handle<Text> totalQuestionsAmount = Widget<Text>("total/amount");
    Handle<Text> solveAmount = Widget<Text>("solved/amount");
    Handle<Text> UnSolveAmount = Widget<Text>("unsolved/amount");
    Handle<Text> gameProgressAmount = Widget<Text>("progress/amount");
    Handle<Text> totalHintUsedAmount = Widget<Text>("hints/amount");
    Handle<Text> totalFailsAmount = Widget<Text>("fails/amount");
    Handle<Text> levelsCompletedAmount = Widget<Text>("completed/amount");
    Handle<ProgressBar> bar = Widget<ProgressBar>("progress/bar");
};

} // namespace pennaro
