#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Qm::Extend {

/// The node that carries the manager of this type: found by the type's plain name or made, and kept
/// across scenes. The phone addresses its replies to that name.
Node& ManagerNode(const std::type_info& manager);

/// A manager of the facade: one component a process, made on first use. It reaches the phone through its
/// `Implementation`.
template <class Manager, class Implementation>
class MonoSingleton : public Component {
public:
    static Manager& Instance() {
        if (!_instance) _instance = ManagerNode(typeid(Manager)).template GetOrAdd<Manager>();
        return *_instance;
    }

protected:
    const Implementation& Platform() const { return _platform; }

private:
    void OnCreate() final {
        if (_instance && _instance.Get() != this) {
            Log::Error("More than 1!");
            return;
        }
        _instance = static_cast<Manager*>(this);
        Log::Info("AssemblyCreate platform=ANDROID");
        _platform.init();
    }

    static inline Ref<Manager> _instance;
    Implementation _platform;
};

/// Where in the hierarchy a manager could ask to be placed. Ours all go by their type's name.
struct MonoSingletonPath {
    std::string PathInHierarchy;
};

/// A plain object, made on first use. `T` befriends this class and has an `OnSingletonInit`; when that
/// throws, the next use tries again.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance = [] {
            T made;
            made.OnSingletonInit();
            return made;
        }();
        return instance;
    }
};

}  // namespace Qm::Extend
