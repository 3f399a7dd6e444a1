#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using PhoneMap = std::map<std::string, std::string>;
/// An argument or a result of a call on the phone. `std::monostate` is no result.
using PhoneValue = std::variant<std::monostate, std::string, int, float, bool, PhoneMap>;
using PhoneArguments = std::vector<PhoneValue>;

/// The far side of the bridge: the activity that the game runs in, with the classes it has loaded.
class IPhone {
public:
    virtual ~IPhone() = default;
    virtual PhoneValue Call(std::string_view method, const PhoneArguments& arguments) = 0;
    virtual bool HasClass(std::string_view /*name*/) const { return true; }
};

/// For a component that takes the replies addressed to its node.
class IPhoneReceiver {
public:
    virtual ~IPhoneReceiver() = default;
    virtual void OnPhoneMessage(std::string_view method, const std::string& text) = 0;
};

/// Calls on the phone by method name, and its replies. Main thread only.
///
/// Besides the methods of the publisher's SDK, the phone has "showToast" (text) for the system toast and
/// "getDisplayDensity" (a float).
namespace Phone {

/// The phone must outlive the engine, or be disconnected with null first.
void Connect(IPhone* phone);
bool IsConnected();

/// A method of the activity. With no phone connected there is no result.
PhoneValue Call(std::string_view method, const PhoneArguments& arguments = {});

/// A result as text, int, float or bool; empty, zero or false when it is missing or of another type.
template <class Result>
Result As(const PhoneValue& value) {
    const Result* result = std::get_if<Result>(&value);
    return result ? *result : Result();
}

template <class Result>
Result Ask(std::string_view method, const PhoneArguments& arguments = {}) {
    return As<Result>(Call(method, arguments));
}

/// Whether a class can be opened. Its static methods are reached through `Call`, by their own names.
bool HasClass(std::string_view name);

/// For the phone: in the next frame, gives a text to the receivers on the active node of this name.
void Reply(std::string nodeName, std::string method, std::string text);

}  // namespace Phone
