#pragma once

#include "cash_ui/bar/countdown_popup.h"

/// The envelope popup. By its kind it pays at once and offers as much again for an advert, or pays when
/// opened.
class NewPeoplePanel : public CountdownPopup {
public:
    Ref<Button> OpenBut;
    Ref<Label> _HeadLine;
    /// The look of a sealed envelope, and that of one that offers to double.
    Ref<Node> _Once;
    Ref<Node> _Double;
    /// Shown again when an envelope of the level end closes.
    Ref<Node> _LevelSucceed;
    Ref<Label> _DoubleText;
    Ref<Label> _MoneyText;

    /// Takes the kind and, from `SIGNINDOUBLE` to `CHOUJIANG`, the amount.
    void Show(const PopupArgs& args) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowPaid(const std::string& amount);
    void SetDouble();
    void onClickOpen();
    void OpenPanel();
    void Close();

    RedType Type = RedType::NEW;
    float value = 0;
};
