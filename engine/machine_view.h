#pragma once
// What the slot machine shows, as the main window implements it. The machine model calls
// these in the order the game defines; a window only draws, it decides nothing.
//
// Windows are numbered 1..9 row by row, lines 1..8, designs 1..12. Strip tops are in twips
// (15 to a pixel): position k is on view at -(k - 1) * 540.

#include <array>
#include <string>

namespace zorbix {

class MachineView {
public:
    virtual ~MachineView() = default;

    // Message line Label3d1; the text is shown (repainted) at once.
    virtual void setMessage(const std::string& text) = 0;
    // Bank display Label3d3 and jackpot display Label2, already formatted.
    virtual void setBankText(const std::string& text) = 0;
    virtual void setJackpotText(const std::string& text) = 0;
    // Pay-table amount labels Label3(1..11).
    virtual void setPayLabels(const std::array<std::string, 11>& labels) = 0;
    // Line markers Image1(1)..Image8(1): markers of lines 1..count visible, the others hidden.
    virtual void setActiveLines(int count) = 0;

    // Vertical offset of strip Picture1(window) inside its frame.
    virtual void setStripTop(int window, int twips) = 0;
    // Repaints the nine strips Picture1(1..9), which also clears any inversion.
    virtual void repaintStrips() = 0;
    // Colour-inverts one window's strip (the machine inverts each window at most once a spin).
    virtual void invertWindow(int window) = 0;
    // RepaintMachine: the machine picture Image1(0), then the nine strips.
    virtual void repaintMachine() = 0;
    // The copying and repaint steps of ApplyWheelDesign: design d's strips and pay table.
    virtual void applyDesignPictures(int design) = 0;

    // Lever down: Image4(0) shown, Image5(0) hidden; up: the reverse.
    virtual void setLeverDown(bool down) = 0;
    // The knob Image33.
    virtual void setKnobVisible(bool visible) = 0;
    // Both at once: pulled, the knob hidden and the lever down; back, the knob and the lever up.
    virtual void setLeverPulled(bool pulled) {
        setKnobVisible(!pulled);
        setLeverDown(pulled);
    }
    virtual void setKnobEnabled(bool enabled) = 0;
    // Hourglass on the window and the knob during a spin; default / four-headed arrow after.
    virtual void setBusyCursor(bool busy) = 0;

    // Some menu check mark (sounds, wheel designs) changed; read them back from the machine.
    virtual void marksChanged() = 0;

    // Player mode, bank below the bet: beep, the stop-icon box "Insufficient Funds.....Lower
    // bet or purchase additional funds to continue" titled "Zorbix Slots - PRO", then
    // RepaintMachine. Returns after the box is closed.
    virtual void refuseInsufficientFunds() = 0;
    // The spin could carry the bank or the jackpot beyond the largest amount the game can
    // hold; same treatment as above with a message of the window's choosing.
    virtual void refuseOutOfRange() = 0;
};

}  // namespace zorbix
