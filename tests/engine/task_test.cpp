/*
 * Checks when the tasks of a component run, wait and stop. Host's coroutines append words to its
 * story, and the tests move time forward and read how far the story has got. The fixture registers
 * Host before building one, as the markup finds the type by that name. Where the moment within a
 * frame matters, a test calls Update and EndFrame itself instead of having the stage run a whole
 * frame.
 */
#include "engine/markup/component_types.h"
#include "engine/tasks/off_main_thread.h"
#include "engine/tasks/pending.h"
#include "support/blank_painter.h"
#include "support/stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace pennaro {
namespace {

class Host : public Component {
public:
    using Component::Component;

    std::string story;
    int fixedSteps = 0;

    void OnFixedStep() override { ++fixedSteps; }

    // The word is taken by value because a coroutine keeps its own copy of such a parameter, while
    // a reference could dangle once the task waits.
    Task Tell(std::string word, float pause)
    {
        co_await Seconds(pause);
        story += word;
    }

    Task TellBoth()
    {
        story += "start ";
        co_await Tell("one ", 1);
        co_await Tell("two", 1);
    }

    Task DestroyItself()
    {
        co_await NextFrame();
        // Destroying the node does not cut the body short: the next line still runs, and the task
        // stops at its next wait.
        node.Destroy();
        story += "to its next wait";
        co_await NextFrame();
        ADD_FAILURE() << "a stopped task went on";
    }

    Task Receive(Pending<std::string> word) { story += co_await word; }

    Task WorkElsewhere()
    {
        const auto mainThread = std::this_thread::get_id();
        OffTheMainThread<std::string> finding(
            [mainThread] { return std::this_thread::get_id() == mainThread ? "here " : "elsewhere "; });
        OffTheMainThread<int> failing([]() -> int { throw std::runtime_error("refused"); });
        try {
            story += co_await finding;
            // What the work throws on its own thread comes out here, at the await, where the catch
            // can take it.
            co_await failing;
        } catch (const std::runtime_error& error) {
            story += error.what();
        }
    }

    Task TellAtEndOfFrame()
    {
        co_await EndOfFrame();
        story += "end";
    }
};

class Tasks : public testing::Test {
protected:
    Tasks()
    {
        ComponentTypes::Add<Host>("Host");
        host = stage.Build("<Host/>").Get<Host>();
    }

    Stage stage;
    Handle<Host> host;
};

TEST_F(Tasks, RunToTheirFirstWaitAtOnceAndAwaitEachOther)
{
    const TaskHandle task = host->StartTask(host->TellBoth());
    EXPECT_EQ(host->story, "start ");
    // Past the first wait and just short of the end of the second, near 2 seconds, which the next
    // frame crosses.
    stage.Wait(1.98f);
    EXPECT_EQ(host->story, "start one ");
    stage.Frame();
    EXPECT_EQ(host->story, "start one two");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, EndWithTheirHostAndDoNotReturnWithIt)
{
    host->StartTask(host->TellBoth());
    host->node.Hide();
    host->StartTask(host->TellBoth());
    host->node.Show();
    stage.Wait(3);
    // There is one start alone: hiding ended the first task, and the second never ran, not even to
    // its first wait.
    EXPECT_EQ(host->story, "start ");
}

TEST_F(Tasks, MayDestroyTheirOwnHost)
{
    host->StartTask(host->DestroyItself());
    stage.engine.Update(0.02f);
    EXPECT_EQ(host->story, "to its next wait");
    stage.engine.EndFrame();
    EXPECT_FALSE(host);
    stage.Wait(1);
}

TEST_F(Tasks, StandStillInTheBackground)
{
    host->StartTask(host->Tell("late", 0.1f));
    stage.engine.Leave(Absence::windowInactive);
    stage.engine.Leave(Absence::coveredByOverlay);
    // Only one of two absences is over, so the frame of 0.2 seconds must not use up the wait of
    // 0.1.
    stage.engine.Return(Absence::windowInactive);
    stage.Frame(0.2f);
    EXPECT_EQ(host->story, "");
    stage.engine.Return(Absence::coveredByOverlay);
    stage.Frame(0.2f);
    EXPECT_EQ(host->story, "late");
}

TEST_F(Tasks, LetTheLoopSleepUntilTheNextWaitAndKeepTimeThrough)
{
    BlankPainter painter;
    stage.engine.Draw(painter);
    EXPECT_TRUE(std::isinf(stage.engine.SecondsUntilNextFrame()));
    host->StartTask(host->Tell("late", 30));
    EXPECT_NEAR(stage.engine.SecondsUntilNextFrame(), 30, 1e-3);

    const double start = stage.engine.Time();
    const int steps = host->fixedSteps;
    // Of the 30.2 seconds 30 are rest. That makes one step for the rest and ten of 0.02 for the
    // remaining 0.2, the 11 counted below.
    stage.engine.Update(30.2f, 30);
    stage.engine.EndFrame();
    EXPECT_EQ(host->story, "late");
    EXPECT_NEAR(stage.engine.Time() - start, 30.2, 1e-4);
    // The rest is a still scene that one step stands for; the frame's own fifth of a second is played step by step.
    EXPECT_EQ(host->fixedSteps - steps, 11);
    stage.Frame(0.02f);
    EXPECT_EQ(host->fixedSteps - steps, 12);

    // What passes beyond the rest is a stall, and is cut short as ever.
    stage.engine.Update(40, 10);
    // Of the 40 seconds 10 are rest, and the 30 beyond it count as half a second.
    EXPECT_NEAR(stage.engine.Time() - start, 30.2 + 0.02 + 10.5, 1e-3);
}

TEST_F(Tasks, GoOnWithAPendingResultBeforeTheFrameEnds)
{
    const Pending<std::string> word;
    // The task gets a copy of the pending value, and resolving the one kept here still reaches it.
    host->StartTask(host->Receive(word));
    stage.Wait(1);
    word.Resolver()("result ");
    host->StartTask(host->TellAtEndOfFrame());
    stage.Frame();
    EXPECT_EQ(host->story, "result end");
}

TEST_F(Tasks, AwaitWorkOnAnotherThreadInTheNextFrame)
{
    host->StartTask(host->WorkElsewhere());
    EXPECT_EQ(host->story, "");
    stage.Frame();
    EXPECT_EQ(host->story, "elsewhere ");
    stage.Frame();
    EXPECT_EQ(host->story, "elsewhere refused");
}

} // namespace
} // namespace pennaro
