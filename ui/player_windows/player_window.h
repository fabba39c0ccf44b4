#pragma once
// The common frame of the five player-mode windows: a fixed-size light grey window with a title
// bar (so it can be moved) and widgets placed from the layout tables, centred and kept above the
// other windows. Closing it from the window manager counts as its Cancel button.

#include <QWidget>
#include <array>

#include "ui/player_windows/player_layouts.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zorbix {

class PlayerWindow : public QWidget {
    Q_OBJECT
public:
    // `closeBox`: the design offers a window-menu close (the add/modify window only).
    PlayerWindow(const char* name, const QString& caption, int widthTwips, int heightTwips,
                 QWidget* parent, bool closeBox = false);

protected:
    // `points` 0 keeps the window's default font.
    QLabel* addLabel(const layout::Widget& w, double points = layout::kLabelPoints);
    // Blue 9.75-point text on white; `masked` shows every character as "*". `name` is what a
    // screen reader calls it: the caption beside it.
    QLineEdit* addTextBox(const layout::Widget& w, const QString& name, bool masked = false,
                          int maxLength = 0);
    QPushButton* addButton(const layout::Widget& w);
    void addLine(const layout::Line& line);
    // The four captioned value fields of the cash-in and player-info windows, with their frames;
    // returns the value labels (name, bank, debt, limit) for showSummary.
    std::array<QLabel*, 4> addSummaryFields(int captionTop, int valueTop);

    // Centres the window and makes it topmost: the last step of every window's load. A window
    // opened over a zoomed cabinet (or another zoomed window) is shown at the same zoom.
    void place();
    // Closes the window for good (a plain close() would run the Cancel path).
    void finish();
    // The Cancel button's action, also run by a window-manager close and by Escape.
    virtual void cancelRequested() = 0;

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Moves the widgets placed so far onto a surface of the window's own size and shows it
    // through a ZoomFrame at `zoom`; the window grows to match.
    void showZoomed(qreal zoom);

    bool m_finishing = false;
    bool m_inOutsideClose = false;
};

// "*" instead of the platform's bullet, as the designs show hidden entries.
void showAsterisks(QLineEdit* edit);

}  // namespace zorbix
