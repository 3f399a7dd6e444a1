/*
 * Collects counts for a moment, then shows one random text that suits the result. The first
 * `ShowText` starts the `Cheer` routine; calls during its wait only change `_cheerCutCount`, which
 * the routine takes and clears afterwards. `_textShowing` is set for the routine's whole run, so
 * no second one starts beside it.
 */
#include "game/hud/cheer_text_handler.h"

#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "framework/text/localization_manager.h"

namespace {

constexpr float CollectSeconds = 0.1f;

}  // namespace

void CheerTextHandler::OnStart() {
    Text->GetNode().SetActive(false);
    if (!LocalizationManager::UseCustomFont()) return;
    TextStyle style = Text->Style();
    style.font = LocalizationManager::CustomFont();
    Text->SetStyle(style);
}

void CheerTextHandler::OnDisable() {
    // The routine that would end the cheer has ended with the node.
    _textShowing = false;
    if (Text) Text->GetNode().SetActive(false);
}

void CheerTextHandler::ShowText(int cutCount, Vec3 position, bool additive) {
    if (!CheerTextEnabled || !IsLive()) return;
    if (!KeepPosition) GetNode().SetPosition(position);
    // A 2 followed by an additive 3 makes 5; without `additive` the latest count wins and makes 3.
    _cheerCutCount = additive ? _cheerCutCount + cutCount : cutCount;
    if (!_textShowing) StartRoutine(Cheer());
}

Routine CheerTextHandler::Cheer() {
    _textShowing = true;
    co_await Seconds(CollectSeconds);
    // Below 2 the routine shows nothing and frees `_textShowing` at once, so the next count can
    // start a new one.
    if (const int count = std::exchange(_cheerCutCount, 0); count >= 2) {
        switch (count) {
            case 2: Display(Cuts1Texts, Group1Color); break;
            case 3: Display(Cuts2Texts, Group2Color); break;
            case 4:
            case 5: Display(Cuts3Texts, Group3Color); break;
            default: Display(Cuts4OrMoreTexts, Group4Color);
        }
        co_await Seconds(TextVisibleSeconds);
        Text->GetNode().SetActive(false);
    }
    _textShowing = false;
}

void CheerTextHandler::Display(const StringList& texts, Color color) {
    Text->GetNode().SetActive(true);
    Text->color = color;
    Text->SetText(LocalizationManager::T(Random().Pick(texts)));
}
