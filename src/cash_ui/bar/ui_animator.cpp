#include "cash_ui/bar/ui_animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/node_tweens.h"

namespace {

constexpr char CountdownId[] = "uianimator";

}  // namespace

void UIAnimator::Show(const PopupArgs& args) {
    Time::SetScale(Argument<std::string>(args, 0) == "time" ? 1 : 0);
    GetNode().SetActive(true);
    Log::Info("打开界面：{0}", GetNode().Name());
    // While it opened it may have handed over to another popup, which now has the countdown.
    if (!GetNode().IsActive()) return;
    PlayTime();
    SetTween();
}

void UIAnimator::Hide(bool /*state*/) {
    Time::SetScale(1);
    GetNode().SetActive(false);
}

void UIAnimator::RestartStoppedCountdown() {
    if (!_countdown.IsActive()) PlayTime();
}

void UIAnimator::OnFrame() {
    if (!Input::KeyPressed(Key::T)) return;
    Log::Info("清除动画");
    Tweens::KillWithId(CountdownId);
}

void UIAnimator::PlayTime() {
    TimeNum = 0;
    num = 0;
    Tweens::KillWithId(CountdownId);
    StartTime();

    const auto tickOnNewSecond = [this](float seconds) {
        const int second = static_cast<int>(seconds);
        if (std::exchange(TimeNum, second) != second) StartTime();
    };
    // A long frame skips a second. The last tick must come all the same, as it unlocks the close button.
    const auto catchUp = [this] {
        while (num <= CountdownSeconds) StartTime();
    };
    _countdown = Tweens::Value(0, CountdownSeconds, CountdownSeconds, {this, tickOnNewSecond})
                     .SetEase(Ease::Linear)
                     .SetUnscaled()
                     .SetId(CountdownId)
                     .OnComplete({this, catchUp});
}

void UIAnimator::StartTime() {
    timeOutCallBack(num++);
}

void UIAnimator::SetTween() {
    Node& node = GetNode();
    Tweens::KillAllOf(node);
    node.SetLocalScale(0);
    Tweens::Sequence(node)
        .Append(Tweens::Scale(node, 1.2f, 0.2f))
        .Append(Tweens::Scale(node, 1.0f, 0.07f))
        .Append(Tweens::Scale(node, 1.1f, 0.05f))
        .Append(Tweens::Scale(node, 1.0f, 0.05f))
        .SetUnscaled();
}
