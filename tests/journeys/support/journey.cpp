/*
 * Turns a test's steps into text commands for the running game, and reads one line of JSON back
 * for each. Everything goes through Try; Send adds the demand that the answer is good, and the
 * taps, waits and queries build on Send. Waiting means stepping frames, so patience is measured in
 * game time, not real time. The data folder outlives a single game, so a second Launch continues
 * with the same player, while calls and log lines start afresh.
 */
#include "journeys/support/journey.h"

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "support/full_disk.h"

namespace {

constexpr int FramesPerSecond = 60;
constexpr int FramesPerLook = 6;

// Goes from the back, so the last of several matches wins. The added slashes make whole names
// match: "Close" finds "Panel/Close" but not "Panel/BtnClose". Gives null when nothing matches.
Json FindByPath(const Json& entries, const std::string& path) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (("/" + entry->at("path").get<std::string>()).ends_with("/" + path)) return *entry;
    }
    return nullptr;
}

}  // namespace

void Journey::TearDown() {
    Quit();
}

void Journey::Launch() {
    // Must come before the clearing, because it still collects and checks the old game's log.
    Quit();
    _calls.clear();
    _log.clear();
    const std::string settingsFile = _settingsFolder.Write("settings.json", settings.dump());
    // In force only while the game is being started, so that the game takes it over. The settings
    // file is written before, and the test can write again after the reset.
    std::optional<FullDisk> inheritedByTheGame;
    if (diskIsFull) inheritedByTheGame.emplace();
    _game.emplace(std::vector<std::string>{"playtest", "--data-dir", dataFolder.Path(), "--settings",
                                           settingsFile, "--scene", scene, "--date", date, "--size", size,
                                           "--seed", ToText(seed)});
    inheritedByTheGame.reset();
    Step(10);
}

void Journey::Quit() {
    if (!_game) return;
    // The log has to be fetched before Finish, after which the game answers no more.
    EXPECT_EQ(CollectLog(), 0);
    for (const std::string& line : _log) EXPECT_FALSE(line.starts_with("Exception in ")) << line;
    // A game ended by a signal gives -1 and fails here too.
    EXPECT_EQ(_game->Finish(), 0);
    _game.reset();
}

Json Journey::Try(const std::string& command) {
    _game.value().WriteLine(command);
    const std::optional<std::string> answer = _game->ReadLine();
    // No answer means that the game closed its output, so the command that ended it is named.
    if (!answer) throw std::runtime_error(Format("The game died at \"{0}\"", command));
    return Json::parse(*answer);
}

Json Journey::Send(const std::string& command) {
    Json answer = Try(command);
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.dump() + DescribeScreen());
    return answer;
}

void Journey::Step(int frames) {
    Send(Format("step {0}", frames));
}

void Journey::Wait(float seconds) {
    // Wait(0.2f), for instance, steps 12 frames.
    Step(RoundToInt(seconds * FramesPerSecond));
}

void Journey::WaitUntil(const std::string& what, const std::function<bool()>& condition, float seconds) {
    // The condition is tried first, so one that already holds costs no frames. Five seconds are
    // 300 frames, or 50 steps of 6, before it throws.
    for (int frames = 0; !condition(); frames += FramesPerLook) {
        if (frames >= seconds * FramesPerSecond)
            throw std::runtime_error("Never came: " + what + DescribeScreen());
        Step(FramesPerLook);
    }
}

void Journey::WaitForControl(const std::string& path, float seconds) {
    const auto reachable = [&] { return CanTap(path); };
    WaitUntil("the control " + path, reachable, seconds);
}

void Journey::WaitForText(const std::string& part, float seconds) {
    const auto shown = [&] { return Shows(part); };
    WaitUntil("the text " + part, shown, seconds);
}

void Journey::Tap(const std::string& path) {
    WaitForControl(path);
    Send("tap " + path);
}

void Journey::Swipe(float x1, float y1, float x2, float y2) {
    Send(Format("swipe {0} {1} {2} {3}", x1, y1, x2, y2));
}

bool Journey::CanTap(const std::string& path) {
    return !FindByPath(Send("screen")["controls"], path).is_null();
}

bool Journey::Shows(const std::string& part) {
    const Json texts = Send("screen")["texts"];
    return std::any_of(texts.begin(), texts.end(), [&](const Json& entry) {
        return entry["text"].get<std::string>().find(part) != std::string::npos;
    });
}

std::string Journey::TextAt(const std::string& path) {
    const Json entry = FindByPath(Send("screen")["texts"], path);
    return entry.is_null() ? "" : entry["text"].get<std::string>();
}

Json Journey::State() {
    return Send("state");
}

const std::vector<Json>& Journey::Calls() {
    // Answers are added up, so the game must report a call just once. The result refers to the
    // member, which the next Launch or ForgetCalls empties.
    const Json fresh = Send("calls")["calls"];
    _calls.insert(_calls.end(), fresh.begin(), fresh.end());
    return _calls;
}

int Journey::Called(const std::vector<Json>& beginning) {
    return static_cast<int>(std::ranges::count_if(Calls(), [&](const Json& call) {
        // The size is compared first, so that a call shorter than the beginning is not read past
        // its end.
        return call.size() >= beginning.size() &&
               std::equal(beginning.begin(), beginning.end(), call.begin());
    }));
}

void Journey::ForgetCalls() {
    // Fetches what the game still holds. Otherwise those calls would turn up in a later count.
    Calls();
    _calls.clear();
}

int Journey::Logged(const std::string& part) {
    CollectLog();
    const auto contains = [&](const std::string& line) { return line.find(part) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(_log, contains));
}

Json Journey::Saved(const std::string& key) const {
    // Each value in SaveData is itself JSON text inside the JSON object, so it is parsed a second
    // time: the number 2 is stored as "2". A missing key reads as null.
    return Json::parse(Stored("SaveData").value(key, "null"));
}

void Journey::SetSaved(const std::string& key, const Json& value) const {
    Json save = Stored("SaveData");
    save[key] = value.dump();
    dataFolder.Write("SaveData", save.dump());
}

Json Journey::Preference(const std::string& key) const {
    // Unlike in SaveData, values lie here as they are. Indexing the temporary object gives null
    // for a missing key.
    return Stored("Preferences.json")[key];
}

void Journey::SetPreference(const std::string& key, const Json& value) const {
    Json preferences = Stored("Preferences.json");
    preferences[key] = value;
    dataFolder.Write("Preferences.json", preferences.dump());
}

Json Journey::Stored(const std::string& file) const {
    const std::string text = dataFolder.Read(file);
    // An empty text counts as an object without keys, so values can be set before the first
    // launch.
    return text.empty() ? Json::object() : Json::parse(text);
}

int Journey::CollectLog() {
    // Lines are added to those fetched before, so `_log` covers the whole run since the launch.
    const Json answer = Try("log");
    for (const Json& line : answer["lines"]) _log.push_back(line);
    return answer["failures"];
}

std::string Journey::DescribeScreen() {
    // Try, not Send: a refused Send describes the screen itself and would call this again.
    const Json screen = Try("screen");
    std::string description = "\nOn screen:";
    for (const Json& text : screen["texts"]) description += " " + text["text"].dump();
    for (const Json& control : screen["controls"]) description += "\n  " + control["path"].get<std::string>();
    return description;
}
