#pragma once

#include <string>

#include "engine/scene/node.h"

/// What the phone lays over the running game. None of it takes pointer input, and the advert placeholders
/// step aside for as long as they would cover a control. Destroy the node to take one away.
namespace PhoneOverlays {

/// A slim strip along the bottom edge.
Node& ShowBanner();
/// `area` is in screen pixels from the bottom left.
Node& ShowNativeAdvert(const Rect& area);
/// Goes by itself after a few seconds.
Node& ShowToast(std::string text);

}  // namespace PhoneOverlays
