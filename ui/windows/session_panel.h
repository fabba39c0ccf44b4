#pragma once
// The session panel: a small window beside the machine with the time played this session,
// the spins, what was bet and won, the net result and the biggest win. The game refreshes it
// at every settlement and every second; closing it is the same as unticking its menu item.

#include <QWidget>
#include <array>

#include "session/session_record.h"

class QLabel;

namespace zorbix {

class SessionPanel : public QWidget {
    Q_OBJECT
public:
    // The rows, top to bottom.
    enum Row { Time, Spins, TotalBet, TotalWon, Net, BiggestWin, kRows };

    explicit SessionPanel(QWidget* parent = nullptr);

    void showRecord(const SessionRecord& record);
    // Beside `machine` (right, else left), not over it; with no room beside it, over its right
    // side below its menu bar. Above it when it stays on top.
    void placeBeside(const QWidget& machine);

    QString value(Row row) const;

signals:
    // The window manager's close or Escape: the player has hidden the panel.
    void closedByPlayer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QLabel*, kRows> m_values{};
};

}  // namespace zorbix
