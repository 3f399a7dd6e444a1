/*
 * Plays at random: stretches of 120 actions, after each of which it must find its way back to a
 * swipe that cuts fruit. A game that has quit is launched again with another date, scene, screen
 * and phone, and so, now and then, is one still running. Choices come from one generator seeded in
 * Rampage, so their order is part of what a seed repeats. Act keeps the two values that steer the
 * loops: the frames played and whether the game has quit.
 */
#include "journeys/support/monkey.h"

#include "engine/core/format.h"
#include "engine/platform/date_time.h"

namespace {

constexpr int ActionsPerStretch = 120;
constexpr int MostStepsOfTheWayBack = 400;

// Repeated entries are weights: Escape is picked 3 times in 14.
const std::vector<std::string> Keys{"Escape", "Escape", "Escape", "Return", "Backspace", "R", "Left",
                                    "Right",  "Right",  "T",      "U",      "Q",         "A", "A"};
const std::vector<std::string> Texts{
    "359140",  "12",   "-1",       "99999999999",        "nan", "<size=900>大</size>",
    "{0}\"\\", "你好", "\xff\xfe", std::string(300, 'w')};

bool LooksLikeAWayOut(const std::string& path) {
    return std::ranges::any_of(
        std::array{"Close", "Back", "Hide", "TabLevel", "ButStartGame"},
        [&path](const char* word) { return path.find(word, path.rfind('/')) != path.npos; });
}

}  // namespace

void Monkey::Rampage(long long frames) {
    _random.Seed(static_cast<std::uint64_t>(seed));
    _frames = 0;
    LaunchDifferently();
    // Stops at the first failed expectation, including those that Quit checks during a new launch.
    while (_frames < frames && !HasFailure()) {
        for (int action = 0; action < ActionsPerStretch && !_hasQuit; ++action) DoSomething();
        if (!_hasQuit) FindWayToPlay();
        if (_hasQuit || Chance(0.3f)) LaunchDifferently();
    }
}

void Monkey::LaunchDifferently() {
    const auto oneOf = [this](std::vector<std::string> choices) { return _random.Pick(choices); };
    // Mostly later the same day or the next, sometimes after a gap, now and then with the clock set back.
    const int hours = _random.Pick(std::vector{0, 1, 24, 24, 24, 72, -30});
    // Counts from the previous launch's date, so the shifts add up over a run.
    date = DateTime::Parse(date)->AddSeconds(hours * 3600.0).IsoText();
    scene = oneOf({"Gameplay", "Gameplay", "Gameplay", "Start", "SwipeLimit"});
    size = oneOf({"720x1280", "720x1280", "1080x2340"});
    settings["phone"] = {{"adverts", oneOf({"ask", "ask", "reward", "reward", "skip", "none"})},
                         {"login", oneOf({"ask", "accept"})},
                         {"answers",
                          {{"GetCash", Chance(0.85f) ? "1" : "0"},
                           {"isSupportExit", Chance(0.1f)},
                           {"getPrjid", Chance(0.2f) ? "804157" : "100001"},
                           {"ISADDEBUG", Chance(0.1f)},
                           {"ISTIXIANDEBUG", Chance(0.1f)}}}};
    _hasQuit = false;
    Launch();
}

void Monkey::DoSomething() {
    // One roll decides: 45% taps, 25% cuts, 12% swipes, 10% presses, 7.5% keys and 0.5%
    // screenshots.
    const float roll = _random.Value();
    if (roll < 0.45f) {
        const Json controls = Send("screen")["controls"];
        if (!controls.empty()) Act("tap " + _random.Pick(controls)["path"].get<std::string>(), 2);
        if (Chance(0.5f)) Act("type " + _random.Pick(Texts), 0);
    } else if (roll < 0.7f) {
        // Act gives false once the game has quit, which ends the cutting before another swipe is
        // sent.
        for (int cuts = _random.Range(1, 6); cuts > 0 && Act("step 6", 6); --cuts) CutOnce();
    } else if (roll < 0.82f) {
        // Drawn in a statement of its own: the order in which arguments are evaluated is not
        // fixed, and swapping the two points would change the game for a seed.
        const std::string from = RandomPoint();
        Act(Format("swipe {0} {1}", from, RandomPoint()), 10);
    } else if (roll < 0.92f) {
        // A press that may be left hanging over whatever happens next.
        Act("press " + RandomPoint(), 1);
        if (Chance(0.7f)) Act("release", 1);
    } else if (roll < 0.995f) {
        Act("key " + _random.Pick(Keys), 2);
    } else {
        Send("shot " + (dataFolder.Path() / "glance.png").string());
    }
    const int pause = _random.Pick(std::vector{0, 0, 1, 5, 20, 20, 60, 200});
    Act(Format("step {0}", pause), pause);
}

void Monkey::FindWayToPlay() {
    std::map<std::string, int> presses;
    // A random press may have left the finger down.
    Act("release", 1);
    for (int step = 0; step < MostStepsOfTheWayBack; ++step) {
        // Not every time: on a page that hides the fruit, the swipe may press the same row again and again.
        if (!Act("step 30", 30) || (Chance(0.5f) && SwipeCuts())) return;
        // The least tried control first, so that two screens cannot pass the player to and fro for ever.
        std::vector<std::string> paths;
        const Json controls = Send("screen")["controls"];
        for (const Json& control : controls) paths.push_back(control["path"]);
        // With nothing to press, it lets another 30 frames pass. The turn still counts towards the
        // 400.
        if (paths.empty()) continue;
        // The chats keep bringing envelopes that have never been tried.
        if (Chance(0.6f) && std::ranges::any_of(paths, LooksLikeAWayOut))
            std::erase_if(paths, std::not_fn(LooksLikeAWayOut));
        // The minimum is the first of equals, so turning the list by a random amount makes the
        // choice among equally tried controls random.
        std::ranges::rotate(paths, paths.begin() + _random.Range(0, static_cast<int>(paths.size())));
        const std::string path =
            std::ranges::min(paths, {}, [&](const std::string& each) { return presses[each]; });
        ++presses[path];
        Act("tap " + path, 2);
    }
    throw std::runtime_error("No way leads back to play: " + State().dump().substr(0, 140) +
                             DescribeScreen());
}

bool Monkey::SwipeCuts() {
    const Json before = State();
    if (before["gameState"] != "Playing" || before["timeScale"] == 0) return false;
    // More pieces than before prove that the swipe went through fruit and not just across the
    // screen.
    return CutOnce() && Act("step 1", 11) && State()["pieces"].size() > before["pieces"].size();
}

// The result tells whether the game still runs, not whether the command was accepted, so a refusal
// is no failure. `frames` is the caller's figure for what the command takes and is not measured.
bool Monkey::Act(const std::string& command, int frames) {
    if (!_hasQuit) Try(command);
    // Plays no frame. Its refusal is the sign that the game has quit.
    _hasQuit = Try("step 0")["ok"] == false;
    if (!_hasQuit) _frames += frames;
    return !_hasQuit;
}

std::string Monkey::RandomPoint() {
    const std::vector<std::string> sides = Split(size, 'x');
    // Reaches 20 beyond each edge: x lies between -20 and 740 on a 720 wide screen. It is drawn
    // before y, again to keep the order fixed.
    const int x = _random.Range(-20, *ParseInt(sides[0]) + 20);
    return Format("{0} {1}", x, _random.Range(-20, *ParseInt(sides[1]) + 20));
}
