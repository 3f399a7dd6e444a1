#include <malloc.h>

#include "engine/scene/find.h"
#include "figures.h"
#include "game/pieces/slicable_data.h"
#include "player.h"

namespace {

constexpr int TimedReloads = 5;
constexpr int EarlyReloads = 20;
constexpr int LateReloads = 200;
/// The reloads go round this many levels, so that both readings of the heap are taken in the same one.
constexpr int LevelsInTurn = 10;

/// From the frame in which the continue button is released to the first drawn frame of the new scene, and on
/// through the few frames that the rules wait before they place the level: the slowest of those is added.
double TimeOneReload(Player& player) {
    player.SetDrawing(false);
    player.Load(0);
    player.Start();
    if (!player.PlayToContinueButton()) throw std::runtime_error("The first level was not won");
    player.SetDrawing(true);
    player.Step(2);
    player.TryTap("ContinueButton");
    const double release = player.TakeFrames().back().milliseconds;
    do {
        player.Step(1);
    } while (!Find<SlicableData>());
    return release + std::ranges::max(player.TakeFrames(), {}, &DrawnFrame::milliseconds).milliseconds;
}

double LiveHeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

double HeapGrowthPercent(Player& player) {
    double early = 0;
    for (int reload = 1; reload <= LateReloads; ++reload) {
        player.SetDrawing(false);
        player.Load(reload % LevelsInTurn);
        player.Start();
        player.Cut();
        player.SetDrawing(true);
        player.Step(1);
        player.TakeFrames();
        if (reload == EarlyReloads) early = LiveHeapBytes();
    }
    return (LiveHeapBytes() / early - 1) * 100;
}

}  // namespace

Figures MeasureReloads() {
    Player player;
    // The first fills the caches.
    TimeOneReload(player);
    std::vector<double> times;
    for (int i = 0; i < TimedReloads; ++i) times.push_back(TimeOneReload(player));
    std::ranges::sort(times);
    return {{"reload_ms", times[times.size() / 2]}, {"growth_percent", HeapGrowthPercent(player)}};
}
