/*
 * Switches between screens by turning sets of nodes on and off. Each Set method turns on its
 * canvas with the buttons that belong to it, then turns others off; a node in neither list keeps
 * its state. No current screen is recorded, so what shows depends on the calls made so far.
 */
#include "framework/widgets/canvas_manager.h"

#include "engine/scene/node.h"

namespace Ferrobin::Framework {
namespace {

void SetActive(bool active, std::initializer_list<Ref<Node>> nodes) {
    for (const Ref<Node>& node : nodes) {
        // An empty reference is skipped, so a scene can leave out canvases it does not have.
        if (node) node->SetActive(active);
    }
}

}  // namespace

void CanvasManager::SetStartCanvas() {
    SetActive(true, {startCanvas, settingsButton, menuButtons});
    SetActive(false, {tutorialCanvas, levelCompletedCanvas, gameOverCanvas, settingsCanvas});
}

void CanvasManager::SetTutorialCanvas() {
    SetActive(true, {tutorialCanvas, settingsButton});
    SetActive(false, {startCanvas, levelCompletedCanvas, gameOverCanvas, settingsCanvas, menuButtons});
}

void CanvasManager::SetGameCanvas() {
    SetActive(true, {gameCanvas, settingsButton});
    SetActive(false, {startCanvas, tutorialCanvas, levelCompletedCanvas, gameOverCanvas, settingsCanvas,
                      menuButtons});
}

void CanvasManager::SetLevelCompletedCanvas() {
    SetActive(true, {levelCompletedCanvas, menuButtons});
    // gameCanvas is in neither list, so if it was showing it stays on along with this screen.
    SetActive(false, {startCanvas, tutorialCanvas, gameOverCanvas, settingsCanvas, settingsButton});
}

void CanvasManager::SetGameOverCanvas() {
    SetActive(true, {gameOverCanvas, menuButtons});
    SetActive(false, {startCanvas, tutorialCanvas, levelCompletedCanvas, settingsCanvas, settingsButton});
}

void CanvasManager::SetSettingsCanvas() {
    SetActive(true, {settingsCanvas, menuButtons});
    // Of the Set methods only this one turns gameCanvas off, so going back to play takes a call to
    // SetGameCanvas.
    SetActive(false, {startCanvas, tutorialCanvas, gameCanvas, levelCompletedCanvas, gameOverCanvas,
                      settingsButton});
}

void CanvasManager::HideAll() {
    SetActive(false, {startCanvas, tutorialCanvas, gameCanvas, levelCompletedCanvas, gameOverCanvas,
                      settingsCanvas, settingsButton, menuButtons});
}

}  // namespace Ferrobin::Framework
