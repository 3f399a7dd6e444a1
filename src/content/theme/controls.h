#pragma once

#include "content/theme/pieces.h"
#include "engine/ui/button.h"

class InputField;
class ScrollView;
class Slider;
class Toggle;

/// The pieces that take the pointer.
namespace Theme {

struct ButtonLook {
    std::string caption;
    Color color = Palette::Green;
    /// Below assets/art. One from "icons/" takes the caption's colour.
    std::string icon;
    float radius = Pill;
};

/// A raised button without behaviour, for rules that bring their own. The node's image is the lip; its child
/// "Face" holds "Icon" and "Text".
Node& ButtonFace(Node& parent, std::string name, const Spot& spot, const ButtonLook& look);
Button& RaisedButton(Node& parent, std::string name, const Spot& spot, const ButtonLook& look);
/// A white square button with a picture from "icons/".
Button& IconButton(Node& parent, std::string name, std::string_view icon, const Spot& spot);
/// Only a text, its child "Text": for the choice that is not the one on offer.
Button& LinkButton(Node& parent, std::string name, std::string caption, const Spot& spot,
                   Color color = Colors::White);
/// A round button with a cross.
Button& CloseButton(Node& parent, std::string name, const Spot& spot);
/// An invisible button, to be filled with other pieces.
Button& TouchArea(Node& parent, std::string name, const Spot& spot);

/// One position of a switch, without behaviour. It fills the parent.
Node& SwitchFace(Node& parent, std::string name, bool on);
/// About 100 by 56 suits it.
Toggle& Switch(Node& parent, std::string name, const Spot& spot);
Slider& ValueSlider(Node& parent, std::string name, const Spot& spot);
InputField& TextField(Node& parent, std::string name, std::string placeholder, const Spot& spot,
                      Color color = Palette::Mist);
/// A vertical list with a slim scrollbar, its child "Scrollbar". Rows go under the view's `content`, keep
/// their own heights and take its width.
ScrollView& List(Node& parent, std::string name, const Spot& spot, float spacing = 0,
                 const Margins& padding = {});

}  // namespace Theme
