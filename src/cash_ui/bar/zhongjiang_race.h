#pragma once

#include <vector>

#include "engine/core/timer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Label;
class UiRect;

/// A strip across which lines about made-up winners scroll, on game time.
class WinnersMarquee : public Component {
public:
    Ref<UiRect> rectArea;
    /// Front first. Each sizes itself to its text and is measured from its left edge to the strip's.
    std::vector<Ref<Label>> txtList;
    /// The yuan that a line may name.
    std::vector<int> cashes{100, 120, 150};
    /// Units a second.
    float speed = 100;

protected:
    void WriteLine(Label& label) const;
    /// Puts a label after its left neighbour, or the front one just beyond the right edge.
    void Place(std::size_t index) const;
    /// Moves the front label to `x`, in the time that it takes to clear `width`.
    Tween MoveFront(float x, float width) const;
};

/// Scrolls without end.
class ZhongjiangRace : public WinnersMarquee {
private:
    void OnStart() override;

    void Move();
    void PlaceFollowers();
    void Recycle();
};

/// Scrolls one line once.
class ZhongjiangRace1 : public WinnersMarquee {
public:
    void StartRace(Listener<> cbMoveDone);

private:
    void OnCreate() override;
};

/// Runs two lines until the first has passed, pauses, and starts over.
class ZhongjiangRaceShow : public Component {
public:
    Ref<ZhongjiangRace1> race;
    Ref<ZhongjiangRace1> race1;

    /// Cheap to call again and again with the same value.
    void SetShow(bool shown);

private:
    void Run();
    void Pause();

    bool vis = false;
    Timer tw;
};
