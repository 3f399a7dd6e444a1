#pragma once

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "framework/events/generic_game_events.h"

class Image;
class UiRect;

namespace Ferrobin {
class IEventManager;
}

namespace Ferrobin::Framework::UI {

/// Looks pressed while it is, and sends its command on the event bus when released with the pointer on it.
/// Parts that are not set are left out.
class GameButton : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    Ref<UiRect> buttonTransform;
    Ref<Image> buttonGraphics;
    /// Its top offset is 0 while the button is not pressed.
    Ref<UiRect> buttonTextTransform;
    /// An empty sprite leaves the picture as it is.
    Sprite normalSprite;
    Sprite pressedSprite;
    Color normalColor = Colors::White;
    Color pressedColor{0.5f, 0.5f, 0.5f, 1};
    float moveTextDownwardsAmount = 15;
    Vec2 normalScale{1};
    Vec2 pressedScale{1};
    Events::GenericGameEvents gameCommand = Events::GenericGameEvents::PlayGameRequest;

private:
    void OnCreate() override { ShowPressed(false); }
    void OnStart() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void FollowPointer(bool onRange);
    void ShowPressed(bool pressed);

    IEventManager* eventManager = nullptr;
    bool buttonPressed = false;
    bool pointerOnRange = false;
};

/// Sends its command at every release of a press that began on it, wherever the pointer is by then.
class GameEventButton : public Component, public PointerUpHandler {
public:
    Events::GenericGameEvents _gameCommand = Events::GenericGameEvents::PlayGameRequest;

private:
    void OnStart() override;
    void OnPointerUp(const PointerEvent& event) override;

    IEventManager* _evMan = nullptr;
};

}  // namespace Ferrobin::Framework::UI
