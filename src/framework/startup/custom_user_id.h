#pragma once

#include <string>

#include "framework/events/app_events.h"

namespace Ferrobin {

class IEventManager;
class ISaveSystem;

class ICustomUserIdManager {
public:
    virtual ~ICustomUserIdManager() = default;

    /// Announces the id as `OnCustomUserIdGenerated` and saves it. Only the first call does anything.
    virtual void GenerateCustomUserId() = 0;
};

class ICustomUserIdContainer {
public:
    virtual ~ICustomUserIdContainer() = default;

    virtual std::string CustomUserId() const = 0;
};

class ICustomUserIdTypeTracker {
public:
    virtual ~ICustomUserIdTypeTracker() = default;

    virtual Ferrobin::CustomUserIdType CustomUserIdType() const = 0;
};

/// The id is the saved one, or else a digest of the device's. A saved one that is not a text is no id:
/// it is announced as empty and saved as null.
class CustomUserIdManager : public ICustomUserIdManager {
public:
    CustomUserIdManager(IEventManager& events, ISaveSystem& save) : eventManager(events), saveSystem(save) {}

    void GenerateCustomUserId() override;

private:
    IEventManager& eventManager;
    ISaveSystem& saveSystem;
    bool idCreated = false;
};

}  // namespace Ferrobin
