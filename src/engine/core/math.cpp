/*
 * Converts between degrees, quaternions and Euler angles, and rounds to int without leaving its
 * range.
 */
#include "engine/core/math.h"

#include <limits>

#include <glm/gtc/quaternion.hpp>

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping would let NaN through, and converting that to int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Quat RotationZ(float degrees) {
    const float half = Radians(degrees) / 2;
    return {std::cos(half), 0, 0, std::sin(half)};
}

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) *
           glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) * RotationZ(degrees.z);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where `std::asin` would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    const bool locked = std::abs(sinX) > 0.99999f;
    const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
    const auto wrap = [](float radians) { return std::fmod(Degrees(radians) + 360, 360.0f); };
    return {wrap(std::asin(sinX)), wrap(y), wrap(z)};
}

Quat LookRotation(Vec3 forward) {
    const Vec3 unit = Normalized(forward);
    // Pitch is negated because a positive turn about x lowers the z axis: straight up gives -90. A
    // zero `forward` gives no rotation.
    return FromEuler({Degrees(-std::asin(std::clamp(unit.y, -1.0f, 1.0f))), AngleOf({unit.z, unit.x}), 0});
}
