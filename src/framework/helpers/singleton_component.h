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
        if (!msInstance && !applicationQuit) {
            // While a scene is being assembled, `OnCreate` comes too late to answer this call.
            SingletonComponent& made = Node::Create("<" + TypeName(typeid(T)) + ">").Add<T>();
            made.BecomeInstance();
        }
        return static_cast<T*>(msInstance.Get());
    }

protected:
    void OnCreate() override {
        if (!msInstance) BecomeInstance();
        if (msInstance.Get() == this) return;
        if (multipleInstanceDestroyStrategy() == DestroyStrategy::SCENE_OBJECT) {
            GetNode().Destroy();
        } else {
            Remove();
        }
    }

    void OnDestroy() override {
        if (msInstance.Get() == this) msInstance = nullptr;
    }

    void OnQuit() override { applicationQuit = true; }

    /// Whether the instance survives scene loads.
    virtual bool isPersistent() const { return true; }
    virtual DestroyStrategy multipleInstanceDestroyStrategy() const { return DestroyStrategy::COMPONENT; }

private:
    void BecomeInstance() {
        msInstance = this;
        if (isPersistent()) GetNode().KeepAcrossScenes();
    }

    static inline Ref<SingletonComponent> msInstance;
    static inline bool applicationQuit = false;
};

}  // namespace Ferrobin::Misc
