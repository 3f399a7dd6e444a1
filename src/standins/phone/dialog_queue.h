#pragma once

#include <deque>

#include "standins/phone/dialog.h"

/// Shows the phone's dialogs one after another. While one is up the game's time stands still, and neither
/// keys nor the pointer reach it.
class DialogQueue : public Tracked {
public:
    /// `closed` gets whether the player accepted.
    void Add(DialogText text, Listener<bool> closed = {});

private:
    struct Entry {
        DialogText text;
        Listener<bool> closed;
    };

    void ShowFirst();
    void OnClosed(bool accepted);

    /// The first is on show.
    std::deque<Entry> _entries;
};
