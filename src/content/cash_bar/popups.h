#pragma once

class Node;
class UIAnimator;
class UIManager;

// Each adds one closed popup to the canvas.
namespace CashBar {

/// `levelSucceed` is the part of the level-end screen that an envelope of the level end brings back.
UIAnimator& BuildNewPeoplePanel(Node& canvas, Node& levelSucceed);
UIAnimator& BuildImmediatelyPanel(Node& canvas, Node& levelSucceed);
UIAnimator& BuildTimeLimitPanel(Node& canvas);
UIAnimator& BuildChoujiangHongbaoPanel(Node& canvas);
UIAnimator& BuildRedeemCodePanel(Node& canvas);

UIAnimator& BuildChoujiangPanel(Node& canvas);
UIAnimator& BuildSignInPanel(Node& canvas);
UIAnimator& BuildWithdrawDepositPanel(Node& canvas);

UIAnimator& BuildShareOutBonusPanel(Node& canvas, UIManager& home);
UIAnimator& BuildGetSharePanel(Node& canvas);
UIAnimator& BuildDetailsPanel(Node& canvas);

Node& BuildRedTest(Node& canvas);

}  // namespace CashBar
