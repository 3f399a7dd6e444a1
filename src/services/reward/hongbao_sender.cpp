#include "services/reward/hongbao_sender.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "services/json_record.h"
#include "services/reward/encoder.h"
#include "services/sdk/core_manager.h"
#include "services/secrets.h"
#include "services/settings.h"

namespace Grellow {
namespace {

constexpr int ProductionPort = 6601;
constexpr int TestPort = 6107;
constexpr std::size_t LongestReply = 256 << 10;

bool HasPort(std::string_view address) {
    // The colons of an IPv6 address stand inside brackets.
    return address.find(':') != address.npos && !address.ends_with(']');
}

}  // namespace

bool HongbaoSender::isTest() {
    return Application::IsMobile() &&
           Qm::CoreManager::Instance().GetChannel().find("hongbao") != std::string::npos;
}

std::string HongbaoSender::Origin() {
    const bool test = isTest();
    const RewardHost& host = test ? ServiceSettings::Get().testHost : ServiceSettings::Get().productionHost;
    const std::string origin = (host.https ? "https://" : "http://") + host.address;
    return HasPort(host.address) ? origin : Format("{0}:{1}", origin, test ? TestPort : ProductionPort);
}

HttpRequest HongbaoSender::Prepare(HongbaoRequest& request, int timeoutMilliseconds) {
    const std::string baseType = TypeName(typeid(HongbaoRequest));
    Log::Info("TYPE:{0}", baseType);
    if (dynamic_cast<TixianConfigRequest*>(&request)) Log::Info("TYPE1:{0}", baseType);

    request.CalcSign();
    const std::string json = request.ToJson();
    const std::string url = request.url();
    Log::Info("{0}", MaskSecrets(json));
    Log::Info("SendToServer {0}", url);
    return {.url = url,
            .body = Encoder::EncodeBase64(json),
            .headers = {{"Content-Type", "application/json"}},
            .timeout = std::chrono::milliseconds(timeoutMilliseconds),
            .maxBytes = LongestReply};
}

HongbaoSender::Verdict HongbaoSender::Judge(const HttpResponse& response, const HongbaoRequest& sent,
                                            HongbaoResponse& reply) {
    const auto log = [&sent](const std::string& line) { Log::Info("{0}", MaskSecrets(line, sent.Secret())); };
    if (!response.sent && !response.IsSuccess()) {
        log("写入数据失败 " + response.error);
        return Verdict::Unreadable;
    }
    // A request that went out and then timed out, or was answered badly, was written all the same.
    log("写入数据");
    if (!response.IsSuccess()) {
        log("异常." + response.error);
        return Verdict::Unreadable;
    }

    log("发送的数据接收到了响应");
    log("发送的数据接收到了响应: " + response.body);
    try {
        reply.Read(response.body);
    } catch (const JsonError& error) {
        log(Format("异常.{0}", error.what()));
        return Verdict::Unreadable;
    }
    if (reply.error != 0) {
        log("发送的数据接收到了响应: 错误");
        return Verdict::Refused;
    }
    if (!reply.isSignValid(sent)) {
        log("发送的数据接收到了响应: 校验错误");
        return Verdict::Refused;
    }
    log("发送的数据接收到了响应: 处理完成");
    return Verdict::Accepted;
}

}  // namespace Grellow
