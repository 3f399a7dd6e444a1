#pragma once

#include "engine/scene/node.h"
#include "game/framework_names.h"
#include "game/level/game_events.h"

class Label;

namespace Ferrobin::Framework::UI {

/// The level's title and its number of cuts. It hears events from its start on, so keep it on a node that
/// is active while the level is played.
class LevelCompletedUI : public Component {
public:
    Ref<Label> _levelText;
    Ref<Label> _cutCountText;
    Ref<Node> Star1Filled;
    Ref<Node> Star2Filled;
    Ref<Node> Star3Filled;

    /// `level` counts from 0.
    void SetLevelText(int level);
    Routine FillStars(int count);

private:
    void OnStart() override;

    void SetLevel(const OnLevelChanged& event) { SetLevelText(event.NewLevel); }
    void OnLevelCompleted(const LevelCompletedEvent& event);
};

}  // namespace Ferrobin::Framework::UI
