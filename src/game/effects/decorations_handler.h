/*
 * Keeps one node hidden from the start until `PlayDecorations` shows it, and can hide it again.
 */
#pragma once

#include "engine/scene/node.h"

/// The garnish of the finished drink.
class DecorationsHandler : public Component {
public:
    Ref<Node> Decorations;

    void PlayDecorations() { Decorations->SetActive(true); }
    void HideDecorations() { Decorations->SetActive(false); }

private:
    void OnStart() override { HideDecorations(); }
};
