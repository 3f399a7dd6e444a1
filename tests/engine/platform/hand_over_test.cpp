/*
 * Checks the ways by which work from elsewhere reaches the main loop: posted calls, a timer on a
 * worker thread and messages from the phone. In each case nothing may arrive before the next Step,
 * which is where the handed-over calls are run. Inbox keeps the messages its node receives.
 */
#include <semaphore>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/phone.h"
#include "engine/platform/worker_timer.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using HandOverTest = EngineTest;

TEST_F(HandOverTest, PostedCallsRunNextFrameAndOneFailureSparesTheRest) {
    // Stopped game time must not hold back posted calls.
    Time::SetScale(0);
    std::string order;
    const auto post = [](std::function<void()> call) { MainLoop::Post({Owner::Process(), call}); };
    // The inner call is posted while the frame's calls are being run, so it has to wait for the
    // following frame.
    post([&] { post([&] { order += 'c'; }); });
    post([] { throw std::runtime_error("broken"); });
    post([&] { order += 'a'; });
    post([&] { order += 'b'; });
    // Tells the fixture that the one exception above is intended.
    expectedFailures = 1;

    Step();
    EXPECT_EQ(order, "ab");
    Step();
    EXPECT_EQ(order, "abc");
}

TEST_F(HandOverTest, AWorkerTimerThatStopsItselfFiresOnceForEachStart) {
    int calls = 0;
    const Listener<> count{Owner::Process(), [&] { ++calls; }};
    std::counting_semaphore<> fired(0);
    WorkerTimer timer(1ms, [&] {
        // Stop is called from the timer's own callback, so it must not wait for that callback to
        // end.
        timer.Stop();
        MainLoop::Post(count);
        fired.release();
    });
    for (int round = 0; round < 2; ++round) {
        timer.Start();
        fired.acquire();
        // Ten times the interval: a timer that had not really stopped would fire again meanwhile
        // and push calls beyond 2.
        std::this_thread::sleep_for(10ms);
    }
    Step();
    EXPECT_EQ(calls, 2);
}

struct Inbox : Component, IPhoneReceiver {
    void OnPhoneMessage(std::string_view method, const std::string& text) override {
        messages.push_back(std::string(method) + " " + text);
    }

    std::vector<std::string> messages;
};

TEST_F(HandOverTest, APhoneReplyReachesOnlyTheReceiverOfThatName) {
    // This node has the right name but no receiver, so the search must not end at it.
    Node::Create("Mine");
    const Inbox& other = Node::Create("Other").Add<Inbox>();
    const Inbox& mine = Node::Create("Mine").Add<Inbox>();
    Phone::Reply("Mine", "Done", "a#b");
    Phone::Reply("Missing", "Done", "secret");
    EXPECT_TRUE(mine.messages.empty());

    Step();
    EXPECT_THAT(mine.messages, ElementsAre("Done a#b"));
    EXPECT_TRUE(other.messages.empty());
    EXPECT_EQ(Logged("Nobody at Missing"), 1);
    // The log names the missing receiver but must not repeat the message's text.
    EXPECT_EQ(Logged("secret"), 0);
}

}  // namespace
