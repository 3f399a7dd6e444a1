#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

class JsonField;

/// The kind of a feed's line.
enum class Chat { CHATHONGBAO, CHAT, ME };

/// A made-up group member, one of their texts, or a line of a feed.
class WCNameConfig {
public:
    int id = 0;
    std::string name;
    std::string title;
    /// The envelope has been opened.
    bool isUnlock = false;
    Chat chatType = Chat::CHATHONGBAO;

    /// The picture that was set, or else "head/<id>"; empty when there is neither.
    const Sprite& icon() const;
    void SetIcon(Sprite picture) { _icon = std::move(picture); }

private:
    mutable Sprite _icon;
};

/// The text asset "HongBaoQun".
struct HongBaoConfig {
    /// The members, with ids from 1 up.
    std::vector<WCNameConfig> names;
    /// The texts of the city group's text lines, each in `name`.
    std::vector<WCNameConfig> cityHongBao;
    /// The texts of its envelope lines.
    std::vector<WCNameConfig> cityChat;

    static HongBaoConfig Read(const JsonField& root);
};
