/*
 * Prepares players for the chat-style kit by writing the stored preferences before a launch, and
 * reads its results from those preferences and from the calls made on the phone.
 */
#include "journeys/support/kit_play.h"

void KitPlay::SkipFirstRun(const std::string& balance) {
    const Json identity{
        {"openid", "player-1"}, {"accesstoken", "token"}, {"nickname", "阿橙"}, {"headimgUrl", ""}};
    // The identity is stored as JSON text in a string, not as a nested object.
    SetPreference("WECHAT", identity.dump());
    SetPreference("ALLMONEY", balance);
    for (const char* key : {"NewPerson", "CITYHOME"}) SetPreference(key, "1");
    for (const char* key : {"CITYCHAT", "GETHONGBAO", "getIsBackHome"}) SetPreference(key, 1);
}

void KitPlay::ComeBackNextDay() {
    Launch();
    // The first day must have been stored before the date changes, or the second launch would not
    // find it.
    WaitUntil("the date", [this] { return !Preference("TIXIANTIME").is_null(); });
    date = "2025-03-11T09:00:00";
    Launch();
}

void KitPlay::TapAndWatchAdvert(const std::string& path) {
    Tap(path);
    Tap("Phone/Accept");
}

void KitPlay::TakeEnvelope() {
    TapAndWatchAdvert("butOpen");
    Tap("butHide");
}

double KitPlay::KitBalance() {
    const Json stored = Preference("ALLMONEY");
    // The balance is stored as text, such as "66.00", and a missing one counts as 0.
    return stored.is_null() ? 0 : std::stod(stored.get<std::string>());
}

int KitPlay::Events(const std::string& id) {
    return Called({"TJCustomEvent", id});
}

int KitPlay::Presses(const std::string& entry) {
    // The last argument is compared as a whole, so an event with further fields is not counted.
    return Called({"TJCustomEvent", "self_dov_enter_click_home", Json{{"type_id", entry}}});
}
