/*
 * Lights up to three stars in turn, each after its own wait.
 */
#include "game/screens/star_reveal.h"

#include "game/effects/audio_player_manager.h"

Routine RevealStars(std::array<Ref<Node>, 3> stars, int count, Ref<AudioPlayerManager> audio) {
    static constexpr std::array Waits{0.75f, 0.35f, 0.35f};
    static constexpr std::array Pitches{0.85f, 1.0f, 1.15f};
    // A count of 2 lights stars at 0.75 s and 1.1 s; 0 or less lights none.
    for (std::size_t i = 0; i < stars.size() && std::cmp_less(i, count); ++i) {
        co_await Seconds(Waits[i]);
        stars[i]->SetActive(true);
        if (audio) audio->PlayStarSound(Pitches[i]);
    }
}
