#pragma once

#include "engine/scene/node.h"

/// Shares the presses on its node's graphic with the world behind: the UI's handlers are called as usual, but
/// the pointer does not count as being over the UI.
class SeeThrough final : public Component {};
