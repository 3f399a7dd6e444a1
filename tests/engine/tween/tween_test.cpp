/*
 * Checks tweens, sequences and the animator by stepping time and reading the position, scale or
 * angle of one node. Most expected values follow from steps of a sixtieth of a second and linear
 * easing, so progress is simply elapsed time over duration. Several tests call back into a tween
 * while it is running, to pin down what it may do to itself or its target.
 */
#include "engine/tween/animator.h"
#include "engine/tween/node_tweens.h"
#include "support/engine_test.h"

namespace {

// Each clip gets its own constant x, so reading X() tells which clip posed the node last.
auto StandAt(float x) {
    return [x](Node& posed, float) { posed.SetLocalPosition({x, 0, 0}); };
}

struct TweenTest : EngineTest {
    float X() const { return node.LocalPosition().x; }
    Tween MoveX(float to, float seconds) {
        return Tweens::Move(node, Axis::X, to, seconds).SetEase(Ease::Linear);
    }

    Node& node = Node::Create("node");
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    // After 60 steps the delay is over and the move is at half time, where easing out has covered
    // three quarters: 10 + 0.75 * 4 = 13. Had the start been read before the delay, the jump to 10
    // would be lost.
    Tweens::Move(node, {4, 0, 0}, 1).SetDelay(0.5f).SetRelative();
    Step(10);
    node.SetLocalPosition({10, 0, 0});
    Step(50);
    EXPECT_NEAR(X(), 13, 1e-3);
    Step(30);
    EXPECT_EQ(X(), 14);
}

TEST_F(TweenTest, YoyoEndsWhereItBeganAndCompletesOnce) {
    int completions = 0;
    const Tween tween = MoveX(6, 1).SetLoops(2, Loop::Yoyo).OnComplete({node, [&] { ++completions; }});
    StepSeconds(1.5f);
    // Half a second into the way back, the node is halfway between 6 and 0.
    EXPECT_NEAR(X(), 3, 1e-3);
    tween.Complete();
    tween.Complete();
    Step();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ALoopingSequencePlaysEveryStepOfEveryCycle) {
    int calls = 0;
    // One cycle takes 0.5 + 0.25 + 0.25 = 1 second, since the joined scale runs beside the first
    // move. At 1.25 seconds the second cycle has replayed half of that move from 0 to 2, hence 1.
    Tweens::Sequence(node)
        .Append(MoveX(2, 0.5f))
        .Join(Tweens::Scale(node, 3, 0.25f))
        .AppendInterval(0.25f)
        .Append(MoveX(10, 0.25f))
        .AppendCallback({node, [&] { ++calls; }})
        .SetLoops(3);
    StepSeconds(1.25f);
    EXPECT_NEAR(X(), 1, 1e-3);
    EXPECT_NEAR(node.LocalScale().x, 3, 1e-3);
    StepSeconds(5);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayDuringAPauseAndKillingDoesNotComplete) {
    Time::SetScale(0);
    MoveX(6, 1);
    Tweens::Scale(node, 3, 1).SetEase(Ease::Linear).SetUnscaled().SetId("pop").OnComplete({node, [] {
                                                                                               FAIL();
                                                                                           }});
    StepSeconds(0.5f);
    Tweens::KillWithId("pop");
    StepSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_NEAR(node.LocalScale().x, 2, 1e-3);
}

TEST_F(TweenTest, OutlastsDeactivationAndMayDestroyItsOwnTarget) {
    // The move passes 3 just after half a second, so the node is destroyed inside the update and
    // X() must not be read after the steps.
    const Tween tween = MoveX(6, 1).OnUpdate({node, [this] {
                                                  if (X() > 3) node.Destroy();
                                              }});
    node.SetActive(false);
    StepSeconds(0.75f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Node::LiveCount(), 0);
}

TEST_F(TweenTest, MayCompleteItselfFromItsOwnUpdate) {
    int completions = 0;
    const Tween tween = MoveX(6, 1);
    tween.OnUpdate({node, [&] { tween.Complete(); }}).OnComplete({node, [&] { ++completions; }});
    Step(2);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceThatRewindsItselfPlaysNoLaterStep) {
    const Tween sequence = Tweens::Sequence(node);
    // The sequence is named before its steps are added because the callback needs the handle to
    // rewind it.
    sequence.Append(MoveX(6, 0.5f))
        .AppendCallback({node, [&] { sequence.Rewind(); }})
        .AppendCallback({node, [] { ADD_FAILURE() << "played on"; }});
    StepSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(TweenTest, SpinGoesRoundAndRotateTakesTheShortWay) {
    Node& other = Node::Create("other");
    Tweens::LocalSpin(node, {0, 0, 900}, 1).SetEase(Ease::Linear);
    Tweens::LocalRotate(other, {0, 0, 300}, 1).SetEase(Ease::Linear);
    // Half of 900 is 450, which reads as 90. From 0 to 300 the short way is -60, so half of it
    // reads as 330.
    StepSeconds(0.5f);
    EXPECT_NEAR(node.LocalAngle(), 90, 0.01);
    EXPECT_NEAR(other.LocalAngle(), 330, 0.01);
}

TEST_F(TweenTest, APunchReturnsToRest) {
    Tweens::PunchScale(node, Vec3(1), 0.2f);
    Step(3);
    EXPECT_GT(node.LocalScale().x, 1.5f);
    Step(20);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AnAnimatorReturnsFromATriggeredClip) {
    Animator& animator = node.Add<Animator>();
    animator.AddClip({.name = "Idle", .pose = StandAt(1)})
        .AddClip({.name = "Squash", .seconds = 0.2f, .pose = StandAt(2), .next = "Idle"})
        .BindTrigger("Bounce", "Squash");
    animator.SetTrigger("Bounce");
    // Squash lasts 0.2 seconds, or 12 steps: step 5 is still inside it and step 15 is back in
    // Idle.
    Step(5);
    EXPECT_EQ(X(), 2);
    Step(10);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, AnAnimatorShownAgainAgreesWithItsBools) {
    Animator& animator = node.Add<Animator>();
    animator.AddClip({.name = "Idle", .pose = StandAt(1)})
        .AddClip({.name = "Warn", .loops = true, .pose = StandAt(2)})
        .BindBool("Low", "Warn", "Idle");
    animator.SetBool("Low", true);
    node.SetActive(false);
    node.SetActive(true);
    Step();
    EXPECT_EQ(X(), 2);
}

}  // namespace
