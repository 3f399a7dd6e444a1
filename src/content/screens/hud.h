#pragma once

class GamePlayHandler;
class Node;
struct GameScreens;

/// "GameCanvas" with the level's title, limits and buttons; beside it, the blender's meter and the cheers.
void BuildHud(Node& mainCanvas, GamePlayHandler& flow, GameScreens& screens);
