#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_tester.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

/// A screen of 720 by 1280 pixels with one canvas, on which a unit is a pixel.
class UiTest : public EngineTest {
protected:
    static Node& MakeCanvas(int sortingOrder = 0) {
        Node& node = Node::Create("Canvas");
        node.Add<Canvas>().sortingOrder = sortingOrder;
        node.Add<HitTester>();
        return node;
    }

    /// An image, placed from the parent's bottom left corner.
    static Node& Box(Node& parent, std::string name, Vec2 corner, Vec2 size) {
        Node& node = parent.AddChild(std::move(name));
        node.Add<Image>().GetRect().Place(Anchor::BottomLeft, corner, size);
        return node;
    }

    /// A button that counts into `clicks`.
    Button& CountingButton(Node& parent, Vec2 corner, Vec2 size) {
        Button& button = Box(parent, "Button", corner, size).Add<Button>();
        button.onClick.Add({button, [this] { ++clicks; }});
        return button;
    }

    static testing::AssertionResult Covers(Node& node, const Rect& expected) {
        const Rect actual = UiRect::Of(node).ScreenRect();
        if (glm::distance(actual.min, expected.min) + glm::distance(actual.max, expected.max) < 0.01f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << node.Path() << " covers (" << actual.min.x << ", " << actual.min.y << ") to ("
               << actual.max.x << ", " << actual.max.y << ")";
    }

    Node& canvas = MakeCanvas();
    int clicks = 0;
};
