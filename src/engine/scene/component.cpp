/*
 * Passes a component's requests on to its life cycle and routines, with flags that make repeated
 * removals and needless stops do nothing.
 */
#include "engine/scene/component.h"

#include "engine/scene/life_cycle.h"
#include "engine/scene/node.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_node) LifeCycle::Reconcile(*this);
}

void Component::Remove() {
    if (!std::exchange(_removed, true)) LifeCycle::QueueRemoval(*this);
}

bool Component::IsDoomed() const {
    return _removed || _node->IsDoomed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Set first, because the routine runs to its first wait inside Start and may itself call
    // StopAllRoutines.
    _hasRunRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRunRoutines, false)) Routines::StopAllOf(*this);
}

std::string Component::Describe() const {
    return (_node ? _node->Path() : "") + " (" + TypeName(typeid(*this)) + ")";
}
