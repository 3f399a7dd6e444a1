/*
 * Maps any level index, however large, onto a finite list of templates.
 */
#include "framework/progress/levels_config.h"

#include <stdexcept>

namespace Ferrobin::Framework {

const Template& GenericLevelsConfig::operator[](int key) {
    if (levelPrefabs.empty()) throw std::out_of_range("The levels list is empty: add a level template");
    if (levelsToSkip < 0) throw std::out_of_range("levelsToSkip is negative: make it 0 or more");

    const int count = static_cast<int>(levelPrefabs.size());
    int index = count == 1 ? 0 : std::max(key, 0);
    if (index >= count) {
        // Keeps at least one template in the cycle, so the remainder below never divides by zero.
        levelsToSkip = std::min(levelsToSkip, count - 1);
        // With 5 templates and 2 skipped, key 5 gives 2 + 3 % 3 = 2 and key 7 gives 2 + 5 % 3 = 4.
        index = levelsToSkip + (key - levelsToSkip) % (count - levelsToSkip);
    }
    return levelPrefabs[static_cast<std::size_t>(index)];
}

}  // namespace Ferrobin::Framework
