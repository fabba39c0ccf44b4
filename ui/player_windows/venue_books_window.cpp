/*
 * Lets an operator choose a period, read the venue's books for it and print them. showBooks checks
 * the dates and starts a worker thread, which fills a view shared with the finishing step;
 * showRead then updates the text, the pages and the buttons on the window's own thread. m_reading
 * keeps reads to one at a time, and m_pages feeds print, which does nothing while it is empty.
 */
#include "ui/player_windows/venue_books_window.h"

#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "player_mode/notice.h"
#include "settings/wall_clock.h"

namespace zorbix {

VenueBooksWindow::VenueBooksWindow(PlayerHost& host, PlayerHost::VenueBooksReader reader,
                                   QWidget* parent)
    : QDialog(parent), m_host(host), m_reader(std::move(reader)) {
    setObjectName(QStringLiteral("VenueBooks"));
    setWindowTitle(tr("Venue Books"));
    // The first period offered is the month so far by the host's clock: on 2024-05-17 it runs from
    // 2024-05-01 to 2024-05-17.
    const QDate today = m_host.clock().now().date();
    m_from = new QDateEdit(QDate(today.year(), today.month(), 1));
    m_from->setObjectName(QStringLiteral("VenueBooksFrom"));
    m_to = new QDateEdit(today);
    m_to->setObjectName(QStringLiteral("VenueBooksTo"));
    for (QDateEdit* d : {m_from, m_to}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    m_show = new QPushButton(tr("&Show"));
    m_show->setObjectName(QStringLiteral("VenueBooksShow"));
    m_print = new QPushButton(tr("&Print"));
    m_print->setObjectName(QStringLiteral("VenueBooksPrint"));
    m_print->setEnabled(false);
    connect(m_show, &QPushButton::clicked, this, &VenueBooksWindow::showBooks);
    connect(m_print, &QPushButton::clicked, this, &VenueBooksWindow::print);

    auto* period = new QHBoxLayout;
    auto* fromLabel = new QLabel(tr("&From"));
    fromLabel->setBuddy(m_from);
    period->addWidget(fromLabel);
    period->addWidget(m_from);
    auto* toLabel = new QLabel(tr("&To"));
    toLabel->setBuddy(m_to);
    period->addWidget(toLabel);
    period->addWidget(m_to);
    period->addWidget(m_show);
    period->addStretch();

    m_state = new QLabel;
    m_state->setObjectName(QStringLiteral("VenueBooksState"));
    m_state->setWordWrap(true);
    m_state->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("VenueBooksText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for 100 characters by 24 lines, measured with the text's own metrics, so the fixed font
    // must be set before this.
    m_text->setMinimumSize(m_text->fontMetrics().averageCharWidth() * 100,
                           m_text->fontMetrics().lineSpacing() * 24);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->addButton(m_print, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(period);
    column->addWidget(m_state);
    column->addWidget(m_text);
    column->addWidget(buttons);
}

void VenueBooksWindow::showBooks() {
    // showBooks can be called directly as well as by the button, so disabling the button alone
    // would not stop a second read.
    if (m_reading) return;
    const QDate from = m_from->date(), to = m_to->date();
    if (to < from) {
        m_state->setText(tr("The end of the period lies before its start."));
        return;
    }
    // The period in local days, the last one included, as the machine's own reports take it.
    const qint64 fromMs = QDateTime(from, QTime(0, 0)).toMSecsSinceEpoch();
    // Adding a calendar day, not 24 hours, stays right when a clock change makes a day longer or
    // shorter: a last day of 2024-05-31 gives 2024-06-01 00:00 local time.
    const qint64 toMs = QDateTime(to.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    const QString period =
        from.toString(Qt::ISODate) + QStringLiteral(" to ") + to.toString(Qt::ISODate);
    m_reading = true;
    m_show->setEnabled(false);
    m_print->setEnabled(false);
    m_state->setText(tr("Reading the venue's books from the server..."));
    // The read owns what it fills; a window closed meanwhile is simply not told.
    auto read = std::make_shared<VenueBooksView>();
    // The worker gets copies of the reader and the period and touches no member of the window,
    // which may be gone before the read ends.
    QThread* worker = QThread::create([reader = m_reader, read, fromMs, toMs, period] {
        reader(fromMs, toMs, period, read.get());
    });
    QPointer<VenueBooksWindow> window(this);
    // The context object is the worker, not the window, so the worker is still freed after the
    // window has closed. It belongs to the thread that called showBooks, so this step runs there
    // and the window cannot vanish between the test and the call.
    connect(worker, &QThread::finished, worker, [worker, window, read] {
        worker->deleteLater();
        if (window) window->showRead(*read);
    });
    worker->start();
}

void VenueBooksWindow::showRead(const VenueBooksView& read) {
    m_reading = false;
    m_show->setEnabled(true);
    // A failed read leaves the earlier text on view but drops the pages, so Print goes off.
    if (!read.error.isEmpty()) {
        m_state->setText(tr("The venue's books could not be read: %1").arg(read.error));
        m_pages = {};
    } else {
        m_state->setText(tr("As the venue server holds them now."));
        m_text->setPlainText(read.text);
        m_pages = read.pages;
    }
    m_print->setEnabled(!m_pages.pages.empty());
    emit booksShown();
}

void VenueBooksWindow::print() {
    if (m_pages.pages.empty()) return;
    if (Status printed = m_host.printer(ReportKind::VenueBooks).print(m_pages); !printed.ok())
        showNotice(
            m_host.dialogs(),
            errorNotice(tr("The venue's books could not be printed: %1").arg(printed.error)));
}

}  // namespace zorbix
