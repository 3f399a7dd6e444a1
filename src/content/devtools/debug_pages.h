#pragma once

class Node;

// Each fills a page of the debug menu and puts the page's rules on it.

void BuildLevelSelectionPage(Node& page);
void BuildBackgroundPage(Node& page);
void BuildHudPage(Node& page);
void BuildOtherPage(Node& page);
/// The console that shows `DebugOptions`.
void BuildOptionsPage(Node& page);
