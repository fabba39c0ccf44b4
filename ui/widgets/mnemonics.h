#pragma once
// Alt+letter for every menu item and button, so each command can be reached from the keyboard.
// A letter is chosen once per menu or window, so none clashes: the first letter of a word that
// is still free, else any free letter or digit of the caption. The "&" that marks it only
// underlines the letter; the caption's text stays as it was. Captions that already carry one
// keep it.

#include <QChar>
#include <QSet>
#include <QString>

class QMenu;
class QWidget;

namespace zorbix {

// The letter a caption's "&" marks (lower case), or a null QChar.
QChar mnemonicOf(const QString& caption);
// The caption with an "&" before its first free letter, that letter then taken; unchanged when
// it already has one or no letter is free.
QString withMnemonic(const QString& caption, QSet<QChar>& taken);
// The items of `menu` and, each on its own, of its submenus.
void addMnemonics(QMenu* menu);
// The buttons and check boxes of `window` (its own and its children's).
void addButtonMnemonics(QWidget* window);

}  // namespace zorbix
