#pragma once
// Names for screen readers. A read-out's name says what it is and what it shows now ("Bank:
// $12.00"), because a reader speaks a label's name, not its text, once the label has one; Qt
// announces every change of the name, which is how a spin's result reaches the player.

#include <QString>
#include <QWidget>

namespace zorbix {

inline void nameReadout(QWidget* readout, const QString& what, const QString& shown) {
    const QString value = shown.trimmed();
    readout->setAccessibleName(value.isEmpty() ? what : what + QStringLiteral(": ") + value);
}

}  // namespace zorbix
