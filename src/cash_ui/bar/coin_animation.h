#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"

/// The coins that fly to the balance at every credit, on unscaled time.
class CoinAnimation : public Component {
public:
    /// Inactive, where they start from.
    std::vector<Ref<Node>> _Coin;
    Ref<Node> _EndPos;

    /// Coins that are still on their way start again.
    void Play();

private:
    void OnCreate() override;

    void Fly(std::size_t index);
    void PutBack(std::size_t index);

    std::vector<Vec3> _homes;
    /// Seconds of the last flight begun: each coin takes longer than the one before.
    float RandomNum = 0;
    RandomSource _random;
};
