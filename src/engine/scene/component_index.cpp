/*
 * Files components under a number for their exact class and answers searches by base or derived
 * type. A query tests each class once and remembers the verdict, so later runs only gather the
 * members that are visible and not doomed.
 */
#include "engine/scene/component_index.h"

#include <typeindex>
#include <unordered_map>

namespace {

std::unordered_map<std::type_index, std::size_t> classNumbers;
/// By class number; each list is in order of creation.
std::vector<std::vector<Component*>> members;
std::uint64_t nextSerial = 0;

std::vector<Component*>& ClassOf(const Component& component) {
    // The number offered is the index of the list added next, which keeps numbers and lists in
    // step.
    const auto [entry, isNew] = classNumbers.try_emplace(typeid(component), members.size());
    if (isNew) members.emplace_back();
    return members[entry->second];
}

}  // namespace

void ComponentIndex::Add(Component& component) {
    component._serial = nextSerial++;
    ClassOf(component).push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
    std::vector<Component*>& list = ClassOf(component);
    // Serials only grow and Add appends, so the list is sorted. The component must still have its
    // full dynamic type here, or the wrong list is searched.
    list.erase(std::ranges::lower_bound(list, component._serial, {}, &Component::_serial));
}

std::vector<Component*> ComponentIndex::Run(Query& query, Include include) {
    using enum Query::Verdict;
    // Classes that appeared since the last run start untested; earlier verdicts stay.
    query.verdicts.resize(members.size(), Untested);
    std::vector<Component*> found;
    int classes = 0;
    for (std::size_t number = 0; number < members.size(); ++number) {
        Query::Verdict& verdict = query.verdicts[number];
        if (verdict == Other || members[number].empty()) continue;
        if (verdict == Untested) verdict = query.accepts(members[number].front()) ? Match : Other;
        if (verdict == Other) continue;
        ++classes;
        for (Component* component : members[number]) {
            const bool visible = include == Include::Inactive || component->_node->IsActiveInHierarchy();
            if (visible && !component->IsDoomed()) found.push_back(component);
        }
    }
    // One class alone is already in order of creation.
    if (classes > 1) std::ranges::sort(found, {}, &Component::_serial);
    return found;
}
