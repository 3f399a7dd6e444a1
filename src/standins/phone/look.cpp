/*
 * Creates the screens, plates and texts that the phone's displays are built from.
 */
#include "standins/phone/look.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

constexpr int AboveTheGame = 1'000'000;

}  // namespace

Node& PhoneLook::AddScreen(std::string name, Layer layer) {
    Node& screen = Node::Create(std::move(name));
    screen.KeepAcrossScenes();
    // The layer orders the screens: Adverts get 1,000,000, Dialog 1,000,001 and Toast 1,000,002.
    screen.Add<Canvas>().SetReferenceResolution({720, 1280}).sortingOrder =
        AboveTheGame + static_cast<int>(layer);
    return screen;
}

Image& PhoneLook::AddPlate(Node& parent, std::string name, Color color, float radius) {
    Image& plate = parent.AddChild(std::move(name)).Add<Image>(Sprite::Load("art/phone/plate"), color);
    // A border of 20 and a radius of 40 give a scale of 2.
    plate.borderScale = radius / plate.sprite.Border().left;
    plate.GetRect().Stretch();
    return plate;
}

Label& PhoneLook::AddText(Node& parent, std::string name, std::string text, float size, Color color) {
    Label& label = parent.AddChild(std::move(name)).Add<Label>(std::move(text), size, color);
    // Size 28 may shrink to 14, no further.
    label.SetMarkup(false).SetShrinkToFit(size / 2).GetRect().Stretch();
    return label;
}
