#pragma once

#include <string>

#include "engine/core/signal.h"

struct HttpResponse;

namespace Ferrobin {
class ICustomUserIdManager;
class ISaveSystem;
}  // namespace Ferrobin

namespace Ferrobin::Gdpr {

/// Given true when the player has consented or need not.
using IsGdprConsentCallback = Listener<bool>;

class IGdprManager {
public:
    virtual ~IGdprManager() = default;

    /// Raised when the player accepts.
    virtual Listener<> OnGdprConsentCallback() const = 0;
    virtual void SetOnGdprConsentCallback(Listener<> callback) = 0;
    /// Whether this install needs consent; true until known otherwise.
    virtual bool GdprApplicable() const = 0;
    /// Calls back once: at once if applicability is known, or else as soon as it is.
    virtual void CheckGdprConsent(IsGdprConsentCallback callback) = 0;
    virtual void CheckIsGdprApplicable() = 0;
    virtual void WithdrawConsent() = 0;
    virtual void Accept() = 0;
};

/// A game's consent popup.
class IGdprUIManager {
public:
    virtual ~IGdprUIManager() = default;

    virtual bool PopupOn() const = 0;
    virtual void Init(IGdprManager& gdprManager) = 0;
    virtual void ShowPopUp() = 0;
    virtual void WithdrawConsent() = 0;
    virtual void Accept() = 0;
    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenTermsOfService() = 0;
};

class IRemoteSettingsWrapper {
public:
    virtual ~IRemoteSettingsWrapper() = default;

    virtual void ForceUpdate() = 0;
};

/// Asks the terms endpoint, once an install, whether consent is needed: only status 403 says that it is
/// not. The user id waits for consent, and the popup is asked for when the gameplay scene loads without it.
class GdprManager : public IGdprManager, public Tracked {
public:
    /// The collaborators must outlive the manager. `remoteSettings` may be null.
    GdprManager(IGdprUIManager& ui, ICustomUserIdManager& userIds, ISaveSystem& save,
                IRemoteSettingsWrapper* remoteSettings, std::string termsUrl);

    Listener<> OnGdprConsentCallback() const override { return _onGdprConsentCallback; }
    void SetOnGdprConsentCallback(Listener<> callback) override {
        _onGdprConsentCallback = std::move(callback);
    }
    bool GdprApplicable() const override { return _gdprApplicable; }
    void SetGdprApplicable(bool applicable) { _gdprApplicable = applicable; }
    bool GdprConsent() const;

    void CheckGdprConsent(IsGdprConsentCallback callback) override;
    void CheckIsGdprApplicable() override;
    void WithdrawConsent() override;
    void Accept() override;

private:
    void OnProbeCompleted(const HttpResponse& response);
    void Decide(bool applicable);
    bool Answer() const { return !_gdprApplicable || GdprConsent(); }
    void CallCustomUserIdManager(bool consent);
    void OnSceneLoaded(const std::string& name);

    ISaveSystem& saveSystem;
    IGdprUIManager& gdprUIManager;
    ICustomUserIdManager& customUserIdManager;
    IRemoteSettingsWrapper* remoteSettingsWrapper;
    std::string _termsUrl;
    Signal<bool> gdprConsentCallback;
    Listener<> _onGdprConsentCallback;
    bool gdprApplicableChecked = false;
    bool _gdprApplicable = true;
};

}  // namespace Ferrobin::Gdpr
