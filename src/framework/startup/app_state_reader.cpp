/*
 * Turns the engine's pause and quit calls into events; those that come before Init are dropped,
 * not queued.
 */
#include "framework/startup/app_state_reader.h"

#include "framework/events/app_events.h"
#include "framework/events/event_manager.h"

void AppStateReader::OnPause(bool paused) {
    if (eventManager) eventManager->Send(Ferrobin::Events::OnAppPauseChanged(paused));
}

void AppStateReader::OnQuit() {
    if (eventManager) eventManager->Send(Ferrobin::Events::OnAppQuit());
}
