#include "services/reward/hongbao_msg.h"

#include "engine/core/log.h"
#include "services/date/time_manager1.h"
#include "services/reward/hongbao_sender.h"
#include "services/stores/game_data.h"

using namespace Grellow;

namespace {

constexpr int ConfigTimeoutMilliseconds = 1000;
constexpr int WithdrawalTimeoutMilliseconds = 3000;
constexpr std::string_view OldUserKey = "ISNEWUSER";
constexpr int OldUserMark = 10;
constexpr char NoNetworkMessage[] = "请检查网络";

Listener<bool> SendcallbackDone;
bool withdrawing = false;

void SetResponseSucceed(const TixianConfigResponse& reply) {
    Log::Info("收到回调");
    HongBaoMsg::tixianRecords = reply.data.withdrawHistory;
    HongBaoMsg::tixianConfigs = reply.data.withdrawActivity;
    HongBaoMsg::descUrl = reply.data.descriptionUrl;
    Log::Info("tixianRecords:{0} tixianConfigs:{1}", HongBaoMsg::tixianRecords.size(),
              HongBaoMsg::tixianConfigs.size());
    SendcallbackDone(true);
}

void SetResponseFail(const TixianConfigResponse&) {
    Log::Info("请求提现配置数据失败");
    SendcallbackDone(false);
}

/// The tier is looked up by value, since a configuration may have replaced the list meanwhile.
void RecordWithdrawal(const TixianConfigActivity& tier, const TixianResponse& reply) {
    const auto paid = std::ranges::find(HongBaoMsg::tixianConfigs, tier);
    if (paid != HongBaoMsg::tixianConfigs.end()) paid->isComplete = true;
    HongBaoMsg::tixianRecords = reply.withdrawHistory;
    for (const TixianHistory& record : reply.withdrawHistory)
        Log::Info("{0} {1} {2}", record.date, record.amount, record.desc);
}

/// Why a withdrawal cannot be sent now; null when it can.
const char* Obstacle(const std::optional<WechatUserInfo>& user) {
    if (!user) return "用户信息错误";
    if (!TimeManager1::hasDetectDateTime()) return NoNetworkMessage;
    return withdrawing ? "提现处理中，请稍候" : nullptr;
}

}  // namespace

void HongBaoMsg::SendTixianConfigRequest(Listener<bool> callback, int state) {
    SendcallbackDone = std::move(callback);
    if (!TimeManager1::hasDetectDateTime()) {
        Log::Info(NoNetworkMessage);
        return;
    }
    RequestConfig({Owner::Process(), &SetResponseSucceed}, {Owner::Process(), &SetResponseFail}, state);
}

void HongBaoMsg::RequestConfig(ConfigAction success, ConfigAction failure, int state) {
    TixianConfigRequest request;
    request.isNewUser = IsNewUser();
    HongbaoSender::SendToServer(request, success, failure, ConfigTimeoutMilliseconds, state);
}

void HongBaoMsg::SendTixianToServer(const std::optional<WechatUserInfo>& user,
                                    const TixianConfigActivity& tier, TixianCallback callback) {
    if (const char* obstacle = Obstacle(user)) {
        callback(false, obstacle);
        return;
    }
    Log::Info("SendTixianToServer");
    TixianRequest request;
    request.amount = ToText(tier.amount);
    request.type = tier.type;
    request.openid = user->openid;
    request.accessToken = user->accesstoken;

    const auto succeed = [tier, callback](const TixianResponse& reply) {
        withdrawing = false;
        RecordWithdrawal(tier, reply);
        callback(true, reply.msg);
    };
    const auto fail = [callback](const TixianResponse& reply) {
        withdrawing = false;
        callback(false, reply.msg);
    };
    HongbaoSender::SendToServer<TixianResponse>(request, {Owner::Process(), succeed},
                                                {Owner::Process(), fail}, WithdrawalTimeoutMilliseconds);
    withdrawing = true;
}

bool HongBaoMsg::IsWithdrawing() {
    return withdrawing;
}

bool HongBaoMsg::IsNewUser() {
    return GameData::GetInt(OldUserKey) <= 0;
}

void HongBaoMsg::SetIsNewUser(bool) {
    GameData::SetInt(OldUserKey, OldUserMark);
}
