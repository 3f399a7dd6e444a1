/*
 * Turns the parsed chat configuration into lists of entries and finds an entry's picture on first
 * use. `Read` passes three arrays through one reader, so members and texts share one format.
 */
#include "services/chat/wc_name_config.h"

#include "engine/core/format.h"
#include "engine/platform/json_field.h"

namespace {

std::vector<WCNameConfig> ReadEntries(const JsonField& list) {
    std::vector<WCNameConfig> entries;
    for (const JsonField& field : list.Items()) {
        WCNameConfig& entry = entries.emplace_back();
        entry.id = field["id"].As<int>();
        entry.name = field["name"].As<std::string>();
        entry.title = field.Get<std::string>("title", "");
        entry.isUnlock = field.Get("isUnlock", false);
        entry.chatType = static_cast<Chat>(field.Get("chatType", 0));
    }
    return entries;
}

}  // namespace

const Sprite& WCNameConfig::icon() const {
    // A picture that was set or loaded earlier wins. While there is none, each call looks for the
    // file again.
    if (_icon) return _icon;
    const std::string picture = "head/" + ToText(id);
    if (Sprite::Exists(picture)) _icon = Sprite::Load(picture);
    return _icon;
}

HongBaoConfig HongBaoConfig::Read(const JsonField& root) {
    return {ReadEntries(root["names"]), ReadEntries(root["cityHongBao"]), ReadEntries(root["cityChat"])};
}
