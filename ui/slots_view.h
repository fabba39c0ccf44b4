#pragma once
// What the game logic may do to the main window. The window implements it; the logic holds a
// SlotsView& and listens to SlotsWindow's signals, so it never touches a widget directly.

#include <QString>
#include <array>

class QAction;

namespace zorbix {

class SlotsView {
public:
    virtual ~SlotsView() = default;

    // Label3d1, repainted at once (the logic shows it in the middle of a handler).
    virtual void setMessage(const QString& text) = 0;
    virtual void setBankText(const QString& text) = 0;                    // Label3d3
    virtual void setJackpotText(const QString& text) = 0;                 // Label2
    virtual void setPayLabels(const std::array<QString, 11>& texts) = 0;  // Label3(1..11)
    // Markers of lines 1..n visible, the others hidden (n in 0..8).
    virtual void setActiveLines(int n) = 0;

    // Strip of window 1..9: its top inside the frame, in twips (0, -540, ... -3780).
    virtual void setStripTop(int window, int twips) = 0;
    virtual int stripTop(int window) const = 0;
    // Repaints the nine strips from their pictures, which removes every inversion.
    virtual void repaintStrips() = 0;
    // Inverts the whole strip of window 1..9 (a winning window); undone by repaintStrips().
    virtual void invertWindow(int window) = 0;
    // Copies design 1..12's strip block to the nine strips and its pay-table block to the
    // pay-table panel, then repaints them.
    virtual void applyDesignPictures(int design) = 0;
    // The machine picture, then the nine strips.
    virtual void RepaintMachine() = 0;

    // Down: the pulled lever shows, the resting lever and the knob are hidden.
    virtual void setLeverDown(bool down) = 0;
    virtual void setKnobEnabled(bool enabled) = 0;
    // Hourglass over the window and the knob during a spin; default / four-headed arrow after.
    virtual void setBusyCursor(bool busy) = 0;

    // The bet buttons: the selected amount (1..8, 16, 24) and selecting one by its amount,
    // which emits betChosen like a click. An unknown amount changes nothing.
    virtual int selectedBet() const = 0;
    virtual void selectBet(int dollars) = 0;

    // The Buy / Cash-In panel Picture2 (player mode).
    virtual void setBuyPanelVisible(bool visible) = 0;
    // Timer2: the auto-spin period in ms; 0 stops it.
    virtual void setAutoSpinInterval(int ms) = 0;
    virtual int autoSpinInterval() const = 0;

    // A menu item by its layout name ("NewMenu", "WinningSounds(7)"): check marks, enabled and
    // visible states are the game's switches. Null for an unknown name.
    virtual QAction* menuItem(const QString& name) const = 0;
};

}  // namespace zorbix
