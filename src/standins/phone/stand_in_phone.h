#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/phone.h"
#include "standins/phone/phone_options.h"

struct PhoneCall {
    std::string method;
    PhoneArguments arguments;

    bool operator==(const PhoneCall&) const = default;
};

/// Plays the Android activity and the publisher's SDK, with placeholder screens for what they would show.
/// It is connected to the bridge for as long as it lives. A method that it does not know is recorded like
/// any other and has no result.
class StandInPhone : public IPhone {
public:
    /// A `FatalError` when an answer in the options is not of the type that its method gives.
    explicit StandInPhone(PhoneOptions options);
    ~StandInPhone() override;

    PhoneValue Call(std::string_view method, const PhoneArguments& arguments) override;

    /// The calls since last asked, oldest first. Only the latest few thousand are kept.
    std::vector<PhoneCall> TakeCalls();

private:
    class Sdk;

    std::unique_ptr<Sdk> _sdk;
    std::deque<PhoneCall> _calls;
};
