#pragma once

class KnifeUnlock;

/// Adds the screen below the component's node, and sets the fields that refer to it.
void AddUnlockScreen(KnifeUnlock& unlock);
