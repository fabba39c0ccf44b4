#pragma once
// The headless libraries' sentences (engine/wording.h) and the machine's own messages in the
// player's language.

#include <QCoreApplication>
#include <QString>
#include <string>
#include <vector>

#include "engine/machine_messages.h"
#include "engine/wording.h"

namespace zorbix {

inline QString worded(const Wording& w) {
    if (!w.context) return QString::fromStdString(w.text);
    const QString text = QCoreApplication::translate(w.context, w.text.c_str());
    std::vector<std::string> args;
    args.reserve(w.args.size());
    for (const Wording& a : w.args) args.push_back(worded(a).toStdString());
    // The engine's one-pass fill, as Wording::english() fills in: a value holding "%2" stays as
    // it is. UTF-8 keeps the ASCII placeholders whole.
    return QString::fromStdString(fillIn(text.toStdString(), args));
}

// A text of the machine's message line (engine/machine_messages.h) in the player's language;
// anything else, as it is.
inline QString machineMessage(const std::string& text) {
    using namespace machine_messages;
    const auto inContext = [](const char* english) {
        return QCoreApplication::translate(kContext, english);
    };
    for (const char* fixed : {kLoss, kJackpotEligible, kJackpotIneligible})
        if (text == fixed) return inContext(fixed);
    if (text.starts_with(kWinnerPrefix))
        return inContext(kWinner).arg(QString::fromStdString(text.substr(kWinnerPrefix.size())));
    return QString::fromStdString(text);
}

}  // namespace zorbix
