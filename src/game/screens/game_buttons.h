#pragma once

#include "engine/scene/node.h"
#include "engine/ui/pointer_events.h"

class AudioPlayerManager;

/// Gives a button its sound and haptic. On nodes named "ContinueButton", "GameOverContinueButton",
/// "RestartButton" and "RestartBtn" it also reports the level's result and asks for the adverts.
class HapticButtonHandler : public Component, public PointerClickHandler {
private:
    void OnStart() override;
    void OnPointerClick(const PointerEvent& event) override;

    Ref<AudioPlayerManager> _audio;
};

/// Hides its node when the `Button` there is clicked.
class GameStart : public Component {
private:
    void OnStart() override;

    void Begin();
};

/// The first touch of a level: it removes the tutorial and asks the game to start.
class GameStartButton : public Component, public PointerDownHandler {
public:
    Ref<Node> Tutorial;

private:
    void OnPointerDown(const PointerEvent& event) override;
};

/// Plays the level that has just been completed again.
class EndScreenRestartButton : public Component, public PointerClickHandler {
private:
    void OnPointerClick(const PointerEvent& event) override;
};
