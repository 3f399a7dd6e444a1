#pragma once

#include <string>

// Marks for the fields that an inspector shows. They do nothing in the game.

struct LargeHeaderAttribute {
    std::string subHeader;
    std::string header;
};

struct SubHeaderAttribute {
    std::string header;
};

struct WarningMessageAttribute {
    std::string message;
};

struct ReadOnlyAttribute {};
