#include "engine/ui/ui_input.h"

#include "engine/core/failures.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/see_through.h"
#include "engine/ui/ui_context.h"
#include "engine/ui/visibility_group.h"

namespace {

constexpr int MouseFinger = 0;
/// How far a press moves before it is a drag, as a share of the screen's width.
constexpr float DragThreshold = 0.02f;

/// A finger on the screen, or the mouse.
struct Contact {
    PointerEvent event;
    /// The node that is hit and those above it.
    std::vector<Ref<Node>> hovered;
    bool overUi = false;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool dragging = false;
};

std::vector<Contact> contacts;
Ref<Node> selected;

template <class... Handlers>
bool Handles(const Node& node) {
    bool found = false;
    (node.ForEachLive<Handlers>([&](Handlers&) { found = true; }), ...);
    return found;
}

template <class... Handlers>
Ref<Node> NearestWith(Ref<Node> node) {
    while (node && !Handles<Handlers...>(*node)) node = node->Parent();
    return node && VisibilityGroup::AllowsInput(*node) ? node : nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<Node> node, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!node) return;
    node->ForEachLive<Handler>(
        [&](Handler& handler) { Guarded(node, [&] { (handler.*method)(argument); }); });
}

bool StopsPointer(const UiContext& shown, Vec2 screenPoint) {
    if (!shown.hitTested || !shown.blocksRaycasts || !shown.graphic->hitTarget) return false;
    const UiRect& rect = shown.graphic->GetRect();
    const std::optional<Vec2> local = rect.RayToLocal(shown.canvas->ScreenToRay(screenPoint));
    if (!local || !rect.LocalRect().Contains(*local)) return false;
    if (shown.clip && !shown.clip->Contains(rect.GetNode().TransformPoint({*local, 0}))) return false;
    for (Ref<Node> node = rect.GetNode(); node; node = node->Parent()) {
        const Ref<Graphic> graphic = node->Get<Graphic>();
        if (!graphic || !graphic->IsLive()) continue;
        bool valid = false;
        Guarded(graphic, [&] { valid = graphic->IsRaycastLocationValid(screenPoint); });
        if (!valid) return false;
    }
    return true;
}

bool HidesWorld(const Ref<Node>& hit) {
    return hit && !hit->Get<SeeThrough>();
}

bool IsAmong(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

void Hover(Contact& contact, Ref<Node> hit) {
    contact.overUi = HidesWorld(hit);
    std::vector<Ref<Node>> now;
    for (Ref<Node> node = hit; node; node = node->Parent()) now.push_back(node);
    const std::vector<Ref<Node>> before = std::exchange(contact.hovered, now);
    for (const Ref<Node>& node : before) {
        if (!IsAmong(now, node)) Send(node, &PointerExitHandler::OnPointerExit, contact.event);
    }
    for (const Ref<Node>& node : now) {
        if (!IsAmong(before, node)) Send(node, &PointerEnterHandler::OnPointerEnter, contact.event);
    }
}

Ref<Node> MoveTo(Contact& contact, Vec2 position) {
    contact.event.delta = position - std::exchange(contact.event.position, position);
    const Ref<Node> hit = UiInput::HitTest(position);
    Hover(contact, hit);
    return hit;
}

void Press(Contact& contact, Ref<Node> hit) {
    contact.event.pressPosition = contact.event.position;
    contact.pressed = UiInput::ReceiverAbove(hit);
    contact.dragged = NearestWith<DragHandler>(hit);
    contact.dragging = false;
    const Ref<Control> control = contact.pressed ? contact.pressed->Get<Control>() : nullptr;
    selected = control && control->IsInteractable() ? contact.pressed : nullptr;
    Send(contact.pressed, &PointerDownHandler::OnPointerDown, contact.event);
}

void Drag(Contact& contact) {
    const PointerEvent& event = contact.event;
    if (!contact.dragged || event.delta == Vec2(0)) return;
    if (!contact.dragging) {
        if (glm::distance(event.position, event.pressPosition) < DragThreshold * Screen::Size().x) return;
        contact.dragging = true;
        if (contact.pressed != contact.dragged) {
            Send(std::exchange(contact.pressed, {}), &PointerUpHandler::OnPointerUp, event);
        }
        Send(contact.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(contact.dragged, &DragHandler::OnDrag, event);
}

void Release(Contact& contact, Ref<Node> hit) {
    const Ref<Node> pressed = std::exchange(contact.pressed, {});
    const bool clicked = pressed == UiInput::ReceiverAbove(hit);
    Send(pressed, &PointerUpHandler::OnPointerUp, contact.event);
    if (clicked) Send(pressed, &PointerClickHandler::OnPointerClick, contact.event);
    if (contact.dragging) Send(contact.dragged, &DragHandler::OnEndDrag, contact.event);
}

Contact& ContactOf(int finger) {
    for (Contact& contact : contacts) {
        if (contact.event.finger == finger) return contact;
    }
    return contacts.emplace_back(Contact{.event = {.finger = finger}});
}

void Follow(const Touch& touch) {
    Contact& contact = ContactOf(touch.finger);
    const Ref<Node> hit = MoveTo(contact, touch.position);
    if (touch.began) {
        Press(contact, hit);
    } else {
        Drag(contact);
    }
    if (touch.ended) Release(contact, hit);
}

void ForgetLiftedFingers(const std::vector<Touch>& touches) {
    const auto isLifted = [&](const Contact& contact) {
        const int finger = contact.event.finger;
        return finger != MouseFinger && std::ranges::find(touches, finger, &Touch::finger) == touches.end();
    };
    for (Contact& contact : contacts) {
        if (isLifted(contact)) Hover(contact, {});
    }
    std::erase_if(contacts, isLifted);
}

}  // namespace

namespace UiInput {

Ref<Node> Selected() {
    if (selected && !(selected->IsActiveInHierarchy() && VisibilityGroup::AllowsInput(*selected)))
        selected = {};
    return selected;
}

void SetSelected(Ref<Node> node) {
    selected = node;
}

bool IsPointerOverUi() {
    const InputFrame& input = Input::Unfiltered();
    if (input.touches.empty()) return HidesWorld(HitTest(input.pointer));
    return IsTouchOverUi(input.touches.front().finger);
}

bool IsTouchOverUi(int finger) {
    const std::vector<Touch>& touches = Input::Unfiltered().touches;
    if (std::ranges::find(touches, finger, &Touch::finger) == touches.end()) return false;
    return std::ranges::any_of(contacts, [finger](const Contact& contact) {
        return contact.event.finger == finger && contact.overUi;
    });
}

Ref<Node> HitTest(Vec2 screenPoint) {
    const std::vector<UiContext> shown = ShownGraphics();
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
        if (StopsPointer(*entry, screenPoint)) return entry->graphic->GetNode();
    }
    return {};
}

Ref<Node> ReceiverAbove(Ref<Node> hit) {
    return NearestWith<PointerDownHandler, PointerUpHandler, PointerClickHandler>(hit);
}

void Dispatch() {
    const InputFrame& input = Input::Unfiltered();
    ForgetLiftedFingers(input.touches);
    for (const Touch& touch : input.touches) Follow(touch);

    // A mouse at rest costs nothing: what lies under it is looked up only when it moves.
    if (input.touches.empty() && ContactOf(MouseFinger).event.position != input.pointer) {
        MoveTo(ContactOf(MouseFinger), input.pointer);
    }
    if (input.wheel != 0) {
        Send(NearestWith<WheelHandler>(HitTest(input.pointer)), &WheelHandler::OnWheel, input.wheel);
    }
}

}  // namespace UiInput
