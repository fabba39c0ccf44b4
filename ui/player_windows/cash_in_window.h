#pragma once
// `Cash_In`: the active player's bank is settled against the debt, with a printed report
// (Print Winnings) or wholly towards the debt (Apply Toward Dept).

#include "player_mode/cash_in.h"
#include "ui/player_windows/player_window.h"

namespace zorbix {

class PlayerHost;

class CashInWindow : public PlayerWindow {
    Q_OBJECT
public:
    CashInWindow(PlayerHost& host, QWidget* parent = nullptr);

private:
    void printWinnings();
    void applyTowardDebt();
    void finishWith(const CashInResult& result);
    void cancelRequested() override;

    PlayerHost& m_host;
};

}  // namespace zorbix
