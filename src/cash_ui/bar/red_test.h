#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/stores/carvella_save.h"

class Button;
class InputField;
class Label;

/// The tester's view of what each way of earning has paid, with a field to overwrite it. Its child "Close"
/// is a button.
class RedTest : public Component {
public:
    /// Wipes the cash bar's store.
    Ref<Button> _Button;
    Ref<Label> _NewText, _LevelText, _SignInText, _OnLineText, _FlotageText, _zhuanpanText, _MoneyText;
    Ref<InputField> _NewInput, _LevelInput, _SignInInput, _OnLineInput, _FlotageInput, _zhuanpanInput;

private:
    void OnStart() override;

    void Refresh();
};
