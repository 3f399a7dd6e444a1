#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Ferrobin::Framework {

/// The first node ever to carry a name switches its children on; every later one destroys itself, even
/// when the first is gone.
class OnlyOneInstanceOfThisTemplate : public Component {
public:
    std::string templateName;

private:
    void OnCreate() override;
};

class PersistAcrossScenes : public Component {
    void OnCreate() override;
};

}  // namespace Ferrobin::Framework
