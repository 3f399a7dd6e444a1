#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

class Toggle;

/// Keeps at most one of its toggles on, and a click from switching that one off.
class ToggleGroup final : public Component {
    friend class Toggle;

    std::vector<Ref<Toggle>> _members;
};

/// A switch that a click flips; off at first.
class Toggle final : public Control, public PointerClickHandler {
public:
    /// Raised by every change, a click's or `SetOn`'s. In a group, the toggle going off is heard first.
    Signal<bool> onValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);

    /// Nodes that are active only while the toggle is on, and off. Either may be empty.
    void SetMarks(Ref<Node> whenOn, Ref<Node> whenOff = {});
    void SetGroup(Ref<ToggleGroup> group);

private:
    void OnPointerClick(const PointerEvent& event) override;
    void ShowMarks();

    bool _on = false;
    Ref<Node> _whenOn;
    Ref<Node> _whenOff;
    Ref<ToggleGroup> _group;
};
