#pragma once
// What each design's eight symbols show, in words: for screen readers, the odds window, the
// statistics rows and the game history's CSV file. The rules speak of positions 1..8; these
// are the pictures the generator draws for them, design by design in menu order.

#include <array>
#include <string_view>

namespace zorbix::art {

inline constexpr int kDesignCount = 12;

// As the Wheels menu lists them.
inline constexpr std::array<std::string_view, kDesignCount> kDesignNames{
    "Zorbix",         "Country Images", "Traffic Signs", "Cards",
    "Computer Parts", "Critters",       "Money Wheels",  "Goodtimes",
    "Danger Zone",    "Facials",        "Tool Time",     "Country Flags"};

inline constexpr std::array<std::array<std::string_view, 8>, kDesignCount> kSymbolNames{{
    {"8-ball", "banana", "cherry", "strawberry", "lemon", "palm tree", "peach", "apple"},
    {"United States", "Eiffel Tower", "Italy", "Moai statue", "Australia", "mosque", "France",
     "Japanese castle"},
    {"walk signal", "traffic light", "stop sign", "speed limit", "yield sign", "no entry",
     "railroad crossing", "slippery road"},
    {"spade", "ace of spades", "heart", "king of diamonds", "club", "joker", "diamond",
     "hand of cards"},
    {"monitor", "keyboard", "floppy disk", "mouse", "disc", "printer", "laptop", "joystick"},
    {"frog", "turtle", "ladybug", "bee", "butterfly", "snail", "mouse", "lizard"},
    {"money bag", "dollar bills", "gem", "coin", "credit card", "euro bills", "bank", "money face"},
    {"party popper", "beer", "champagne", "balloon", "birthday cake", "cocktail", "guitar", "gift"},
    {"bomb", "skull and crossbones", "fire", "lightning", "radioactive sign", "firecracker",
     "warning sign", "biohazard sign"},
    {"grinning face", "cool face", "laughing face", "clown", "cold face", "sick face", "devil",
     "angry face"},
    {"hammer", "wrench", "screwdriver", "saw", "nut and bolt", "toolbox", "ladder", "axe"},
    {"United States flag", "United Kingdom flag", "Canadian flag", "Japanese flag", "German flag",
     "French flag", "Brazilian flag", "Swedish flag"},
}};

// Design 1..12, position 1..8; "symbol" outside them.
constexpr std::string_view symbolName(int design, int position) {
    if (design < 1 || design > kDesignCount || position < 1 || position > 8) return "symbol";
    return kSymbolNames[std::size_t(design - 1)][std::size_t(position - 1)];
}

}  // namespace zorbix::art
