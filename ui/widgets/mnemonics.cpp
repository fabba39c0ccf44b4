/*
 * Gives menu items and buttons an Alt letter by putting "&" into captions that lack one. Both
 * entry points collect their items and pass them to assign, which records the letters already
 * marked before withMnemonic picks from the rest. The set of taken letters lasts for one group, so
 * a submenu may reuse its parent's letters.
 */
#include "ui/widgets/mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>

namespace zorbix {

QChar mnemonicOf(const QString& caption) {
    // Stops one short of the end, as a trailing "&" has no letter to mark. "Save && &Quit" skips
    // the pair and gives "q".
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toLower();
        ++i;  // "&&" is an ampersand shown as such
    }
    return {};
}

QString withMnemonic(const QString& caption, QSet<QChar>& taken) {
    if (!mnemonicOf(caption).isNull()) return caption;
    // Letters are compared in lower case, so "S" and "s" are one key; accented letters are passed
    // over.
    const auto usable = [&](qsizetype i) {
        const QChar c = caption[i];
        return c.isLetterOrNumber() && c.unicode() < 0x80 && !taken.contains(c.toLower());
    };
    const auto mark = [&](qsizetype i) {
        taken.insert(caption[i].toLower());
        return caption.left(i) + u'&' + caption.mid(i);
    };
    // Word starts come first: with "s" taken, "Save Sound" finds none here, and the second pass
    // gives "S&ave Sound".
    for (qsizetype i = 0; i < caption.size(); ++i)
        if ((i == 0 || caption[i - 1] == u' ') && usable(i)) return mark(i);
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (usable(i)) return mark(i);
    return caption;
}

namespace {

// Those already marked first, so a letter chosen for another item never takes theirs.
template <typename Item, typename Text, typename SetText>
void assign(const QList<Item*>& items, Text text, SetText setText) {
    QSet<QChar> taken;
    for (Item* item : items)
        if (const QChar c = mnemonicOf(text(item)); !c.isNull()) taken.insert(c);
    for (Item* item : items) setText(item, withMnemonic(text(item), taken));
}

}  // namespace

void addMnemonics(QMenu* menu) {
    QList<QAction*> items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a;
    assign(
        items, [](QAction* a) { return a->text(); },
        [](QAction* a, const QString& t) { a->setText(t); });
    for (QAction* a : items)
        if (a->menu()) addMnemonics(a->menu());
}

void addButtonMnemonics(QWidget* window) {
    // A window opened over this one (a child window) has letters of its own.
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->window() == window) buttons << b;
    assign(
        buttons, [](QAbstractButton* b) { return b->text(); },
        [](QAbstractButton* b, const QString& t) { b->setText(t); });
}

}  // namespace zorbix
