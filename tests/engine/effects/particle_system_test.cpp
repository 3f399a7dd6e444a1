/*
 * Checks a particle system by the number and positions of its particles after a stretch of
 * simulated time. The tests cover bursts and steady emission, restarting, the enclosure, the
 * particle limit, and control over child systems. They change the settings of a system that
 * already exists and then step the engine.
 */
#include "engine/effects/particle_system.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    int Count() const { return static_cast<int>(system.Particles().size()); }

    Node& node = Node::Create("Particles");
    ParticleSystem& system = node.Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, ARunEmitsItsBurstsAndItsRateThenEnds) {
    system.lifetime = {3};
    system.bursts = {{0, 10}, {0.5f, 5}};
    system.rate = 20.5f;
    Step();
    EXPECT_EQ(Count(), 10);
    StepSeconds(2);
    // The bursts give 10 + 5, and the rate of 20.5 gives 20 whole particles over a run of one
    // second. With a lifetime of 3 none of them has ended yet.
    EXPECT_EQ(Count(), 35);
    EXPECT_FALSE(system.IsPlaying());
    StepSeconds(2.1f);
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParticleSystemTest, ReactivatingRestartsTheBurstWhereTheNodeIsNow) {
    system.bursts = {{0, 4}};
    system.shape = {.kind = EmitterShape::Kind::Cone, .direction = 0, .angle = 0};
    Step(10);
    node.SetActive(false);
    node.SetPosition({5, 0, 0});
    node.SetAngle(90);
    node.SetActive(true);
    Step(20);
    // Four and not eight: the particles from before the node was hidden are gone, and the burst
    // has run again.
    ASSERT_EQ(Count(), 4);
    EXPECT_NEAR(system.Particles()[0].position.x, 5, 1e-3f);
    // The cone has no spread and points along the node's own x axis, which the turn by 90 degrees
    // makes upwards.
    EXPECT_NEAR(system.Particles()[0].position.y, 1, 1e-3f);
}

TEST_F(ParticleSystemTest, AnEnclosureKeepsThemBetweenItsSidesAndEndsThemAtItsFloor) {
    system.enclosure = Rect{{-1, -1}, {1, 1}};
    system.shape = {.kind = EmitterShape::Kind::Cone, .angle = 60};
    system.speed = {8};
    system.gravity = 20;
    system.lifetime = {10};
    system.Emit(20);
    StepSeconds(0.4f);
    ASSERT_EQ(Count(), 20);
    for (const Particle& particle : system.Particles()) EXPECT_LE(std::abs(particle.position.x), 1);
    StepSeconds(1);
    // Their lifetime is 10 seconds, so after 1.4 it can only be the floor that has ended them.
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParticleSystemTest, EmitIsBoundedAndLeavesTheRulesRandomNumbersAlone) {
    // A copy of the shared generator. If emitting drew numbers from the original, the two would
    // give different values at the end.
    RandomSource untouched = Random();
    system.maxParticles = 50;
    system.Emit(1'000'000, Colors::Red);
    EXPECT_EQ(Count(), 50);
    EXPECT_EQ(system.Particles().back().color, Colors::Red);
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(ParticleSystemTest, StopAndClearReachChildrenAndOnlyUnscaledOnesRunInAPause) {
    auto& child = node.AddChild("Child").Add<ParticleSystem>();
    system.rate = child.rate = 100;
    // The time scale is zero, so the parent stands still while the child goes on emitting.
    child.timeBase = TimeBase::Unscaled;
    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(child.Particles().empty());

    // Both calls are needed: Stop ends the emission and Clear removes the particles already there.
    // They are made on the parent, and the child must obey them too.
    system.Stop();
    system.Clear();
    Step(10);
    EXPECT_TRUE(child.Particles().empty());
}

}  // namespace
