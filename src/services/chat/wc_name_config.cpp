#include "services/chat/wc_name_config.h"

#include "engine/core/format.h"
#include "services/json_record.h"

namespace {

WCNameConfig ReadEntry(const JsonRecord& record) {
    WCNameConfig entry;
    int kind = 0;
    record.Read("id", entry.id);
    record.Read("name", entry.name);
    record.Read("title", entry.title);
    record.Read("isUnlock", entry.isUnlock);
    record.Read("chatType", kind);
    entry.chatType = static_cast<Chat>(kind);
    return entry;
}

}  // namespace

const Sprite& WCNameConfig::icon() const {
    if (_icon) return _icon;
    const std::string picture = "head/" + ToText(id);
    if (Sprite::Exists(picture)) _icon = Sprite::Load(picture);
    return _icon;
}

HongBaoConfig HongBaoConfig::FromJson(std::string_view text) {
    const JsonRecord root(text);
    return {root.List("names", ReadEntry), root.List("cityHongBao", ReadEntry), root.List("cityChat", ReadEntry)};
}
