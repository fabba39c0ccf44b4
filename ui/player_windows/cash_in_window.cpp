#include "ui/player_windows/cash_in_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "player_mode/player_context.h"
#include "ui/platform/frames.h"
#include "ui/player_windows/player_host.h"
#include "ui/player_windows/player_info_window.h"
#include "ui/widgets/colors.h"

namespace zorbix {

namespace {

// The design's font is narrower than the ones Linux has; rather than cut off the last line,
// the explanation gets just small enough to fit its box.
void shrinkToFit(QLabel* label) {
    QFont f = label->font();
    while (f.pointSizeF() > 6 && label->heightForWidth(label->width()) > label->height()) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
        label->setFont(f);
    }
}

}  // namespace

CashInWindow::CashInWindow(PlayerHost& host, QWidget* parent)
    : PlayerWindow("Cash_In", QCoreApplication::translate("PlayerMode", "Cash-In"),
                   layout::cash_in::kWidth, layout::cash_in::kHeight, parent),
      m_host(host) {
    using namespace layout::cash_in;
    PlayerContext& ctx = m_host.context();
    showSummary(addSummaryFields(kCaptionTop, kValueTop),
                playerSummary(ctx, ctx.state().activePlayer));

    QLabel* explanation = addLabel(kExplanation, layout::summary::kPoints);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    explanation->setFrameStyle(QFrame::Box | QFrame::Plain);
    explanation->setMargin(2);
    shrinkToFit(explanation);
    QPalette pal = explanation->palette();
    pal.setColor(QPalette::WindowText, fromBgr(bgr::kBlue));
    explanation->setPalette(pal);
    DrawSunkenFrame(explanation);

    for (const layout::Line& line : kLines) addLine(line);
    connect(addButton(kPrint), &QPushButton::clicked, this, &CashInWindow::printWinnings);
    connect(addButton(kApply), &QPushButton::clicked, this, &CashInWindow::applyTowardDebt);
    connect(addButton(kCancel), &QPushButton::clicked, this, &CashInWindow::cancelRequested);
    place();
}

void CashInWindow::printWinnings() {
    finishWith(zorbix::printWinnings(m_host.context(), m_host.printer(ReportKind::CashIn),
                                     m_host.dialogs(), m_host.clock()));
}

void CashInWindow::applyTowardDebt() {
    finishWith(zorbix::applyTowardDebt(m_host.context(), m_host.dialogs()));
}

// Busy (reels still turning) and Refused (nothing settled) keep the window open, so the player
// can try again or cancel.
void CashInWindow::finishWith(const CashInResult& result) {
    if (result.outcome != CashInOutcome::Done) return;
    // The bank first: a new bank clears the last spin's message, not this one.
    m_host.setBankDisplay(result.bankDisplay);
    m_host.setMessageLine(result.messageLine);
    finish();
    m_host.RepaintMachine();
}

void CashInWindow::cancelRequested() {
    finish();
    m_host.RepaintMachine();
}

}  // namespace zorbix
