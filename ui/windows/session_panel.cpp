#include "ui/windows/session_panel.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "player_mode/money_text.h"
#include "ui/widgets/accessible_names.h"
#include "ui/widgets/colors.h"
#include "ui/windows/fair_play_text.h"

namespace zorbix {

namespace {

struct RowText {
    const char* name;
    const char* caption;
};

constexpr RowText kRowTexts[SessionPanel::kRows] = {
    {"SessionTime", QT_TRANSLATE_NOOP("zorbix::SessionPanel", "Time played:")},
    {"SessionSpins", QT_TRANSLATE_NOOP("zorbix::SessionPanel", "Spins:")},
    {"SessionTotalBet", QT_TRANSLATE_NOOP("zorbix::SessionPanel", "Total bet:")},
    {"SessionTotalWon", QT_TRANSLATE_NOOP("zorbix::SessionPanel", "Total won:")},
    {"SessionNet", QT_TRANSLATE_NOOP("zorbix::SessionPanel", "Net result:")},
    {"SessionBiggestWin", QT_TRANSLATE_NOOP("zorbix::SessionPanel", "Biggest win:")},
};

constexpr int kGapToMachine = 8;  // pixels

QString captionText(SessionPanel::Row row) { return SessionPanel::tr(kRowTexts[row].caption); }

// The caption without its colon (and a blank some languages set before it), as a screen reader
// names the value.
QString spokenCaption(SessionPanel::Row row) {
    QString c = captionText(row);
    while (!c.isEmpty() && (c.back() == u':' || c.back().isSpace())) c.chop(1);
    return c;
}

}  // namespace

SessionPanel::SessionPanel(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName("SessionPanel");
    setWindowTitle(tr("Session"));
    setAccessibleName(tr("Session"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->setLabelAlignment(Qt::AlignRight);
    QFont bold = font();
    bold.setBold(true);
    for (int row = 0; row < kRows; ++row) {
        auto* value = new QLabel(this);
        value->setObjectName(kRowTexts[row].name);
        value->setFont(bold);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("($888,888.88)")));
        value->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
        value->setFocusPolicy(Qt::StrongFocus);  // Tab reads the figures one by one
        auto* caption = new QLabel(captionText(Row(row)), this);
        caption->setBuddy(value);
        nameReadout(value, spokenCaption(Row(row)), QString());
        form->addRow(caption, value);
        m_values[std::size_t(row)] = value;
    }
}

void SessionPanel::showRecord(const SessionRecord& record) {
    const auto set = [this](Row row, const QString& text) {
        QLabel* label = m_values[std::size_t(row)];
        if (label->text() == text) return;
        label->setText(text);
        nameReadout(label, spokenCaption(row), text);
    };
    set(Time, QString::fromStdString(formatPlayTime(record.timePlayed())));
    set(Spins, QString::number(record.spins()));
    set(TotalBet, moneyText(record.totalBet()));
    set(TotalWon, moneyText(record.totalWon()));
    set(Net, moneyText(record.net()));
    set(BiggestWin, moneyText(record.biggestWin()));
    // A loss in red as well as in parentheses.
    QLabel* net = m_values[Net];
    QPalette pal = palette();
    if (record.net().isNegative()) pal.setColor(QPalette::WindowText, fromBgr(0x0000A0));
    net->setPalette(pal);
}

void SessionPanel::placeBeside(const QWidget& machine) {
    // Above a machine that stays on top (player mode), or the maximised machine hides it.
    const bool onTop = machine.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (shown) show();
    }
    adjustSize();
    const QRect outer = machine.frameGeometry();
    const QScreen* screen = machine.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QSize size = frameGeometry().size();
    QPoint at(outer.right() + 1 + kGapToMachine, outer.top());
    if (room.isValid() && at.x() + size.width() > room.right()) {
        at.setX(outer.left() - kGapToMachine - size.width());
        if (at.x() < room.left()) {
            // No room beside it: over the machine's right-hand side, below its menu bar, so
            // the menus stay reachable.
            int top = outer.top();
            if (const auto* window = qobject_cast<const QMainWindow*>(&machine))
                top = window->menuBar()->mapToGlobal(QPoint(0, window->menuBar()->height())).y();
            at = QPoint(std::min(outer.right(), room.right()) - size.width() - kGapToMachine,
                        std::max(top, room.top()) + kGapToMachine);
        }
    }
    move(at);
}

QString SessionPanel::value(Row row) const { return m_values[std::size_t(row)]->text(); }

void SessionPanel::keyPressEvent(QKeyEvent* event) {
    // Escape closes it, as the game's dialogs close on it; a key event reaches the panel from
    // whichever of its labels has focus, with or without the window being active.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SessionPanel::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closedByPlayer();
}

}  // namespace zorbix
