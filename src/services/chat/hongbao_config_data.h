#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "services/chat/group.h"
#include "services/chat/wc_name_config.h"
#include "services/identity/cash_account.h"
#include "services/identity/wechat_user_info.h"
#include "services/sdk/social_manager.h"
#include "services/stores/cash_limit.h"

/// The kit's stored texts. Each is kept under its own name.
enum class HONGBAOSAVEDATA {
    WECHAT,      ///< The player's identity, as JSON.
    ALLMONEY,    ///< The balance, with two decimals.
    SHOUCI,      ///< "1" once the city feed has been filled for the first time.
    USERID,      ///< The reply of the cash-account login.
    TIXIANTIME,  ///< The first day on which the network date was known.
    NewPerson,   ///< "1" once the new-user envelope has been taken.
};

/// The state behind the chat-style kit: its balance, its two simulated feeds and its stored flags.
class HongBaoConfigData {
public:
    /// A feed, and the most lines it holds.
    enum class ChatListType { World = 10, City = 50 };
    using Feed = std::vector<WCNameConfig>;

    /// Seconds between the world group's lines.
    static constexpr int worldTime = 40;
    /// Yuan in the new-user envelope.
    static constexpr int WechatLoginMoneyText = 66;
    static constexpr LOGINTYPE PayPlatform = LOGINTYPE::WECHATPAY;

    /// The kit's main tab.
    static inline GROUP MainGroupType = GROUP::NEW;
    static inline bool IsStart = false;
    // Empty until downloaded.
    static inline Sprite WeChatHead;
    static inline Sprite getAppIcon;

    /// Loads the tables and starts to fetch the player's picture and city.
    static void InItConfig();
    /// Empties the feeds and posts to them, in game time, for as long as `host` is active.
    static void InItStart(Component& host);

    // Stored values. Every write reaches the disk at once.

    static std::string GetString(HONGBAOSAVEDATA key, std::string_view fallback = {});
    static void SetString(HONGBAOSAVEDATA key, std::string_view text);
    /// Empty when no identity is stored or the stored one is damaged.
    static std::string UserInfo();
    static void SetUserInfo(std::string_view json);
    static std::optional<WechatUserInfo> WechatUserInfoData();
    static std::string UserID();
    static void SetUserID(std::string_view loginReply);
    static Desc<CashAccount> UserIDData();
    /// The new-user envelope is still due. Setting it, to either value, ends that.
    static bool GetNewPerson();
    static void SetNewPerson(bool);
    /// True until set, to either value.
    static bool getIsBackHome();
    static void SetIsBackHome(bool);
    /// Unread system messages.
    static int systemNumber();
    static void SetSystemNumber(int count);
    /// Days since the network date was first known, from 1; 1 while it is unknown.
    static int GetLoginDay();

    // The balance, in yuan. The cash bar keeps another in `CarvellaSave`.

    static inline Signal<> UpdateAllMoney;

    static double AllMoney();
    /// Raises `UpdateAllMoney`, and at `CashLimit` hides the kit. Refuses what is not a finite number.
    static void SetAllMoney(double yuan);
    static bool GetIsOpenHongbao() { return AllMoney() < CashLimit; }
    /// Draws an envelope's amount: the nearer the balance is to the limit, the less.
    static double GetMoneyRange();

    // The feeds, oldest line first.

    static inline Feed GetWorldList;
    static inline Feed GetCityList;
    // While true, that feed posts nothing.
    static inline bool isUpdateWordData = false;
    static inline bool isUpdateCityData = false;

    /// Posts one line, or fills a feed that is empty.
    static void ChatList(ChatListType kind, Feed& feed);
    /// The newest line; an empty entry for an empty feed.
    static WCNameConfig GetListEnd(const Feed& feed);
    // Every line of that member counts as opened.
    static void SetWordListIsUnlock(const WCNameConfig& line);
    static void SetCityListIsUnlock(const WCNameConfig& line);
    // Unread lines. A count of 1000 or more is ignored.
    static int worldNumber();
    static void SetWorldNumber(int count);
    static int cityNumber();
    static void SetCityNumber(int count);
    /// City envelopes posted in this run. Every fifth rings.
    static int CityHongBaoNum();
    static void SetCityHongBaoNum(int count);
    /// The city group's title.
    static std::string GetCityName();

    // The tables. A missing key gives an empty entry and a line in the log.

    static inline HongBaoConfig hongBaoConfig;
    static inline std::map<int, WCNameConfig> wcNameConfig;
    static inline std::map<int, WCNameConfig> cityChatConfig;
    static inline std::map<int, WCNameConfig> cityHongBaoConfig;

    static WCNameConfig GetWCNameConfig(int key);
    static WCNameConfig GetCityChatConfig(int key);
    static WCNameConfig GetCityHongBaoConfig(int key);
    static int WcNameConfigCount() { return static_cast<int>(wcNameConfig.size()); }
    static int CityChatConfigCount() { return static_cast<int>(cityChatConfig.size()); }
    static int CityHongBaoConfigCount() { return static_cast<int>(cityHongBaoConfig.size()); }
    // Each draws a line's text.
    static std::string GetWorldTitle();
    static std::string GetChatTitle();
    static std::string GetHongBaoTitle();
};
