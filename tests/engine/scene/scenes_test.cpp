/*
 * Registers small scenes, loads them in the background or on top of each other, and looks at which
 * nodes exist afterwards. Loads take effect through steps, so each check follows one. The last
 * test leaves scenes aside and checks the transform arithmetic of changing a parent.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/find.h"
#include "support/engine_test.h"

using ScenesTest = EngineTest;

TEST_F(ScenesTest, ABackgroundLoadReportsItsWorkAndWaitsForActivation) {
    int warmed = 0;
    Scenes::Register({.name = "Level",
                      .build = [] { Node::Create("fruit"); },
                      .warmUp = [&] { return std::vector<std::function<void()>>(3, [&] { ++warmed; }); }});
    const auto load = Scenes::LoadInBackground("Level");
    // Cleared before the first step, so the load can finish its warm-up but must not build the
    // scene.
    load->allowSceneActivation = false;
    Step();
    EXPECT_FLOAT_EQ(load->progress, 0.3f);
    Step(10);
    EXPECT_EQ(warmed, 3);
    EXPECT_EQ(load->progress, BackgroundLoad::Ready);
    EXPECT_FALSE(FindNode("fruit"));

    load->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && FindNode("fruit"));
}

TEST_F(ScenesTest, AnAdditiveSceneComesAndGoesAlone) {
    Scenes::Register({"Level", [] { Node::Create("fruit"); }});
    Scenes::Register({"Menu", [] { Node::Create("menu"); }});
    Scenes::Load("Level");
    Scenes::LoadAdditive("Menu");
    Scenes::LoadAdditive("Menu");
    Step();
    // One fruit and one menu: the second additive load of the same scene adds no second copy.
    EXPECT_EQ(Node::LiveCount(), 2);
    Scenes::Unload("Menu");
    Step();
    EXPECT_TRUE(FindNode("fruit") && !FindNode("menu"));
    EXPECT_EQ(Scenes::ActiveName(), "Level");
}

TEST_F(ScenesTest, ANodeKeepsItsPlaceInTheWorldWhenItChangesParent) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPosition({1, 2, 0});
    parent.SetLocalAngle(90);
    parent.SetLocalScale(2);
    Node& child = Node::Create("child");
    child.SetLocalPosition({1, 6, 0});
    child.SetParent(parent);
    // The child is (0, 4) away from the parent; turned back by 90 degrees that is (4, 0), and
    // halved by the scale (2, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
    // The child's world angle stays 0, so its local angle is 0 - 90, given as 270.
    EXPECT_NEAR(child.LocalAngle(), 270, 1e-3);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    // The child is already below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}
