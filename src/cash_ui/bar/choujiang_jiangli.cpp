/*
 * Shows one milestone row and handles its claim. `SetIndex` must come first, since it picks the
 * threshold and maximum that `refresh` displays. A click only forwards the index to `actionGet`;
 * the stored claim is made in `onHongbaoClose`, after the envelope.
 */
#include "cash_ui/bar/choujiang_jiangli.h"

#include "cash_ui/bar/earning.h"
#include "cash_ui/bar/ui_manager.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "services/analytics/tj.h"
#include "services/stores/hongbao_data_save.h"

void ChoujiangJiangli::SetIndex(int milestone, Listener<int> action) {
    index = milestone;
    actionGet = std::move(action);
    timesNeed = timesNeedList.at(index);
    cashMax = cashsMaxList.at(index);
    txtDesc->SetText(Format("每天抽奖达到{0}次可领取", timesNeed));
    refresh();
}

void ChoujiangJiangli::refresh() {
    const int draws = HongbaoDataSave::inst().choujiangTimesDone();
    const bool reached = draws >= timesNeed;
    const bool claimed = HongbaoDataSave::inst().isChoujiangJiangliDone(index);
    // With a threshold of 5, 3 draws show a grey 3/5, while 7 draws show 5/5 because the count is
    // capped at the threshold.
    txtTitle->SetText(
        reached ? Format("{0:0.##}元奖励 {1}/{2}", cashMax, timesNeed, timesNeed)
                : Format("{0:0.##}元奖励 <color=#919191>{1}/{2}</color>", cashMax, draws, timesNeed));
    doing->SetActive(!reached);
    done->SetActive(reached && claimed);
    btnGet->SetActive(reached && !claimed);
}

void ChoujiangJiangli::onClickGet() {
    // At the cash limit nothing is claimed; the whole wheel closes instead.
    if (IsCashSpent()) return UIManager::inst()->Hide("ChoujiangPanel");
    TJ::inst().ChoujiangJiangliGet(index);
    actionGet(index);
}

void ChoujiangJiangli::onHongbaoClose(bool opened) {
    // Game time stops again whether or not the envelope was opened.
    Time::SetScale(0);
    if (!opened) return;
    // Stored before `refresh`, which reads it back to swap the button for the done mark.
    HongbaoDataSave::inst().choujiangJiangliDone(index);
    refresh();
}
