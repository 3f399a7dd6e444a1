/*
 * Checks what is kept on disk: whole-file replacement, the preferences built on a JSON file, and
 * reading of assets by name. Each test writes into the fixture's dataFolder. FullDisk makes writes
 * fail for as long as the object lives, which is how failed saves are produced. Several tests
 * depend on the preferences being saved, loaded and saved again in just that order.
 */
#include <cmath>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/failures.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

constexpr const char* PrefsFile = "Preferences.json";

using StorageTest = EngineTest;

TEST_F(StorageTest, AReplacedFileIsItsOwnersAloneAndSurvivesAFullDisk) {
    const fs::path file = dataFolder.Write("kept", "readable by all");
    ASSERT_TRUE(Files::Replace(file, "old"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // The temporary FullDisk lives until the end of the full expression, so it covers the Replace
    // after the comma and is gone on the next line.
    const bool replaced = (FullDisk(), Files::Replace(file, "new, and too long"));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(Files::Read(file), "old");
    // One entry means that the failed attempt left no half-written file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder.Path()), {}), 1);
    EXPECT_EQ(Logged("Cannot save"), 1);
}

TEST_F(StorageTest, TwoWritersOfOneFileDoNotSpoilEachOthersWrites) {
    const fs::path file = dataFolder.Path() / "shared";
    const auto write = [&file](char letter) {
        for (int turn = 0; turn < 100; ++turn) {
            ASSERT_TRUE(Files::Replace(file, std::string(5000, letter)));
            // A reader may see either writer's text but never a mixture of lengths or a file that
            // is missing for a moment.
            ASSERT_EQ(Files::Read(file).value_or("").size(), 5000u);
        }
    };
    const std::jthread other(write, 'a');
    write('b');
}

TEST_F(StorageTest, PreferencesKeepTheirTypesThroughAQuit) {
    Prefs::SetInt("count", -3);
    Prefs::SetFloat("whole", 2);
    Prefs::SetFloat("money", 12.34f);
    // Not a number has no form in JSON; setting it must leave the 12.34 from before.
    Prefs::SetFloat("money", NAN);
    // The byte 0xff is not valid UTF-8, so it comes back as the replacement character U+FFFD.
    Prefs::SetString("name", "元\"\xff");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    // Shutting the engine down is what saves here; no Save is called.
    engine.reset();
    // The ".0" is what tells a float from an int after loading. Without it GetInt("whole", 7)
    // below would find 2 instead of using its fallback.
    EXPECT_THAT(dataFolder.Read(PrefsFile),
                AllOf(HasSubstr("\"whole\": 2.0"), HasSubstr("\"money\": 12.34,")));

    Prefs::Load(dataFolder.Path());
    EXPECT_EQ(Prefs::GetInt("count"), -3);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    EXPECT_EQ(Prefs::GetFloat("money"), 12.34f);
    EXPECT_EQ(Prefs::GetString("name"), "元\"\uFFFD");
    EXPECT_EQ(Prefs::GetInt("whole", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(StorageTest, AFailedSaveIsTriedAgainAndAnUnchangedStoreIsNotWritten) {
    Prefs::SetInt("count", 1);
    FullDisk(), Prefs::Save();
    EXPECT_EQ(dataFolder.Read(PrefsFile), "");
    // Nothing was set since the failure, so this writes only if the failed save left the store
    // marked as changed.
    Prefs::Save();
    ASSERT_TRUE(fs::remove(dataFolder.Path() / PrefsFile));

    // Setting the value it already has is no change. The file was just removed, so reading nothing
    // shows that Save did not write.
    Prefs::SetInt("count", 1);
    Prefs::Save();
    EXPECT_EQ(dataFolder.Read(PrefsFile), "");
}

TEST_F(StorageTest, EveryDamagedPreferencesFileIsKept) {
    // In turn: text cut off, no object at the top, a value of an unsupported type, a number beyond
    // 32 bits (it would wrap to 1) and one beyond a float. The order matters, as each suffix
    // counts the damaged files kept before it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": 1, "b)", ".damaged"},          {"[1]", ".damaged2"},
        {R"({"a": 1, "b": [2]})", ".damaged3"},  {R"({"a": 4294967297})", ".damaged4"},
        {R"({"a": 1, "b": 1e60})", ".damaged5"},
    };
    for (const auto& [content, suffix] : cases) {
        dataFolder.Write(PrefsFile, content);
        Prefs::Load(dataFolder.Path());
        // One bad entry discards the good "a" as well, instead of loading half a file.
        EXPECT_FALSE(Prefs::HasKey("a")) << content;
        Prefs::Save();
        EXPECT_EQ(dataFolder.Read(PrefsFile), "{}\n");
        EXPECT_EQ(dataFolder.Read(std::string(PrefsFile) + suffix), content);
    }
}

TEST_F(StorageTest, NoAssetNameLeadsOutOfTheFolder) {
    const std::string inside = Assets::List("art").at(0);
    EXPECT_NE(Assets::Read(inside), "");

    const fs::path outside = dataFolder.Write("outside", "secret");
    const std::string climb = fs::relative(outside, Assets::Folder());
    // The names try an absolute path, a climb with "..", a climb through a real folder, a trailing
    // zero byte at which C calls would cut the name short, a folder and a name that does not
    // exist.
    for (const std::string& name : {outside.string(), climb, "art/../" + climb, inside + '\0',
                                    std::string("art"), std::string("missing")}) {
        EXPECT_FALSE(Assets::Exists(name)) << name;
        EXPECT_THROW(Assets::Read(name), FatalError) << name;
    }
    EXPECT_TRUE(Assets::List("..").empty());
}

}  // namespace
