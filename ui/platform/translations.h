#pragma once
// The game's languages: which one a start uses, and loading its translations with Qt's own
// (standard buttons, file dialogs). English is the language the texts are written in, so it
// loads nothing and stays exactly as written.
//
// The choice follows the desktop as KDE and GNOME programs do (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG, as QLocale::uiLanguages() reads them), unless the player picked one in
// Options > Language..., and falls back to English where the game has no translation.

#include <QString>
#include <QStringList>
#include <vector>

class QCoreApplication;

namespace zorbix {

inline constexpr char kEnglish[] = "en";

struct GameLanguage {
    QString code;  // "de": the suffix of the translation files
    QString name;  // in the language itself ("Deutsch"), as language lists show it
};

// Every language the game ships, English first.
const std::vector<GameLanguage>& gameLanguages();

// The game's .qm files, compiled into the program by the build.
inline constexpr char kTranslationsDir[] = ":/i18n";

// The language to use: `chosen` when a translation of it is `available` (or it is English),
// else the first of the desktop's `uiLanguages` ("de-AT", "fr_FR", "es") that has one, its
// country tried before the language alone; English when none has. A desktop language that is
// English ends the search, so an English desktop never gets the next language in its list.
QString pickLanguage(const QString& chosen, const QStringList& uiLanguages,
                     const QStringList& available);

// The codes with a translation file in `dir` (zorbix_<code>.qm), English always among them.
QStringList availableLanguages(const QString& dir);

// Loads the game's and Qt's translations of `code` into the application, which owns them,
// and from then on makes room for the longer texts in each window as it is first shown
// (ui/platform/text_room.h). English, or a code without files, loads nothing and moves
// nothing. Returns whether the game's own loaded.
bool installTranslations(QCoreApplication& app, const QString& code, const QString& dir);
// Takes out what installTranslations put in (tests that change language).
void removeTranslations(QCoreApplication& app);

}  // namespace zorbix
