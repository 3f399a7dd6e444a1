/*
 * Decides whether handles are alive through one table of slots and generations. `Tracked` takes a
 * slot when constructed, and `Expire` raises that slot's generation and frees it. An `Identity` is
 * alive while its generation matches the table, so a handle can be tested without touching its
 * target.
 */
#include "engine/core/ref.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <cxxabi.h>

#include "engine/core/format.h"

namespace {

struct Slots {
    // Slot 0 is never handed out, so the default identity is dead.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> vacant;
};

// Never destroyed: static objects of any layer may outlive every other static.
Slots& TheSlots() {
    static auto* slots = new Slots;
    return *slots;
}

struct TheProcess : Tracked {
    std::string Describe() const override { return "Process"; }
};

}  // namespace

bool Identity::IsAlive() const {
    return TheSlots().generations[slot] == generation;
}

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    // A slot freed at generation 1 is handed out again at 2, so older handles to it stay dead.
    _identity = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
    slots.vacant.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // The destructor may follow an early `Expire`; freeing the slot twice would give two objects
    // the same identity.
    if (!_identity.IsAlive()) return;
    ++TheSlots().generations[_identity.slot];
    TheSlots().vacant.push_back(_identity.slot);
}

std::string Tracked::Describe() const {
    return TypeName(typeid(*this));
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

EmptyRefError::EmptyRefError()
    : std::logic_error("Followed a handle that was never set or whose target is destroyed") {}

Owner Owner::Process() {
    static const auto* process = new TheProcess;
    return process;
}

std::string Owner::Describe() const {
    return _object ? _object->Describe() : "(destroyed)";
}
