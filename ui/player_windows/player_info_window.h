#pragma once
// `PlayerInfo`: the active player's name, bank, debt and limit, read once when it opens.

#include "player_mode/cash_in.h"
#include "ui/player_windows/player_window.h"

namespace zorbix {

class PlayerHost;

class PlayerInfoWindow : public PlayerWindow {
    Q_OBJECT
public:
    PlayerInfoWindow(PlayerHost& host, const PlayerSummary& summary, QWidget* parent = nullptr);

private:
    void cancelRequested() override;

    PlayerHost& m_host;
};

// Fills the four value fields Label2, Label4, Label6 and Label8 of a summary window, as
// addSummaryFields returned them.
void showSummary(const std::array<QLabel*, 4>& values, const PlayerSummary& summary);

}  // namespace zorbix
