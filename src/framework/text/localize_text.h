#pragma once

#include <string>

#include "engine/scene/component.h"

/// Gives the label on its node the chosen font and the text of its key, once, at the start.
class LocalizeText : public Component {
public:
    std::string Key;
    /// The label keeps its own text.
    bool NoText = false;

private:
    void OnStart() override;
};
