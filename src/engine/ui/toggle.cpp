#include "engine/ui/toggle.h"

void Toggle::SetOn(bool on) {
    if (std::exchange(_on, on) == on) return;
    if (on && _group) {
        for (const Ref<Toggle>& other : std::vector(_group->_members)) {
            if (other && other.Get() != this) other->SetOn(false);
        }
    }
    ShowMarks();
    onValueChanged(on);
}

void Toggle::SetMarks(Ref<Node> whenOn, Ref<Node> whenOff) {
    _whenOn = whenOn;
    _whenOff = whenOff;
    ShowMarks();
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (_group) std::erase(_group->_members, Ref(this));
    _group = group;
    if (!group) return;
    std::erase(group->_members, Ref<Toggle>());
    group->_members.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool staysOn = _on && _group;
    if (IsInteractable() && !staysOn) SetOn(!_on);
}

void Toggle::ShowMarks() {
    if (_whenOn) _whenOn->SetActive(_on);
    if (_whenOff) _whenOff->SetActive(!_on);
}
