/*
 * Refills the panel from scratch whenever it is enabled: everything is blanked, then the device's
 * day of the month picks the record that ShowFigures and ShowWinners spread over labels and rows.
 * Listeners are added separately in OnStart, so a later enabling does not add them twice.
 */
#include "cash_ui/bar/details_panel.h"

#include "cash_ui/bar/hongbao_top_amount.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/stores/carvella_config.h"

// Both children are switched on each call, so one replaces the other. OnEnable hides their parent
// again, so an explanation left open does not greet the next opening.
void DetailsPanel::SetGongLue(int which) {
    GongLue->SetActive(true);
    GongLue->Find("gonglue1")->SetActive(which == 0);
    GongLue->Find("gonglue2")->SetActive(which != 0);
}

void DetailsPanel::OnEnable() {
    GongLue->SetActive(false);
    // Blanking comes before the lookup; otherwise a day without a record would keep the figures of
    // the previous opening.
    for (const Ref<Label>& figure :
         {ADEarnings, EveryDayEarnings, YesterDayEarnings, NetWorkNum, ToDay, OutToDay}) {
        figure->SetText("");
    }
    for (const Ref<Node>& row : FenHongList) row->SetActive(false);

    const int day = Clock::Now().Day();
    Log::Info("当前第几天{0}", day);
    if (const FenhongsData* record = CarvellaConfig::GetFenhongs(day)) {
        ShowFigures(*record);
        ShowWinners(*record);
    }
}

void DetailsPanel::OnStart() {
    hongbaoTopAmount->onClickBack = {this, [this] { Hide(false); }};
    WenHao1->onClick.Add({this, [this] { SetGongLue(0); }});
    WenHao2->onClick.Add({this, [this] { SetGongLue(1); }});
}

void DetailsPanel::ShowFigures(const FenhongsData& record) {
    ADEarnings->SetText(ToText(record.adEarningYesterday));
    EveryDayEarnings->SetText(ToText(record.adEarningHistory));
    YesterDayEarnings->SetText(ToText(record.fenhongYesterday) + "<size=40>元</size>");
    NetWorkNum->SetText(ToText(record.fenhongTotal));
    ToDay->SetText(ToText(record.fenhongToday));
    OutToDay->SetText(ToText(record.fenhongWill));
}

void DetailsPanel::ShowWinners(const FenhongsData& record) {
    const std::vector<std::string> entries = record.GetMingDan();
    // Entry i belongs to row i, and the shorter list sets the end. An entry that is no number or
    // has no names record leaves its row hidden, without moving the later ones up: if only the
    // second of three fails, rows 0 and 2 show.
    for (std::size_t i = 0; i < std::min(entries.size(), FenHongList.size()); ++i) {
        const std::optional<int> id = ParseInt(entries[i]);
        const NamesData* winner = id ? CarvellaConfig::GetNames(*id) : nullptr;
        if (!winner) continue;
        Node& row = *FenHongList[i];
        // Without a portrait of their own, a winner keeps the row's.
        const std::string head = Format("Heads/head{0}", winner->id);
        // Assigned in both cases, because rows are reused and an earlier winner's portrait would
        // otherwise stay.
        row.Find("Icon")->Get<Image>()->overrideSprite = Sprite::Exists(head) ? Sprite::Load(head) : Sprite();
        row.Find("Name")->Get<Label>()->SetText(winner->name);
        row.SetActive(true);
    }
}
