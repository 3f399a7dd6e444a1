#include "services/date/time_manager.h"

#include "services/services_test.h"

namespace {

using TimedRoutines = ServicesTest;

TEST_F(TimedRoutines, CallOnceCountToTheEndOrGoOnForEver) {
    TimeManager& timers = TimeManager::Instance();
    int once = 0;
    int loops = 0;
    std::vector<float> counts;
    timers.StartRoutine(timers.Once(1, {&timers, [&once] { ++once; }}));
    timers.StartRoutine(timers.Once(0.5f, 3, Into(counts)));
    timers.StartRoutine(timers.Loop(1, {&timers, [&loops] { ++loops; }}));

    StepSeconds(0.9f);
    EXPECT_EQ(once, 0);
    StepSeconds(3.6f);
    EXPECT_EQ(once, 1);
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(loops, 4);
    EXPECT_EQ(&TimeManager::Instance(), &timers);
}

}  // namespace
