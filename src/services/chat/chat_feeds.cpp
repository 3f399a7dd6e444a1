#include <array>

#include "engine/core/random.h"
#include "services/chat/hongbao_config_data.h"
#include "services/port.h"

// The two simulated feeds and their unread counts.

namespace {

using Data = HongBaoConfigData;

constexpr int UnreadLimit = 1000;
constexpr int EnvelopesPerRing = 5;
constexpr int ShortestCityPause = 3;
constexpr int LongestCityPause = 5;
// The city feed starts short on the first run of an install.
constexpr int FirstCityLines = 10;
constexpr int FirstCityUnread = 5;

/// The kinds of the city's lines, over and over.
constexpr std::array chatList{Chat::CHATHONGBAO, Chat::CHAT,        Chat::CHATHONGBAO, Chat::CHATHONGBAO,
                              Chat::CHAT,        Chat::CHATHONGBAO, Chat::CHAT};

int worldIndex = 1;
int cityIndex = 1;
std::size_t chatNumber = 0;
int _wordNumber = 0;
int _cityNumber = 0;
int cityHongbaoNum = 0;

/// The members take turns.
WCNameConfig NextMember(int& index) {
    return Data::GetWCNameConfig((index++ - 1) % Data::WcNameConfigCount() + 1);
}

WCNameConfig NextWorldLine() {
    WCNameConfig line = NextMember(worldIndex);
    line.title = Data::GetWorldTitle();
    return line;
}

WCNameConfig NextCityLine() {
    WCNameConfig line = NextMember(cityIndex);
    line.chatType = chatList[chatNumber++ % chatList.size()];
    line.title = line.chatType == Chat::CHATHONGBAO ? Data::GetChatTitle() : Data::GetHongBaoTitle();
    return line;
}

void Append(Data::Feed& feed, int capacity, WCNameConfig line) {
    if (std::ssize(feed) >= capacity) feed.erase(feed.begin());
    feed.push_back(std::move(line));
}

void PostToWorld(Data::Feed& feed, int capacity) {
    for (int lines = feed.empty() ? capacity : 1; lines > 0; --lines) {
        Append(feed, capacity, NextWorldLine());
        Data::SetWorldNumber(_wordNumber + 1);
    }
}

void PostToCity(Data::Feed& feed, int capacity) {
    const bool firstEver = Data::GetString(HONGBAOSAVEDATA::SHOUCI).empty();
    if (firstEver) {
        Data::SetString(HONGBAOSAVEDATA::SHOUCI, "1");
        capacity = FirstCityLines;
        Log::Info("同城第一次更新{0}条数据", capacity);
    }
    if (feed.empty()) {
        while (std::ssize(feed) < capacity) feed.push_back(NextCityLine());
        Data::SetCityNumber(firstEver ? FirstCityUnread : capacity);
        return;
    }
    Append(feed, capacity, NextCityLine());
    Data::SetCityNumber(_cityNumber + 1);
    if (feed.back().chatType == Chat::CHATHONGBAO) Data::SetCityHongBaoNum(cityHongbaoNum + 1);
}

Routine RunWorldFeed() {
    while (true) {
        if (!Data::isUpdateWordData) {
            Data::ChatList(Data::ChatListType::World, Data::GetWorldList);
            if (!Data::GetWorldList.empty()) ServicesPort::Get().WorldFeedPosted();
        }
        co_await Seconds(Data::worldTime);
    }
}

Routine RunCityFeed() {
    while (true) {
        if (!Data::isUpdateCityData) {
            Data::ChatList(Data::ChatListType::City, Data::GetCityList);
            if (!Data::GetCityList.empty()) ServicesPort::Get().CityFeedPosted();
        }
        co_await Seconds(static_cast<float>(Random().Range(ShortestCityPause, LongestCityPause + 1)));
    }
}

void MarkOpened(Data::Feed& feed, int memberId) {
    for (WCNameConfig& line : feed) {
        if (line.id == memberId) line.isUnlock = true;
    }
}

}  // namespace

void HongBaoConfigData::InItStart(Component& host) {
    GetWorldList.clear();
    GetCityList.clear();
    host.StartRoutine(RunWorldFeed());
    host.StartRoutine(RunCityFeed());
}

void HongBaoConfigData::ChatList(ChatListType kind, Feed& feed) {
    if (wcNameConfig.empty()) return;
    const int capacity = static_cast<int>(kind);
    if (kind == ChatListType::World) {
        PostToWorld(feed, capacity);
    } else {
        PostToCity(feed, capacity);
    }
}

WCNameConfig HongBaoConfigData::GetListEnd(const Feed& feed) {
    return feed.empty() ? WCNameConfig() : feed.back();
}

void HongBaoConfigData::SetWordListIsUnlock(const WCNameConfig& line) {
    MarkOpened(GetWorldList, line.id);
}

void HongBaoConfigData::SetCityListIsUnlock(const WCNameConfig& line) {
    MarkOpened(GetCityList, line.id);
}

int HongBaoConfigData::worldNumber() {
    return _wordNumber;
}

void HongBaoConfigData::SetWorldNumber(int count) {
    if (count < UnreadLimit) _wordNumber = count;
}

int HongBaoConfigData::cityNumber() {
    return _cityNumber;
}

void HongBaoConfigData::SetCityNumber(int count) {
    if (count < UnreadLimit) _cityNumber = count;
}

int HongBaoConfigData::CityHongBaoNum() {
    return cityHongbaoNum;
}

void HongBaoConfigData::SetCityHongBaoNum(int count) {
    cityHongbaoNum = count;
    if (count % EnvelopesPerRing == 0) ServicesPort::Get().PlayRewardSound();
}
