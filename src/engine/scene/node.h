#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Whether a search also sees inactive nodes.
enum class Include { ActiveOnly, Inactive };

/// What stays the same when a node changes its parent.
enum class Keep { World, Local };

/// A set of the layers 0 to 31.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    static constexpr LayerMask Except(int layer) { return {~(1u << layer)}; }
    constexpr bool Contains(int layer) const { return (bits >> layer) & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

/// A scene object: a named place in the hierarchy that owns its children and components. The scene owns
/// the nodes at the top; everything else holds a `Ref`.
class Node final : public Tracked {
public:
    /// A new node at the top of the scene that is being built, or else of the main scene.
    static Node& Create(std::string name);
    /// A new last child, on this node's layer.
    Node& AddChild(std::string name);
    /// A copy of this node, its components and its children, with the same local transform, as the last
    /// child of `parent` or at the top of the scene. Inside `Assemble`, it can be changed before it wakes.
    Node& Copy(Ref<Node> parent) const;

    /// Destroys the node and its children at the end of the frame. Searches miss them from now on.
    void Destroy();
    bool IsDoomed() const { return _doomed; }
    /// Moves the node to the top of the hierarchy, where it survives scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    /// Also sets the layer of every node below.
    void SetLayer(int layer);
    /// The names from the top down, joined by "/".
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    /// The node's own switch.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    /// Empty at the top of a scene.
    Ref<Node> Parent() const;
    /// An empty parent moves the node to the top of the main scene.
    void SetParent(Ref<Node> parent, Keep keep = Keep::World);
    /// True for the node itself, too.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when there is no such child.
    Node& Child(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Node>> Children() const;
    /// The node at a path such as "Window/Bottom/ReviveBtn", active or not.
    Ref<Node> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// An index beyond the ends moves the node to that end.
    void SetSiblingIndex(int index);

    // Components

    /// On an active node the component wakes at once, unless a scene or template is being assembled.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        Component::Copier copier = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) {
            copier = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...), copier));
    }

    /// The first component that is a `T`.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? *present : Add<T>();
    }

    /// On this node and below it, in hierarchy order. `ActiveOnly` leaves out children that are switched off.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsBelow(include)) {
            if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }

    template <class T>
    Ref<T> GetInChildren(Include include = Include::ActiveOnly) const {
        const std::vector<Ref<T>> matches = GetAllInChildren<T>(include);
        return matches.empty() ? Ref<T>() : matches.front();
    }

    /// Calls `visit` for each live component here that implements `Interface`, which need not be a component.
    template <class Interface, class Visit>
    void ForEachLive(Visit visit) const {
        for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
            Component* component = _components[i].get();
            if (!component->IsLive()) continue;
            if (auto* match = dynamic_cast<Interface*>(component)) visit(*match);
        }
    }

    // Transform. `Angle` is the turn about z in degrees, in [0, 360).

    const Vec3& LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    const Quat& LocalRotation() const { return _rotation; }
    void SetLocalRotation(const Quat& rotation);
    const Vec3& LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    float LocalAngle() const { return ToEuler(_rotation).z; }
    void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(const Quat& rotation);
    float Angle() const { return ToEuler(Rotation()).z; }
    void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }
    /// The product of the scales from the top down.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// Along an axis that is scaled to nothing, the result is 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever the world transform may have changed.
    std::uint32_t TransformVersion() const { return _transformVersion; }

    /// Nodes in existence.
    static int LiveCount();

    Node(const Node&) = delete;
    ~Node() override;

private:
    friend class LifeCycle;
    friend class SceneRoots;

    Node(std::string name, Node* parent);

    Component& Attach(std::unique_ptr<Component> component, Component::Copier copier);
    std::vector<Component*> ComponentsBelow(Include include) const;
    void CollectComponents(Include include, std::vector<Component*>& found) const;
    void CopyInto(Node& copy) const;
    void MoveUnder(Node& parent, Keep keep);
    std::unique_ptr<Node> Detach();
    void RefreshState();
    void InheritState();
    void InvalidateTransform();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    /// Null only for the hidden root of a scene.
    Node* _parent;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _transformStale = true;
    std::uint32_t _transformVersion = 0;

    bool _active = true;
    bool _activeInHierarchy = true;
    bool _destroyAsked = false;
    bool _doomed = false;
};
