/*
 * Declares the builder of the settings panel, which reads screens.panels.
 */
#pragma once

class Node;
struct GameScreens;

void BuildSettingsPanel(Node& mainCanvas, GameScreens& screens);
