#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace QMTOOL {

/// Envelopes that fly to the balance. The 9 key replays it.
class HongBaoAnimtor : public Component {
public:
    /// Each is active only in flight.
    std::vector<Ref<Node>> hongBao;
    Ref<Node> endPos;

    void OpenAnimator();

private:
    void OnFrame() override;

    void Fly(Node& envelope);
};

}  // namespace QMTOOL
