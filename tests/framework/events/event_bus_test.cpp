/*
 * Checks how the event bus connects, sends and disconnects, for typed events and for enum keys
 * without data. Listeners are matched by value, so an equal one built elsewhere counts as the same
 * connection, and connections are shared between `EventManager` objects. `Receiver` records the
 * calls it gets, and misuse is checked through the log.
 */
#include <gmock/gmock.h>

#include "framework/events/event_manager.h"
#include "framework/events/generic_game_events.h"
#include "framework/events/level_events.h"
#include "support/engine_test.h"

using namespace Ferrobin::Framework;
using Events::GenericGameEvents;
using Events::OnLevelChanged;
using testing::ElementsAre;

namespace {

struct Receiver : Tracked {
    std::vector<int> levels;
    int commands = 0;

    void OnLevel(const OnLevelChanged& event) { levels.push_back(event.NewLevel); }
    void OnCommand() { ++commands; }
    std::string Describe() const override { return "Receiver"; }
};

class EventBusTest : public EngineTest {
protected:
    EventManager bus;
    Receiver receiver;
    const Listener<const OnLevelChanged&> onLevel{&receiver, &Receiver::OnLevel};
};

TEST_F(EventBusTest, EachConnectionIsOneCallAndEachDisconnectionRemovesOne) {
    bus.Connect(onLevel);
    // Made through another manager and reported as a duplicate, yet it still adds a second call.
    EventManager().Connect<OnLevelChanged>({&receiver, &Receiver::OnLevel});
    EXPECT_EQ(Logged("for event Ferrobin.Framework.Events.OnLevelChanged already connected to EventManager!"),
              1);

    // Level 1 reaches two connections, level 2 the one left and level 3 none, so the third
    // disconnection finds nothing to remove.
    for (int level = 1; level <= 3; ++level) {
        bus.Send(OnLevelChanged(level));
        bus.Disconnect(onLevel);
    }
    EXPECT_THAT(receiver.levels, ElementsAre(1, 1, 2));
    EXPECT_EQ(Logged("which was not connected to EventManager!"), 1);
}

TEST_F(EventBusTest, ChangesDuringASendApplyFromTheNext) {
    // Connected first, this handler runs before `onLevel`. Removed during send 1, `onLevel` still
    // gets 1; added during send 2, it misses 2 and gets 3.
    bus.Connect<OnLevelChanged>({receiver, [this](const OnLevelChanged& event) {
                                     if (event.NewLevel == 1) bus.Disconnect(onLevel);
                                     if (event.NewLevel == 2) bus.Connect(onLevel);
                                 }});
    bus.Connect(onLevel);
    for (int level = 1; level <= 3; ++level) bus.Send(OnLevelChanged(level));
    EXPECT_THAT(receiver.levels, ElementsAre(1, 3));
}

TEST_F(EventBusTest, AFailingHandlerEndsTheSendAndReachesTheSender) {
    bus.Connect<OnLevelChanged>({receiver, [](const OnLevelChanged&) { throw std::runtime_error("no"); }});
    bus.Connect(onLevel);
    EXPECT_THROW(bus.Send(OnLevelChanged(1)), std::runtime_error);
    EXPECT_TRUE(receiver.levels.empty());
}

TEST_F(EventBusTest, AKeyGoesWithItsLastHandlerEvenDuringItsOwnSend) {
    const auto key = GenericGameEvents::ReviveRequest;
    const Listener<> count{&receiver, &Receiver::OnCommand};
    // Declared before it is assigned, because its handler refers to `leave` itself.
    Listener<> leave;
    leave = {receiver, [&] {
                 bus.Disconnect(key, leave);
                 bus.Disconnect(key, count);
             }};
    bus.Connect(key, leave);
    bus.Disconnect(key, count);
    EXPECT_EQ(Logged("Trying to remove target from Receiver."), 1);

    bus.Connect(key, count);
    bus.SendEnum(GenericGameEvents::None);
    // `leave` empties the key, but `count` still gets this send, and the next send finds no
    // handler. The key itself is then unknown, hence the different message below.
    bus.SendEnum(key);
    bus.SendEnum(key);
    EXPECT_EQ(receiver.commands, 1);

    bus.Disconnect(key, count);
    EXPECT_EQ(Logged("nonexistent simple event Ferrobin.Framework.Events.GenericGameEvents >> ReviveRequest"),
              1);
}

}  // namespace
