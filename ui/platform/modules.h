#pragma once
// Sound output and printing bring large libraries of their own (Qt Multimedia with PulseAudio,
// Qt Print Support with CUPS). Each lives in a module of the game, loaded on first use, so
// none of those libraries is loaded before the first frame or at all in a game that never
// prints. The modules come from the same build as the program.

#include <QFunctionPointer>
#include <QString>

namespace zorbix {

// The modules' folder: ZORBIX_MODULE_DIR when set (tests), else <exe dir>/../modules in the
// build tree, else the installed one (<prefix>/lib/<arch>/zorbix-slots unless the build chose
// another).
QString moduleDir();

// The entry point `symbol` of the module `name` ("zorbix-sound"), loading the module once;
// null when it cannot be had, with the reason in `why` (the module's path and what failed).
QFunctionPointer moduleEntry(const char* name, const char* symbol, QString* why);
// Loads the module `name` and the libraries it brings, so a later moduleEntry() is quick.
// Safe on any thread; a failure shows at moduleEntry().
void preloadModule(const char* name);

}  // namespace zorbix
