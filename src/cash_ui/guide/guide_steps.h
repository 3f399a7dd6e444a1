#pragma once

namespace QMTOOL {

/// The first-run steps, in the order met. Each is stored under its own name and shown until it is done.
enum class GUIDETYPE {
    CITYHOME,        ///< The city group's row on the home page.
    CITYCHAT,        ///< The first envelope in a group.
    GETHONGBAO,      ///< Putting the opened envelope away.
    GETHONGBAOHOME,  ///< The withdraw entry.
    GETTIXIAN,       ///< The withdraw button.
};

/// Withdrawals, and the steps that lead to them, wait for this login day.
inline constexpr int FirstWithdrawalDay = 2;
/// Game seconds between a panel's opening and its step, in which the panel is laid out.
inline constexpr float GuideDelay = 0.1f;

bool IsDone(GUIDETYPE step);
void MarkDone(GUIDETYPE step);

}  // namespace QMTOOL
