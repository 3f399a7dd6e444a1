#pragma once

#include <array>

#include "engine/scene/node.h"

class AudioPlayerManager;

/// Shows the first `count` stars one after the other, each with a higher chime when there is an audio player.
Routine RevealStars(std::array<Ref<Node>, 3> stars, int count, Ref<AudioPlayerManager> audio = {});
