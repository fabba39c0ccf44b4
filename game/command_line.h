#pragma once
// The game's command line: --data-dir DIR, --help, --version.

#include <QString>
#include <QStringList>

namespace zorbix {

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Error };
    Action action = Action::Run;
    QString dataDir;  // empty: the per-user application data folder
    QString text;     // the help or version text, or the one-line error
};

// `arguments` includes the program name first, as QCoreApplication::arguments() gives it.
// Needs no QCoreApplication, except for the help text, which names the program from it.
CommandLine parseCommandLine(const QStringList& arguments);

}  // namespace zorbix
