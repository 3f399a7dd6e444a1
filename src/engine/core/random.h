#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"

/// Random numbers that are the same on every machine for the same seed.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    void Seed(std::uint64_t seed) { _state = seed; }

    /// In [0, 1).
    float Value();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec2 InsideUnitCircle();

    /// Throws when the list is empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list.at(static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list)))));
    }

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

/// The source that the rules draw from, seeded by the host. Effects that only decorate keep their own.
RandomSource& Random();
