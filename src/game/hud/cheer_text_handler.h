#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class Label;

/// Shows a short cheer, the warmer the higher the count it is given. A count below 2 earns none.
class CheerTextHandler : public Component {
public:
    /// Localization keys.
    using StringList = std::vector<std::string>;

    bool CheerTextEnabled = true;
    bool KeepPosition = true;
    /// On a node below this one.
    Ref<Label> Text;
    float TextVisibleSeconds = 1;

    // For counts of 2, of 3, of 4 or 5, and of more.
    StringList Cuts1Texts, Cuts2Texts, Cuts3Texts, Cuts4OrMoreTexts;
    Color Group1Color, Group2Color, Group3Color, Group4Color;

    /// Counts that arrive within a tenth of a second make one cheer. A cheer on show is never replaced.
    void ShowText(int cutCount, Vec3 position, bool additive);

private:
    void OnStart() override;
    void OnDisable() override;

    Routine Cheer();
    void Display(const StringList& texts, Color color);

    int _cheerCutCount = 0;
    bool _textShowing = false;
};
