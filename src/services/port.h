#pragma once

#include <string_view>

/// What the services ask of the cash screens above them. Does nothing until connected.
class ServicesPort {
public:
    virtual ~ServicesPort() = default;

    static ServicesPort& Get();
    /// The port must outlive its use.
    static void Connect(ServicesPort& port);

    virtual void ShowToast(std::string_view /*text*/) {}
    virtual void PlayCoinEffect() {}
    virtual void PlayRewardSound() {}

    /// The cash bar's balance has reached the limit: its buttons go.
    virtual void HideCashBar() {}
    /// The kit's balance has reached the limit: all its panels go.
    virtual void HideKit() {}

    // A feed has a new line: redraw its unread count, then the chat screen.
    virtual void WorldFeedPosted() {}
    virtual void CityFeedPosted() {}
    /// The count of unread system messages must be redrawn.
    virtual void SystemMessagesChanged() {}

    /// The cash bar's cash switch.
    virtual bool IsCashOn() { return false; }
    /// Rewards are granted without adverts.
    virtual bool IsAdDebug() { return false; }
    /// The device's date stands in for the network's.
    virtual bool IsTiXianDebug() { return false; }
};
