/*
 * Checks the save store down to the text of its file: how values are written, what odd or damaged
 * content reads as, when a write is dropped, and what a full disk or a killed process leaves
 * behind. A change is made in memory first and then written out with the whole store as one JSON
 * object, so the tests compare the two, some by loading the file into a second store.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/platform/date_time.h"
#include "framework/save/save_record.h"
#include "framework/save/save_system_json.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

using Ferrobin::SaveFormat;
using Ferrobin::Framework::SaveSystemJson;
using Ferrobin::Framework::TolerantSaveSystem;
using Texts = std::vector<std::string>;

namespace {

struct Layout {
    int id = 0;
    std::vector<float> angles;

    bool operator==(const Layout&) const = default;
};

// The JSON library finds this and `from_json` by argument-dependent lookup, so both must stay in
// the namespace of `Layout`.
void to_json(nlohmann::ordered_json& json, const Layout& layout) {
    json = {{"id", layout.id}, {"angles", layout.angles}};
}

void from_json(const nlohmann::ordered_json& json, Layout& layout) {
    json.at("id").get_to(layout.id);
    json.at("angles").get_to(layout.angles);
}

class SaveSystemTest : public EngineTest {
protected:
    std::string File() const { return dataFolder.Read("SaveData"); }

    int callbacks = 0;
    const Listener<> count{Owner::Process(), [this] { ++callbacks; }};
};

TEST_F(SaveSystemTest, WritesEachTypeInItsStoredFormAndReadsItBack) {
    const DateTime date = DateTime(2026, 12, 18, 8, 8, 33).AddSeconds(0.12345);
    const Layout layout{2, {0.1f, 90}};
    SaveSystemJson save;
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "SaveData"));
    EXPECT_EQ(File(), "");

    save.SetValue("n", 3);
    save.SetValue("b", true);
    save.SetValue("f", 1.0f);
    save.SetValue("s", std::string("刀"));
    save.SetValue("l", Texts{"a", "b"});
    save.SetValue("d", date);
    save.SetValue("r", layout);
    // Setting a key again keeps its place, so `n` is still first in the file.
    save.SetValue("n", -12);
    // The values are JSON text inside JSON strings, which is why the quotes in strings, lists and
    // objects appear escaped.
    EXPECT_EQ(File(), R"({"n":"-12","b":"true","f":"1.0","s":"\"刀\"","l":"[\"a\",\"b\"]",)"
                      R"("d":"\"2026-12-18T08:08:33.12345+00:00\"","r":"{\"id\":2,\"angles\":[0.1,90.0]}"})");

    const SaveSystemJson again;
    EXPECT_EQ(again.GetValue("n", 5), -12);
    EXPECT_TRUE(again.GetValue<bool>("b"));
    EXPECT_EQ(again.GetValue<std::string>("s"), "刀");
    EXPECT_EQ(again.GetValue<DateTime>("d"), date);
    EXPECT_EQ(again.GetValue<Layout>("r"), layout);
    EXPECT_TRUE(again.ValueContains<std::string>("l", "b"));
    EXPECT_FALSE(again.ValueContains<std::string>("l", "c"));
}

TEST(SaveFormatTest, FloatsTakeNineDigitsOnlyWhenSevenDoNotReadBack) {
    // Seven digits of 1/3 or of 16777216 read back as another float, so these get the longer form,
    // while 0.5 keeps its short one.
    const std::pair<float, std::string> cases[] = {{0.5f, "0.5"},
                                                   {-3, "-3.0"},
                                                   {1 / 3.0f, "0.333333343"},
                                                   {1e-5f, "1E-05"},
                                                   {16777216, "16777216.0"},
                                                   {std::numeric_limits<float>::max(), "3.40282347E+38"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(SaveFormat<float>::Write(value), text);
        EXPECT_EQ(SaveFormat<float>::Read(text), value);
    }
}

TEST_F(SaveSystemTest, AValueOfAnotherTypeOrSizeReadsAsTheDefault) {
    // Brackets nested 200,000 deep must end in the default value, not in an exhausted stack.
    const std::string abyss = std::string(200'000, '[') + std::string(200'000, ']');
    // 1e39 is too large for a float, and 1e999 for a double as well.
    for (const std::string& text :
         Texts{"\"knife\"", "", "null", "{", "[1]", "{\"id\":[]}", "1e39", "1e999", abyss}) {
        SCOPED_TRACE(text.substr(0, 20));
        dataFolder.Write("SaveData", nlohmann::json{{"k", text}}.dump());
        const SaveSystemJson save;
        EXPECT_TRUE(save.HasKey("k"));
        EXPECT_EQ(save.GetValue("k", 5), 5);
        EXPECT_EQ(save.GetValue("k", 5.0f), 5);
        EXPECT_TRUE(save.GetValue("k", true));
        EXPECT_EQ(save.GetValue("k", Texts{"x"}), Texts{"x"});
        EXPECT_EQ(save.GetValue<DateTime>("k"), DateTime());
        EXPECT_EQ(save.GetValue<Layout>("k"), Layout());
    }
    // The first two lie just past either end of a 32-bit int. Nothing is wrapped, cut or converted
    // to fit.
    for (const char* text : {"2147483648", "-2147483649", "18446744073709551615", "1.5", "true"}) {
        EXPECT_EQ(SaveFormat<int>::Read(text), std::nullopt) << text;
    }
}

TEST_F(SaveSystemTest, ADamagedFileIsKeptAndTheStoreStartsEmpty) {
    for (const std::string text : {"plain text", R"({"a":"1","b":)", R"({"a":"1","b":{}})", "[]"}) {
        // Otherwise the copy kept in the round before could pass for this one's.
        std::filesystem::remove(dataFolder.Path() / "SaveData.damaged");
        dataFolder.Write("SaveData", text);
        SaveSystemJson().SetValue("k", 1);
        EXPECT_EQ(File(), R"({"k":"1"})");
        EXPECT_EQ(dataFolder.Read("SaveData.damaged"), text);
    }
}

TEST_F(SaveSystemTest, RemovingWritesOnlyWhenSomethingWent) {
    SaveSystemJson save;
    for (const char* key : {"a", "b", "c"}) save.SetValue(key, 1);
    save.RemoveKey("absent", count);
    EXPECT_EQ(callbacks, 0);
    save.RemoveKey("a", count);
    EXPECT_EQ(callbacks, 1);

    // The second key throws after `b` has left the memory and before anything is written, so the
    // file still lists `b`, and `c` is not reached.
    EXPECT_THROW(save.RemoveKeys({"b", "", "c"}), std::invalid_argument);
    EXPECT_FALSE(save.HasKey("b"));
    EXPECT_EQ(File(), R"({"b":"1","c":"1"})");
    EXPECT_THROW(save.SetValue("", 1), std::invalid_argument);

    save.RemoveAllData();
    EXPECT_EQ(File(), "{}");
}

TEST_F(SaveSystemTest, ThrottlingDropsUnforcedWritesWithinTheInterval) {
    // With an interval of one second, `a` stays in memory at first and reaches the file together
    // with `b` at 1.1 s. The change 0.3 s later is held back in the same way, and then a forced
    // write ignores the interval. Callbacks come with writes, hence two.
    SaveSystemJson save("SaveData", true, 1);
    save.SetValue("a", 1, count);
    EXPECT_EQ(File(), "");

    StepSeconds(1.1f);
    save.SetValue("b", 2, count);
    StepSeconds(0.3f);
    save.SetValue("b", 3, count);
    EXPECT_EQ(File(), R"({"a":"1","b":"2"})");

    save.SetValue("b", 4, count, true);
    EXPECT_EQ(File(), R"({"a":"1","b":"4"})");
    EXPECT_EQ(callbacks, 2);
}

TEST_F(SaveSystemTest, AFullDiskLeavesTheOldFileAndTheChangeInMemory) {
    dataFolder.Write("SaveData", R"({"a":"1"})");
    SaveSystemJson strict;
    TolerantSaveSystem tolerant;
    {
        // The disk is full for this block. Both stores keep the change in memory, but the tolerant
        // one logs the failure instead of throwing, and its next write brings the change along.
        const FullDisk full;
        EXPECT_THROW(strict.SetValue("a", 2, count), std::runtime_error);
        tolerant.SetValue("a", 3, count);
    }
    EXPECT_EQ(File(), R"({"a":"1"})");
    EXPECT_EQ(strict.GetValue<int>("a"), 2);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Logged("The game was not saved"), 1);

    tolerant.SetValue("b", 4);
    EXPECT_EQ(File(), R"({"a":"3","b":"4"})");
}

TEST_F(SaveSystemTest, AKillAtAnyMomentLeavesTheOldContentOrTheNewAndNoLitter) {
    const std::string contents[] = {std::string(3000, 'a'), std::string(9000, 'b')};
    SaveSystemJson save;
    save.SetValue("k", contents[0]);
    for (int round = 0; round < 300; ++round) {
        const pid_t writer = fork();
        // A failed fork gives -1, and kill with -1 would signal every process this one may reach.
        ASSERT_GE(writer, 0);
        // Only the child runs this loop, until it is killed. The two contents differ in letter and
        // length, so a mixed or cut file would match neither.
        for (int turn = 1; writer == 0; turn ^= 1) save.SetValue("k", contents[turn]);
        // The random delay lets the kill fall at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(Random().Range(0, 4000)));
        kill(writer, SIGKILL);
        // Waits for the writer's death, so that the file is not read while it can still change.
        waitpid(writer, nullptr, 0);

        const auto found = SaveSystemJson().GetValue<std::string>("k");
        ASSERT_TRUE(found == contents[0] || found == contents[1]) << "round " << round;
    }
    save.SaveData();
    // After one more complete save, nothing that the killed writers left may remain beside the
    // save file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 1);
}

}  // namespace
