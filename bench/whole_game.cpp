// The figures of the running game. One player earns them all, so the peak of memory is that of a long
// sitting.

#include <map>
#include <ranges>

#include <malloc.h>
#include <sys/resource.h>

#include "engine/core/failures.h"
#include "engine/scene/find.h"
#include "figures.h"
#include "game/pieces/slicable_data.h"
#include "player.h"

namespace {

constexpr int TrialCuts = 8;
constexpr int MostAttempts = 3;
constexpr int TimedReloads = 5;
constexpr int MostReloadFrames = 60;
constexpr int EarlyReloads = 20;
constexpr int LateReloads = 200;
/// The reloads go round this many levels, so that both readings of the heap are taken in the same one.
constexpr int LevelsInTurn = 10;

/// By the number of pieces that fast cutting keeps in play, most first.
std::vector<LevelId> LevelsByBusyness(Player& player) {
    std::multimap<std::size_t, LevelId, std::greater<>> ranked;
    for (const LevelId level : Player::AllLevels()) {
        player.Load(level);
        player.Start();
        std::size_t pieces = 0;
        for (int cut = 0; cut < TrialCuts && player.Cut(); ++cut) pieces += FindAll<SlicableData>().size();
        ranked.emplace(pieces, level);
    }
    const auto levels = std::views::values(ranked);
    return {levels.begin(), levels.end()};
}

/// Every frame from the loading of the level, whose pictures are all new, to its continue button. Only a won
/// level pours its juice, so after a lost one the next busiest is played as well.
std::vector<DrawnFrame> PlayBusiestLevel(Player& player) {
    const std::vector<LevelId> levels = LevelsByBusyness(player);
    player.SetDrawing(true);
    for (const LevelId level : std::views::take(levels, MostAttempts)) {
        player.Load(level);
        player.Start();
        if (player.Win()) return player.TakeFrames();
    }
    throw std::runtime_error("None of the busiest levels was won");
}

/// The frame in which the continue button is released, which builds the new scene, plus the first drawn frame
/// of the level. The rules wait a few frames before they place the fruit, so the slowest of those is taken
/// for it.
double TimeOneReload(Player& player) {
    player.SetDrawing(false);
    player.Load({});
    player.Start();
    if (!player.Win()) throw std::runtime_error("The first level was not won");
    player.SetDrawing(true);
    player.TryTap("ContinueButton");
    const double release = player.TakeFrames().back().milliseconds;
    for (int frame = 0; frame < MostReloadFrames; ++frame) {
        player.Step(1);
        if (Find<SlicableData>())
            return release +
                   std::ranges::max(player.TakeFrames(), {}, &DrawnFrame::milliseconds).milliseconds;
    }
    throw std::runtime_error("The continue button led to no level");
}

double MedianReloadMilliseconds(Player& player) {
    // The first fills the caches.
    TimeOneReload(player);
    std::array<double, TimedReloads> times;
    std::ranges::generate(times, [&] { return TimeOneReload(player); });
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double LiveHeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

double HeapGrowthPercent(Player& player) {
    double early = 0;
    for (int reload = 1; reload <= LateReloads; ++reload) {
        player.SetDrawing(false);
        player.Load({reload % LevelsInTurn});
        player.Start();
        player.Cut();
        player.SetDrawing(true);
        player.Step(1);
        player.TakeFrames();
        if (reload == EarlyReloads) early = LiveHeapBytes();
    }
    return (LiveHeapBytes() / early - 1) * 100;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Figures MeasureWholeGame() {
    Player player;
    std::vector<DrawnFrame> frames = PlayBusiestLevel(player);
    std::ranges::sort(frames, {}, &DrawnFrame::milliseconds);
    const double reload = MedianReloadMilliseconds(player);
    const double growth = HeapGrowthPercent(player);
    if (Failures::Count() > 0) throw std::runtime_error("A callback was ended by an exception");
    return {
        {"frame_p99_ms", frames[frames.size() * 99 / 100].milliseconds},
        {"draw_calls", static_cast<double>(std::ranges::max(frames, {}, &DrawnFrame::drawCalls).drawCalls)},
        {"reload_ms", reload},
        {"peak_rss_mb", PeakMegabytes()},
        {"growth_percent", growth}};
}
