/*
 * Shows queued dialogs one by one, holding time and capturing input until none is left.
 */
#include "standins/phone/dialog_queue.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

void DialogQueue::Add(DialogText text, Listener<bool> closed) {
    _entries.push_back({std::move(text), std::move(closed)});
    if (_entries.size() == 1) ShowFirst();
}

void DialogQueue::ShowFirst() {
    const bool any = !_entries.empty();
    Time::SetHeld(any);
    Input::SetCaptured(any);
    if (any) PhoneDialog::Open(_entries.front().text, {this, &DialogQueue::OnClosed});
}

void DialogQueue::OnClosed(bool accepted) {
    // Copied because the pop destroys the entry, and called last so that a listener can add
    // dialogs.
    const Listener<bool> closed = _entries.front().closed;
    _entries.pop_front();
    ShowFirst();
    closed(accepted);
}
