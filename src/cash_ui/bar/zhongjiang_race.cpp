#include "cash_ui/bar/zhongjiang_race.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/platform/clock.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace {

constexpr float EdgeGap = 10;
constexpr float LineGap = 100;
/// A single line is taken to be at least this wide, as it starts before it has been laid out.
constexpr float LeastLineWidth = 495;
constexpr float RetrySeconds = 0.1f;
constexpr float PauseSeconds = 8;

/// Shared, so that each level brings new winners.
RandomSource& Winners() {
    static RandomSource source(Clock::Now().UnixSeconds());
    return source;
}

}  // namespace

void WinnersMarquee::WriteLine(Label& label) const {
    const int id = Winners().Range(1'000'000, 9'999'999);
    const int yuan = cashes.at(Winners().Range(0, 100) % cashes.size());
    label.SetText(Format("恭喜ID:{0} 成功提现{1}元", id, yuan));
}

void WinnersMarquee::Place(std::size_t index) const {
    UiRect& rect = txtList.at(index)->GetRect();
    const float x = index == 0 ? rectArea->Width() + EdgeGap
                               : txtList[index - 1]->GetRect().AnchoredPosition().x + rect.Width() + LineGap;
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

Tween WinnersMarquee::MoveFront(float x, float width) const {
    UiRect& front = txtList.front()->GetRect();
    Tweens::KillAllOf(front.GetNode());
    return Tweens::AnchoredMove(front, Axis::X, x, (width + front.AnchoredPosition().x) / speed)
        .SetEase(Ease::Linear);
}

void ZhongjiangRace::OnStart() {
    for (std::size_t i = 0; i < txtList.size(); ++i) {
        WriteLine(*txtList[i]);
        Place(i);
    }
    Move();
}

void ZhongjiangRace::Move() {
    const float width = txtList.front()->GetRect().Width();
    if (width < 1) {
        After(RetrySeconds, {this, &ZhongjiangRace::Move}, TimeBase::Unscaled);
        return;
    }
    MoveFront(-EdgeGap - width, width)
        .OnUpdate({this, &ZhongjiangRace::PlaceFollowers})
        .OnComplete({this, &ZhongjiangRace::Recycle});
}

void ZhongjiangRace::PlaceFollowers() {
    for (std::size_t i = 1; i < txtList.size(); ++i) Place(i);
}

void ZhongjiangRace::Recycle() {
    std::ranges::rotate(txtList, txtList.begin() + 1);
    WriteLine(*txtList.back());
    Place(txtList.size() - 1);
    Move();
}

void ZhongjiangRace1::StartRace(Listener<> cbMoveDone) {
    WriteLine(*txtList.front());
    Place(0);
    const float width = std::max(txtList.front()->GetRect().Width(), LeastLineWidth);
    MoveFront(-width, width).OnComplete(std::move(cbMoveDone));
}

void ZhongjiangRace1::OnCreate() {
    for (const Ref<Label>& label : txtList) label->SetText("");
}

void ZhongjiangRaceShow::SetShow(bool shown) {
    if (std::exchange(vis, shown) == shown) return;
    GetNode().SetActive(true);
    if (shown) return Run();
    Pause();
}

void ZhongjiangRaceShow::Run() {
    tw.Cancel();
    for (const Ref<ZhongjiangRace1>& line : {race, race1}) {
        line->GetNode().SetActive(vis);
        if (vis) line->StartRace({this, &ZhongjiangRaceShow::Pause});
    }
}

void ZhongjiangRaceShow::Pause() {
    race->GetNode().SetActive(false);
    race1->GetNode().SetActive(false);
    tw = After(PauseSeconds, {this, &ZhongjiangRaceShow::Run}, TimeBase::Unscaled);
}
