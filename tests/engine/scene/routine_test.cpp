/*
 * Runs coroutines on a component and steps the engine to see when they resume and what ends them.
 * Each routine adds marks to a string shared by the actors, so order and absence of marks tell the
 * story. Routines can await other routines, and failure or removal of the node then has to reach
 * through that chain.
 */
#include "engine/core/timer.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace {

struct Actor : Component {
    template <class Wait>
    Routine NoteAfter(Wait wait, char mark) {
        co_await wait;
        trace += mark;
    }

    Routine Nested() {
        // A single step is enough for the whole routine: the frame resumes it for 'n', and the end
        // of that same frame for 'e'.
        trace += '<';
        co_await NoteAfter(NextFrame(), 'n');
        co_await NoteAfter(EndOfFrame(), 'e');
        trace += '>';
    }

    Routine Leave(bool destroy) {
        co_await NextFrame();
        // Removing the node doesn't cut the running body short: "left" is still added, and the
        // next wait is where the routine ends, so '!' must not appear.
        destroy ? GetNode().Destroy() : GetNode().SetActive(false);
        trace += "left";
        co_await NoteAfter(NextFrame(), '!');
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine AwaitFailure() {
        co_await Fail();
        trace += '!';
    }

    static inline std::string trace;
};

struct RoutineTest : EngineTest {
    // Members are initialised after the base, so the node is made once the EngineTest constructor
    // has run.
    Actor& actor = Node::Create("actor").Add<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceAndThroughTheRoutinesItAwaits) {
    const RoutineHandle routine = actor.StartRoutine(actor.Nested());
    EXPECT_EQ(Actor::trace, "<");
    Step();
    EXPECT_EQ(Actor::trace, "<ne>");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, APauseStopsGameTimeOnlyAndAHoldStopsBoth) {
    actor.StartRoutine(actor.NoteAfter(Seconds(0.5f), 'g'));
    actor.StartRoutine(actor.NoteAfter(RealSeconds(0.5f), 'r'));
    Time::SetHeld(true);
    Step(60);
    Time::SetHeld(false);
    Time::SetScale(0);
    // Steps are 1/60 second. The 60 held steps count for neither clock, so real time reaches 0.5
    // at step 30, one after these 29.
    Step(29);
    EXPECT_EQ(Actor::trace, "");
    Step();
    EXPECT_EQ(Actor::trace, "r");
    Time::SetScale(2);
    // At double speed 15 steps make 15 * 2 / 60 = 0.5 seconds of game time.
    Step(15);
    EXPECT_EQ(Actor::trace, "rg");
}

TEST_F(RoutineTest, ARoutineThatRemovesItsOwnNodeEndsAtItsNextWait) {
    Actor& other = Node::Create("other").Add<Actor>();
    actor.StartRoutine(actor.Leave(true));
    other.StartRoutine(other.Leave(false));
    Step(3);
    EXPECT_EQ(Actor::trace, "leftleft");
}

TEST_F(RoutineTest, AFailureEndsTheAwaitingRoutineToo) {
    // One failure is reported for the chain, not one for each routine in it.
    expectedFailures = 1;
    actor.StartRoutine(actor.AwaitFailure());
    Step(3);
    EXPECT_EQ(Actor::trace, "");
}

TEST_F(RoutineTest, ARepeatingCallKeepsItsBeatUntilCancelled) {
    int calls = 0;
    Timer timer = Repeat(1, 0.25f, {actor, [&] { ++calls; }});
    StepSeconds(2);
    // The calls fall at 1, 1.25, 1.5, 1.75 and 2 seconds.
    EXPECT_EQ(calls, 5);
    timer.Cancel();
    StepSeconds(1);
    EXPECT_EQ(calls, 5);
}

}  // namespace
