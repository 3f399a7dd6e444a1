#pragma once

#include "engine/scene/node.h"

namespace Ferrobin::Misc {

/// Base of a component `T` that exists once. An override of a hook must call the one here.
template <class T>
class SingletonComponent : public Component {
public:
    /// What is destroyed when a second `T` is created.
    enum class DestroyStrategy { COMPONENT, SCENE_OBJECT };

    /// Made on first use, but never once the app is quitting: then it may be empty.
    static Ref<T> instance() {
        if (!_msInstance && !_applicationQuit) {
            // While a scene is being assembled, `OnCreate` comes too late to answer this call.
            SingletonComponent& made = Node::Create("<" + TypeName(typeid(T)) + ">").Add<T>();
            made.BecomeInstance();
        }
        return static_cast<T*>(_msInstance.Get());
    }

protected:
    void OnCreate() override {
        if (!_msInstance) BecomeInstance();
        if (_msInstance.Get() == this) return;
        if (multipleInstanceDestroyStrategy() == DestroyStrategy::SCENE_OBJECT) {
            GetNode().Destroy();
        } else {
            Remove();
        }
    }

    void OnDestroy() override {
        if (_msInstance.Get() == this) _msInstance = nullptr;
    }

    void OnQuit() override { _applicationQuit = true; }

    /// Whether the instance survives scene loads.
    virtual bool isPersistent() const { return true; }
    virtual DestroyStrategy multipleInstanceDestroyStrategy() const { return DestroyStrategy::COMPONENT; }

private:
    void BecomeInstance() {
        _msInstance = this;
        if (isPersistent()) GetNode().KeepAcrossScenes();
    }

    static inline Ref<SingletonComponent> _msInstance;
    static inline bool _applicationQuit = false;
};

}  // namespace Ferrobin::Misc
