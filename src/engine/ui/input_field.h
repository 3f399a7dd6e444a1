#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"

class Image;
class Label;

/// One line of typed text. A press gives it the focus, and while it has that no key reaches the game.
/// Return, Escape, a press elsewhere and being hidden each end the editing.
class InputField final : public Control {
public:
    InputField() { pressedColor = Colors::White; }

    /// In characters; 0 for none.
    int characterLimit = 0;
    /// Raised by every change, typed or set.
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    /// `label` shows the text and is moved sideways within its parent, which clips it, to keep the caret in
    /// view: give it a parent of the size of the text area. `placeholder` is active while there is no text.
    void SetParts(Ref<Label> label, Ref<Node> placeholder = {});

    void Focus();
    void Unfocus();

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

    void Handle(const HostInput::Event& event);
    void HandleKey(Key key);
    void Insert(std::string_view typed);
    void Replace(std::size_t from, std::size_t to, std::string_view with);
    void Refresh();

    std::string _text;
    /// What the input method is still working on; shown at the caret.
    std::string _composition;
    /// A byte offset into the text.
    std::size_t _caret = 0;
    bool _focused = false;
    double _lastEditAt = 0;
    Ref<Label> _label;
    Ref<Node> _placeholder;
    Ref<Image> _caretImage;
};
