#include "framework/consent/gdpr_manager.h"

#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "framework/save/save_system.h"
#include "framework/startup/custom_user_id.h"

namespace Ferrobin::Gdpr {
namespace {

constexpr std::string_view GdprApplicableKey = "gdprApplicable";
constexpr std::string_view GdprConsentKey = "gdprConsent";
constexpr int ConsentNotRequiredStatus = 403;
constexpr int GameplayScene = 1;

}  // namespace

GdprManager::GdprManager(IGdprUIManager& gdprUIManager, ICustomUserIdManager& customUserIdManager,
                         ISaveSystem& saveSystem, IRemoteSettingsWrapper* remoteSettingsWrapper,
                         std::string termsUrl)
    : _saveSystem(saveSystem),
      _gdprUIManager(gdprUIManager),
      _customUserIdManager(customUserIdManager),
      _remoteSettingsWrapper(remoteSettingsWrapper),
      _termsUrl(std::move(termsUrl)) {
    _gdprConsentCallback.Add({this, &GdprManager::CallCustomUserIdManager});
    GdprManager::CheckIsGdprApplicable();
    Scenes::OnLoaded().Add({this, &GdprManager::OnSceneLoaded});
}

bool GdprManager::GdprConsent() const {
    return _saveSystem.GetValue(GdprConsentKey, false);
}

void GdprManager::CheckGdprConsent(IsGdprConsentCallback callback) {
    if (_gdprApplicableChecked) {
        callback(Answer());
    } else {
        _gdprConsentCallback.Add(std::move(callback));
    }
}

void GdprManager::CheckIsGdprApplicable() {
    if (_saveSystem.HasKey(GdprApplicableKey)) {
        Decide(_saveSystem.GetValue(GdprApplicableKey, false));
    } else {
        Http::Send({.url = _termsUrl}, {this, &GdprManager::OnProbeCompleted});
    }
}

void GdprManager::WithdrawConsent() {
    _saveSystem.SetValue(GdprConsentKey, false);
}

void GdprManager::Accept() {
    if (_remoteSettingsWrapper) _remoteSettingsWrapper->ForceUpdate();
    _saveSystem.SetValue(GdprConsentKey, true);
    _onGdprConsentCallback();
    _customUserIdManager.GenerateCustomUserId();
}

void GdprManager::OnProbeCompleted(const HttpResponse& response) {
    Decide(response.status != ConsentNotRequiredStatus);
    _saveSystem.SetValue(GdprApplicableKey, _gdprApplicable);
}

void GdprManager::Decide(bool applicable) {
    _gdprApplicableChecked = true;
    _gdprApplicable = applicable;
    std::exchange(_gdprConsentCallback, {})(Answer());
}

void GdprManager::CallCustomUserIdManager(bool consent) {
    if (consent) _customUserIdManager.GenerateCustomUserId();
}

void GdprManager::OnSceneLoaded(const std::string& name) {
    // The name tells the gameplay scene from one that is added to it.
    if (Scenes::ActiveIndex() != GameplayScene || name != Scenes::ActiveName()) return;
    const auto askUnlessGiven = [this](bool consent) {
        if (!consent) _gdprUIManager.ShowPopUp();
    };
    CheckGdprConsent({this, askUnlessGiven});
}

}  // namespace Ferrobin::Gdpr
