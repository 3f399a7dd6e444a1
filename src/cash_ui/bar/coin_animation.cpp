/*
 * Scatters coins towards the balance. `Play` resets each coin and picks some at random, each of
 * which squeezes, flies to `_EndPos` and is put back at home, hidden. Home positions are recorded
 * once in `OnCreate`, before a flight can move a coin.
 */
#include "cash_ui/bar/coin_animation.h"

#include "cash_ui/bar/audio_manager.h"
#include "engine/tween/node_tweens.h"

namespace {

constexpr float SqueezedWidth = 0.3f;
constexpr float FlightStepSeconds = 0.08f;

}  // namespace

void CoinAnimation::OnCreate() {
    for (const Ref<Node>& coin : _Coin) _homes.push_back(coin->LocalPosition());
}

void CoinAnimation::Play() {
    if (AudioManager::Inst) AudioManager::Inst->PlayAudio();
    RandomNum = 0;
    for (std::size_t i = 0; i < _Coin.size(); ++i) {
        // The old tween has to end first, or it would go on moving a coin that has just been put
        // back.
        Tweens::KillAllOf(_Coin[i]);
        PutBack(i);
        // Draws above 4 sit out, so roughly half the coins fly.
        if (_random.Range(0, 10) > 4) continue;
        _Coin[i]->SetActive(true);
        Tweens::Scale(_Coin[i], Axis::X, SqueezedWidth, _random.Range(0.2f, 0.4f))
            .SetUnscaled()
            .OnComplete({this, [this, i] { Fly(i); }});
    }
}

void CoinAnimation::Fly(std::size_t index) {
    // Flights last 0.08, 0.16, 0.24 seconds and so on, in the order the squeezes end, so the coins
    // arrive spread out.
    RandomNum += FlightStepSeconds;
    Tweens::Move(_Coin[index], _EndPos->Position(), RandomNum).SetUnscaled().OnComplete({this, [this, index] {
                                                                                             PutBack(index);
                                                                                         }});
}

void CoinAnimation::PutBack(std::size_t index) {
    _Coin[index]->SetActive(false);
    _Coin[index]->SetLocalPosition(_homes[index]);
    _Coin[index]->SetLocalScale(1);
}
