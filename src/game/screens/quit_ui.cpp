/*
 * Runs the exit dialog and the side buttons, and keeps two advert switches, SetHT for the strip
 * and SetYuans for the native slot, in step with what is on screen. Opening the dialog freezes
 * time and cancelling releases it, with one flag recording the state in between. Other code can
 * flip the switches through two named events or through the swap methods.
 */
#include "game/screens/quit_ui.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "game/devtools/debug_cohort.h"
#include "game/knives/knife_unlock.h"
#include "game/port.h"
#include "services/adverts/event_manager.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/sdk/ad_manager.h"
#include "services/sdk/core_manager.h"
#include "services/sdk/pay_manager.h"
#include "services/sdk/tool_manager.h"
#include "services/settings.h"

namespace {

constexpr int FramesPerSecond = 60;

// A scene without a KnifeUnlock counts as having no unlock screen up.
bool IsUnlockScreenUp() {
    const Ref<KnifeUnlock> unlock = Find<KnifeUnlock>();
    return unlock && unlock->UnlockScreen->IsActive();
}

}  // namespace

bool QuitUI::IsDebug() {
    return Application::IsEditor() ||
           Qm::CoreManager::Instance().GetPrjid() == ServiceSettings::Get().debugProjectId;
}

void QuitUI::OnCreate() {
    Time::SetTargetFrameRate(FramesPerSecond);
}

void QuitUI::OnStart() {
    const bool offersMoreGames = Qm::CoreManager::Instance().GetChannel() == "oppo";
    for (const Ref<Node>& button : {G_GengDuoJingCai, G_GengDuoJingCai1}) {
        if (!button) continue;
        button->SetActive(offersMoreGames);
        if (offersMoreGames) button->Get<Button>()->onClick.Add({this, &QuitUI::GengDuoJingCai});
    }
    Affirm->onClick.Add({this, &QuitUI::AffirmBut});
    Cancel->onClick.Add({this, &QuitUI::CancelBut});
    if (UserAgreement) UserAgreement->onClick.Add({this, &QuitUI::UserAgreementBut});
    if (PrivacyPolicy) PrivacyPolicy->onClick.Add({this, &QuitUI::PrivacyPolicyBut});

    Zt::EventManager& events = Zt::EventManager::eventManager;
    events.AddEventListener("OPENYUANS",
                            {this, [](const std::any& shown) {
                                 // An event without a value means show; a value that is present
                                 // must be a bool, or the cast throws.
                                 YuansHTPanel::SetYuans(!shown.has_value() || std::any_cast<bool>(shown));
                             }});
    // Here the bool is required, as an empty value makes the cast throw.
    events.AddEventListener(
        "PUSHITEM", {this, [](const std::any& shown) { YuansHTPanel::SetHT(std::any_cast<bool>(shown)); }});
}

void QuitUI::OnFrame() {
    if (!Input::KeyReleased(Key::Escape) || GamePort::Get().IsGuideShown() || IsKitInUse()) return;
    // Where the payment SDK brings its own exit screen, that one opens and the dialog here stays
    // shut. Otherwise a second back press changes nothing while the dialog is open.
    if (Qm::PayManager::Instance().IsSupportExit()) {
        Qm::PayManager::Instance().OpenExitGame();
    } else if (!_isQuit) {
        OpenDialog();
    }
}

void QuitUI::OnDestroy() {
    // The time scale outlives the scene, and the dialog that could restore it does not.
    if (_isQuit) Time::SetScale(1);
}

// Saves on gaining focus as well as on losing it, since the argument is ignored.
void QuitUI::OnFocus(bool) {
    Prefs::Save();
}

void QuitUI::OnPause(bool) {
    Prefs::Save();
}

void QuitUI::OnQuit() {
    Prefs::Save();
}

// Saves before anything is shown, as the player may leave from here. The flag and the stopped
// clock belong together: whatever clears one has to restore the other.
void QuitUI::OpenDialog() {
    YuansHTPanel::SetHT(false);
    Prefs::Save();
    Qm::ADManager::Instance().OpenAd("exit_game");
    YuansHTPanel::SetYuans(false);
    YuansHTPanel::SetYuans(true);
    _isQuit = true;
    Quit->SetActive(true);
    Time::SetScale(0);
}

void QuitUI::AffirmBut() {
    Log::Info("确定");
    Qm::ToolManager::Instance().ApplicationExit();
}

// The strip returns only if the unlock screen is down, no DebugCohort exists and PushBool is
// false. Time goes back to 1, not to the scale it had before the dialog.
void QuitUI::CancelBut() {
    if (!IsUnlockScreenUp() && !Find<DebugCohort>() && !PushBool()) YuansHTPanel::SetHT(true);
    YuansHTPanel::SetYuans(false);
    Quit->SetActive(false);
    _isQuit = false;
    Time::SetScale(1);
}

void QuitUI::UserAgreementBut() {
    Log::Info("用户");
    Qm::CoreManager::Instance().OpenUserAgreementNoCompany();
}

void QuitUI::PrivacyPolicyBut() {
    Log::Info("隐私");
    Qm::CoreManager::Instance().OpenPrivacyPolicy();
}

void QuitUI::GengDuoJingCai() {
    Log::Info("更多精彩");
    Qm::PayManager::Instance().OpenMoreGame();
}

// A hidden parent of OpenKnife is enough to make this true. With an empty PushList, OpenKnife
// alone decides.
bool QuitUI::PushBool() const {
    return !OpenKnife->IsActiveInHierarchy() ||
           std::ranges::any_of(PushList, [](const Ref<Node>& screen) { return screen->IsActive(); });
}

// If PushBool holds, the strip is left as it was, but the native slot still goes off.
void QuitUI::ShotPush() {
    if (!PushBool()) YuansHTPanel::SetHT(true);
    YuansHTPanel::SetYuans(false);
}

void QuitUI::HidePush() {
    YuansHTPanel::SetHT(false);
    YuansHTPanel::SetYuans(true);
}
