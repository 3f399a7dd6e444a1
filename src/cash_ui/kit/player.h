#pragma once

#include <string>

namespace QMTOOL {

/// The WeChat nickname; empty without an identity.
std::string PlayerName();
/// "ID:" and the cash account's id.
std::string PlayerIdText();
/// Logs in to the cash account, which that id comes from.
void LogInToCashAccount();

}  // namespace QMTOOL
