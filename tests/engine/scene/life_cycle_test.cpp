/*
 * Drives nodes through creation, activation, scene changes and destruction, and compares the order
 * of the hooks that ran. Probe components append the node's name and the hook to one shared
 * string, which the tests read and empty between steps. Callbacks on a probe let a test destroy,
 * hide, move or throw from inside a hook. Creation and enabling happen as soon as a node is whole,
 * while start hooks and the hooks of a destroyed node wait for a step.
 */
#include "engine/core/failures.h"
#include "engine/core/time.h"
#include "engine/core/timer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace {

std::string trace;

// Empties the trace as it reads it, so the next check sees just the hooks that ran since.
std::string TakeTrace() {
    return std::exchange(trace, {});
}

class Probe : public Component {
public:
    std::function<void(Probe&)> whenCreated;
    std::function<void()> whenDestroyed;
    int value = 0;

    Routine Count() {
        // The value rises after each wait, so it counts completed waits: 0.5 seconds give 5.
        for (;; ++value) co_await Seconds(0.1f);
    }

private:
    void Note(const char* hook) { trace += GetNode().Name() + "." + hook + " "; }
    void OnCreate() override {
        // Noted before the callback, so the trace shows the hook even when the callback throws or
        // destroys the node.
        Note("create");
        if (whenCreated) whenCreated(*this);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (whenDestroyed) whenDestroyed();
    }
};

using LifeCycleTest = EngineTest;

TEST_F(LifeCycleTest, HooksRunInHierarchyOrderOnceTheSceneIsWhole) {
    // Hooks are held back until the block ends. They then run parent before child and root by
    // root, not in the order in which the probes were added.
    Assemble([] {
        Node& a = Node::Create("a");
        Node::Create("c").Add<Probe>();
        a.AddChild("b").Add<Probe>();
        a.Add<Probe>();
        EXPECT_EQ(trace, "");
    });
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable c.create c.enable ");
    Step();
    EXPECT_EQ(TakeTrace(), "a.start b.start c.start ");
    FindNode("a")->Destroy();
    Step();
    EXPECT_EQ(TakeTrace(), "a.disable a.destroy b.disable b.destroy ");
}

TEST_F(LifeCycleTest, ANodeThatDestroysItselfWhenCreatedWakesNothingElse) {
    Assemble([] {
        Node& copy = Node::Create("copy");
        // The callback can be set after Add because Assemble delays OnCreate; outside such a block
        // it would come too late.
        copy.Add<Probe>().whenCreated = [](Probe& self) { self.GetNode().Destroy(); };
        copy.AddChild("child").Add<Probe>();
    });
    EXPECT_FALSE(Find<Probe>(Include::Inactive));
    Step();
    // The node was never enabled, so no disable is noted, and the child leaves no trace as it was
    // never created.
    EXPECT_EQ(TakeTrace(), "copy.create copy.destroy ");
}

TEST_F(LifeCycleTest, ANodeThatHidesItselfWhenCreatedGoesOnWhenShown) {
    Node& panel = Instantiate({"panel", [](Node& node) {
                                   node.Add<Probe>().whenCreated = [&](Probe&) { node.SetActive(false); };
                               }});
    Step();
    EXPECT_EQ(TakeTrace(), "panel.create ");
    EXPECT_FALSE(Find<Probe>());
    panel.SetActive(true);
    Step();
    // Creation is not repeated: showing the node picks up at the enable hook that was skipped.
    EXPECT_EQ(TakeTrace(), "panel.enable panel.start ");
}

TEST_F(LifeCycleTest, AReloadEndsHandlesAndCallbacksButNotSurvivors) {
    Scenes::Register({"Level", [] { Node::Create("fruit").Add<Probe>(); }});
    Scenes::Load(0);
    Step();
    const Ref<Probe> fruit = Find<Probe>();
    Probe& survivor = Node::Create("kit").Add<Probe>();
    survivor.GetNode().KeepAcrossScenes();
    survivor.StartRoutine(survivor.Count());
    // The survivor runs this routine, but its body belongs to the fruit, so it has to end with the
    // fruit although its runner lives on.
    const RoutineHandle borrowed = survivor.StartRoutine(fruit->Count());
    // Due at 0.2 seconds, well inside the 0.5 stepped below, so a callback that outlived its owner
    // would show up.
    After(0.2f, {fruit, [] { ADD_FAILURE() << "called for a destroyed owner"; }});

    Scenes::Load("Level");
    StepSeconds(0.5f);
    EXPECT_FALSE(fruit);
    EXPECT_THROW(fruit->value = 1, EmptyRefError);
    EXPECT_FALSE(borrowed.IsRunning());
    EXPECT_EQ(survivor.value, 5);
    // The survivor and the fruit that the reloaded scene built anew.
    EXPECT_EQ(FindAll<Probe>().size(), 2u);
}

TEST_F(LifeCycleTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    Probe& probe = Node::Create("a").Add<Probe>();
    probe.StartRoutine(probe.Count());
    After(0.3f, {&probe, [&] { probe.value += 100; }});
    probe.GetNode().SetActive(false);
    probe.GetNode().SetActive(true);
    StepSeconds(1);
    // Exactly 100 means the delayed call ran and the routine did not resume on reactivation, as it
    // would have added its own counts.
    EXPECT_EQ(probe.value, 100);
}

TEST_F(LifeCycleTest, AnExceptionEndsOnlyItsOwnCallback) {
    expectedFailures = 1;
    Assemble([] {
        Node& parent = Node::Create("a");
        parent.AddChild("b").Add<Probe>().whenCreated = [](Probe&) { throw std::runtime_error("broken"); };
        parent.AddChild("c").Add<Probe>();
    });
    // The throw is logged against a/b, yet b is still enabled and its sibling still wakes.
    EXPECT_EQ(TakeTrace(), "b.create b.enable c.create c.enable ");
    EXPECT_EQ(Logged("Exception in a/b"), 1);
}

TEST_F(LifeCycleTest, WhatADestroyHookMovesUnderADyingNodeGetsItsHooksToo) {
    Node& dying = Node::Create("a");
    Node& bystander = Node::Create("b");
    // The move happens while the parent is already being destroyed, so the new child must still be
    // found and taken down with it.
    dying.Add<Probe>().whenDestroyed = [&] { bystander.SetParent(dying); };
    bystander.Add<Probe>();
    Step();
    TakeTrace();
    dying.Destroy();
    Step();
    EXPECT_EQ(TakeTrace(), "a.disable a.destroy b.disable b.destroy ");
    EXPECT_EQ(Node::LiveCount(), 0);
}

TEST_F(LifeCycleTest, AFatalErrorInADestroyHookStillLetsTheEngineEnd) {
    Node& node = Node::Create("a");
    node.Add<Probe>().whenDestroyed = [] { throw FatalError("missing"); };
    node.Destroy();
    // Unlike an ordinary exception in a hook, a FatalError passes out of Step. Ending the engine
    // afterwards must still free the node.
    EXPECT_THROW(Step(), FatalError);
    engine.reset();
    EXPECT_EQ(Node::LiveCount(), 0);
}

TEST_F(LifeCycleTest, ABuilderThatThrowsLeavesNothingInTheWay) {
    const Template broken{"half", [](Node& node) {
                              node.Add<Probe>();
                              throw std::runtime_error("broken");
                          }};
    EXPECT_THROW(Instantiate(broken), std::runtime_error);
    EXPECT_FALSE(Find<Probe>(Include::Inactive));

    expectedFailures = 1;
    Scenes::Register({"Extra", [&] { Instantiate(broken); }});
    Scenes::LoadAdditive("Extra");
    Step();
    // Made after the failed load, this node must belong to the main scene; if the half-built one
    // were still current, unloading it would take the node along.
    const Ref<Node> inMainScene = Node::Create("a");
    Scenes::Unload("Extra");
    Step();
    EXPECT_TRUE(inMainScene);
    EXPECT_EQ(trace, "");
}

TEST_F(LifeCycleTest, ACopyCarriesValuesAndChildrenAndWakesAfresh) {
    Node& original = Node::Create("a");
    original.SetLocalScale(2);
    original.AddChild("b").Add<Probe>().value = 7;
    TakeTrace();
    const Node& copy = original.Copy(nullptr);
    EXPECT_EQ(TakeTrace(), "b.create b.enable ");
    EXPECT_EQ(copy.Find("b")->Get<Probe>()->value, 7);
    // The scale of 2 is inherited from the copied parent, so the child's place under it was copied
    // too.
    EXPECT_EQ(copy.Find("b")->WorldScale(), Vec3(2));
}

}  // namespace
