#pragma once

class Button;

/// Registers the templates "UIManager" and "Item/TiXianItem".
void RegisterKitTemplates();

/// Adds the chat-style kit to the gameplay scene that is being built. Call it once the knives are there.
void BuildKit(Button& startGame);
