/*
 * Reports the balance to the server and fetches the withdrawal tiers, which are kept in static
 * members for later readers. Both requests need the detected date first. Their listeners belong to
 * the process and not to a screen.
 */
#include "services/reward/hongbao_data.h"

#include "engine/core/log.h"
#include "services/chat/hongbao_config_data.h"
#include "services/date/time_manager1.h"
#include "services/reward/hongbao_msg.h"
#include "services/reward/hongbao_sender.h"
#include "services/stores/carvella_save.h"

using namespace Grellow;

namespace {

constexpr int ReportTimeoutMilliseconds = 1000;
constexpr int FenPerYuan = 100;
constexpr int SpecialTierType = 3;

}  // namespace

void HongbaoData::SendAmountToServer() {
    // The flag is set only by a successful reply, so after a failure a later call reports again.
    if (haveSendAmount || !TimeManager1::hasDetectDateTime()) return;
    AmountRequest request;
    // Yuan become whole fen: 12.34 gives 1234. Rounding matters because the product can fall just
    // below the whole number.
    request.redBalance = RoundToInt(HongBaoConfigData::AllMoney() * FenPerYuan);
    request.videoNums = CarvellaSave::LevelGoldNumText();
    const auto succeed = [](const AmountResponse&) {
        Log::Info("余额上报成功");
        haveSendAmount = true;
    };
    HongbaoSender::SendToServer<AmountResponse>(request, {Owner::Process(), succeed}, {},
                                                ReportTimeoutMilliseconds);
}

void HongbaoData::SendTixianConfigRequest(Listener<bool> callback) {
    if (!TimeManager1::hasDetectDateTime()) {
        // The callback runs before this method returns, and no request is sent.
        callback(false);
        return;
    }
    const auto succeed = [callback](const TixianConfigResponse& reply) {
        // The results are stored before `callback(true)`, so the callback can already read them.
        tixianConfigs = reply.data.withdrawActivity;
        tixianRecords = reply.data.withdrawHistory;
        descUrl = reply.data.descriptionUrl;
        HongBaoMsg::SetIsNewUser(false);
        callback(true);
    };
    const auto fail = [callback](const TixianConfigResponse&) { callback(false); };
    HongBaoMsg::RequestConfig({Owner::Process(), succeed}, {Owner::Process(), fail});
}

void HongbaoData::SendTixianToServer(const std::optional<WechatUserInfo>& user,
                                     const TixianConfigActivity& /*tier*/, const Listener<>& needLogin) {
    if (!user) needLogin();
}

float HongbaoData::GetSpecialHongbaoConf() {
    // The first open special tier in the server's order wins: with a completed one of 0.3 before
    // an open one of 0.5, the result is 0.5. It is 0 when none is open or no configuration has
    // arrived.
    for (const TixianConfigActivity& tier : tixianConfigs) {
        if (tier.type == SpecialTierType && !tier.isComplete) return tier.amount;
    }
    return 0;
}
