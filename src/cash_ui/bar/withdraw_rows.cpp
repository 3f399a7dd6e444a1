#include "cash_ui/bar/withdraw_rows.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/framework_names.h"
#include "services/reward/hongbao_msg.h"
#include "services/stores/carvella_save.h"

bool RedItem::GetSucceed() const {
    IProgressManager* progress = nullptr;
    if (!TryGetService(progress)) {
        Log::Info("没获取到关卡数据");
        return false;
    }
    const int videos = CarvellaSave::GetInt(SaveName::VIDEOTRUE);
    Log::Info("{0}关卡：{1}", level, progress->CurrentLevel() + 1);
    Log::Info("{0}视频：{1}", videoNum, videos);
    return progress->CurrentLevel() >= level && videos >= videoNum;
}

void RedItem::ShowProgress() const {
    if (IProgressManager* progress = nullptr; TryGetService(progress)) {
        GetItemText(0)->SetText(Format(levelDes, level, progress->CurrentLevel(), level));
    }
    GetItemText(1)->SetText(Format(videoDes, CarvellaSave::GetInt(SaveName::VIDEOTRUE), videoNum));
}

void RedItem::SetItemActive(bool value) const {
    for (const Ref<Label>& row : text) row->GetNode().SetActive(value);
}

Ref<Label> RedItem::GetItemText(int num) const {
    return num >= 0 && num < std::ssize(text) ? text[num] : nullptr;
}

void RedItem::SetSignBut(bool shown) const {
    for (const Ref<Label>& label : text) {
        const Node& row = label->GetNode();
        if (row.ChildCount() > 1) row.Child(1).SetActive(shown && row.Name() == "Signin");
    }
}

void TiXianHistoryItem::SetData() {
    if (std::ssize(HongBaoMsg::tixianRecords) < index) return;
    const Grellow::TixianHistory& record = HongBaoMsg::tixianRecords.at(index - 1);
    Log::Info("{0} {1} {2}", record.date, record.amount, record.desc);
    textTime->SetText(record.date);
    textMoney->SetText(record.amount);
    textCase->SetText(record.desc);
    GetNode().SetActive(true);
}

void WithdrawToggle::OnStart() {
    _Toggle = GetNode().GetAllInChildren<Toggle>();
}
