/*
 * Turns the argument list into a CommandLine value saying whether to run, show a text or report an
 * error; it prints nothing and never ends the program itself. Outcomes are tested in a fixed order
 * and the first match decides: parse error, stray argument, help, version, data folder.
 */
#include "game/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "product/product.h"

namespace zorbix {

// The texts of this part, one translator context.
struct CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(product::kTitle) +
                                     CommandLineText::tr(", a slot machine."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption dataDirOption(
        QStringLiteral("data-dir"),
        CommandLineText::tr("Keep settings, statistics and the running-copy lock in DIR."),
        QStringLiteral("DIR"));
    parser.addOption(dataDirOption);
    // Qt's own window-system options ("-platform offscreen") pass through to the toolkit.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* qtOption : {"platform", "display", "style", "stylesheet", "qwindowgeometry"}) {
        // The value name makes each option take the next word with it. Without it, "offscreen" in
        // "-platform offscreen" would count as a positional argument and be refused below.
        QCommandLineOption passThrough(QString::fromLatin1(qtOption), QString(), "value");
        passThrough.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(passThrough);
    }

    CommandLine result;
    // parse() only reports failure, whereas process() would print the message and exit on its own.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Error;
        result.text = parser.errorText();
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Error;
        result.text = CommandLineText::tr("Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().first());
        return result;
    }
    if (parser.isSet(helpOption)) {
        result.action = CommandLine::Action::ShowHelp;
        result.text = parser.helpText();
    } else if (parser.isSet(versionOption)) {
        result.action = CommandLine::Action::ShowVersion;
        result.text = QStringLiteral("zorbix-slots %1\n").arg(QLatin1String(product::kVersion));
    } else if (parser.isSet(dataDirOption)) {
        result.dataDir = parser.value(dataDirOption);
        // An empty name, as in "--data-dir=", must stop here: resolveDataDir reads an empty string
        // as a request for the per-user folder.
        if (result.dataDir.isEmpty()) {
            result.action = CommandLine::Action::Error;
            result.text = CommandLineText::tr("--data-dir needs a folder name.");
        }
    }
    return result;
}

}  // namespace zorbix
