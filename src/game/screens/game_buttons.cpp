/*
 * Turns presses on the game's buttons into reports, adverts, sound and haptics, or into commands
 * for the event service. Reports hang on the name of the pressed node, so one component serves
 * several buttons. The play and restart buttons end by sending a request, which the event
 * service's listeners have to carry out.
 */
#include "game/screens/game_buttons.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "game/effects/audio_player_manager.h"
#include "game/hud/ui_progress_handler.h"
#include "game/level/game_play_handler.h"
#include "game/screens/level_reports.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/analytics/tj.h"
#include "services/sdk/ad_manager.h"
#include "services/sdk/tj_manager.h"

namespace {

// The check includes this level: a win on level 3 asks for no advert, one on level 4 does.
constexpr int FirstLevelWithAdvert = 4;

// Names are compared whole, so renaming a node in the scene silently stops its reports and
// adverts. Other names match no branch and do nothing here.
void ReportPress(const std::string& button, int level) {
    if (button == "GameOverContinueButton") {
        ReportLevelFailed(level);
        Zt::ADManager::Instance().OpenAd("level_fail");
    } else if (button == "ContinueButton") {
        if (level >= FirstLevelWithAdvert) Qm::ADManager::Instance().OpenAd("level_win");
        // The SDK hears of the finish before the log does, unlike the other reports of a finished level.
        Qm::TjManager::Instance().FinishLevel(Format("level_{0}", level), "");
        Log::Info("完成第{0}关", level);
        HongBaoQunTJ::level_success(ToText(level));
        TJ::inst().StageFinish();
    } else if (button == "RestartButton") {
        Zt::ADManager::Instance().OpenAd("restart_game");
        HongBaoQunTJ::level_success(ToText(level));
    } else if (button == "RestartBtn") {
        Zt::ADManager::Instance().OpenAd("restart_game");
    }
}

// Without an event service the command is dropped silently.
void Request(GenericGameEvents command) {
    if (IEventManager* events = nullptr; TryGetService(events)) events->SendEnum(command);
}

}  // namespace

void HapticButtonHandler::OnStart() {
    _audio = Find<AudioPlayerManager>();
}

void HapticButtonHandler::OnPointerClick(const PointerEvent&) {
    ReportPress(GetNode().Name(), HudLevelNumber());
    if (_audio) _audio->PlayButtonPress();
    NativePlugin::HapticSelection();
}

void GameStart::OnStart() {
    GetNode().Get<Button>()->onClick.Add({this, &GameStart::Begin});
}

void GameStart::Begin() {
    Log::Info("开始游戏");
    GetNode().SetActive(false);
}

void GameStartButton::OnPointerDown(const PointerEvent&) {
    if (Tutorial) Tutorial->Destroy();
    Request(GenericGameEvents::PlayGameRequest);
}

// Lowers the level number before the request goes out, so that continuing leads back into the
// level just completed.
void EndScreenRestartButton::OnPointerClick(const PointerEvent&) {
    Log::Info("Restart from level end screen");
    // A bonus level has not raised the saved level.
    if (const Ref<GamePlayHandler> flow = Find<GamePlayHandler>(); flow->HasAdvancedLevel())
        flow->DecreaseLevelNumber();
    Request(GenericGameEvents::ContinueGameRequest);
}
