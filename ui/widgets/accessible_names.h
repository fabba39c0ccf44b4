#pragma once
// Names for screen readers. A read-out's name says what it is and what it shows now ("Bank:
// $12.00"), because a reader speaks a label's name, not its text, once the label has one; Qt
// announces every change of the name, which is how a spin's result reaches the player.

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "layout/symbol_names.h"

namespace zorbix {

inline void nameReadout(QWidget* readout, const QString& what, const QString& shown) {
    const QString value = shown.trimmed();
    //: What a read-out is, then what it shows: "Bank: $12.00".
    readout->setAccessibleName(
        value.isEmpty()
            ? what
            : QCoreApplication::translate("AccessibleNames", "%1: %2").arg(what, value));
}

// What design 1..12 shows at position 1..8, in words ("ladybug"), in the player's language.
inline QString symbolWords(int design, int position) {
    const std::string_view name = art::symbolName(design, position);
    // The names are literals, so each ends in a NUL right after its view.
    return QCoreApplication::translate("SymbolNames", name.data());
}

}  // namespace zorbix
