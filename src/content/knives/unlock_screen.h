#pragma once

#include <string>

class KnifeUnlock;
class Node;

/// The unlock screen's canvas and backdrop with nothing on them, as a new child.
Node& AddBlankScreen(Node& parent, std::string name);

/// Adds the screen below the component's node, and sets the fields that refer to it.
void AddUnlockScreen(KnifeUnlock& unlock);
