#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/framework_names.h"

class InputField;
class Slider;

/// The debug menu's jump to a level or a bonus level. It counts them from 1, and ignores any other text.
class LevelSelectionDebug : public Component {
public:
    Ref<InputField> levelField;
    Ref<Slider> levelSlider;
    Ref<InputField> bonusLevelField;
    Ref<Slider> bonusLevelSlider;

    void OnLevelTextChanged(const std::string& text);
    void OnLevelSliderChanged(float value);
    void OnChangeLevelPressed();

    void OnBonusLevelTextChanged(const std::string& text);
    void OnBonusLevelSliderChanged(float value);
    void OnBonusChangeLevelPressed();

    void AddMoney();

private:
    void OnStart() override;

    void MoveSlider(Slider& slider, const std::string& text);
    void WriteField(InputField& field, float value) const;

    ISaveSystem* _saveMan = nullptr;
    /// The slider is following a typed number, which may lie beyond its end and must stay as typed.
    bool _followingText = false;
};
