#pragma once

#include <string_view>

#include "services/chat/group.h"

/// What the game asks of the cash screens above it. It does nothing until one is connected.
class GamePort {
public:
    virtual ~GamePort() = default;

    static GamePort& Get();
    /// The port must outlive every call made through it.
    static void Connect(GamePort& port);

    virtual void ShowToast(std::string_view /*text*/) {}
    /// Signals the kit's bottom bar, and then its withdraw entry, to come or go.
    virtual void SetHomeBarShown(bool /*shown*/) {}
    /// Hides the lottery wheel and the guide, then opens the kit's red envelope for this group.
    virtual void OpenLevelEnvelope(GROUP /*group*/) {}

    /// The kit's cash switch.
    virtual bool IsCashOn() { return false; }
    /// A guide mask is active.
    virtual bool IsGuideShown() { return false; }
    /// The lottery wheel, the sign-in or the time-limited envelope is active.
    virtual bool IsCashPopupShown() { return false; }
};

/// The cash switch is on and the kit's balance is below the limit.
bool IsKitInUse();
