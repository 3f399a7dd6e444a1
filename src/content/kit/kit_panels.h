#pragma once

class Node;

/// Each function adds one part of the kit to its canvas.
namespace Kit {

// home_pages.cpp
void BuildMainPanel(Node& canvas);
void BuildNewsPanel(Node& canvas);

// chat_page.cpp
void BuildChatPanel(Node& canvas);

// envelopes.cpp
void BuildShowHongBaoPanel(Node& canvas);
void BuildGetHongBaoPanel(Node& canvas);
void BuildFlyingEnvelopes(Node& canvas);

// withdraw_page.cpp
void BuildGetMoneyPanel(Node& canvas);

// account_pages.cpp
void BuildWechatLoginPanel(Node& canvas);
void BuildMeInfoPanel(Node& canvas);
void BuildSystemPanel(Node& canvas);
/// Fills in a row of that panel.
void BuildTiXianItem(Node& row);

// dialogs.cpp
void BuildExitPanel(Node& canvas);
void BuildSkinPanel(Node& canvas);
void BuildTestPanel(Node& canvas);

// guide_hints.cpp
void BuildGuides(Node& canvas);

}  // namespace Kit
