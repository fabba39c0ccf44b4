/*
 * Holds two compile-time tables, the names of the designs and the eight symbol names of each, with
 * one lookup over the second. Both tables keep the same design order, so an index into one fits
 * the other. Callers count designs and positions from 1 while the arrays count from 0, and
 * symbolName makes the shift. What it returns is a view of a string literal, which lasts as long
 * as the program, so nobody has to free or copy it.
 */
#pragma once
// What each design's eight symbols show, in words: for screen readers, the odds window, the
// statistics rows and the game history's CSV file. The rules speak of positions 1..8; these
// are the pictures the generator draws for them, design by design in menu order.

#include <array>
#include <string_view>

// Marks the names for the translators' tool (lupdate) as Qt does, without Qt in this folder; the
// windows look a symbol up in "SymbolNames"; files keep the English.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zorbix::art {

// Sizes both tables and is the highest design symbolName accepts, so a new design needs an entry
// in each table along with a higher count. Too many entries do not compile, but too few do: the
// rest are filled with empty views. With the count at 13 and only twelve rows, symbolName(13, 1)
// would pass the range check and return an empty name instead of "symbol".
inline constexpr int kDesignCount = 12;

// As the Wheels menu lists them.
inline constexpr std::array<std::string_view, kDesignCount> kDesignNames{
    "Zorbix",         "Country Images", "Traffic Signs", "Cards",
    "Computer Parts", "Critters",       "Money Wheels",  "Goodtimes",
    "Danger Zone",    "Facials",        "Tool Time",     "Country Flags"};

// The outer order is that of kDesignNames and the inner order is the position, so moving a name
// changes what a position is said to show. A name does not identify a symbol by itself: "mouse" is
// position 4 of Computer Parts and position 7 of Critters, and since both carry the same context
// and text they share one translation. Each literal has its own marker because lupdate finds texts
// by reading the source; a name entered without it would not reach the translators.
inline constexpr std::array<std::array<std::string_view, 8>, kDesignCount> kSymbolNames{{
    {QT_TRANSLATE_NOOP("SymbolNames", "8-ball"), QT_TRANSLATE_NOOP("SymbolNames", "banana"),
     QT_TRANSLATE_NOOP("SymbolNames", "cherry"), QT_TRANSLATE_NOOP("SymbolNames", "strawberry"),
     QT_TRANSLATE_NOOP("SymbolNames", "lemon"), QT_TRANSLATE_NOOP("SymbolNames", "palm tree"),
     QT_TRANSLATE_NOOP("SymbolNames", "peach"), QT_TRANSLATE_NOOP("SymbolNames", "apple")},
    {QT_TRANSLATE_NOOP("SymbolNames", "United States"),
     QT_TRANSLATE_NOOP("SymbolNames", "Eiffel Tower"), QT_TRANSLATE_NOOP("SymbolNames", "Italy"),
     QT_TRANSLATE_NOOP("SymbolNames", "Moai statue"), QT_TRANSLATE_NOOP("SymbolNames", "Australia"),
     QT_TRANSLATE_NOOP("SymbolNames", "mosque"), QT_TRANSLATE_NOOP("SymbolNames", "France"),
     QT_TRANSLATE_NOOP("SymbolNames", "Japanese castle")},
    {QT_TRANSLATE_NOOP("SymbolNames", "walk signal"),
     QT_TRANSLATE_NOOP("SymbolNames", "traffic light"),
     QT_TRANSLATE_NOOP("SymbolNames", "stop sign"), QT_TRANSLATE_NOOP("SymbolNames", "speed limit"),
     QT_TRANSLATE_NOOP("SymbolNames", "yield sign"), QT_TRANSLATE_NOOP("SymbolNames", "no entry"),
     QT_TRANSLATE_NOOP("SymbolNames", "railroad crossing"),
     QT_TRANSLATE_NOOP("SymbolNames", "slippery road")},
    {QT_TRANSLATE_NOOP("SymbolNames", "spade"), QT_TRANSLATE_NOOP("SymbolNames", "ace of spades"),
     QT_TRANSLATE_NOOP("SymbolNames", "heart"),
     QT_TRANSLATE_NOOP("SymbolNames", "king of diamonds"), QT_TRANSLATE_NOOP("SymbolNames", "club"),
     QT_TRANSLATE_NOOP("SymbolNames", "joker"), QT_TRANSLATE_NOOP("SymbolNames", "diamond"),
     QT_TRANSLATE_NOOP("SymbolNames", "hand of cards")},
    {QT_TRANSLATE_NOOP("SymbolNames", "monitor"), QT_TRANSLATE_NOOP("SymbolNames", "keyboard"),
     QT_TRANSLATE_NOOP("SymbolNames", "floppy disk"), QT_TRANSLATE_NOOP("SymbolNames", "mouse"),
     QT_TRANSLATE_NOOP("SymbolNames", "disc"), QT_TRANSLATE_NOOP("SymbolNames", "printer"),
     QT_TRANSLATE_NOOP("SymbolNames", "laptop"), QT_TRANSLATE_NOOP("SymbolNames", "joystick")},
    {QT_TRANSLATE_NOOP("SymbolNames", "frog"), QT_TRANSLATE_NOOP("SymbolNames", "turtle"),
     QT_TRANSLATE_NOOP("SymbolNames", "ladybug"), QT_TRANSLATE_NOOP("SymbolNames", "bee"),
     QT_TRANSLATE_NOOP("SymbolNames", "butterfly"), QT_TRANSLATE_NOOP("SymbolNames", "snail"),
     QT_TRANSLATE_NOOP("SymbolNames", "mouse"), QT_TRANSLATE_NOOP("SymbolNames", "lizard")},
    {QT_TRANSLATE_NOOP("SymbolNames", "money bag"),
     QT_TRANSLATE_NOOP("SymbolNames", "dollar bills"), QT_TRANSLATE_NOOP("SymbolNames", "gem"),
     QT_TRANSLATE_NOOP("SymbolNames", "coin"), QT_TRANSLATE_NOOP("SymbolNames", "credit card"),
     QT_TRANSLATE_NOOP("SymbolNames", "euro bills"), QT_TRANSLATE_NOOP("SymbolNames", "bank"),
     QT_TRANSLATE_NOOP("SymbolNames", "money face")},
    {QT_TRANSLATE_NOOP("SymbolNames", "party popper"), QT_TRANSLATE_NOOP("SymbolNames", "beer"),
     QT_TRANSLATE_NOOP("SymbolNames", "champagne"), QT_TRANSLATE_NOOP("SymbolNames", "balloon"),
     QT_TRANSLATE_NOOP("SymbolNames", "birthday cake"),
     QT_TRANSLATE_NOOP("SymbolNames", "cocktail"), QT_TRANSLATE_NOOP("SymbolNames", "guitar"),
     QT_TRANSLATE_NOOP("SymbolNames", "gift")},
    {QT_TRANSLATE_NOOP("SymbolNames", "bomb"),
     QT_TRANSLATE_NOOP("SymbolNames", "skull and crossbones"),
     QT_TRANSLATE_NOOP("SymbolNames", "fire"), QT_TRANSLATE_NOOP("SymbolNames", "lightning"),
     QT_TRANSLATE_NOOP("SymbolNames", "radioactive sign"),
     QT_TRANSLATE_NOOP("SymbolNames", "firecracker"),
     QT_TRANSLATE_NOOP("SymbolNames", "warning sign"),
     QT_TRANSLATE_NOOP("SymbolNames", "biohazard sign")},
    {QT_TRANSLATE_NOOP("SymbolNames", "grinning face"),
     QT_TRANSLATE_NOOP("SymbolNames", "cool face"),
     QT_TRANSLATE_NOOP("SymbolNames", "laughing face"), QT_TRANSLATE_NOOP("SymbolNames", "clown"),
     QT_TRANSLATE_NOOP("SymbolNames", "cold face"), QT_TRANSLATE_NOOP("SymbolNames", "sick face"),
     QT_TRANSLATE_NOOP("SymbolNames", "devil"), QT_TRANSLATE_NOOP("SymbolNames", "angry face")},
    {QT_TRANSLATE_NOOP("SymbolNames", "hammer"), QT_TRANSLATE_NOOP("SymbolNames", "wrench"),
     QT_TRANSLATE_NOOP("SymbolNames", "screwdriver"), QT_TRANSLATE_NOOP("SymbolNames", "saw"),
     QT_TRANSLATE_NOOP("SymbolNames", "nut and bolt"), QT_TRANSLATE_NOOP("SymbolNames", "toolbox"),
     QT_TRANSLATE_NOOP("SymbolNames", "ladder"), QT_TRANSLATE_NOOP("SymbolNames", "axe")},
    {QT_TRANSLATE_NOOP("SymbolNames", "United States flag"),
     QT_TRANSLATE_NOOP("SymbolNames", "United Kingdom flag"),
     QT_TRANSLATE_NOOP("SymbolNames", "Canadian flag"),
     QT_TRANSLATE_NOOP("SymbolNames", "Japanese flag"),
     QT_TRANSLATE_NOOP("SymbolNames", "German flag"),
     QT_TRANSLATE_NOOP("SymbolNames", "French flag"),
     QT_TRANSLATE_NOOP("SymbolNames", "Brazilian flag"),
     QT_TRANSLATE_NOOP("SymbolNames", "Swedish flag")},
}};

// Design 1..12, position 1..8; "symbol" outside them.
constexpr std::string_view symbolName(int design, int position) {
    // The check has to come before the subtraction: position 0 would become -1, and the cast to
    // std::size_t would turn that into a huge index, which the array's operator[] does not have to
    // catch at run time. Design 0, design 13 and position 9 all end here as well, so a caller gets
    // a printable word for any pair of numbers.
    if (design < 1 || design > kDesignCount || position < 1 || position > 8)
        return QT_TRANSLATE_NOOP("SymbolNames", "symbol");
    // Design 5, position 3 reads row 4, cell 2, which is "floppy disk". The result is the English
    // text; a window that shows it translates it afterwards, while a file can write it as it is.
    return kSymbolNames[std::size_t(design - 1)][std::size_t(position - 1)];
}

}  // namespace zorbix::art
