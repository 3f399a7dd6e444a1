#include <array>

#include "engine/core/random.h"
#include "engine/platform/assets.h"
#include "engine/platform/json_field.h"
#include "services/chat/hongbao_config_data.h"
#include "services/identity/hongbao_api.h"

// The members and texts that the feeds are made of.

namespace {

using Table = std::map<int, WCNameConfig>;

constexpr std::string_view TableAsset = "tables/HongBaoQun.json";
/// The yuan that members of the world group claim to have withdrawn.
constexpr std::array monryList{5, 10, 20, 30, 50, 100};

void Fill(Table& table, const std::vector<WCNameConfig>& entries, std::string_view logLabel) {
    for (const WCNameConfig& entry : entries) table.emplace(entry.id, entry);
    Log::Info("{0}{1}", logLabel, table.size());
}

WCNameConfig Lookup(const Table& table, int key) {
    const auto entry = table.find(key);
    if (entry != table.end()) return entry->second;
    Log::Error("{0}超出字典最大限度", key);
    return {};
}

std::string DrawText(const Table& table) {
    return Lookup(table, Random().Range(1, static_cast<int>(table.size()))).name;
}

}  // namespace

void HongBaoConfigData::InItConfig() {
    if (const Ref<HongBaoAPI> api = HongBaoAPI::Instance()) {
        if (const std::optional<WechatUserInfo> user = WechatUserInfoData()) api->DownloadAvatar(*user);
        api->GetLocationInfo();
    }
    const std::string text = Assets::Read(TableAsset);
    Log::Info("{0}", text);
    hongBaoConfig = HongBaoConfig::Read(JsonField::Parse(text, Format("assets/{0}", TableAsset)));
    Log::Info("{0}", hongBaoConfig.names.size());
    Fill(wcNameConfig, hongBaoConfig.names, "微信名字长度：");
    Fill(cityChatConfig, hongBaoConfig.cityChat, "同城群类型2：");
    Fill(cityHongBaoConfig, hongBaoConfig.cityHongBao, "同城群类型1：");
}

WCNameConfig HongBaoConfigData::GetWCNameConfig(int key) {
    return Lookup(wcNameConfig, key);
}

WCNameConfig HongBaoConfigData::GetCityChatConfig(int key) {
    return Lookup(cityChatConfig, key);
}

WCNameConfig HongBaoConfigData::GetCityHongBaoConfig(int key) {
    return Lookup(cityHongBaoConfig, key);
}

std::string HongBaoConfigData::GetWorldTitle() {
    const std::string boast = Format("我已累计提现{0}元，\n你也快来试试吧", Random().Pick(monryList));
    return Random().Range(0, 2) == 0 ? boast : "我在游戏里累计领取100元";
}

std::string HongBaoConfigData::GetChatTitle() {
    return DrawText(cityChatConfig);
}

std::string HongBaoConfigData::GetHongBaoTitle() {
    return DrawText(cityHongBaoConfig);
}

std::string HongBaoConfigData::GetCityName() {
    const Ref<HongBaoAPI> api = HongBaoAPI::Instance();
    return (api ? api->CityName : "") + "同城群";
}
