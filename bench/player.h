#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bare_engine.h"
#include "engine/render/window.h"
#include "playtest/driver.h"

struct DrawnFrame {
    /// Real time for the update and the drawing together.
    double milliseconds = 0;
    int drawCalls = 0;
};

struct LevelId {
    /// From 0.
    int index = 0;
    bool bonus = false;
};

/// Plays the whole game at 720x1280, cash layer on, as a player who is past the first run.
class Player {
public:
    enum class Prey { Fruit, Anything };

    /// Launches the game and goes to its home view.
    Player();

    /// From now on every frame is drawn and recorded, or not.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    std::vector<DrawnFrame> TakeFrames() { return std::exchange(_frames, {}); }

    static std::vector<LevelId> AllLevels();
    static bool CanTap(std::string_view name);

    /// To the home view of this level.
    void Load(LevelId level);
    void Start();
    /// Halves the largest piece and waits a moment. False once the level is no longer being played.
    bool Cut(Prey prey = Prey::Fruit);
    /// Cuts until the level is over, then sits through the pouring and opens the envelope. True when that has
    /// led to the continue button.
    bool Win();
    bool TryTap(const std::string& path);
    void Step(int frames);

private:
    LaunchOptions Prepare() const;
    void RunFrame(const std::function<void()>& update);

    ScratchFolder _folder;
    Driver _driver;
    Window _window{{.offscreen = true}};
    bool _drawing = false;
    std::vector<DrawnFrame> _frames;
};
