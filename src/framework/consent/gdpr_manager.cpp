/*
 * Settles whether consent is needed, from the save or else from one HTTP request, and passes the
 * answer to whoever waits for it. Callers of `CheckGdprConsent` queue in a signal until `Decide`
 * runs, and are answered directly after that. Consent itself is read from the save each time, so
 * accepting or withdrawing takes effect at the next question.
 */
#include "framework/consent/gdpr_manager.h"

#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "framework/save/save_system.h"
#include "framework/startup/custom_user_id.h"

namespace Ferrobin::Gdpr {
namespace {

constexpr std::string_view gdprApplicableKey = "gdprApplicable";
constexpr std::string_view gdprConsentKey = "gdprConsent";
constexpr int ConsentNotRequiredStatus = 403;
constexpr int GameplayScene = 1;

}  // namespace

GdprManager::GdprManager(IGdprUIManager& ui, ICustomUserIdManager& userIds, ISaveSystem& save,
                         IRemoteSettingsWrapper* remoteSettings, std::string termsUrl)
    : saveSystem(save),
      gdprUIManager(ui),
      customUserIdManager(userIds),
      remoteSettingsWrapper(remoteSettings),
      _termsUrl(std::move(termsUrl)) {
    // Added before the check, which with a saved answer runs `Decide` at once and empties the
    // signal.
    gdprConsentCallback.Add({this, &GdprManager::CallCustomUserIdManager});
    GdprManager::CheckIsGdprApplicable();
    Scenes::OnLoaded().Add({this, &GdprManager::OnSceneLoaded});
}

bool GdprManager::GdprConsent() const {
    return saveSystem.GetValue(gdprConsentKey, false);
}

void GdprManager::CheckGdprConsent(IsGdprConsentCallback callback) {
    if (gdprApplicableChecked) {
        callback(Answer());
    } else {
        gdprConsentCallback.Add(std::move(callback));
    }
}

void GdprManager::CheckIsGdprApplicable() {
    if (saveSystem.HasKey(gdprApplicableKey)) {
        Decide(saveSystem.GetValue(gdprApplicableKey, false));
    } else {
        Http::Send({.url = _termsUrl}, {this, &GdprManager::OnProbeCompleted});
    }
}

// Applicability stays as it is, so where consent is needed the next gameplay scene asks again.
void GdprManager::WithdrawConsent() {
    saveSystem.SetValue(gdprConsentKey, false);
}

void GdprManager::Accept() {
    if (remoteSettingsWrapper) remoteSettingsWrapper->ForceUpdate();
    saveSystem.SetValue(gdprConsentKey, true);
    // Consent is saved by now, so a listener that asks for it gets true.
    _onGdprConsentCallback();
    customUserIdManager.GenerateCustomUserId();
}

void GdprManager::OnProbeCompleted(const HttpResponse& response) {
    Decide(response.status != ConsentNotRequiredStatus);
    saveSystem.SetValue(gdprApplicableKey, _gdprApplicable);
}

void GdprManager::Decide(bool applicable) {
    gdprApplicableChecked = true;
    _gdprApplicable = applicable;
    // The fields are set first because `Answer` reads them. Emptying the signal before calling it
    // ensures that each listener hears only once.
    std::exchange(gdprConsentCallback, {})(Answer());
}

// Covers players who need not consent or did so earlier; for the others `Accept` generates the id.
void GdprManager::CallCustomUserIdManager(bool consent) {
    if (consent) customUserIdManager.GenerateCustomUserId();
}

void GdprManager::OnSceneLoaded(const std::string& name) {
    // The name tells the gameplay scene from one that is added to it.
    if (Scenes::ActiveIndex() != GameplayScene || name != Scenes::ActiveName()) return;
    const auto askUnlessGiven = [this](bool consent) {
        if (!consent) gdprUIManager.ShowPopUp();
    };
    // If the request is still under way, the popup waits for its outcome.
    CheckGdprConsent({this, askUnlessGiven});
}

}  // namespace Ferrobin::Gdpr
