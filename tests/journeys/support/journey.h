#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "journeys/support/child_process.h"
#include "support/temp_folder.h"

using Json = nlohmann::json;

/// A player at the real game, through `playtest`, with a fresh data folder. A step that cannot be taken
/// throws with what is on screen. The test fails if a callback was ended by an exception or the game does
/// not end cleanly. A `path` is the end of a node's path.
class Journey : public testing::Test {
protected:
    /// How long `Tap` and the waits are patient by default.
    static constexpr float Patience = 30;

    void TearDown() override;

    // What the next `Launch` starts with.
    Json settings = Json::object();
    std::string scene = "Gameplay";
    std::string date = "2025-03-10T09:00:00";
    std::string size = "720x1280";
    int seed = 1;
    /// The game cannot write a single byte to any file.
    bool diskIsFull = false;

    /// Starts the game, after quitting the one that is running, and runs it for a moment.
    void Launch();
    void Quit();

    /// Sends a command as it stands and returns the answer, good or bad.
    Json Try(const std::string& command);
    /// Throws unless the answer is good.
    Json Send(const std::string& command);

    void Step(int frames);
    /// Frames of 1/60 s.
    void Wait(float seconds);
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds = Patience);
    void WaitForControl(const std::string& path, float seconds = Patience);
    void WaitForText(const std::string& part, float seconds = Patience);

    /// Waits until the control can be pressed, and presses it.
    void Tap(const std::string& path);
    void Swipe(float x1, float y1, float x2, float y2);

    bool CanTap(const std::string& path);
    /// Some text on show contains this.
    bool Shows(const std::string& part);
    /// Empty when the label is not on show.
    std::string TextAt(const std::string& path);
    Json State();
    /// The texts and controls on show, for a failure's message.
    std::string DescribeScreen();

    /// The calls made on the phone since the launch or `ForgetCalls`, each `[method, argument...]`.
    const std::vector<Json>& Calls();
    /// How many of them begin so: `Called({"openAd", "level_win"})`.
    int Called(const std::vector<Json>& beginning);
    void ForgetCalls();
    /// How many log lines since the launch contain the text.
    int Logged(const std::string& part);

    // The stored files as they are now; null for a missing key. Change them only while the game is not
    // running.
    Json Saved(const std::string& key) const;
    void SetSaved(const std::string& key, const Json& value) const;
    Json Preference(const std::string& key) const;
    void SetPreference(const std::string& key, const Json& value) const;

    TempFolder dataFolder;

private:
    Json Stored(const std::string& file) const;
    /// Returns the number of failures so far.
    int CollectLog();

    TempFolder _settingsFolder;
    std::optional<ChildProcess> _game;
    std::vector<Json> _calls;
    std::vector<std::string> _log;
};
