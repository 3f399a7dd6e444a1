#pragma once

#include <string>

/// The analytics of the level funnel, the cash bar's popups and the adverts. Each operation knows its
/// event and the levels at which it is wanted, so callers just report what happened.
class TJ {
public:
    /// The knife offer's advert has paid out.
    bool FinishSkin = false;

    static TJ& inst();

    /// The level as the player sees it, from 1; 0 while there is no progress service.
    int getStageLevel() const;
    /// Whole seconds since `StageEnter`, from 1 to 300.
    int getStageTime() const;
    // The cash bar's balance as a band from 1 to 9, on two scales.
    int getMoneyId() const;
    int getMoneyId2() const;
    /// The highest withdrawal mission whose levels and videos are done; empty when none is.
    std::string GetCash() const;
    /// The highest withdrawal mission that has been paid; empty when none has.
    std::string GetCashStr() const;

    // Levels
    void StageEnter();
    void StageFinish();
    void StageContinue();
    void StageRestart();
    void GuideFirstStage();

    // Buttons of the home screen
    void RestartClick();
    void SettingClick();
    void ChoujiangClick();
    void TixianClick();
    void SignClick();
    void MainRedeemCodeOpen();
    void MainTimeLimitOpen();

    // The level envelope
    void StageHongbaoEnter();
    void StageHongbaoDoubleEnter();
    void StageHongbaoGet();
    void StageHongbaoDoubleGet();
    void LevelDouleOpen();
    void LevelDouleClick();
    void StageHongbaoOpen();
    void StageHongbaoClose();
    void StageHongbaoAdShow();
    void StageHongbaoGotShow();
    void StageHongbaoGotContinue();

    // Other envelopes
    void GuideNewHongbao();
    void NewHongbaoContinue();
    void SignHongbaoGot(int day);
    void OnlineHongbaoGot(int /*num*/) {}
    void TimeLimitShow();
    void TimeLimitShowOpen();
    /// 0 when the popup opens, 1 to 4 for the code redeemed.
    void RedeemCodeStart(int value);
    void RedeemCodeGuide();

    // The lottery wheel
    void ChoujiangEnter();
    void ChoujiangTopBack();
    void ChoujiangTopBackFirst();
    /// One of the first five draws.
    void ChoujiangGo(int id);
    /// The auto-spin switch.
    void ChoujiangGo(bool automatic);
    void ChoujiangGoRounder();
    void ChoujiangGetSmall();
    void ChoujiangShowBig();
    void ChoujiangOpenBig();
    void ChoujiangCloseBig();
    void ChoujiangContinueBig();
    // Its milestones, 0 to 2
    void ChoujiangJiangliGet(int index);
    void ChoujiangJiangliShow(int index);
    void ChoujiangJiangliOpen(int index);
    void ChoujiangJiangliClose(int index);

    // Withdrawals
    void WithdrawDepositClick();
    void WithdrawDepositSignin();
    void WithdrawDepositBack();
    void TixianTopBack();
    void WithdrawDepositTwenty();
    void SelfCashUserAnalysis();
    void SelfSignin03s(int type);
    void SelfSignin05s(int type);

    // Adverts
    /// `value` is the step: 1 offered, 2 started, 3 ended, 4 ended with its reward.
    void Video(const std::string& adName, int value);
    /// Reports what the last mission advert earned, and forgets it.
    void SelfEcpmAnalysis();

private:
    double timeStageEnter = 0;
};
