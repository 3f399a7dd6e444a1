/*
 * Edits one line of UTF-8 text from the frame's typing events. At most one field has the focus,
 * held in focusedField; OnFrame passes it the events, and changes to the text go through Replace,
 * which ends in Refresh and then the signal. Refresh rebuilds what is shown from the text, the
 * composition and the caret. SetParts has to come first for anything to be visible, but the
 * editing itself works without a label.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/ui/clip_area.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_input.h"

namespace {

constexpr float CaretWidth = 3;
constexpr double BlinkSeconds = 1;

Ref<InputField> focusedField;

// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool BeginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

// Steps over whole characters, so the caret never splits one: from 0 in a text that begins with a
// two-byte character it returns 2. At the end it stays there.
std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && !BeginsCharacter(text[offset])) ++offset;
    return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && !BeginsCharacter(text[offset])) --offset;
    return offset;
}

}  // namespace

void InputField::SetParts(Ref<Label> label, Ref<Node> placeholder) {
    _label = label;
    _placeholder = placeholder;
    label->SetWrap(false).SetMarkup(false).SetAlignment(Anchor::Left).GetRect().Stretch();
    // The label itself is shifted by Refresh, so the clipping has to sit on its parent, which must
    // exist.
    label->GetNode().Parent()->GetOrAdd<ClipArea>();
    _caretImage = label->GetNode().AddChild("Caret").Add<Image>();
    _caretImage->hitTarget = false;
    Refresh();
}

void InputField::SetText(std::string text) {
    _composition.clear();
    Replace(0, _text.size(), text);
}

void InputField::Focus() {
    if (_focused) return;
    // The other field must let go first, since its Unfocus clears focusedField and switches typing
    // off.
    if (focusedField) focusedField->Unfocus();
    focusedField = this;
    _focused = true;
    _caret = _text.size();
    UiInput::SetSelected(GetNode());
    Input::SetTyping(true);
    Refresh();
}

void InputField::Unfocus() {
    // Clearing the flag at once makes a nested call return here, so onEndEdit is raised once for
    // each editing.
    if (!std::exchange(_focused, false)) return;
    focusedField = nullptr;
    if (UiInput::Selected() == Ref(GetNode())) UiInput::SetSelected({});
    Input::SetTyping(false);
    _composition.clear();
    _caret = 0;
    Refresh();
    // Raised last, when the field is at rest, and with a copy, so a handler may set the text or
    // take the focus again.
    onEndEdit(std::string(_text));
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (!IsInteractable()) return;
    const std::optional<Vec2> local = _label ? _label->GetRect().ScreenToLocal(event.position) : std::nullopt;
    // Measured before Focus, which moves the caret to the end and may shift the label under the
    // pointer.
    const std::size_t offset = local ? _label->Lines().OffsetAt(*local) : _text.size();
    Focus();
    // During a composition the label's offsets include text that is not in _text, so the caret
    // stays where it is.
    if (_composition.empty()) _caret = std::min(offset, _text.size());
    Refresh();
}

void InputField::OnFrame() {
    if (!_focused) return;
    if (!IsInteractable() || UiInput::Selected() != Ref(GetNode())) Unfocus();
    for (const HostInput::Event& event : Input::Unfiltered().typing) {
        // Checked for each event, because Return or Escape may end the editing halfway through the
        // list.
        if (_focused) Handle(event);
    }
    // Lit for the first half of each second since the last Refresh, so the caret stays visible
    // while typing.
    const bool lit = std::fmod(Time::HostNow() - _lastEditAt, BlinkSeconds) < BlinkSeconds / 2;
    if (_caretImage) _caretImage->SetEnabled(_focused && lit);
}

void InputField::Handle(const HostInput::Event& event) {
    if (const auto* text = std::get_if<HostInput::Text>(&event)) {
        _composition = text->composing ? text->utf8 : "";
        if (!text->composing) Insert(text->utf8);
    } else if (const auto* change = std::get_if<HostInput::KeyChange>(&event);
               change && _composition.empty()) {
        // While an input method is composing, the keys are its own.
        HandleKey(change->key);
    }
    Refresh();
}

void InputField::HandleKey(Key key) {
    switch (key) {
        case Key::Return:
        case Key::Escape: Unfocus(); break;
        case Key::Backspace: Replace(PreviousCharacter(_text, _caret), _caret, ""); break;
        case Key::Delete: Replace(_caret, NextCharacter(_text, _caret), ""); break;
        case Key::Left: _caret = PreviousCharacter(_text, _caret); break;
        case Key::Right: _caret = NextCharacter(_text, _caret); break;
        case Key::Home: _caret = 0; break;
        case Key::End: _caret = _text.size(); break;
        default: break;
    }
}

void InputField::Insert(std::string_view typed) {
    std::string accepted(typed);
    // Drops line breaks, tabs and other control bytes. The byte is unsigned so that those of
    // multi-byte characters, from 0x80 up, are kept.
    std::erase_if(accepted, [](unsigned char byte) { return byte < ' '; });
    if (characterLimit > 0) {
        std::size_t end = 0;
        // Takes one typed character for each place still free: with a limit of 5 and 4 present,
        // only the first is kept. SetText does not come through here and is not limited.
        for (auto count = std::ranges::count_if(_text, BeginsCharacter); count < characterLimit; ++count) {
            end = NextCharacter(accepted, end);
        }
        accepted.resize(end);
    }
    Replace(_caret, _caret, accepted);
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view with) {
    // Compared before the text is overwritten; Backspace at the start replaces nothing with
    // nothing and raises no signal.
    const bool changes = std::string_view(_text).substr(from, to - from) != with;
    _text.replace(from, to - from, with);
    _caret = _focused ? from + with.size() : 0;
    Refresh();
    if (changes) onValueChanged(std::string(_text));
}

void InputField::Refresh() {
    _lastEditAt = Time::HostNow();
    if (_placeholder) _placeholder->SetActive(_text.empty() && _composition.empty());
    if (!_label) return;
    _label->SetText(std::string(_text).insert(_caret, _composition));
    // Undoes the last sideways shift, so that the width below is that of the text area.
    UiRect& rect = _label->GetRect().Stretch();
    _caretImage->SetEnabled(_focused);
    if (!_focused) return;

    const Rect caret = _label->Lines().CaretAt(_caret + _composition.size());
    const float x = caret.min.x - rect.LocalRect().min.x;
    // In an area 200 wide with the caret at 250, left becomes 200 - 3 - 250 = -53, which shows the
    // caret at 197, just inside the right edge. The caret is the label's child and moves along.
    rect.Stretch({.left = std::min(0.0f, rect.Width() - CaretWidth - x)});
    _caretImage->GetRect().Place(Anchor::Left, {x, 0}, {CaretWidth, caret.Height()});
    _caretImage->color = _label->color;
}
