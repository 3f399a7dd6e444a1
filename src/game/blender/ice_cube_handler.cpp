/*
 * Hides the ice cubes at the start, then shows them shifted sideways and sets the buoyancy surface
 * by the number of stars.
 */
#include "game/blender/ice_cube_handler.h"

#include "engine/physics/buoyancy.h"

void IceCubeHandler::OnStart() {
    for (const Ref<Node>& cube : IceCubes) cube->SetActive(false);
}

void IceCubeHandler::EnableAtXPosition(float x, int stars) {
    // Any count other than 1 or 2 takes the height for three stars.
    BuoyancyEffector->surfaceLevel = stars == 1 ? Stars1Height : stars == 2 ? Stars2Height : Stars3Height;
    // With the default offsets, x = 150 gives 450 * 10 / 600 - 5 = 2.5.
    const float offset = ReMap(x, -300, 300, XOffsetMin, XOffsetMax);
    for (const Ref<Node>& cube : IceCubes) {
        cube->SetActive(true);
        cube->SetPosition(cube->Position() + Vec3(offset, 0, 0));
    }
}

float IceCubeHandler::ReMap(float s, float a1, float a2, float b1, float b2) {
    // Values outside a1..a2 are carried on past b1..b2 without clamping; a1 and a2 must differ.
    return (s - a1) * (b2 - b1) / (a2 - a1) + b1;
}
