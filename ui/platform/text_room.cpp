/*
 * Measures how far a label's or button's text overruns its box and changes the widget until it
 * fits. Both entry points collect child widgets and pass them to makeRoomIn(), which leaves
 * widgets in a layout to that layout and sends the others to a makeRoom() overload. Those
 * overloads try geometry first and the font last, calling textShortfall() again after each change,
 * so the measurement decides when to stop. Nothing is stored between calls; the widgets themselves
 * hold the result.
 */
#include "ui/platform/text_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <array>
#include <functional>

namespace zorbix {

namespace {

constexpr double kSmallestFont = 0.75;

// The room a label's text has: its contents less margin and indent.
QRect labelRoom(const QLabel* label) {
    const int m = label->margin();
    QRect r = label->contentsRect().adjusted(m, m, -m, -m);
    int indent = label->indent();
    // A negative indent means automatic: QLabel then indents by half the width of an x, but only
    // when it has a frame.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        // Indent counts only on the edge the text leans to, and a right-to-left layout swaps left
        // and right. Centred text loses nothing.
        const Qt::Alignment a =
            QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (a & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight) r.setRight(r.right() - indent);
        if (a & Qt::AlignTop) r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
    }
    return r;
}

bool isRichText(const QLabel* label) {
    return label->textFormat() == Qt::RichText ||
           (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// Each direction is clamped on its own, so spare height never hides missing width: needing 120x16
// in 100x20 gives 20x0. A null size means the text fits.
QSize shortfall(QSize needs, QSize has) {
    return QSize(std::max(0, needs.width() - has.width()),
                 std::max(0, needs.height() - has.height()));
}

// Whether `w` takes its place from a layout, which then makes the room itself.
bool inLayout(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || !parent->layout()) return false;
    // Nested layouts are searched too, because their widgets are still children of the same
    // parent.
    std::function<bool(const QLayout*)> holds = [&](const QLayout* layout) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->widget() == w) return true;
            if (item->layout() && holds(item->layout())) return true;
        }
        return false;
    };
    return holds(parent->layout());
}

// Whether `box` in w's parent is free of w's visible siblings and inside the parent.
bool isFree(const QWidget* w, const QRect& box) {
    // Visibility is asked relative to the parent, so siblings count even before the window is on
    // screen, while explicitly hidden ones leave their place free.
    const QWidget* parent = w->parentWidget();
    if (!parent || !parent->rect().contains(box)) return false;
    for (const QObject* o : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(o);
        if (!sibling || sibling == w || sibling->isWindow() || !sibling->isVisibleTo(parent))
            continue;
        if (sibling->geometry().intersects(box)) return false;
    }
    return true;
}

// Widens `w` by `more` into free space: to the side its text leans to first, then the other,
// then both.
bool widen(QWidget* w, int more, bool rightFirst) {
    const QRect g = w->geometry();
    const QRect right = g.adjusted(0, 0, more, 0);
    const QRect left = g.adjusted(-more, 0, 0, 0);
    // An odd amount puts the extra pixel on the left: 5 more becomes 3 left and 2 right.
    const QRect both = g.adjusted(-(more + 1) / 2, 0, more / 2 + 0, 0);
    for (const QRect& box :
         rightFirst ? std::array{right, left, both} : std::array{left, right, both})
        if (isFree(w, box.adjusted(0, 0, 0, 0))) {
            w->setGeometry(box);
            return true;
        }
    return false;
}

// Steps down by half a point and stops at the first size that fits: from 10 points it tries 9.5,
// 9, 8.5, 8 and 7.5. If none fits, the smallest one tried stays. A font sized in pixels reports no
// positive point size and is left alone.
template <typename Widget>
void shrinkFont(Widget* w) {
    QFont font = w->font();
    const double original = font.pointSizeF();
    if (original <= 0) return;
    for (double size = original - 0.5; size >= original * kSmallestFont; size -= 0.5) {
        font.setPointSizeF(size);
        w->setFont(font);
        if (textShortfall(w).isNull()) return;
    }
}

// Each attempt either returns with the text fitting or falls through to the next. A label that
// already wraps skips widening and only tries to grow downwards.
void makeRoom(QLabel* label) {
    QSize lack = textShortfall(label);
    if (lack.isNull()) return;
    const Qt::Alignment a = label->alignment();
    if (lack.width() > 0 && !label->wordWrap()) {
        if (widen(label, lack.width(), !(a & Qt::AlignRight))) lack = textShortfall(label);
        if (lack.isNull()) return;
        // On lines of its own below, when they are free.
        label->setWordWrap(true);
        // Wrapping changes what is missing, so it is measured again. Width still lacking means a
        // single word is wider than the line, which more height cannot cure.
        lack = textShortfall(label);
        const QRect taller = label->geometry().adjusted(0, 0, 0, lack.height());
        if (lack.width() == 0 && isFree(label, taller)) {
            label->setGeometry(taller);
            return;
        }
        // Wrapping is undone so that the font is shrunk against one line again.
        label->setWordWrap(false);
    } else if (lack.height() > 0 && label->wordWrap()) {
        const QRect taller = label->geometry().adjusted(0, 0, 0, lack.height());
        if (lack.width() == 0 && isFree(label, taller)) {
            label->setGeometry(taller);
            return;
        }
    }
    shrinkFont(label);
}

// A widened box is kept even if height is still lacking; the font then makes up the rest.
void makeRoom(QAbstractButton* button) {
    const QSize lack = textShortfall(button);
    if (lack.isNull()) return;
    if (lack.width() > 0 && widen(button, lack.width(), true) && textShortfall(button).isNull())
        return;
    shrinkFont(button);
}

}  // namespace

QSize textShortfall(const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty() || isRichText(label)) return QSize(0, 0);
    const QFontMetrics fm = label->fontMetrics();
    const QRect room = labelRoom(label);
    // Only a label with a buddy treats & as a shortcut mark, so only then is it left out of the
    // measured width.
    const int mnemonic = label->buddy() ? int(Qt::TextShowMnemonic) : 0;
    if (!label->wordWrap())
        return shortfall(fm.size(mnemonic | Qt::TextExpandTabs, text), room.size());
    // Wrapped: no word wider than a line, and the lines within the height.
    int widest = 0;
    for (const QString& word :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    // The height is practically unlimited, so the result is the full height of the wrapped lines.
    // A room without width is taken as one pixel wide.
    const QRect needs = fm.boundingRect(
        QRect(0, 0, std::max(room.width(), 1), 1 << 20),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs | mnemonic, text);
    return shortfall(QSize(widest, needs.height()), room.size());
}

QSize textShortfall(const QAbstractButton* button) {
    const QString text = button->text();
    if (text.isEmpty()) return QSize(0, 0);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // Buttons that are neither check boxes nor radio buttons are measured as push buttons.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    QRect room = button->style()->subElementRect(contents, &option, button);
    // The icon and a gap of 4 come off the text's width: a room of 100 with a 16 wide icon leaves
    // 80.
    if (!button->icon().isNull()) room.setWidth(room.width() - button->iconSize().width() - 4);
    return shortfall(button->fontMetrics().size(Qt::TextShowMnemonic, text), room.size());
}

namespace {

// Child windows are skipped here, since they have no place among the siblings.
void makeRoomIn(const QList<QWidget*>& widgets) {
    for (QWidget* w : widgets) {
        if (w->isWindow()) continue;
        if (inLayout(w)) {
            // The layout gives the room; a caption too long for its column takes lines.
            auto* label = qobject_cast<QLabel*>(w);
            if (label && !label->wordWrap() && textShortfall(label).width() > 0)
                label->setWordWrap(true);
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(w)) makeRoom(label);
        if (auto* button = qobject_cast<QAbstractButton*>(w)) makeRoom(button);
    }
}

}  // namespace

// Searches every depth below the window, not just its direct children.
void makeRoomForTexts(QWidget* window) { makeRoomIn(window->findChildren<QWidget*>()); }

void makeRoomForChildren(QWidget* parent) {
    makeRoomIn(parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

}  // namespace zorbix
