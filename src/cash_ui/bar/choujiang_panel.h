#pragma once

#include <array>

#include "cash_ui/bar/ui_animator.h"

class Button;
class ChoujiangJiangli;
class HongbaoTopAmount;
class Label;
class Scrollbar;
class Toggle;

/// The lottery wheel with its three milestones. Envelope popups open over it.
class ChoujiangPanel : public UIAnimator {
public:
    /// The value is how many degrees the wheel turns clockwise, beyond its whole turns, to stop on the prize.
    enum class Prize { Coins = 90, SmallEnvelope = 135, Skin = 180, BigEnvelope = 225 };

    Ref<HongbaoTopAmount> topAmount;
    std::array<Ref<ChoujiangJiangli>, 3> jianglis;
    Ref<Node> rounder;
    Ref<Button> btnGo;
    /// The draws left.
    Ref<Label> _Timetext;
    Ref<Toggle> chkAuto;
    Ref<Node> handChoujiang;
    Ref<Scrollbar> scrollBar;

    /// The wheel created last; empty until one has been opened in this scene.
    static inline Ref<ChoujiangPanel> Inst;
    /// `onChoujiangDone` of `Inst`, if there is one.
    static void Resume();

    /// A spin and its popup are over. An open wheel pauses the game again and, on auto, spins on.
    void onChoujiangDone();
    void onChoujiangDone(bool /*ignored*/) { onChoujiangDone(); }

    // A stored flag that nothing uses.
    static bool choujiangTimesLeft();
    static void SetChoujiangTimesLeft(bool left);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void refresh();
    void showGuide();
    void onGuideClose();
    void onChangeAuto(bool automatic);
    void onClickGo();
    void doChoujiang();
    void Award(Prize prize, float yuan);
    void onGetJiangli(int index);
    void onClickTopBack();
    void doClose();

    /// This is the first opening ever.
    bool firstEnter = false;
    /// From the start of a spin until `onChoujiangDone`.
    bool isGoing = false;
};
