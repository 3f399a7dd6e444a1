#pragma once

class BonusLevelHandler;
class Node;
struct GameScreens;

/// Both variants: the plain one, and the one with the bonus picture and its offer.
void BuildLevelCompletedScreens(Node& parent, BonusLevelHandler& bonus, GameScreens& screens);
/// Bursts from both sides and then rains, for as long as the node is active.
Node& BuildConfetti(Node& parent);
