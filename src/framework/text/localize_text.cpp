/*
 * Styles a label and fills in its text once, at the start, from what LocalizationManager holds at
 * that moment. A table loaded afterwards does not change the label.
 */
#include "framework/text/localize_text.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "framework/text/localization_manager.h"

void LocalizeText::OnStart() {
    const Ref<Label> label = GetNode().Get<Label>();
    if (!label) return Log::Warning("LocalizeText found no label to localize on {0}", GetNode().Path());

    TextStyle style = label->Style();
    // A label already set in the custom font skips this block and keeps its own outline.
    if (LocalizationManager::UseCustomFont() && style.font != LocalizationManager::CustomFont()) {
        style.font = LocalizationManager::CustomFont();
        label->SetStyle(style);
        label->outlineWidth = LocalizationManager::CustomMat().outlineWidth;
        label->outlineColor = LocalizationManager::CustomMat().outlineColor;
    }
    if (!NoText) label->SetText(LocalizationManager::T(Key));
}
