#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Button;
class Label;
class Toggle;

/// One tab of the withdraw page: its task rows and the condition of its tier.
struct RedItem {
    int index = 0;
    /// {0} and {2} are `level`, {1} the levels passed.
    std::string levelDes;
    /// {0} is the videos watched, {1} `videoNum`.
    std::string videoDes;
    /// The level row and the video row.
    std::vector<Ref<Label>> text;
    int level = 0;
    int videoNum = 0;

    /// Enough levels are passed, and enough videos watched since the last withdrawal.
    bool GetSucceed() const;
    /// Writes the progress into the two rows.
    void ShowProgress() const;
    void SetItemActive(bool value) const;
    /// Empty when there is no such row.
    Ref<Label> GetItemText(int num) const;
    /// Hides each row's second child; that of the row named "Signin" takes `shown`.
    void SetSignBut(bool shown) const;
};

/// One row of the withdrawal history.
class TiXianHistoryItem : public Component {
public:
    Ref<Label> textTime;
    Ref<Label> textMoney;
    Ref<Label> textCase;
    /// Which record it shows, from 1.
    int index = 1;

    /// Fills and shows the row, if there is a record for it.
    void SetData();
};

/// Collects the toggles below its node.
class WithdrawToggle : public Component {
public:
    std::vector<Ref<Toggle>> _Toggle;

private:
    void OnStart() override;
};

/// Has no behaviour.
class RedSignInPanel : public Component {
public:
    Ref<Button> _Close;
};
