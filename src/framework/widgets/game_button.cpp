/*
 * Turns pointer events into a pressed look and a command on the event bus. A press marks the
 * button as held; until the release, leaving and entering switch the look and `pointerOnRange`
 * together, so sliding off cancels the command and sliding back on restores it. `GameEventButton`
 * has neither the look nor the range check and sends on release.
 */
#include "framework/widgets/game_button.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "framework/events/event_manager.h"
#include "framework/events/service_locator.h"
#include "framework/port.h"

namespace Ferrobin::Framework::UI {

void GameButton::OnStart() {
    TryGetService(eventManager);
}

void GameButton::OnDisable() {
    // The shop's button goes away when play begins.
    if (GetNode().Name() != "OpenKnifeShopButton") return;
    const std::optional<int> level = FrameworkPort::Get().HudLevel();
    // One is added to the level, so 4 is logged as 5 and 0 is left to mean that there is no level.
    Log::Info("开始游戏：{0}", level ? *level + 1LL : 0);
}

void GameButton::OnPointerDown(const PointerEvent&) {
    buttonPressed = true;
    FollowPointer(true);
}

void GameButton::OnPointerUp(const PointerEvent&) {
    ShowPressed(false);
    buttonPressed = false;
    if (pointerOnRange && eventManager) eventManager->SendEnum(gameCommand);
}

void GameButton::OnPointerEnter(const PointerEvent&) {
    // Without a press that began here, a pointer passing over changes nothing.
    if (buttonPressed) FollowPointer(true);
}

void GameButton::OnPointerExit(const PointerEvent&) {
    if (buttonPressed) FollowPointer(false);
}

void GameButton::FollowPointer(bool onRange) {
    pointerOnRange = onRange;
    ShowPressed(onRange);
}

void GameButton::ShowPressed(bool pressed) {
    if (buttonTransform)
        buttonTransform->GetNode().SetLocalScale(Vec3(pressed ? pressedScale : normalScale, 0));
    if (buttonGraphics) {
        if (const Sprite& sprite = pressed ? pressedSprite : normalSprite) buttonGraphics->sprite = sprite;
        buttonGraphics->color = pressed ? pressedColor : normalColor;
    }
    if (buttonTextTransform) {
        // Only the top offset changes, to -15 by default while pressed; the x offset is read back
        // and kept.
        buttonTextTransform->SetOffsetMax(
            {buttonTextTransform->OffsetMax().x, pressed ? -moveTextDownwardsAmount : 0});
    }
}

void GameEventButton::OnStart() {
    TryGetService(_evMan);
}

void GameEventButton::OnPointerUp(const PointerEvent&) {
    if (_evMan) _evMan->SendEnum(_gameCommand);
}

}  // namespace Ferrobin::Framework::UI
