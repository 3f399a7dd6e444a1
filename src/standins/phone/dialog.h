#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

struct Bilingual {
    std::string chinese;
    std::string english;
};

struct DialogText {
    /// A sprite of the folder "art/phone".
    std::string picture;
    Bilingual title;
    Bilingual body;
    std::string accept;
    /// With a caption, declining is a button that refuses. Without, it is a cross in the corner, which counts
    /// as accepting once the countdown is over.
    std::string decline;
    /// How long the dialog must be looked at before it can be accepted.
    float countdownSeconds = 0;
};

/// One dialog of the phone over the whole screen, with the buttons "Phone/Accept" and "Phone/Decline". The
/// back key declines.
class PhoneDialog final : public Component {
public:
    /// `closed` gets whether the player accepted.
    static PhoneDialog& Open(DialogText text, Listener<bool> closed);

    PhoneDialog(DialogText text, Listener<bool> closed)
        : _text(std::move(text)), _closed(std::move(closed)) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    void BuildCard();
    void BuildButtons();
    void ShowCountdown();
    float SecondsLeft() const;
    void Decline();
    void Close(bool accepted);

    DialogText _text;
    Listener<bool> _closed;
    double _openedAt = 0;
    Ref<Node> _accept;
    Ref<Node> _countdown;
};
