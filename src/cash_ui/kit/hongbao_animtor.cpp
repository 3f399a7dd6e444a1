/*
 * Launches envelope nodes towards a target and puts them back, hidden, where they started. A
 * node's active flag doubles as its in-flight mark, so Fly is called only for an inactive node.
 */
#include "cash_ui/kit/hongbao_animtor.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace QMTOOL {
namespace {

constexpr float FlightSeconds = 1;

}  // namespace

void HongBaoAnimtor::OnFrame() {
    if (Input::KeyPressed(Key::Digit9)) OpenAnimator();
}

void HongBaoAnimtor::OpenAnimator() {
    for (std::size_t i = 0; i < hongBao.size(); ++i) {
        // Picks may repeat, so one call can launch fewer envelopes than the list holds.
        Node& envelope = *Random().Pick(hongBao);
        if (!envelope.IsActive()) Fly(envelope);
    }
}

void HongBaoAnimtor::Fly(Node& envelope) {
    // The start is captured before the tween moves the node; read on landing, it would be the
    // target.
    const auto land = [node = Ref(envelope), start = envelope.LocalPosition()] {
        node->SetLocalPosition(start);
        node->SetActive(false);
    };
    envelope.SetActive(true);
    Tweens::Move(envelope, endPos->Position(), FlightSeconds).OnComplete({envelope, land});
}

}  // namespace QMTOOL
