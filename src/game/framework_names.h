#pragma once

#include "framework/events/event_manager.h"
#include "framework/events/generic_game_events.h"
#include "framework/events/level_events.h"
#include "framework/events/service_locator.h"
#include "framework/native/native_plugin.h"
#include "framework/progress/level_loader.h"
#include "framework/progress/progress_manager.h"
#include "framework/save/save_system.h"

// The framework's services and events, under the short names that the game's rules use.

using Ferrobin::IEventManager;
using Ferrobin::ISaveSystem;
using Ferrobin::Framework::IProgressManager;
using Ferrobin::Framework::lastLoadedLevelKey;
using Ferrobin::Framework::Events::GenericGameEvents;
using Ferrobin::Framework::Events::OnLevelChanged;
using Ferrobin::Framework::Events::OnLevelProgress;
using Ferrobin::Native::NativePlugin;

using GenericLevelLoader = Ferrobin::Framework::ILevelLoader<Ferrobin::Framework::GenericLevel>;
using Impact = NativePlugin::HapticImpactFeedback;
