#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace Ferrobin::Framework {

/// The one service behind each interface. Entries last as long as the process. Main thread only.
class ServiceLocator {
public:
    static ServiceLocator& Instance();

    /// Keeps `service` under the interface `T`. A second registration logs a warning; the first stays.
    template <class T>
    void RegisterService(std::type_identity_t<std::shared_ptr<T>> service) {
        Register(typeid(T), {std::move(service), Owner::Process()});
    }

    /// For a service that belongs to a scene: it is fetched as null once it is destroyed, so do not keep
    /// the pointer.
    template <class T, class Implementation>
    void RegisterService(Ref<Implementation> service) {
        Register(typeid(T), {std::shared_ptr<T>(service.Get(), [](T*) {}), service});
    }

    /// When nothing is registered under `T`: a warning, null and false.
    template <class T>
    bool TryGetService(T*& service) const {
        const Entry* entry = Find(typeid(T));
        service = entry && entry->life.IsAlive() ? static_cast<T*>(entry->service.get()) : nullptr;
        return entry != nullptr;
    }

    void AddToIndestructible(const void* object);
    void RemoveFromNonDestroyable(const void* object);

private:
    struct Entry {
        std::shared_ptr<void> service;
        Owner life;
    };

    ServiceLocator() = default;

    void Register(const std::type_info& type, Entry entry);
    const Entry* Find(const std::type_info& type) const;

    std::unordered_map<std::type_index, Entry> registeredServices;
    std::vector<const void*> indestructibleInstances;
};

/// Fetches a service into a pointer field: `TryGetService(_saveMan)`. Needs no qualification.
template <class T>
bool TryGetService(T*& service) {
    return ServiceLocator::Instance().TryGetService(service);
}

}  // namespace Ferrobin::Framework

namespace Ferrobin {
using Framework::TryGetService;
}  // namespace Ferrobin
