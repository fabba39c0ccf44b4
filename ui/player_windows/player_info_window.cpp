/*
 * Shows a player's summary in four read-only fields. The caller passes the summary in and the
 * constructor copies its texts into the labels, so a bank or debt that changes later does not
 * appear here. showSummary also fills the same fields of the cash-in window.
 */
#include "ui/player_windows/player_info_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/player_windows/player_host.h"
#include "ui/widgets/accessible_names.h"

namespace zorbix {

// The labels, texts and kSpokenCaptions must keep one order, since the index alone pairs them: at
// i = 2 the third label gets summary.debt and is announced as Debt.
void showSummary(const std::array<QLabel*, 4>& values, const PlayerSummary& summary) {
    const QString texts[] = {summary.name, summary.bank, summary.debt, summary.limit};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i]->setText(texts[i]);
        nameReadout(values[i], playerModeText(layout::summary::kSpokenCaptions[i]), texts[i]);
    }
}

PlayerInfoWindow::PlayerInfoWindow(PlayerHost& host, const PlayerSummary& summary, QWidget* parent)
    : PlayerWindow("PlayerInfo", QCoreApplication::translate("PlayerMode", "Player-Info"),
                   layout::player_info::kWidth, layout::player_info::kHeight, parent),
      m_host(host) {
    using namespace layout::player_info;
    showSummary(addSummaryFields(kCaptionTop, kValueTop), summary);
    for (const layout::Line& line : kLines) addLine(line);
    QPushButton* ok = addButton(kOk);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PlayerInfoWindow::cancelRequested);
    place();
}

// The only button is OK; a window-manager close does the same.
void PlayerInfoWindow::cancelRequested() {
    finish();
    m_host.RepaintMachine();
}

}  // namespace zorbix
