/*
 * Adds behaviour to finished nodes and buttons as extra components: a sorting order, haptics, a
 * click sound, a command. WithCommand includes WithFeedback, so a button needs just one of the
 * two.
 */
#include "content/screens/screen_parts.h"

#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "framework/widgets/game_button.h"
#include "game/effects/audio_player_manager.h"
#include "game/screens/game_buttons.h"

namespace {

/// Not a listener of the button, whose listeners the rules may replace.
class ClickSound final : public Component, public PointerDownHandler {
    void OnPointerDown(const PointerEvent&) override {
        // Looked up at each press, so a scene without the player is merely silent.
        const Ref<AudioPlayerManager> audio = Find<AudioPlayerManager>();
        if (audio && GetNode().Get<Button>()->IsInteractable()) audio->PlayButtonPress();
    }
};

}  // namespace

Node& Raise(Node& node, int order) {
    Canvas& canvas = node.Add<Canvas>();
    canvas.sortingOrder = order;
    canvas.overrideSorting = true;
    return node;
}

Button& WithFeedback(Button& button) {
    WithFeedback(button.GetNode());
    return button;
}

void WithFeedback(Node& control) {
    control.Add<HapticButtonHandler>();
}

void AddClickSounds(Node& root) {
    // Hidden buttons count too. A second call on the same root would add a second sound to each,
    // so call it once, after the buttons exist.
    for (const Ref<Button>& button : root.GetAllInChildren<Button>(Include::Inactive))
        button->GetNode().Add<ClickSound>();
}

Button& WithCommand(Button& button, Ferrobin::Framework::Events::GenericGameEvents command) {
    button.GetNode().Add<Ferrobin::Framework::UI::GameButton>().gameCommand = command;
    return WithFeedback(button);
}
