#pragma once

#include "engine/scene/component.h"
#include "services/chat/group.h"
#include "services/chat/wc_name_config.h"

class Button;
class Image;
class Label;

namespace QMTOOL {

/// A row of a group: an envelope, somebody's line or the player's own.
class ChatBase : public Component {
public:
    Ref<Image> icon;
    Ref<Label> name;
    /// On a text row, its parent is the bubble, which fits itself around it.
    Ref<Label> title;
    Ref<Button> ButItem;

    // Of an envelope row.
    Ref<Image> itemBj;
    /// The background until the envelope is taken, and after.
    Sprite succeed;
    Sprite fail;
    Ref<Label> videoText;
    Ref<Node> finger;

    void SetItem(const WCNameConfig& line, GROUP group);
    bool IsEnvelope() const { return wcNameConfig.chatType == Chat::CHATHONGBAO; }
    /// Completes the guide step, and opens the envelope if the row has one that is not taken.
    void SetClick();
    void SetFinger(bool shown);

private:
    void OnStart() override;
    virtual void ButItemClick();

    /// Marks the envelope as taken.
    void ItemAction();
    void FitBubble();

    WCNameConfig wcNameConfig;
    GROUP _group = GROUP::WORLD;
};

class ChatItem : public ChatBase {};

}  // namespace QMTOOL
