#pragma once

#include <string>
#include <string_view>

/// The envelope in which the publisher's account service answers.
template <class Data>
struct Desc {
    int code = 200;
    std::string message;
    Data data;
};

/// The player's cash account at the publisher.
struct CashAccount {
    int redTicket = 0;
    /// Never logged.
    std::string apiToken;
    std::string isNew = "1";
    std::string userid;

    bool isNewUser() const { return isNew == "1"; }

    /// An empty or damaged text gives an account with an empty id.
    static Desc<CashAccount> FromLoginReply(std::string_view text);
};
