/*
 * Checks the framework's small helpers: ordered and read-only dictionaries, number conversion of
 * boxed values, JSON lists, time conversion and singleton components. The singleton test needs a
 * running engine, since it works with nodes and scenes; the others are plain value tests. Several
 * failing calls are also checked for what they leave behind, such as an unchanged list, a zero or
 * the caller's fallback.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "framework/helpers/boxed_value.h"
#include "framework/helpers/json_list_container.h"
#include "framework/helpers/key_value_list.h"
#include "framework/helpers/singleton_component.h"
#include "framework/helpers/time_extensions.h"
#include "support/engine_test.h"

using namespace std::chrono_literals;
using namespace Ferrobin::Misc;
using testing::ElementsAre;
using testing::ThrowsMessage;

namespace {

TEST(KeyValueListTest, KeepsInsertionOrderAndRefusesMisuseUnchanged) {
    KeyValueList<std::string, int> list;
    EXPECT_EQ(list.ToString(), "[]");
    list.Set("a", 1);
    list.Set("b", 2);
    // Setting a known key changes its value in place, so `a` stays first. Inserting at 1 then
    // gives the order a, c, b.
    list.Set("a", 3);
    list.Insert(1, {"c", 4});

    EXPECT_THAT([&] { list.Insert(0, "b", 9); },
                ThrowsMessage<std::exception>("Cannot insert duplicate key."));
    EXPECT_THROW(list.Insert(4, "d", 9), std::out_of_range);
    EXPECT_THROW(list.GetAt(3), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(list.Remove("d"), std::out_of_range);
    EXPECT_THROW(list.Untyped().Add(1), NotImplementedError);
    EXPECT_EQ(list.ToString(), "[a:3, c:4, b:2]");

    std::vector<int> values(4);
    // Three values from index 1 just fit into the four slots; from index 2 they would need five.
    list.CopyTo(values, 1);
    EXPECT_THAT(values, ElementsAre(0, 3, 4, 2));
    EXPECT_THROW(list.CopyTo(values, 2), std::out_of_range);
}

TEST(KeyValueListTest, SharesTheListsItWasGivenButNotWithACopy) {
    std::vector<std::string> keys{"a", "b"};
    std::vector<int> values{1, 2};
    KeyValueList shared(keys, values);
    // The copy takes the entries as they are now and keeps a:1 and b:2, while `shared` goes on
    // reading and editing the caller's vectors.
    const KeyValueList copy = shared;
    values[1] = 5;
    shared.Remove("a");
    EXPECT_THAT(keys, ElementsAre("b"));
    EXPECT_EQ(shared.Get("b"), 5);
    EXPECT_EQ(copy.ToString(), "[a:1, b:2]");
}

TEST(ReadOnlyDictionaryTest, ShowsChangesButMakesNone) {
    std::map<std::string, BoxedValue> boxes{{"a", 0.5f}};
    ReadOnlyDictionary view(boxes);
    // Added after the view was made, yet it shows up, because the view reads `boxes` itself.
    boxes["b"] = true;
    EXPECT_THAT([&] { view.Clear(); }, ThrowsMessage<NotSupportedError>("This dictionary is read-only"));
    EXPECT_THAT(DictionaryExtensions::toStringValuedDictionary(DictionaryExtensions::toDictionary(view)),
                ElementsAre(testing::Pair("a", "0.5"), testing::Pair("b", "True")));
}

TEST(ObjectExtensionsTest, OnlyIntsAndFloatsAreNumbers) {
    int whole = 9;
    // The fraction is dropped rather than rounded, which would give -3.
    EXPECT_TRUE(ObjectExtensions::TryGetIntValue(-2.7f, whole));
    EXPECT_EQ(whole, -2);
    for (const BoxedValue& other :
         {BoxedValue(2.0), BoxedValue(std::int64_t{2}), BoxedValue(true), BoxedValue()}) {
        // Preset so that the 0 written on a refusal can be told from an untouched output.
        float fraction = 9;
        EXPECT_FALSE(ObjectExtensions::TryGetIntValue(other, whole));
        EXPECT_FALSE(ObjectExtensions::TryGetFloatValue(other, fraction));
        EXPECT_EQ(whole, 0);
        EXPECT_EQ(fraction, 0);
    }
}

TEST(JsonListContainerTest, RoundTrips) {
    for (const char* json : {R"({"list":[]})", R"({"list":[1,2,3]})"}) {
        EXPECT_EQ(JsonListContainer<int>(json).serialize(), json);
    }
    EXPECT_ANY_THROW(JsonListContainer<int>("{"));
}

TEST(TimeExtensionsTest, HoursAreCutTowardZero) {
    EXPECT_EQ(TimeExtensions::hoursToTimeSpan(1.5f), 90min);
    // 0.01f lies just under 0.01, so the product is just under 36 seconds and is cut to 35.
    EXPECT_EQ(TimeExtensions::hoursToTimeSpan(0.01f), 35s);
    EXPECT_EQ(TimeExtensions::hoursToTimeSpan(-1.5f), -1h);
    EXPECT_EQ(TimeExtensions::hoursToSeconds(0.5f), 1800);
    EXPECT_EQ(TimeExtensions::hoursToSeconds(0.0002f), 0);
}

TEST(TimeExtensionsTest, FileTimesAreExactToTheTick) {
    // A file time counts ticks of 100 ns from 1601. The start of 1970 is tick 116444736000000000,
    // and a second and one tick add 10000001.
    const DateTime date = DateTime(1970, 1, 1).AddSeconds(1.0000001);
    EXPECT_EQ(TimeExtensions::utcToFileTimeString(date), "116444736010000001");
    EXPECT_EQ(TimeExtensions::utcDateTimeFromFileTimeString("116444736010000001", {}), date);
    // Text that is not a number, is negative or is too large gives back the fallback `date`.
    for (const char* text : {"", "12x", "-1", "9223372036854775807", "99999999999999999999"}) {
        EXPECT_EQ(TimeExtensions::utcDateTimeFromFileTimeString(text, date), date) << text;
    }
}

class Jukebox : public SingletonComponent<Jukebox> {};

// Goes with its scene, and a surplus one takes its whole node along. `Jukebox` keeps the defaults,
// by which the instance survives a scene change and a surplus one leaves its node standing.
class Referee : public SingletonComponent<Referee> {
    bool isPersistent() const override { return false; }
    DestroyStrategy multipleInstanceDestroyStrategy() const override { return DestroyStrategy::SCENE_OBJECT; }
};

using SingletonComponentTest = EngineTest;

TEST_F(SingletonComponentTest, TheFirstStaysAndASecondGoesByItsStrategy) {
    const Ref<Jukebox> jukebox = Jukebox::instance();
    const Ref<Referee> referee = Referee::instance();
    const Ref<Node> stays = Node::Create("Stays");
    const Ref<Node> goes = Node::Create("Goes");
    const Ref<Jukebox> surplus = stays->Add<Jukebox>();
    goes->Add<Referee>();
    Step();
    EXPECT_TRUE(stays);
    EXPECT_FALSE(surplus);
    EXPECT_FALSE(goes);

    Scenes::Register({"Next", [] {}});
    Scenes::Load("Next");
    Step();
    EXPECT_EQ(Jukebox::instance(), jukebox);
    EXPECT_FALSE(referee);

    // Once the engine is gone, asking must not bring a new instance to life.
    engine.reset();
    EXPECT_FALSE(Jukebox::instance());
}

}  // namespace
