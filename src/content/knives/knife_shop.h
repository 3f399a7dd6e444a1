#pragma once

struct GameScreens;

/// Adds "KnifeShop" with the shop and the unlock screen. Call it after `BuildGameScreens`: the offer at the
/// start of a level has to find its switch set.
void BuildKnifeShop(const GameScreens& screens);
