#pragma once

#include <array>

#include "engine/scene/component.h"

class Button;
class Label;

/// One reward for time online.
class OnLineItem : public Component {
public:
    Ref<Label> _Money;
    /// Marks it as taken.
    Ref<Node> _Pitch;

    void Init(float yuan);
    void SetPitch(bool taken);
};

/// The day's rewards for time online, inside the sign-in popup. They are taken in order.
class OnLine : public Component {
public:
    static constexpr int RewardCount = 4;
    /// Each reward needs more seconds than this.
    static constexpr std::array<int, RewardCount> _Time{60, 300, 600, 900};
    static constexpr std::array<float, RewardCount> _Money{0.1f, 0.15f, 0.3f, 0.5f};

    std::array<Ref<OnLineItem>, RewardCount> _OnLineItem;
    Ref<Button> _Get;

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine Open();
    void UpdateUI();
    void Claim();
};
