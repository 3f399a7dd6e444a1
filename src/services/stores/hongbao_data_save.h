#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class GuidePos { StartGame, NewHongbao, ChoujiangBtn, Choujiang, ChoujiangBack, Zhuanqian };

/// The lottery wheel's stored state.
struct HongbaoDataInfo {
    int choujiangCount = 0;
    /// When the last counted draw was; empty before the first.
    std::string choujiangTime;
    /// The milestones that have been taken.
    std::array<bool, 3> gotJianglis{};

    static std::optional<HongbaoDataInfo> FromJson(std::string_view text);
    std::string ToJson() const;
};

/// The lottery wheel's draws, odds and amounts, and the done-flags of the cash bar's guides.
class HongbaoDataSave {
public:
    enum class ChoujiangGetTypes { Coins, Hongbao, FenhongShen, Skin };

    static constexpr int ChoujiangTimes = 50;

    HongbaoDataInfo data;

    /// Reads the stored state on first use.
    static HongbaoDataSave& inst();

    void readData();
    void saveData() const;

    bool isGuideDone(GuidePos step) const;
    /// Stores nothing while the cash layer is off.
    void doGuideDone(GuidePos step);

    int choujiangTimesLeft() const { return ChoujiangTimes - data.choujiangCount; }
    int choujiangTimesDone() const { return data.choujiangCount; }
    /// Counts one draw, while any is left.
    void choujiangDone();
    /// False at the cash limit. On a new day it gives the draws and the milestones back.
    bool canChoujiang();

    // Milestones 0 to 2; any other index throws.
    bool isChoujiangJiangliDone(int index) const;
    void choujiangJiangliDone(int index);

    /// Draws what the next spin gives.
    ChoujiangGetTypes choujiangWillGet() const;
    // Yuan, drawn by the balance.
    float cashRandomChoujiangBig() const;
    float cashRandomChoujiangSmall() const;
    int getChoujiangCoin() const { return 100; }
    int getChoujiangSkin() const { return 100; }
};
