/*
 * Starts the game on spoiled files and requires that it still finds its way to a level. SetUp
 * plays at random for a while and keeps the resulting save and preferences as good originals. Each
 * test then alters these texts, and PlayFrom writes them, launches the game and plays through a
 * level end. The checks lie partly in getting through that at all, partly in the files left on
 * disk.
 */
#include <limits>

#include "journeys/support/monkey.h"

namespace {

/// Begins with the files that a good while of real play leaves behind.
class DamagedFiles : public Monkey {
protected:
    void SetUp() override {
        Rampage(8'000);
        Quit();
        scene = "Gameplay";
        size = "720x1280";
        settings["phone"] = {{"adverts", "reward"}, {"login", "accept"}};
        // Random play may not have reached these values. They are filled in so that the changes
        // below are sure to touch them.
        for (const char* key :
             {"LastLoadedLevel", "BONUSLEVEL", "BONUSLEVELPROGRESS", "CURRENCY", "LastKnifeUnlock"}) {
            if (Saved(key).is_null()) SetSaved(key, 1);
        }
        save = dataFolder.Read("SaveData");
        preferences = dataFolder.Read("Preferences.json");
    }

    /// Starts from the good files with `change` applied to every value.
    void PlayWith(const std::function<Json(const Json&)>& change) {
        Json saved = Json::parse(save);
        // The save holds each value as JSON text within a string, so it is unpacked, changed and
        // packed again. Preferences hold their values directly.
        for (Json& text : saved) text = change(Json::parse(text.get<std::string>())).dump();
        Json preferred = Json::parse(preferences);
        for (Json& value : preferred) value = change(value);
        PlayFrom(saved.dump(), preferred.dump());
    }

    void PlayFrom(const std::string& saveText, const std::string& preferencesText) {
        Quit();
        dataFolder.Write("SaveData", saveText);
        dataFolder.Write("Preferences.json", preferencesText);
        Launch();
        FindWayToPlay();
        // On through whatever a level end makes of these values.
        for (int cuts = 0; cuts < 60 && CutOnce(); ++cuts) Wait(0.3f);
        Wait(15);
        FindWayToPlay();
    }

    std::string save;
    std::string preferences;
};

TEST_F(DamagedFiles, CutOffFilesAreKeptAsideAndTheGameStartsAfresh) {
    PlayFrom(save.substr(0, save.size() / 2), preferences.substr(0, preferences.size() / 2));
    // The copy has to hold the damaged text unchanged, down to the last character.
    EXPECT_EQ(dataFolder.Read("SaveData.damaged"), save.substr(0, save.size() / 2));
    EXPECT_EQ(dataFolder.Read("Preferences.json.damaged"), preferences.substr(0, preferences.size() / 2));
}

TEST_F(DamagedFiles, ValuesOfTheWrongTypeStillLeadToALevel) {
    // Every value gets the same replacement, whatever its type was, so some keep their type and
    // change only in content.
    for (const Json& wrong : {Json("text"), Json(7), Json(0.5), Json::array({1, "a"})}) {
        SCOPED_TRACE(wrong.dump());
        PlayWith([&](const Json&) { return wrong; });
    }
}

TEST_F(DamagedFiles, ExtremeValuesStillLeadToALevel) {
    using Int = std::numeric_limits<int>;
    // The fractions 3e38 and -3e38 lie close to the limits of a float, and 1e-40 is below its
    // smallest normal value. The last text is valid JSON with a number of 5000 digits.
    const std::tuple<int, double, std::string> extremes[] = {
        {Int::max(), 3e38, "9999-12-31T23:59:59"},
        {Int::min(), -3e38, "0001-01-01T00:00:00"},
        {-1, 1e-40, "{\"openid\":[" + std::string(5000, '9') + "]}"},
    };
    for (const auto& [whole, fraction, text] : extremes) {
        SCOPED_TRACE(whole);
        PlayWith([&](const Json& value) {
            // Types are kept: 5 becomes the whole number, 0.5 the fraction and a string the text,
            // while anything else passes through.
            if (value.is_number()) return value.is_number_integer() ? Json(whole) : Json(fraction);
            return value.is_string() ? Json(text) : value;
        });
    }
}

TEST_F(DamagedFiles, OnAFullDiskTheGamePlaysOnAndTheOldFilesStayWhole) {
    diskIsFull = true;
    PlayFrom(save, preferences);
    // Proves that the game did try to save; without that, unchanged files would say nothing about
    // a full disk.
    EXPECT_GT(Logged("SaveData"), 0);
    Quit();
    EXPECT_EQ(dataFolder.Read("SaveData"), save);
    EXPECT_EQ(dataFolder.Read("Preferences.json"), preferences);
}

}  // namespace
