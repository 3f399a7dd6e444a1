/*
 * Blinks the reminder with an endless sequence, 3 seconds on and 8 off, while a separate check
 * each second looks for the saved acknowledgement. SetShow starts or stops the blinking from
 * outside, and SetTipTixian saves the acknowledgement.
 */
#include "cash_ui/bar/hongbao_tixian_tip.h"

#include "engine/core/timer.h"
#include "engine/ui/label.h"
#include "game/framework_names.h"
#include "services/stores/carvella_save.h"

namespace {

constexpr float ShownSeconds = 3;
constexpr float HiddenSeconds = 8;

bool IsAcknowledged() {
    return !CarvellaSave::GetString(SaveName::TIPTIXIAN).empty();
}

}  // namespace

void HongbaoTixianTip::SetShow(bool shown) {
    // Stores the new value and compares the old one, so a repeated call does not restart the
    // cycle.
    if (std::exchange(vis, shown) == shown) return;
    if (!shown) {
        seq.Kill();
        HideTip();
    } else if (!GetNode().IsActive()) {
        ShowTip();
        RestartCycle();
    }
}

void HongbaoTixianTip::SetTipTixian() {
    IProgressManager* progress = nullptr;
    // Below FirstLevel, or without the progress service, nothing is saved and the reminder keeps
    // coming back.
    if (!TryGetService(progress) || progress->CurrentLevel() < FirstLevel) return;
    CarvellaSave::Save(SaveName::TIPTIXIAN, std::string("1"));
    HideTip();
}

void HongbaoTixianTip::OnCreate() {
    GetNode().SetActive(vis);
    if (vis) RestartCycle();
    Refresh();
}

void HongbaoTixianTip::RestartCycle() {
    seq.Kill();
    seq = Tweens::Sequence(this)
              .AppendInterval(ShownSeconds)
              .AppendCallback({this, &HongbaoTixianTip::HideTip})
              .AppendInterval(HiddenSeconds)
              .AppendCallback({this, &HongbaoTixianTip::ShowTip})
              .SetLoops(Tween::Forever);
}

void HongbaoTixianTip::Refresh() {
    if (IsAcknowledged()) {
        HideTip();
    } else {
        txtTip->SetText("别忘了提现！");
    }
    // Schedules itself again, on unscaled time so that a paused game does not hold it up.
    After(1, {this, &HongbaoTixianTip::Refresh}, TimeBase::Unscaled);
}

void HongbaoTixianTip::ShowTip() {
    // The sequence may still be looping after the acknowledgement, so each turn asks again;
    // otherwise the tip would reappear.
    GetNode().SetActive(!IsAcknowledged());
}

void HongbaoTixianTip::HideTip() {
    GetNode().SetActive(false);
}
