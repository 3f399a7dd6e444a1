/*
 * Checks the 2D physics through scenes stepped frame by frame, with expected values taken from
 * plain mechanics. Feeler records what its node's colliders are told about collisions and
 * triggers, and can destroy the other side from inside the callback. AddCrate supplies the unit
 * square that most scenes drop, push or carry. Scenes are built first and then stepped, except in
 * the query test, which asks before any frame has run.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/body_tweens.h"
#include "engine/physics/buoyancy.h"
#include "engine/physics/contacts.h"
#include "engine/physics/hinge.h"
#include "engine/tween/node_tweens.h"
#include "support/engine_test.h"
#include "support/shapes.h"

namespace {

using namespace Shapes;

// Destroying happens inside the collision callback, so the rest of that step's events must cope
// with a node that has just gone.
struct Feeler : Component, CollisionListener2D, TriggerListener2D {
    std::vector<Collision2D> collisions;
    int triggerEntries = 0;
    bool destroys = false;

    void OnCollisionEnter2D(const Collision2D& collision) override {
        collisions.push_back(collision);
        if (destroys) collision.node->Destroy();
    }
    void OnTriggerEnter2D(Collider2D&) override { ++triggerEntries; }
};

class Physics2DTest : public EngineTest {
protected:
    static Body2D& AddCrate(Vec2 position, BodyType type = BodyType::Dynamic) {
        return *AddObject(Polygon::Box({1, 1}), position, type).Get<Body2D>();
    }
};

TEST_F(Physics2DTest, ALandingIsOneEntryForEachSideHoweverManyPartsTouch) {
    // The floor, the trigger zone and the cup each get a Feeler, so both sides of both kinds of
    // event are counted.
    Feeler& floor = AddFloor().Add<Feeler>();
    Node& zone = Node::Create("Zone");
    zone.Add<BoxCollider2D>(Vec2(10, 2)).isTrigger = true;
    Feeler& trigger = zone.Add<Feeler>();
    Node& cup = AddObject(Cup(), {0, 4});
    cup.SetAngle(180);
    Feeler& faller = cup.Add<Feeler>();
    StepSeconds(2);

    EXPECT_NEAR(cup.Position().y, 2, 0.03);
    EXPECT_NEAR(cup.Get<Body2D>()->Mass(), 10, 1e-3);
    EXPECT_EQ(trigger.triggerEntries, 1);
    EXPECT_EQ(faller.triggerEntries, 1);
    ASSERT_EQ(floor.collisions.size(), 1u);
    ASSERT_EQ(faller.collisions.size(), 1u);
    const Collision2D& impact = floor.collisions[0];
    EXPECT_EQ(impact.body, cup.Get<Body2D>());
    EXPECT_NEAR(impact.point.y, 0, 0.05);
    EXPECT_NEAR(impact.normal.y, -1, 0.01);
    // The cup drops from y 4 to y 2, so it lands at the square root of 2 * 9.81 * 2, about 6.26.
    // The floor sees this as downward motion, and the cup's own entry holds the exact negation.
    EXPECT_NEAR(impact.relativeVelocity.y, -std::sqrt(2 * 9.81 * 2), 0.2);
    EXPECT_EQ(faller.collisions[0].relativeVelocity, -impact.relativeVelocity);
}

TEST_F(Physics2DTest, ASideWithACornerInItsMiddleCarriesOnBothHalves) {
    // The point (0, 0) lies on the straight top side from (4, 0) to (-4, 0) and cuts it in two.
    // One crate is set on each half, so losing either half lets a crate fall through.
    AddObject(Polygon{{{-4, -2}, {4, -2}, {4, 0}, {0, 0}, {-4, 0}}}, {0, 0}, BodyType::Static);
    const Body2D& left = AddCrate({-2, 1});
    const Body2D& right = AddCrate({2, 1});
    StepSeconds(2);
    EXPECT_NEAR(left.GetNode().Position().y, 0.5, 0.03);
    EXPECT_NEAR(right.GetNode().Position().y, 0.5, 0.03);
}

TEST_F(Physics2DTest, WhatAHandlerDestroysEntersNothingElse) {
    // Both floors lie in the same place, so the crate reaches them together. Whichever handler
    // runs first destroys it, and the other must then hear nothing, hence a sum of one.
    Feeler& first = AddFloor().Add<Feeler>();
    Feeler& second = AddFloor().Add<Feeler>();
    first.destroys = second.destroys = true;
    const Ref<Body2D> crate = AddCrate({0, 1});
    StepSeconds(1);
    EXPECT_FALSE(crate);
    EXPECT_EQ(first.collisions.size() + second.collisions.size(), 1u);
}

TEST_F(Physics2DTest, MovesSmoothlyBetweenLongStepsAndStandsStillWithGameTime) {
    // Physics now advances on every fourth frame only, so the even movement checked below has to
    // come from interpolating between steps.
    Time::SetFixedStep(4 * FrameSeconds);
    Physics2D::SetGravity({0, 0});
    Body2D& crate = AddCrate({0, 0});
    crate.SetVelocity({6, 0});
    // Two long steps pass before measuring, so that there are two states to move between.
    Step(8);
    for (int frame = 0; frame < 8; ++frame) {
        const float before = crate.Position().x;
        Step();
        // At 6 units a second, a sixtieth of a second is 0.1 units, on frames with a physics step
        // as well as on those without.
        EXPECT_NEAR(crate.Position().x - before, 0.1, 1e-4);
    }
    Time::SetScale(0);
    const Vec2 paused = crate.Position();
    Step(10);
    EXPECT_EQ(crate.Position(), paused);
}

TEST_F(Physics2DTest, WhateverMovesANodeCarriesWhatRestsOnIt) {
    // The two platforms move in different ways: this one is a kinematic body with its own tween,
    // the other a collider without a body that follows its parent node. Both tops are half a unit
    // up, so the crates start out resting.
    Body2D& tweened = *AddObject(Polygon::Box({4, 1}), {0, 0}, BodyType::Kinematic).Get<Body2D>();
    Node& parent = Node::Create("Parent");
    parent.AddChild("BareCollider").Add<BoxCollider2D>(Vec2(4, 1), Vec2(0, 10));
    Body2D& low = AddCrate({0, 1});
    Body2D& high = AddCrate({0, 11});
    StepSeconds(2);

    Tweens::MoveBody(tweened, {3, 0}, 3).SetEase(Ease::InOutSine);
    Tweens::Move(parent, {3, 0, 0}, 3).SetEase(Ease::InOutSine);
    // The tweens take 3 s; the extra second shows that the crates stop with the platforms and do
    // not slide on.
    StepSeconds(4);
    EXPECT_NEAR(low.Position().x, 3, 0.05);
    EXPECT_NEAR(high.Position().x, 3, 0.05);

    // A jump flings nothing, and wakes what slept on the platform.
    parent.SetPosition({500, 0, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(high.Position().x, 3, 0.05);
    // The platform has gone from under the crate. Half a second of free fall is about 1.2 units,
    // which takes it from 11 to about 9.8.
    EXPECT_LT(high.Position().y, 10);
}

TEST_F(Physics2DTest, ATurningBarStrikesWithItsRealSpeed) {
    Physics2D::SetGravity({0, 0});
    Body2D& bar = *AddObject(Polygon::Box({8, 0.4f}), {0, 0}, BodyType::Kinematic).Get<Body2D>();
    Node& ball = Node::Create("Ball");
    ball.SetPosition({3, 1, 0});
    ball.Add<CircleCollider2D>(0.3f);
    Body2D& struck = ball.Add<Body2D>();
    // 720 degrees in 8 s is Pi / 2 radians a second. The bar meets the ball about 3.1 units from
    // its pivot, so that point moves at 3.1 * Pi / 2, about 4.9, and the ball must leave with that
    // speed.
    Tweens::RotateBody(bar, 720, 8).SetEase(Ease::Linear);
    Step(10);
    EXPECT_NEAR(glm::length(struck.Velocity()), 3.1 * Pi / 2, 0.3);
}

TEST_F(Physics2DTest, OnlyAContinuousBodyIsStoppedByAThinDynamicOne) {
    Physics2D::SetGravity({0, 0});
    // Shoots a ball at a wall 0.1 wide. At 400 units a second it covers over 6 units in a frame,
    // so it can pass the wall between two steps. The two shots use heights 20 apart to keep out of
    // each other's way.
    const auto shoot = [this](CollisionDetection detection, float y) {
        Body2D& wall = AddCrate({0, y});
        wall.GetNode().SetLocalScale({0.1f, 4, 1});
        Node& ball = Node::Create("Ball");
        ball.SetPosition({-1, y, 0});
        ball.Add<CircleCollider2D>(0.2f);
        Body2D& body = ball.Add<Body2D>();
        body.SetCollisionDetection(detection);
        body.SetVelocity({400, 0});
        return std::pair<Ref<Node>, Ref<Body2D>>{ball, wall};
    };
    const auto [discrete, untouched] = shoot(CollisionDetection::Discrete, -10);
    const auto [continuous, struck] = shoot(CollisionDetection::Continuous, 10);
    StepSeconds(0.2f);
    EXPECT_GT(discrete->Position().x, 5);
    // Exactly zero, as the discrete ball must not even have brushed the wall.
    EXPECT_EQ(untouched->Velocity(), Vec2(0));
    EXPECT_LT(continuous->Position().x, struck->Position().x);
    EXPECT_GT(struck->Velocity().x, 1);
}

TEST_F(Physics2DTest, AWobbleKeepsContactsAndANewScaleIsANewSize) {
    Feeler& floor = AddFloor().Add<Feeler>();
    Body2D& crate = AddCrate({0, 0.5f});
    // Growing from 1 to 3 puts the resting centre at 1.5 and the mass at 3 * 3 = 9. The shape
    // changes on every frame of the tween, yet the contact with the floor must go on as the same
    // one, without a second entry.
    Tweens::Scale(crate.GetNode(), 3, 1);
    StepSeconds(3);
    EXPECT_NEAR(crate.Position().y, 1.5, 0.03);
    EXPECT_NEAR(crate.Mass(), 9, 0.01);
    EXPECT_EQ(floor.collisions.size(), 1u);

    // Nor does a wobble hold up a fall.
    Body2D& still = AddCrate({5, 20});
    Body2D& wobbling = AddCrate({10, 20});
    Tweens::PunchScale(wobbling.GetNode(), Vec3(0.3f), 1);
    StepSeconds(1);
    EXPECT_NEAR(wobbling.Position().y, still.Position().y, 1e-3);
}

TEST_F(Physics2DTest, SliversAndFlattenedOrMirroredNodesStillLand) {
    AddFloor();
    // This triangle is a millionth of a unit high, next to a tiny pentagon and a node scaled to
    // nothing. Their outlines have next to no area, but the bodies must still fall and be stopped
    // by the floor.
    Node& needle = AddObject({{{0, 0}, {3, 0}, {1, 1e-6f}}}, {-10, 1});
    Node& speck = AddObject(Polygon::Regular(1e-4f, 5), {-5, 1});
    Node& flattened = AddObject(Square(), {0, 1});
    flattened.SetLocalScale(0);
    Node& mirrored = AddObject(Cup(), {5, 3});
    // Mirroring reverses the winding of the outline; the cup's height stays as it was, so it rests
    // at y 2 like any other cup.
    mirrored.SetLocalScale({-1, 1, 1});
    // An object without an outline must merely do no harm while the others are stepped.
    AddObject({});
    StepSeconds(2);
    for (const Node* node : {&needle, &speck, &flattened}) EXPECT_NEAR(node->Position().y, 0, 0.05);
    EXPECT_NEAR(mirrored.Position().y, 2, 0.03);
}

TEST_F(Physics2DTest, AKinematicBodyStaysWhereItIsPutAndFallsOnceFreed) {
    AddFloor();
    Body2D& crate = AddCrate({0, 3}, BodyType::Kinematic);
    // The frozen rotation has no effect until the body is freed; then it keeps the crate standing
    // on a corner at 30 degrees.
    crate.SetConstraints(BodyConstraints::FreezeRotation());
    Step(10);
    crate.SetPosition({0.5f, 3});
    crate.SetRotation(30);
    Step();
    crate.SetKinematic(false);
    StepSeconds(2);
    EXPECT_NEAR(crate.Position().x, 0.5, 0.01);
    EXPECT_NEAR(crate.Rotation(), 30, 0.01);

    crate.SetConstraints(BodyConstraints::None());
    StepSeconds(2);
    // Without the constraint it tips over to the nearest face. 30 degrees is less than 45, so it
    // falls back to 0 and not on to 90.
    EXPECT_NEAR(crate.Rotation(), 0, 0.5);
}

TEST_F(Physics2DTest, ASharedMaterialChangesForAllAndLayersCanIgnoreEachOther) {
    const auto rubber = std::make_shared<PhysicsMaterial2D>();
    AddFloor().Add<Body2D>(BodyType::Static).SetSharedMaterial(rubber);
    Body2D& bouncing = AddCrate({0, 2});
    Body2D& ghost = AddCrate({5, 2});
    ghost.GetNode().SetLayer(3);
    Physics2D::SetLayersCollide(3, 0, false);
    Step();
    // The change is made after the collider has taken the material and a frame has run, so it must
    // reach physics through the shared object.
    rubber->bounciness = 1.5f;
    // Falling 1.5 units and leaving 1.5 times as fast carries the crate about 3.4 units up, and
    // after 1.3 s it is near that peak. The ghost ignores the floor's layer and is by then more
    // than 8 units down.
    StepSeconds(1.3f);
    EXPECT_GT(bouncing.Position().y, 3);
    EXPECT_LT(ghost.Position().y, -3);
}

TEST_F(Physics2DTest, APinnedBodySwingsAboutThePivotUntilThePinGoes) {
    Body2D& plank = *AddObject(Polygon::Box({4, 0.5f}), {2, 0}).Get<Body2D>();
    Node& pin = Node::Create("Pin");
    // The pin is at the origin, which is the left end of the plank, so the plank's centre has to
    // stay 2 units away however far it swings.
    pin.Add<HingeJoint2D>().Connect(plank);
    StepSeconds(0.8f);
    EXPECT_NEAR(glm::length(plank.Position()), 2, 0.02);
    EXPECT_LT(plank.Position().y, -1);
    pin.Destroy();
    StepSeconds(1);
    EXPECT_GT(glm::length(plank.Position()), 4);
}

TEST_F(Physics2DTest, ABodyHalfAsDenseAsTheLiquidFloatsHalfUnder) {
    Node& pool = Node::Create("Pool");
    pool.Add<BoxCollider2D>(Vec2(10, 10)).isTrigger = true;
    // The surface lies inside the pool, which reaches from -5 to 5. A crate floating half under
    // has its centre level with it, at y 2, once the 8 s have calmed the bobbing.
    pool.Add<BuoyancyEffector2D>().surfaceLevel = 2;
    Body2D& crate = AddCrate({0, -2});
    StepSeconds(8);
    EXPECT_NEAR(crate.Position().y, 2, 0.05);
}

TEST_F(Physics2DTest, QueriesSeeHolesLayersAndNodesThatHaveNotBeenStepped) {
    Node& frame = AddObject(Frame());
    // Moved after its colliders were made and with no Step to follow: the queries have to bring
    // the changed nodes up to date themselves.
    frame.SetPosition({10, 0, 0});
    Node& disc = Node::Create("Disc");
    disc.Add<CircleCollider2D>(1, Vec2(5, 0));
    disc.SetLayer(2);

    EXPECT_EQ(&Physics2D::OverlapPoint({11.5f, 0.2f})->GetNode(), &frame);
    // This is the middle of the frame's hole, which does not count as part of the shape.
    EXPECT_FALSE(Physics2D::OverlapPoint({10, 0}));
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 0}, LayerMask::Only(0)));
    // The disc reaches from x 4 to x 6, so it is hit at 4. Without its layer the ray goes on to
    // the frame's outer side at 10 - 2 = 8, and a ray of 3.9 falls just short of both.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {20, 0}).value().distance, 4, 1e-4);
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {20, 0}, LayerMask::Except(2)).value();
    EXPECT_NEAR(hit.point.x, 8, 1e-4);
    EXPECT_EQ(hit.normal, Vec2(-1, 0));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {3.9f, 0}));
    EXPECT_EQ(Physics2D::ShapesIn({{0, -1}, {7, 1}}).size(), 1u);
}

}  // namespace
