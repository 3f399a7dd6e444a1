#pragma once

class Node;
struct GameScreens;

/// The start button. Until it is pressed it takes every touch that no other control takes.
void BuildHomeView(Node& mainCanvas, GameScreens& screens);
/// The hint over the first home view of a run, on a canvas of its own.
void BuildFirstPlayOverlay();
