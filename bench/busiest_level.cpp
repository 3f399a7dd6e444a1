#include <sys/resource.h>

#include "engine/scene/find.h"
#include "figures.h"
#include "game/pieces/slicable_data.h"
#include "player.h"

namespace {

constexpr int TrialCuts = 14;

/// The level that keeps the most pieces in play under fast cutting.
int FindBusiestLevel(Player& player) {
    std::pair<std::size_t, int> busiest;
    for (int level = 0; level < player.LevelCount(); ++level) {
        player.Load(level);
        player.Start();
        std::size_t pieces = 0;
        for (int cut = 0; cut < TrialCuts && player.Cut(); ++cut) pieces += FindAll<SlicableData>().size();
        busiest = std::max(busiest, {pieces, level});
    }
    return busiest.second;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

/// From the start button through the cutting, the pouring and the envelope to the level-completed screen.
Figures MeasureBusiestLevel() {
    Player player;
    const int level = FindBusiestLevel(player);
    player.SetDrawing(true);
    player.Load(level);
    player.TakeFrames();
    player.Start();
    player.PlayToContinueButton();

    std::vector<DrawnFrame> frames = player.TakeFrames();
    std::ranges::sort(frames, {}, &DrawnFrame::milliseconds);
    return {
        {"frame_p99_ms", frames[frames.size() * 99 / 100].milliseconds},
        {"draw_calls", static_cast<double>(std::ranges::max(frames, {}, &DrawnFrame::drawCalls).drawCalls)},
        {"peak_rss_mb", PeakMegabytes()}};
}
