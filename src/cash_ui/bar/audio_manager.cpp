/*
 * Checks on each call whether the kit is in use, and only then plays the node's source.
 */
#include "cash_ui/bar/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "game/port.h"

void AudioManager::PlayAudio() {
    if (IsKitInUse()) GetNode().Get<AudioSource>()->Play();
}
