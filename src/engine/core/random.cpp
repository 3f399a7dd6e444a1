/*
 * Draws repeatable numbers from one advancing state, so an added or reordered draw changes those
 * that follow it.
 */
#include "engine/core/random.h"

// A counter passed through a multiply-and-shift mixer, so neighbouring seeds give unrelated numbers.
std::uint32_t RandomSource::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

Vec2 RandomSource::InsideUnitCircle() {
    // The square root spreads points evenly over the area instead of crowding the centre.
    const float radius = std::sqrt(Value());
    return DirectionOf(Range(0.0f, 360.0f)) * radius;
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}
