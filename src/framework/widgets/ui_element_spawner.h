/*
 * Spawns short-lived interface elements on the canvas that the canvas manager names, either one by
 * one or from a named pool. `Spawn` has `Place` create the node, note the caller's callback and
 * attach the node to the canvas, then calls the element's `Init`. The element is given `Despawn`
 * as its done callback, so it returns itself when it has finished playing. `Despawn` tells the
 * caller first and then destroys the node or hands it back to the pool.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/spawn_pool.h"
#include "engine/ui/canvas.h"
#include "framework/widgets/canvas_manager.h"

namespace Ferrobin::Framework::UI {

/// Puts short-lived elements on a canvas. `Spawn` gives an empty handle when there is no canvas.
template <class T>
class IUIElementSpawner {
public:
    virtual ~IUIElementSpawner() = default;

    /// The canvas must have a camera.
    virtual Ref<T> Spawn(Vec3 worldSpawnPosition, const std::optional<std::string>& text,
                         Listener<> despawnedCallBack = {}) = 0;
    /// At fractions of the canvas's size.
    virtual Ref<T> Spawn(float spawnPositionXDecimal, float spawnPositionYDecimal,
                         const std::optional<std::string>& text, Listener<> despawnedCallBack = {}) = 0;
    virtual void Despawn(T& element) = 0;
};

/// `T` is the component on the template's root, and an `ISpawnableUIElement<T>`.
template <class T>
class GenericUIElementSpawner : public IUIElementSpawner<T>, public Tracked {
public:
    /// Without a pool name, elements are made and destroyed one by one.
    GenericUIElementSpawner(Template element, Ref<CanvasManager> canvases, std::string poolName)
        : uiElementTemplate(std::move(element)),
          canvasManager(canvases),
          spawnPoolName(std::move(poolName)) {}

    Ref<T> Spawn(Vec3 worldSpawnPosition, const std::optional<std::string>& text,
                 Listener<> despawnedCallBack = {}) override {
        const Ref<T> element = Place(std::move(despawnedCallBack));
        // `Place` gives an element only after finding a canvas, which is why the canvas is
        // dereferenced here without another check.
        if (element) element->Init(*TargetCanvas(), worldSpawnPosition, DespawnWhenDone(), text);
        return element;
    }

    Ref<T> Spawn(float spawnPositionXDecimal, float spawnPositionYDecimal,
                 const std::optional<std::string>& text, Listener<> despawnedCallBack = {}) override {
        const Ref<T> element = Place(std::move(despawnedCallBack));
        if (element)
            element->Init(*TargetCanvas(), DespawnWhenDone(), spawnPositionXDecimal, spawnPositionYDecimal,
                          text);
        return element;
    }

    void Despawn(T& element) override {
        auto& callbacks = spawnedElementDespawnCallbacks;
        // Elements spawned without a callback have no entry here, and are still removed below.
        const auto entry = std::ranges::find(callbacks, Ref<T>(element), &DespawnCallback::first);
        if (entry != callbacks.end()) {
            // Copied out and erased before the call: the callback may spawn or despawn another
            // element, which changes the vector and would invalidate `entry`. Erasing first also
            // means that it runs once for each spawn.
            const Listener<> despawned = entry->second;
            callbacks.erase(entry);
            despawned();
        }
        // Must make the same choice as `Place`, so that a pooled node goes back to the pool it
        // came from.
        if (spawnPoolName.empty()) {
            element.GetNode().Destroy();
        } else {
            SpawnPool::Named(spawnPoolName).Despawn(element.GetNode());
        }
    }

private:
    using DespawnCallback = std::pair<Ref<T>, Listener<>>;

    Ref<Canvas> TargetCanvas() const { return canvasManager ? canvasManager->ControlledCanvas() : nullptr; }
    // Bound to this spawner, which therefore has to be there when the element finishes.
    Listener<T&> DespawnWhenDone() { return {this, &GenericUIElementSpawner::Despawn}; }

    Ref<T> Place(Listener<> despawnedCallBack) {
        if (!TargetCanvas()) {
            Log::Warning("No canvas to spawn \"{0}\" on", uiElementTemplate.name);
            return {};
        }
        Node& node = spawnPoolName.empty() ? Instantiate(uiElementTemplate)
                                           : SpawnPool::Named(spawnPoolName).Spawn(uiElementTemplate);
        const Ref<T> element = node.Get<T>();
        // Drops entries whose element was destroyed without passing through `Despawn`; their
        // callbacks are not called, and the list does not grow with dead handles.
        std::erase_if(spawnedElementDespawnCallbacks,
                      [](const DespawnCallback& entry) { return !entry.first; });
        if (despawnedCallBack)
            spawnedElementDespawnCallbacks.emplace_back(element, std::move(despawnedCallBack));
        // Comes before `Init`, so the element is already under the canvas when it places itself.
        node.SetParent(TargetCanvas()->GetNode(), Keep::Local);
        return element;
    }

    Template uiElementTemplate;
    Ref<CanvasManager> canvasManager;
    std::string spawnPoolName;
    std::vector<DespawnCallback> spawnedElementDespawnCallbacks;
};

}  // namespace Ferrobin::Framework::UI
