/*
 * Checks 3D ray casts and rigid bodies on small scenes whose distances can be worked out by hand.
 * MeshAt places a mesh collider without a body, which stays put until a test adds Body3D to its
 * node. EntryCounter sits beside a trigger collider and counts what enters it while the frames are
 * stepped.
 */
#include "engine/physics/physics_3d.h"

#include <array>

#include "engine/physics/body_3d.h"
#include "engine/physics/contacts_3d.h"
#include "support/engine_test.h"

namespace {

using Physics3DTest = EngineTest;

struct EntryCounter : Component, TriggerListener3D {
    void OnTriggerEnter3D(Collider3D&) override { ++entries; }
    int entries = 0;
};

Node& MeshAt(Vec3 position, const Mesh& mesh) {
    Node& node = Node::Create("Mesh");
    node.SetPosition(position);
    node.Add<MeshCollider3D>(mesh);
    return node;
}

TEST_F(Physics3DTest, ARayFindsTheNearestOnItsLayersAndWithinItsLength) {
    MeshAt({0, 0, 20}, Meshes::Sphere(1));
    MeshAt({0, 0, 10}, Meshes::Sphere(1)).SetLocalScale(2);
    MeshAt({0, 0, 3}, Meshes::Sphere(1)).SetLayer(4);
    MeshAt({0.9f, 0.9f, 5}, Meshes::Sphere(1));
    Node::Create("Box").Add<BoxCollider3D>(Vec3(2), Vec3(0, 0, 15));

    std::array<RaycastHit3D, 2> hits;
    // The scaled sphere has radius 2, so its surface is at 10 - 2 = 8, and the box's face at 15 -
    // 1 = 14. The sphere at z 20 would be third and finds no room in hits. Layer 4 is masked out,
    // and the sphere at (0.9, 0.9) is 1.27 off the axis, though its bounding box covers it.
    ASSERT_EQ(Physics3D::Raycast({Vec3(0)}, hits, 100, LayerMask::Only(0)), 2);
    EXPECT_NEAR(hits[0].distance, 8, 0.05f);
    EXPECT_NEAR(hits[1].point.z, 14, 1e-4f);
    EXPECT_EQ(Physics3D::Raycast({Vec3(0)}, hits, 9, LayerMask::Only(0)), 1);
}

TEST_F(Physics3DTest, ATiltedCubeTumblesThroughATriggerAndComesToRestOnAFace) {
    // The floor's centre is half its height below zero, so its top is at y 0. The gate below fills
    // y 2.5 to 3.5, between the cube and the floor.
    Node::Create("Floor").Add<BoxCollider3D>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0));
    Node& gate = Node::Create("Gate");
    gate.Add<BoxCollider3D>(Vec3(20, 1, 20), Vec3(0, 3, 0)).isTrigger = true;
    const auto& counter = gate.Add<EntryCounter>();
    Node& cube = MeshAt({0, 6, 0}, Meshes::Box(Vec3(1)));
    cube.SetRotation(FromEuler({20, 10, 30}));
    cube.Add<Body3D>();

    StepSeconds(5);
    const Vec3 resting = cube.Position();
    StepSeconds(1);
    // Half a side above the floor means lying on a face; balanced on an edge the centre would be
    // at about 0.71.
    EXPECT_NEAR(resting.y, 0.5f, 0.02f);
    EXPECT_LT(glm::distance(cube.Position(), resting), 0.01f);
    EXPECT_EQ(counter.entries, 1);
}

}  // namespace
