#pragma once
// The headless libraries' sentences (engine/wording.h) and the machine's own messages in the
// player's language.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "engine/machine_messages.h"
#include "engine/wording.h"

namespace zorbix {

inline QString worded(const Wording& w) {
    if (!w.context) return QString::fromStdString(w.text);
    const QString text = QCoreApplication::translate(w.context, w.text.c_str());
    QStringList args;
    for (const Wording& a : w.args) args << worded(a);
    // One pass, as Wording::english() fills in: a value holding "%2" stays as it is.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            const qsizetype n = text[i + 1].unicode() - u'1';
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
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
