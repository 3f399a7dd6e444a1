/*
 * Sets the listed buttons to scale 0 on enabling and gives them back their remembered scale on
 * disabling.
 */
#include "cash_ui/bar/level_completed_canvas_bonus.h"

#include "engine/scene/node.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/chat/hongbao_config_data.h"

void LevelCompletedCanvasBonus::OnEnable() {
    for (const Ref<Node>& button : SetBut) {
        // Keeps the first scale seen; a later enabling cannot overwrite it.
        Size.try_emplace(button->Name(), button->LocalScale());
        button->SetLocalScale(0);
    }
    if (!HongBaoConfigData::GetIsOpenHongbao()) YuansHTPanel::SetYuans(true);
}

void LevelCompletedCanvasBonus::OnDisable() {
    for (const Ref<Node>& button : SetBut) {
        // A button may already be destroyed by now.
        if (button) button->SetLocalScale(Size.at(button->Name()));
    }
}
