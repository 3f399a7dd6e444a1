/*
 * Checks the readers of fruits, levels and catalogues with small JSON texts. Good outlines must
 * turn into shapes of known area and position, and each faulty text must fail with a message that
 * names both the file and the field. The fault tables vary one fragment at a time, while helpers
 * supply the rest of the document.
 */
#include <gmock/gmock.h>

#include "content/world/catalogue.h"
#include "content/world/fruit.h"
#include "content/world/level.h"
#include "engine/core/failures.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Supplies the other fields, so a test passes just the outline and holes. With a width of 4, a
// length of 100 in the outline comes out as 1 in the shape.
Fruit ReadFruit(const std::string& shape) {
    const std::string rest =
        R"({"picture": "art/fruits/orange", "width": 4, "juice": ["#f80"], "splash": ["#f80"], )";
    return Fruit::Read("test", JsonField::Parse(rest + shape + "}", "test.json"));
}

// Both parts have to be in the message: the file's name and the given text.
auto FailsNaming(const char* field) {
    return ThrowsMessage<FatalError>(AllOf(HasSubstr("test.json"), HasSubstr(field)));
}

TEST(Formats, AFruitsRingsBecomeAnUprightShapeAboutItsCentroid) {
    const Fruit wedge = ReadFruit(R"("outline": "M0,0L300 0 L0 300Z")");
    // The triangle has two sides of 3 at a right angle, so its area is 3 * 3 / 2 = 4.5.
    EXPECT_NEAR(wedge.shape.Area(), 4.5, 1e-4);
    // In the outline y runs downwards and the centroid is (100, 100). The corner (300, 0) thus
    // becomes (2, 1), and this point lies just inside it. Without the flip it would be outside.
    EXPECT_TRUE(wedge.shape.Contains({1.8f, 0.9f}));
    // The picture's lower left corner is (0, 400) in the outline. Relative to the centroid and
    // flipped, that is (-1, -3).
    EXPECT_NEAR(glm::distance(wedge.pictureArea.min, Vec2(-1, -3)), 0, 1e-4);

    const Fruit dome = ReadFruit(R"("outline": "M0 400 Q200 -200 400 400 Z", "holes": [[200, 300, 50]])");
    // The area under a quadratic arc is two thirds of its control triangle: 4 * 6 / 2 * 2 / 3 = 8.
    // The hole of radius 0.5 takes away Pi / 4. The tolerance covers the curve being approximated
    // by straight edges.
    EXPECT_NEAR(dome.shape.Area(), 8 - Pi / 4, 0.02);
}

TEST(Formats, AFaultyFruitNamesItsFileAndField) {
    // The third case gives Q three of the four numbers it needs. In the fifth the hole lies
    // outside the outline's circle, and the last has a misspelt key, which must be reported and
    // not ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"("outline": "M0 0 L100 100 L100 0 L0 120 Z")", "outline has edges that cross"},
        {R"("outline": "M0 0 l100 0 L0 100 Z")", "outline must be one figure"},
        {R"("outline": "M0 0 Q100 0 100")", "too few numbers"},
        {R"("outline": [200, 200, 300])", "within the picture"},
        {R"("outline": [100, 100, 50], "holes": [[300, 300, 10]])", "enclose its holes"},
        {R"("outline": [100, 100, 0])", "outline[2]"},
        {R"("outline": [100, 100, 50], "hole": [])", "hole"},
    };
    for (const auto& fault : cases) EXPECT_THAT([&] { ReadFruit(fault.first); }, FailsNaming(fault.second));
}

TEST(Formats, AFaultyLevelOrCatalogueNamesItsFileAndField) {
    // A valid list of fruits to put before a faulty obstacle, so that the obstacle is the first
    // thing to fail.
    const std::string orange = R"("fruits": [{"kind": "orange", "at": [0, 0]}], )";
    // Among the faults are a bar whose two ends coincide, a disc without a radius and a move that
    // takes no time.
    const std::pair<std::string, const char*> cases[] = {
        {"", "fruits"},
        {R"("fruits": [{"kind": "brick", "at": [0, 0]}])", "fruits[0].kind"},
        {R"("fruits": [{"kind": "orange", "at": [0, 0], "pins": [[4, 4]]}])", "fruits[0].pins[0]"},
        {orange + R"("obstacles": [{"bar": [[1, 1], [1, 1]]}])", "obstacles[0].bar[1]"},
        {orange + R"("obstacles": [{"disc": [1, 1]}])", "obstacles[0].radius"},
        {orange + R"("obstacles": [{"disc": [1, 1], "radius": 1, "move": {"by": [1, 0], "seconds": 0}}])",
         "move.seconds"},
        {R"("falling": {"kinds": ["orange"], "count": 5, "delay": 1, "between": [-1, 1]})", "falling.count"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ReadLevel("test", JsonField::Parse("{" + fault.first + "}", "test.json")); },
                    FailsNaming(fault.second));
    }
    const auto catalogue =
        JsonField::Parse(R"({"groups": [{"name": "a", "levels": ["nowhere"]}]})", "test.json");
    // The catalogue itself is well formed, but its level does not exist.
    EXPECT_THAT([&] { Catalogue::Read(catalogue); }, FailsNaming("groups[0].levels[0]"));
}

}  // namespace
