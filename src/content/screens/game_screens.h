#pragma once

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace Ferrobin::Framework {
class CanvasManager;
}  // namespace Ferrobin::Framework

class BonusLevelHandler;
class Button;
class CameraFOVAdjuster;
class CanvasPanelsUIHandler;
class CuttingUI;
class GamePlayHandler;

/// The places where other content joins the game's screens.
struct GameScreens {
    /// On "MainCanvas", which holds the HUD and every screen.
    Ref<CanvasPanelsUIHandler> panels;
    /// Drawn over the blender's base, so it has to go when the camera leaves the blender.
    Ref<Node> blenderMeter;
    /// The cuts or the swipe time left, which mean nothing once the juice pours.
    Ref<Node> allowance;

    Ref<Button> startGame;
    /// On show until the level is started.
    Ref<Button> openKnifeShop;
    /// A mark on that button, inactive at first.
    Ref<Node> shopIndicator;

    Ref<Button> openSettings;
    Ref<Button> closeSettings;
    /// A column under the switches. Its children keep their heights, take its width of 430, and the card
    /// grows with them.
    Ref<Node> settingsColumn;

    /// 400 by 80, over the foot of the card of either level-completed screen. It is always active.
    Ref<Node> coinsEarned;

    /// The framework's switcher over these screens, on "MainCanvas", where its pop-ups are placed.
    Ref<Ferrobin::Framework::CanvasManager> canvasManager;
};

/// A word that swells up in the middle of the screen and drifts away as it fades: the framework's pop-up.
Template FloatingTextTemplate();

/// Adds the HUD, the screens, the advert rectangles and the feature switchboard to the scene being built,
/// and sets the fields of these four that refer to them. Call it after making every component that the
/// switchboard sets.
GameScreens BuildGameScreens(GamePlayHandler& flow, BonusLevelHandler& bonus, CuttingUI& cutting,
                             CameraFOVAdjuster& cameras);
