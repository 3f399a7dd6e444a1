#pragma once

#include "engine/scene/component.h"

/// Lets the pointer reach the graphics of the canvas on its node; disable it to let everything through.
/// A nested canvas without one does as the canvas above it does.
class HitTester final : public Component {};
