#pragma once

#include "engine/scene/component.h"
#include "framework/events/event_manager.h"

namespace Ferrobin::Framework::UI {

/// A widget that follows events from its start for as long as it is enabled, and catches up with the
/// services when it is enabled again. It does without whatever service is missing.
class EventBoundWidget : public Component {
protected:
    /// Connects the handler on enabling and disconnects it on disabling. Call it from `BindEvents`.
    template <EventRecord T>
    void Bind(Listener<const T&> handler) {
        if (_listening) {
            eventManager->Connect<T>(std::move(handler));
        } else {
            eventManager->Disconnect<T>(handler);
        }
    }

private:
    virtual void FetchServices() = 0;
    virtual void BindEvents() = 0;
    /// Shows what the services say now.
    virtual void Refill() = 0;

    void OnStart() final;
    void OnEnable() final;
    void OnDisable() final { SetListening(false); }

    void SetListening(bool listening);

    IEventManager* eventManager = nullptr;
    bool initialized = false;
    bool _listening = false;
};

}  // namespace Ferrobin::Framework::UI
