#pragma once

#include <optional>

#include "cash_ui/kit/ui_base.h"
#include "engine/core/timer.h"
#include "game/knives/knife_data.h"

class Button;

namespace QMTOOL {

/// Offers the first locked knife for an advert.
class SkinPanel : public UIBase {
public:
    static constexpr char Placement[] = "skin_tkvo";
    /// The stored count of refusals since the offer was last taken.
    static constexpr char RefusalsKey[] = "SKINPANELCLOSE";

    Ref<Button> BtnClose;
    Ref<Button> NewButVideo;
    /// The offer page, and the page that says the knife has been won.
    Ref<Node> NewObj;
    Ref<Node> GetObj;
    /// The holder of the preview that both pages show.
    Ref<Node> NewParent;

    void Show(Listener<> action, const PanelData& data) override;

private:
    void OnStart() override;

    void SetPanel(bool offer);
    void OnVideoPressed();
    void OnAdvert(bool rewarded);
    void OnClosePressed();
    void HideAndGiveKnife();

    std::optional<KnifeData> knifeData;
    /// The offer page is up.
    bool PanelValue = false;
    Timer _handOver;
};

}  // namespace QMTOOL
