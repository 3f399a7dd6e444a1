#pragma once

#include <array>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Label;

/// A milestone of the wheel: an envelope after so many draws.
class ChoujiangJiangli : public Component {
public:
    // One of the three is shown.
    Ref<Node> doing;
    Ref<Node> done;
    Ref<Node> btnGet;
    Ref<Label> txtTitle;
    Ref<Label> txtDesc;
    std::array<int, 3> timesNeedList{5, 20, 50};
    std::array<float, 3> cashsMaxList{1, 5, 10};

    // Set by `SetIndex`.
    int index = 0;
    int timesNeed = 50;
    float cashMax = 0;
    Listener<int> actionGet;

    /// Makes it the milestone of this index; `action` is its claim.
    void SetIndex(int milestone, Listener<int> action);
    void refresh();
    void onClickGet();
    /// Its envelope has closed. It counts as claimed only if it was opened.
    void onHongbaoClose(bool opened);
};
