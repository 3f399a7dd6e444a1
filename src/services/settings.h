#pragma once

#include <array>
#include <string>

struct RewardHost {
    /// "host" or "host:port". Without a port, the protocol's own is used.
    std::string address;
    bool https = false;
};

/// Where the publisher's services are found. The application fills this in before the first scene.
struct ServiceSettings {
    static ServiceSettings& Get();

    RewardHost productionHost{.https = true};
    RewardHost testHost;
    /// 8 characters. Never logged.
    std::string requestSalt;
    /// 7 characters. Never logged.
    std::string replySalt;

    /// Whole URLs, asked in this order.
    std::array<std::string, 3> dateUrls;

    /// Scheme and host, without a path.
    std::string geolocationUrl;
    /// Never logged.
    std::string geolocationKey;

    /// Scheme and host of the withdrawal help page, without a path.
    std::string helpUrl;

    /// A phone that reports this project id shows the developer tools.
    std::string debugProjectId = "804157";
    std::array<std::string, 4> redeemCodes{"240517", "913062", "705284", "359140"};
};
