#include "content/screens/screen_parts.h"

#include "engine/ui/canvas.h"
#include "framework/widgets/game_button.h"
#include "game/screens/game_buttons.h"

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

Button& WithCommand(Button& button, Ferrobin::Framework::Events::GenericGameEvents command) {
    button.GetNode().Add<Ferrobin::Framework::UI::GameButton>().gameCommand = command;
    return WithFeedback(button);
}
