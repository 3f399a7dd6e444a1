/*
 * Turns a line of text into an action on the running game and a line of JSON. Answer splits off
 * the command word and Run picks the handler; handlers of input post events and then run frames
 * through Step, since game time moves only with those frames. Reports and the log can still be
 * asked for after the game has quit, but input is then refused. Coordinates come in from the top
 * left and are flipped for the engine.
 */
#include "playtest/driver.h"

#include <nlohmann/json.hpp>

#include "engine/core/failures.h"
#include "engine/core/log.h"
#include "engine/render/screenshot.h"
#include "engine/scene/node.h"
#include "engine/ui/inspection.h"
#include "playtest/reports.h"

namespace {

using Phase = HostInput::Pointer::Phase;

constexpr float FrameSeconds = 1.0f / 60;
constexpr int SwipeFrames = 10;
constexpr std::size_t MostKeptLogLines = 200'000;

// Takes exactly `count` pairs; repeated blanks between numbers do no harm. On a screen 1280 high,
// "10 20" becomes (10, 1260).
std::vector<Vec2> ReadPoints(std::string_view text, std::size_t count) {
    std::vector<float> numbers;
    for (const std::string& word : Split(text, ' ')) {
        if (word.empty()) continue;
        const std::optional<double> number = ParseDouble(word);
        // The comparison is negated so that NaN, which compares false with everything, is refused
        // along with huge values.
        if (!number || !(std::abs(*number) < 1e6)) throw std::invalid_argument("not a coordinate: " + word);
        numbers.push_back(static_cast<float>(*number));
    }
    if (numbers.size() != 2 * count)
        throw std::invalid_argument(Format("expected {0} coordinates", 2 * count));
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < count; ++i) points.push_back(FlipY({numbers[2 * i], numbers[2 * i + 1]}));
    return points;
}

// Text that is no number becomes -1 and is refused like a negative count. Zero is accepted and
// runs no frame.
int ReadFrameCount(std::string_view text) {
    const int frames = ParseInt(text).value_or(-1);
    if (frames < 0) throw std::invalid_argument("expected a number of frames");
    return frames;
}

}  // namespace

Driver::LogKeeper::LogKeeper() {
    Log::SetSink([this](LogLevel, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        if (_lines.size() == MostKeptLogLines)
            _lines.erase(_lines.begin(), _lines.begin() + MostKeptLogLines / 2);
        _lines.emplace_back(line);
    });
}

Driver::LogKeeper::~LogKeeper() {
    Log::SetSink({});
}

std::vector<std::string> Driver::LogKeeper::Take() {
    const std::scoped_lock lock(_mutex);
    // Leaves the list empty, so a line is handed out only once.
    return std::exchange(_lines, {});
}

// Members are built in the order of their declaration: `_log` stands between these two, so its
// sink is in place before the app starts and is removed only after the app is gone.
Driver::Driver(const LaunchOptions& options, FrameWrapper wrapper)
    : _wrapper(std::move(wrapper)), _app(options) {}

std::string Driver::Answer(std::string_view line) {
    line = Trim(line);
    // Without a blank `find` gives npos, and the minimum makes the whole line the command with an
    // empty argument. "step 5" splits into "step" and "5".
    const std::size_t blank = std::min(line.find(' '), line.size());
    Json answer{{"ok", true}};
    try {
        answer.update(Run(line.substr(0, blank), Trim(line.substr(blank))));
    } catch (const FatalError&) {
        // Must come before the general handler, so that it leaves this method instead of becoming
        // an answer with "ok" false.
        throw;
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The stand-in's port differs from run to run, and answers must not.
    return ReplaceAll(answer.dump(-1, ' ', false, Json::error_handler_t::replace), _app.GetBackend().Host(),
                      "127.0.0.1:0");
}

Driver::Json Driver::Run(std::string_view command, std::string_view argument) {
    if (command == "screen") return ScreenReport();
    if (command == "state") return StateReport();
    if (command == "calls") return CallsReport(_app.GetPhone().TakeCalls());
    if (command == "log") return {{"lines", _log.Take()}, {"failures", Failures::Count()}};
    if (command == "shot") return {{"drawCalls", Screenshot::Save(argument)}};

    if (Application::IsQuitRequested()) throw std::runtime_error("the game has quit");
    if (command == "step") {
        Step(ReadFrameCount(argument));
    } else if (command == "press" || command == "move") {
        Point(command == "press" ? Phase::Press : Phase::Move, ReadPoints(argument, 1)[0]);
    } else if (command == "release") {
        // Takes no coordinates: the pointer is let go where it last was.
        Point(Phase::Release, Input::PointerPosition());
    } else if (command == "swipe") {
        const std::vector<Vec2> ends = ReadPoints(argument, 2);
        Swipe(ends[0], ends[1]);
    } else if (command == "tap") {
        Tap(argument);
    } else if (command == "key") {
        Hit(argument);
    } else if (command == "wheel" || command == "shift-wheel") {
        Scroll(argument, command == "shift-wheel");
    } else if (command == "type") {
        Type(argument);
    } else {
        // An empty line ends here too, as a command with no name.
        throw std::invalid_argument(Format("unknown command \"{0}\"", command));
    }
    return Json::object();
}

// Stops early once the game asks to quit, so "step 100" may run fewer frames and still be answered
// with "ok".
void Driver::Step(int frames) {
    const auto runFrame = [this] { _app.GetEngine().RunFrame(FrameSeconds); };
    for (int i = 0; i < frames && !Application::IsQuitRequested(); ++i)
        _wrapper ? _wrapper(runFrame) : runFrame();
}

// Gives every pointer event a frame of its own, so a press and its release never fall into the
// same frame.
void Driver::Point(Phase phase, Vec2 position) {
    Input::Post(HostInput::Pointer{phase, position});
    Step();
}

// Takes SwipeFrames frames: one press, eight moves and one release. From x 0 to 80 the moves land
// on 10, 20 and so on to 80, so the last one already reaches the end and the release makes no
// jump.
void Driver::Swipe(Vec2 from, Vec2 to) {
    Point(Phase::Press, from);
    constexpr int moves = SwipeFrames - 2;
    for (int move = 1; move <= moves; ++move)
        Point(Phase::Move, Lerp(from, to, static_cast<float>(move) / moves));
    Point(Phase::Release, to);
}

void Driver::Tap(std::string_view path) {
    const std::vector<Inspection::ReachableControl> controls = Inspection::Controls();
    // Searches from the back of the list, so the last match wins. The added slashes make whole
    // names match: "Window/BtnClose" finds "SkinPanel/Window/BtnClose", but "Close" does not.
    const auto frontmost = std::find_if(controls.rbegin(), controls.rend(), [path](const auto& control) {
        return ("/" + control.node->Path()).ends_with(Format("/{0}", path));
    });
    if (frontmost == controls.rend()) {
        throw std::runtime_error(
            Format("no control \"{0}\" can be pressed: it is missing, hidden or covered", path));
    }
    // Both events use the rectangle found before the press, even if the control moves during the
    // press's frame.
    Point(Phase::Press, frontmost->rect.Center());
    Point(Phase::Release, frontmost->rect.Center());
}

void Driver::Hit(std::string_view keyName) {
    const std::optional<Key> key = ParseKey(keyName);
    if (!key) throw std::invalid_argument(Format("unknown key \"{0}\"", keyName));
    for (const bool down : {true, false}) {
        Input::Post(HostInput::KeyChange{*key, down});
        Step();
    }
}

void Driver::Scroll(std::string_view notches, bool withShift) {
    const std::optional<int> count = ParseInt(notches);
    if (!count) throw std::invalid_argument("expected a number of notches");
    // Shift is posted before the wheel, so it is down in the same frame. Its release below is only
    // posted, and waits for the next frame that runs.
    if (withShift) Input::Post(HostInput::KeyChange{Key::Shift, true});
    Input::Post(HostInput::Wheel{static_cast<float>(*count)});
    Step();
    if (withShift) Input::Post(HostInput::KeyChange{Key::Shift, false});
}

void Driver::Type(std::string_view text) {
    // An error here tells the script that its text had nowhere to go.
    if (!Input::IsTyping()) throw std::runtime_error("no input field has the focus");
    Input::Post(HostInput::Text{std::string(text)});
    Step();
}
