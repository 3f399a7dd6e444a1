#pragma once

#include "engine/scene/component.h"

class Canvas;

namespace Ferrobin::Framework {

/// Switches between a game's screens.
class ICanvasManager {
public:
    virtual ~ICanvasManager() = default;

    /// Where pop-up elements are placed.
    virtual Ref<Canvas> ControlledCanvas() const = 0;
    virtual void SetStartCanvas() = 0;
    virtual void SetTutorialCanvas() = 0;
    virtual void SetGameCanvas() = 0;
    virtual void SetLevelCompletedCanvas() = 0;
    virtual void SetGameOverCanvas() = 0;
    virtual void SetSettingsCanvas() = 0;
    virtual void HideAll() = 0;
};

/// Any field may be empty. The game canvas stays on under every screen but the settings.
class CanvasManager : public Component, public ICanvasManager {
public:
    Ref<Canvas> controlledCanvasComponent;
    Ref<Node> startCanvas;
    Ref<Node> tutorialCanvas;
    Ref<Node> gameCanvas;
    Ref<Node> levelCompletedCanvas;
    Ref<Node> gameOverCanvas;
    Ref<Node> settingsCanvas;
    Ref<Node> settingsButton;
    Ref<Node> menuButtons;

    Ref<Canvas> ControlledCanvas() const override { return controlledCanvasComponent; }
    void SetStartCanvas() override;
    void SetTutorialCanvas() override;
    void SetGameCanvas() override;
    void SetLevelCompletedCanvas() override;
    void SetGameOverCanvas() override;
    void SetSettingsCanvas() override;
    void HideAll() override;
};

}  // namespace Ferrobin::Framework
