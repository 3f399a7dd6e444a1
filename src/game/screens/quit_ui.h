#pragma once

#include <any>
#include <vector>

#include "engine/scene/node.h"

class Button;

/// The exit dialog that the back key opens, the agreement, privacy and more-games buttons, and the two
/// native-advert switches of the cash event list. While the kit is on, the back key is the kit's.
class QuitUI : public Component {
public:
    /// The dialog.
    Ref<Node> Quit;
    Ref<Button> Affirm;
    Ref<Button> Cancel;
    // These four may be left empty.
    Ref<Button> UserAgreement;
    Ref<Button> PrivacyPolicy;
    Ref<Node> G_GengDuoJingCai;
    Ref<Node> G_GengDuoJingCai1;
    /// Screens that keep the strip hidden.
    std::vector<Ref<Node>> PushList;
    /// The knife shop's entry. The strip stays hidden without it.
    Ref<Node> OpenKnife;

    /// In the editor, or with the debug project id.
    static bool IsDebug();
    /// Never set.
    static inline bool IsDebug1 = false;

    /// The dialog is open, and the game stands still.
    bool IsQuit() const { return _isQuit; }
    /// Something keeps the strip hidden.
    bool PushBool() const;

    // Button actions
    void AffirmBut();
    void CancelBut();
    void UserAgreementBut();
    void PrivacyPolicyBut();
    void GengDuoJingCai();
    /// Swaps the native-advert slot for the strip, as far as `PushBool` allows.
    void ShotPush();
    /// Swaps the strip for the native-advert slot.
    void HidePush();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void OpenDialog();

    bool _isQuit = false;
};
