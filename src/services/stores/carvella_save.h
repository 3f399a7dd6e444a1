#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "services/stores/cash_limit.h"

/// The cash bar's stored values. Each is kept under its own name, letter for letter.
enum class SaveName {
    NEWPEOPLEPANEL,   ///< Yuan from the new-user envelope.
    ENDLEVEL,         ///< Yuan from level envelopes.
    DAY,              ///< Sign-in days.
    TIME,             ///< When the last sign-in was.
    DAYSUCCEED,       ///< 1 when today's sign-in is done.
    SIGNINMONEY,      ///< Yuan from sign-ins.
    ONLINENUM,        ///< Online-time rewards taken today.
    ONLINEMONEY,      ///< Yuan from online-time rewards.
    ONLINETIME,       ///< Seconds online.
    ONLINEDAY,        ///< The day that the online-time rewards are counted for.
    FLOTAGEMONEY,     ///< Yuan from the floating envelope.
    WITHDTAW,         ///< Sign-ins on the withdraw screen.
    CHOUJIANG,        ///< Yuan from the lottery.
    LOCKPHONEMONEY,   ///< Yuan from the unlock-phone envelope.
    TIMELIMIT,        ///< Yuan from time-limited envelopes.
    TIMELIMITNUM,     ///< Time-limited envelopes taken today.
    TIMELIMITTIME,    ///< Seconds until the next one.
    TIMELIMIDAY,      ///< The day that they are counted for.
    WITHDRAWDAY,      ///< The day of the last sign-in on the withdraw screen.
    REDSIGNIN,        ///< The state of that screen's extra sign-in.
    USERINFO,         ///< The withdrawal account, as JSON.
    REDEEMCODE,       ///< 0 until a redeem code is used.
    REDEEMCODEMONEY,  ///< Yuan from redeem codes.
    TIPTIXIAN,        ///< "1" once the withdraw tip has been shown.
    VIDEOTRUE,        ///< Rewarded videos watched since the last withdrawal.
};

inline constexpr int SaveNameCount = static_cast<int>(SaveName::VIDEOTRUE) + 1;

std::string_view KeyOf(SaveName name);

/// The cash bar's store, with its balance. Every write reaches the disk at once; reads never touch it.
class CarvellaSave {
public:
    using Value = std::variant<int, float, std::string>;

    // The balance and the video count as last seen. Not read.
    static inline float getmoney = 0;
    static inline int levelgoldnumtext = 0;

    static void Save(SaveName name, const Value& value);
    static void Delete(SaveName name);
    static int GetInt(SaveName name, int fallback = 0);
    /// Rounded to two decimals.
    static float GetFloat(SaveName name);
    static std::string GetString(SaveName name, std::string_view fallback = {});

    /// Adds to a stored number and gives the sum; a text adds nothing. A float added to one of the keys
    /// that hold yuan is a credit: the coins fly, the balance rises, and at `CashLimit` the cash bar goes.
    static std::optional<Value> Add(SaveName name, const Value& value);

    /// The balance in yuan. The kit keeps another in `HongBaoConfigData`.
    static float GetMoney();
    /// Stores it rounded to two decimals.
    static void SetMoney(float yuan);

    /// The video count of the balance report.
    static int LevelGoldNumText();
    static void SetLevelGoldNumText(int count);
};
