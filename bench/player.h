#pragma once

#include <optional>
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

/// Plays the whole game at 720x1280, cash layer on, as a player who is past the first run.
class Player {
public:
    Player();

    /// From now on every frame is drawn and recorded, or not.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    std::vector<DrawnFrame> TakeFrames() { return std::exchange(_frames, {}); }

    int LevelCount() const;
    /// To the home view of this level, from 0.
    void Load(int level);
    void Start();
    /// Halves the largest piece and waits a moment. False once the level is no longer being played.
    bool Cut();
    /// Cuts until the level is over, then goes through what follows until it can be left. False if it was
    /// lost.
    bool PlayToContinueButton();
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
