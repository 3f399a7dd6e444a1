/*
 * Checks that the locator files a service under the interface named at registration, keeps the
 * first when a second arrives, and does not find it by its class.
 */
#include "framework/events/service_locator.h"

#include "framework/events/event_manager.h"
#include "support/engine_test.h"

using namespace Ferrobin;
using Framework::EventManager;
using ServiceLocatorTest = EngineTest;

TEST_F(ServiceLocatorTest, KeepsTheFirstServiceUnderItsInterfaceOnly) {
    const auto first = std::make_shared<EventManager>();
    Framework::ServiceLocator::Instance().RegisterService<IEventManager>(first);
    Framework::ServiceLocator::Instance().RegisterService<IEventManager>(std::make_shared<EventManager>());
    EXPECT_EQ(Logged("Service of type Ferrobin.IEventManager already registered!"), 1);

    IEventManager* byInterface = nullptr;
    EXPECT_TRUE(TryGetService(byInterface));
    EXPECT_EQ(byInterface, first.get());

    // Starts out non-null to show that a failed lookup clears the pointer.
    EventManager* byClass = first.get();
    EXPECT_FALSE(TryGetService(byClass));
    EXPECT_EQ(byClass, nullptr);
    EXPECT_EQ(Logged("Service of type Ferrobin.Framework.EventManager not found!"), 1);
}
