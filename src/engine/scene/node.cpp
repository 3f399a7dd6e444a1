/*
 * Keeps the tree of nodes, in which each parent owns its children and components. Whether a node
 * is active in the hierarchy or doomed is cached in the node and handed down by `InheritState`;
 * `RefreshState` does the same and then lets `LifeCycle` run the hooks that the change calls for.
 * Moves go through `Detach`, which hands over ownership of a whole branch. Freeing a destroyed
 * node is left to `LifeCycle::RunDestruction`.
 */
#include "engine/scene/node.h"

#include "engine/core/format.h"
#include "engine/scene/component_index.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scene_roots.h"
#include "engine/scene/template.h"

namespace {
int liveNodes = 0;
}

Node::Node(std::string name, Node* parent) : _name(std::move(name)), _parent(parent) {
    // The hidden root stops here: it is not counted, and `InheritState` needs a parent to read
    // from.
    if (!parent) return;
    ++liveNodes;
    _layer = parent->_layer;
    InheritState();
}

Node::~Node() {
    Expire();
    if (_parent) --liveNodes;
    _children.clear();
    // All leave the index before the first is freed, so a search made by a destructor finds none
    // of them.
    for (const auto& component : _components) ComponentIndex::Remove(*component);
    while (!_components.empty()) {
        // Out of the list first, so that a destructor can still look at its siblings.
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

int Node::LiveCount() {
    return liveNodes;
}

Node& Node::Create(std::string name) {
    return SceneRoots::Current().AddChild(std::move(name));
}

Node& Node::AddChild(std::string name) {
    // Each node has its own allocation, so the reference stays valid when the list of children
    // grows.
    return *_children.emplace_back(new Node(std::move(name), this));
}

Node& Node::Copy(Ref<Node> parent) const {
    // Otherwise `CopyInto` would walk lists of children to which it is adding the copy.
    if (parent && parent->IsWithin(*this)) throw std::logic_error("Cannot copy " + Path() + " into itself");
    Node& copy = parent ? parent->AddChild(_name) : Create(_name);
    Assemble([&] { CopyInto(copy); });
    return copy;
}

void Node::CopyInto(Node& copy) const {
    copy._tag = _tag;
    copy._layer = _layer;
    // Written directly, without `InvalidateTransform`: the copy is new, so its matrix is still
    // stale and it has no children yet.
    copy._position = _position;
    copy._rotation = _rotation;
    copy._scale = _scale;
    copy.SetActive(_active);
    for (const auto& component : _components) {
        if (component->_removed) continue;
        if (!component->_copier) throw std::logic_error(component->Describe() + " has no copy constructor");
        copy.Attach(component->_copier(*component), component->_copier);
    }
    for (const auto& child : _children) {
        if (!child->_destroyAsked) child->CopyInto(copy.AddChild(child->_name));
    }
}

void Node::Destroy() {
    // A second call must not queue the node again.
    if (std::exchange(_destroyAsked, true)) return;
    // Marks the whole branch as doomed without running hooks; `OnDisable` and `OnDestroy` follow
    // in `RunDestruction`.
    InheritState();
    LifeCycle::QueueDestruction(*this);
}

void Node::KeepAcrossScenes() {
    MoveUnder(SceneRoots::Persistent(), Keep::World);
}

void Node::SetLayer(int layer) {
    _layer = layer;
    for (const auto& child : _children) child->SetLayer(layer);
}

std::string Node::Path() const {
    // `Parent` is empty below the hidden root, so the root's name stays out: "Bottom" under the
    // top node "Window" gives "Window/Bottom".
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshState();
}

void Node::RefreshState() {
    const std::pair before(_activeInHierarchy, _doomed);
    InheritState();
    // The nodes below derive their state from this one, so if nothing changed here, nothing
    // changed there.
    if (before == std::pair(_activeInHierarchy, _doomed)) return;
    // Components are freed only at the end of the frame, so the pointers outlive the hooks.
    const std::vector<Component*> affected = ComponentsBelow(Include::ActiveOnly);
    if (!_activeInHierarchy) {
        // Every routine in the branch is stopped before the first `OnDisable` runs.
        for (Component* component : affected) component->StopAllRoutines();
    }
    for (Component* component : affected) LifeCycle::Reconcile(*component);
}

void Node::InheritState() {
    // Own state first, then the children, because each child reads the fresh values of its parent.
    _activeInHierarchy = _active && _parent->_activeInHierarchy;
    _doomed = _destroyAsked || _parent->_doomed;
    for (const auto& child : _children) child->InheritState();
}

Ref<Node> Node::Parent() const {
    return _parent && _parent->_parent ? _parent : nullptr;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    MoveUnder(parent ? *parent : SceneRoots::Current(), keep);
}

void Node::MoveUnder(Node& parent, Keep keep) {
    if (&parent == _parent) return;
    if (parent.IsWithin(*this)) throw std::logic_error("Cannot put " + Path() + " below itself");
    // Read before the move, since world values are worked out through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // `Detach` looks the node up in its old parent, so `_parent` may change only afterwards.
    parent._children.push_back(Detach());
    _parent = &parent;
    InvalidateTransform();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 below a parent scaled by 3 gives a local 2. Below a parent scaled
            // to 0 no local value can restore it, so the old one stays. The matrix is still stale
            // from `InvalidateTransform`, so `_scale` can be set directly.
            if (inherited[axis] != 0) _scale[axis] = scale[axis] / inherited[axis];
        }
    }
    for (const auto& component : _components) component->OnRearranged(keep);
    // Comes after `OnRearranged`, so components know their new place before they are enabled or
    // disabled.
    RefreshState();
}

// The caller now owns the branch, and dropping the result destroys it. `_parent` still names the
// old parent, which `SetSiblingIndex` relies on.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range(Format("{0} has no child {1}", Path(), index));
    return *_children[static_cast<std::size_t>(index)];
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_destroyAsked || child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // Siblings may share a name, so when the rest of the path is not below this one, the
        // search goes on with the next. For "Window/Bottom" the rest is "Bottom".
        if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = _parent->_children;
    // The count no longer includes this node. Of three siblings two are left, so an index of 9
    // becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    for (const auto& component : _components) component->OnRearranged(Keep::Local);
}

Component& Node::Attach(std::unique_ptr<Component> component, Component::Copier copier) {
    Component& added = *_components.emplace_back(std::move(component));
    // The index and the hooks come after this, as they may ask for the node. `OnAttach` runs even
    // on an inactive node; `Reconcile` may run `OnCreate` and `OnEnable` before this method
    // returns.
    added._node = this;
    added._copier = copier;
    ComponentIndex::Add(added);
    added.OnAttach();
    LifeCycle::Reconcile(added);
    return added;
}

std::vector<Component*> Node::ComponentsBelow(Include include) const {
    std::vector<Component*> found;
    CollectComponents(include, found);
    return found;
}

void Node::CollectComponents(Include include, std::vector<Component*>& found) const {
    // The starting node's own components are taken even if it is switched off. `RefreshState`
    // needs that to disable them.
    for (const auto& component : _components) found.push_back(component.get());
    for (const auto& child : _children) {
        if (child->_active || include == Include::Inactive) child->CollectComponents(include, found);
    }
}
