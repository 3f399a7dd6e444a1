/*
 * Prices level envelopes: the balance picks a band, and a random draw from that band's range is
 * rounded to fen.
 */
#include "services/stores/money_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "services/stores/amounts.h"
#include "services/stores/carvella_save.h"

namespace {

// The first band whose limit lies above the balance wins, so the limits must ascend: 60 passes 40
// and 55 and draws from 1.5 to 5.
constexpr AmountBand LevelBands[] = {
    {40, 2, 12},   {55, 2, 7},    {65, 1.5f, 5},     {75, 1, 3},
    {85, 0.8f, 2}, {90, 0.5f, 1}, {93, 0.05f, 0.1f}, {998, 0.01f, 0.01f},
};

}  // namespace

float MoneyManager::GetLevel() {
    const float balance = CarvellaSave::GetMoney();
    Log::Info("当前金额{0}", balance);
    return GetMoneyLevel(balance);
}

float MoneyManager::GetMoneyLevel(float balance) {
    for (const AmountBand& band : LevelBands) {
        if (balance < band.balanceBelow) return GetRandom(band.minimum, band.maximum);
    }
    // Reached from a balance of 998 upwards.
    return 0;
}

float MoneyManager::GetRandom(float minimum, float maximum) {
    const float drawn = Random().Range(minimum, maximum);
    const float amount = RoundToFen(drawn);
    Log::Info("随机到：{0}", drawn);
    Log::Info("num{0:0.##}", drawn);
    Log::Info("value:{0}", amount);
    return amount;
}
