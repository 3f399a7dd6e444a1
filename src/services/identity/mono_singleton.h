#pragma once

#include <mutex>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/find.h"

/// A component of which there is one, kept across scenes. A class that overrides `OnCreate` or
/// `OnDestroy` calls these as well.
template <class T>
class MonoSingleton : public Component {
public:
    /// The one in the scene, or else a new one. Empty once it has been destroyed, so that nothing brings
    /// it back while the program ends.
    static Ref<T> Instance() {
        if (bAppQuitting) return instance = nullptr;
        const std::lock_guard lock(locker);
        if (!instance) instance = FindOrCreate();
        return instance;
    }

protected:
    void OnCreate() override { bAppQuitting = false; }
    void OnDestroy() override { bAppQuitting = true; }

private:
    static Ref<T> FindOrCreate() {
        const std::vector<Ref<T>> found = FindAll<T>();
        if (found.size() > 1) {
            Log::Error("不应该存在多个单例！");
            return found.front();
        }
        const Ref<T> one = found.empty() ? Ref<T>(Node::Create("(singleton)" + TypeName(typeid(T))).Add<T>())
                                         : found.front();
        one->GetNode().KeepAcrossScenes();
        return one;
    }

    static inline Ref<T> instance;
    /// Recursive, since a new `T`'s own hooks may ask for the instance.
    static inline std::recursive_mutex locker;
    static inline bool bAppQuitting = false;
};
