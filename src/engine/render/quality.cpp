/*
 * Keeps one drawing level for the whole process, clamped on writing.
 */
#include "engine/render/quality.h"

#include <algorithm>

namespace {
int currentLevel = 1;
}

int Quality::Level() {
    return currentLevel;
}

void Quality::SetLevel(int level) {
    currentLevel = std::clamp(level, 0, 1);
}
