/*
 * Checks that announced user ids reach the shared debug options and that wiping saved data without
 * a save service logs a single warning.
 */
#include "game/devtools/debug_options.h"

#include "game/devtools/debug_id_resolver.h"
#include "support/framework_test.h"

namespace {

using Ferrobin::CustomUserIdType;
using Ferrobin::Events::OnCustomUserIdGenerated;

using DebugIdResolverTest = FrameworkTest;
using DebugOptionsTest = EngineTest;

TEST_F(DebugIdResolverTest, CopiesEveryIdForAsLongAsItLives) {
    {
        // The block ends the resolver's life before the third event. "second" has replaced "first"
        // together with its type, and "third" must no longer arrive.
        const Ferrobin::Framework::DebugIdResolver resolver(*events);
        events->Send(OnCustomUserIdGenerated(CustomUserIdType::DeviceUniqueIdentifier, "first"));
        events->Send(OnCustomUserIdGenerated(CustomUserIdType::CloudBasedId, "second"));
    }
    events->Send(OnCustomUserIdGenerated(CustomUserIdType::DeviceUniqueIdentifier, "third"));
    EXPECT_EQ(DebugOptions::Current().PlayerId, "second");
    EXPECT_EQ(DebugOptions::Current().PlayerIdType, CustomUserIdType::CloudBasedId);
}

TEST_F(DebugOptionsTest, WipingWithoutASaveStoreOnlyWarns) {
    DebugOptions::Current().RemoveAllSavedData();
    EXPECT_EQ(Logged("Save system not found"), 1);
}

}  // namespace
