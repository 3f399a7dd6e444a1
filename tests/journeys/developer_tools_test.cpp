/*
 * Drives the running game through its debug menu and its keyboard shortcuts, then checks what they
 * did to the screen, the save and the log. The fixture reaches the menu by way of the settings
 * page, and the tests judge the result either by texts and saved values or by pictures taken
 * before and after a tap. Settings have to be in place before the launch that is to obey them.
 * Some tests launch again to see what was remembered, so the order of their steps matters.
 */
#include "engine/core/format.h"
#include "engine/platform/files.h"
#include "engine/render/image_codec.h"
#include "journeys/support/kit_play.h"

namespace {

// Neither result is checked before value() unwraps it, so the caller has to name a picture that is
// already written in full.
Bitmap ReadPicture(const std::filesystem::path& file) {
    return ImageCodec::Decode(Files::Read(file).value()).value();
}

class DeveloperTools : public KitPlay {
protected:
    DeveloperTools() { SwitchCashOff(); }

    // Needs a screen where the settings button can be tapped. The pauses come after the two taps
    // that bring up a new page, before the next control is reached for.
    void OpenMenu(const std::string& tab) {
        Tap("SettingsButton");
        Wait(0.4f);
        Tap("DebugButton");
        Wait(0.4f);
        Tap("Tabs/" + tab);
    }

    void LaunchIntoMenu(const std::string& tab) {
        // Has to be set before Launch(). The test of ordinary projects leaves this answer alone
        // and finds no DebugButton.
        settings["phone"]["answers"]["getPrjid"] = "804157";
        Launch();
        OpenMenu(tab);
    }

    void Fill(const std::string& field, const std::string& text) {
        Tap(field);
        // End puts the caret behind the old text, and the seven backspaces then clear up to seven
        // characters, just enough for a colour like #ffc93c. The beginning of a longer text would
        // stay in the field.
        Send("key End");
        for (int i = 0; i < 7; ++i) Send("key Backspace");
        Send("type " + text);
        Send("key Return");
    }

    Bitmap Look() {
        // Each call writes over the same file, so the picture is decoded at once and returned in
        // place of the path. The name must not begin with shot_, or the screenshot test would
        // count it.
        const std::filesystem::path file = dataFolder.Path() / "look.png";
        Send("shot " + file.string());
        return ReadPicture(file);
    }

    /// Whether a box of the screen differs between two pictures.
    static bool Differ(const Bitmap& a, const Bitmap& b, int left, int top, int right, int bottom) {
        // The right and bottom edges lie outside the box: left 0 and right 38 compare columns 0 to
        // 37. One differing pixel is enough, and an empty box never differs. The coordinates are
        // not checked here, so both pictures must be large enough for them.
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (a.At(x, y) != b.At(x, y)) return true;
            }
        }
        return false;
    }
};

TEST_F(DeveloperTools, OrdinaryProjectsHideTheMenuAndOnlySomeChannelsShowTheAddress) {
    for (const std::string channel : {"oppo", "vivo"}) {
        settings["phone"]["answers"]["getChannel"] = channel;
        Launch();
        Tap("SettingsButton");
        WaitForControl("SoundsButton");
        EXPECT_FALSE(CanTap("DebugButton"));
        // Both sides are true for oppo, where the address is empty, and both are false for vivo.
        EXPECT_EQ(TextAt("email").empty(), channel == "oppo");
    }
}

TEST_F(DeveloperTools, TheMenuJumpsToLevelsAndBonusLevels) {
    // The save counts levels from 0 and the field from 1, so 499 appears as 500.
    SetSaved("LastLoadedLevel", 499);
    LaunchIntoMenu("Levels");
    EXPECT_EQ(TextAt("levelField/Area/Text"), "500");
    for (const char* refused : {"0", "-3", "x"}) {
        Fill("levelField", refused);
        Tap("levelGo");
        // The save tells whether the text was refused: a jump to another level would have replaced
        // the 499.
        EXPECT_EQ(Saved("LastLoadedLevel"), 499) << refused;
    }

    Fill("bonusLevelField", "2");
    Tap("bonusLevelGo");
    WaitUntil("the bonus level", [this] { return Logged("Load bonus level") == 1; });
    // Counted from 0 like the ordinary levels, so the typed 2 is saved as 1.
    EXPECT_EQ(Saved("BONUSLEVEL"), 1);

    OpenMenu("Levels");
    Tap("levelSlider");
    // The level depends on where the tap hits the slider, so the number is read back and not fixed
    // here. It only has to differ from the 500 that stood there before.
    const std::string chosen = TextAt("levelField/Area/Text");
    EXPECT_NE(chosen, "500");
    Tap("levelGo");
    WaitForText("LEVEL " + chosen);
    EXPECT_EQ(Saved("PLAYBONUSLEVEL"), false);
    // If the slider chose 120, the title must read LEVEL 120 and the save must hold 119.
    EXPECT_EQ(Saved("LastLoadedLevel"), std::stoi(chosen) - 1);
}

TEST_F(DeveloperTools, TheBackgroundFollowsItsSwitches) {
    LaunchIntoMenu("Scene");
    Tap("Black");
    const Bitmap withGradient = Look();
    Tap("gradientToggle");
    // The second picture is taken after the switch was tapped, and the box spans the full width of
    // the sky.
    EXPECT_TRUE(Differ(withGradient, Look(), 0, 160, 720, 270));
    EXPECT_EQ(Saved("DEBUG_GRADIENT"), false);

    // One pixel stands for the whole sky, which works because the gradient is off by now. The
    // differences of the three channels are added up: 0.01 in each makes 0.03 and passes, 0.02 in
    // each makes 0.06 and fails.
    const auto expectSky = [this](std::uint32_t rgb) {
        const Color seen = Look().At(700, 200);
        const Color wanted = Color::Hex(rgb);
        EXPECT_NEAR(std::abs(seen.r - wanted.r) + std::abs(seen.g - wanted.g) + std::abs(seen.b - wanted.b),
                    0, 0.04)
            << rgb;
    };
    for (const auto& [button, rgb] :
         {std::pair{"White", 0xffffff}, {"Pink", 0xff81a3}, {"Blue", 0x8191ff}, {"Black", 0}}) {
        Tap(button);
        expectSky(rgb);
    }
    // The number is accepted with or without its #. The word plum is no number, so the sky must
    // keep the colour of the row before it, and that row has to stay in front.
    for (const auto& [text, rgb] :
         {std::pair{"#ffc93c", 0xffc93c}, {"35c46a", 0x35c46a}, {"plum", 0x35c46a}}) {
        Fill("ColorField", text);
        expectSky(rgb);
    }

    // Beside the menu, where the first level's ramps end.
    const Bitmap withShadows = Look();
    Tap("shadowsToggle");
    // These are strips 38 pixels wide at the left and right edges, and a change in either one will
    // do.
    EXPECT_TRUE(Differ(withShadows, Look(), 0, 300, 38, 1000) ||
                Differ(withShadows, Look(), 682, 300, 720, 1000));
    EXPECT_EQ(Saved("DEBUG_SHADOWS"), false);
}

TEST_F(DeveloperTools, EachHudSwitchHidesItsPartAndIsRemembered) {
    const auto hideAll = [this] {
        // A tap flips a switch, so running this a second time undoes the first. "Cuts" becomes
        // hideCutsToggle.
        for (const char* part : {"Cuts", "Level", "Restart", "Progress", "BlenderTexts"})
            Tap(Format("hide{0}Toggle", part));
    };
    const auto shownParts = [this] {
        // The cut counter is missing here because it is compared by picture. The 0% can only be
        // found while the level has no progress.
        return std::vector{TextAt("CurrentLevel") != "", CanTap("RestartButton"), Shows("0%")};
    };
    LaunchIntoMenu("HUD");
    const Bitmap before = Look();
    hideAll();
    Tap("HideSettingsToggle");
    // The menu is open in both pictures, so that opening it does not count as a difference.
    const Bitmap after = Look();
    EXPECT_TRUE(Differ(before, after, 16, 104, 150, 148)) << "the cut counter";
    EXPECT_TRUE(Differ(before, after, 30, 1070, 90, 1100)) << "the settings button";
    Tap("CloseMenu");
    EXPECT_EQ(shownParts(), std::vector(3, false));

    // The parts have to be hidden still after this launch. Otherwise the second hideAll() would
    // hide them, and the last check expects them shown.
    LaunchIntoMenu("HUD");
    Tap("CloseMenu");
    EXPECT_EQ(shownParts(), std::vector(3, false));
    OpenMenu("HUD");
    hideAll();
    Tap("CloseMenu");
    EXPECT_EQ(shownParts(), std::vector(3, true));
}

TEST_F(DeveloperTools, TheBlenderCheersOnlyWhileItsSwitchIsOff) {
    // The switch is remembered between launches, so the single tap hides the texts in the first
    // round and brings them back in the second. The two values cannot trade places.
    for (const bool hidden : {true, false}) {
        LaunchIntoMenu("HUD");
        Tap("hideBlenderTextsToggle");
        Tap("CloseMenu");
        StartLevel();
        bool cheered = false;
        // A cheer may come with any cut and vanish again, so it is looked for after each one. The
        // limit of 100 ends the loop if the level stays in play.
        for (int cuts = 0; cuts < 100 && GameState() == "Playing"; ++cuts) {
            CutOnce();
            Wait(0.3f);
            cheered |= !TextAt("CheerTextContainerBlender/Text").empty();
        }
        EXPECT_EQ(cheered, !hidden);
    }
}

TEST_F(DeveloperTools, TheMenuGivesCoinsAndKnivesAndWipesTheSave) {
    LaunchIntoMenu("Levels");
    Tap("AddMoney");
    EXPECT_EQ(Saved("CURRENCY"), 1000);
    Tap("Tabs/Options");
    EXPECT_EQ(TextAt("PlayerId"), Saved("customUserId"));
    EXPECT_EQ(TextAt("PlayerIdType"), "DeviceUniqueIdentifier");
    Tap("RemoveAllSavedData");
    // A wiped entry reads as null, which is not the same as a balance of 0.
    EXPECT_EQ(Saved("CURRENCY"), nullptr);

    Tap("Tabs/Other");
    Tap("UnlockKnives");
    EXPECT_GE(Saved("UnlockedKnives").size(), 9u);
    Tap("LockKnives");
    // An empty list passes as well as a list with one knife left.
    EXPECT_LE(Saved("UnlockedKnives").size(), 1u);
    Tap("ResetSaveData");
    EXPECT_EQ(Saved("LastKnifeUnlock"), nullptr);
    EXPECT_EQ(Saved("UnlockedKnives"), nullptr);
}

TEST_F(DeveloperTools, ThreeTapsWithinASecondOpenTheSettingsOnAPhone) {
    for (const std::string platform : {"desktop", "android"}) {
        settings["phone"]["platform"] = platform;
        Launch();
        // The first three taps span 0.8 + 0.4 = 1.2 seconds, which is too slow. The fourth comes
        // 0.3 seconds after the third, so the last three span only 0.4 + 0.3 = 0.7 seconds and
        // count.
        for (const float pause : {0.8f, 0.4f, 0.3f}) {
            Tap("DebugTest");
            Wait(pause);
        }
        EXPECT_FALSE(Shows("SETTINGS"));
        Tap("DebugTest");
        Wait(0.4f);
        EXPECT_EQ(Shows("SETTINGS"), platform == "android");
        EXPECT_EQ(Called({"debugTest"}), platform == "android" ? 1 : 0);
    }
}

TEST_F(DeveloperTools, TheKeysStepLevelsReloadAndChangeTheSave) {
    Launch();
    // Each row goes on from the level the row before it reached: 1 to 2, to 3, and back to 2.
    for (const auto& [key, title] :
         {std::pair{"Right", "LEVEL 2"}, {"Right", "LEVEL 3"}, {"Left", "LEVEL 2"}}) {
        Send(Format("key {0}", key));
        Wait(1);
        EXPECT_EQ(TextAt("CurrentLevel"), title);
    }
    StartLevel();
    Send("key R");
    WaitForControl("ButStartGame", 1);

    for (const char* key : {"U", "A", "A", "Q"}) Send(Format("key {0}", key));
    EXPECT_EQ(Saved("BONUSLEVELPROGRESS"), 9);
    EXPECT_EQ(Saved("CURRENCY"), 1000);
}

TEST_F(DeveloperTools, TheKeysMoveTheCameraAndTakeAScreenshot) {
    Launch();
    StartLevel();
    for (const char* key : {"M", "N"}) {
        // Taken anew in each round, because the view has already moved for M when N is pressed.
        const Bitmap before = Look();
        Send(Format("key {0}", key));
        Wait(2);
        EXPECT_TRUE(Differ(before, Look(), 100, 1100, 200, 1280)) << key;
    }

    Send("key Space");
    std::vector<Bitmap> shots;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
        if (entry.path().filename().string().starts_with("shot_")) shots.push_back(ReadPicture(entry));
    }
    // Stops the test here if there is no picture, since the next line reads the first element.
    ASSERT_EQ(shots.size(), 1u);
    // Twice the 720 by 1280 that the boxes for Look() are measured in.
    EXPECT_EQ(std::pair(shots[0].width, shots[0].height), std::pair(1440, 2560));
}

TEST_F(DeveloperTools, TheKeyTStopsACashPopupsCountdown) {
    // Drops what the constructor has put into the settings, so it has to stand before the
    // preparations for this launch.
    settings = Json::object();
    SkipFirstRun();
    Launch();
    Tap("TabLevel");
    Tap("TimeLimitBut");
    WaitUntil("the countdown", [this] { return TextAt("_Timetext") == "2"; });
    Send("key T");
    // Longer than the 2 left on the counter, so a countdown that was still running would show.
    Wait(4);
    EXPECT_EQ(TextAt("_Timetext"), "2");
}

TEST_F(DeveloperTools, A3DFruitIsCutInTwoSlicedByTheBlenderAndTurnedIntoJuice) {
    scene = "Cutter3D";
    Launch();
    Wait(1);
    const int withOneFruit = State()["objects"];
    // Everything in the scene is counted, so the number with one whole fruit serves as the base.
    // With a base of 40, a count of 41 gives 41 - 40 + 1 = 2 pieces.
    const auto pieces = [&] { return State()["objects"].get<int>() - withOneFruit + 1; };
    const auto hasRedJuice = [this] {
        const Color juice = Look().At(270, 1098);
        return juice.r > juice.g + 0.2f;
    };
    // This swipe passes to the left of the fruit, so the count must stay at one.
    Swipe(60, 200, 60, 600);
    EXPECT_EQ(pieces(), 1);
    EXPECT_FALSE(hasRedJuice());

    Swipe(350, 200, 370, 600);
    EXPECT_EQ(pieces(), 2);
    WaitUntil("the blender's cut", [&] { return pieces() > 2; });
    // Gives the pieces time to become juice and the next fruit time to arrive, which brings the
    // count back to 1.
    Wait(4);
    EXPECT_TRUE(hasRedJuice());
    EXPECT_EQ(pieces(), 1) << "the next fruit";

    Tap("RestartButton");
    EXPECT_FALSE(hasRedJuice());
}

}  // namespace
