#pragma once

/// What a level envelope of the cash bar is worth: the nearer the balance is to the limit, the less.
class MoneyManager {
public:
    /// Draws an amount for the current balance.
    static float GetLevel();
    static float GetMoneyLevel(float balance);
    /// A draw from the closed range, rounded to two decimals.
    static float GetRandom(float minimum, float maximum);
};
