#pragma once
// The main window `Slots`: the cabinet with its nine symbol windows, pay table, read-outs,
// bet buttons, lever and menu bar. It draws and reports: the game logic drives it through the
// operations below, connects to the menu items it hands out and reacts to its signals; it never
// touches a widget directly.

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <future>

#include "ui/cabinet/buy_panel.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/slots_menu.h"

class QButtonGroup;
class QLabel;
class QTimer;
class QToolButton;

namespace zorbix {

class Clock;
class ClickLabel;
class FrameClock;
class PictureBox;
class ReadoutLabel;
class ReelAnimator;
class ShownTogether;
class WinShow;
class ZoomFrame;

class SlotsWindow : public QMainWindow {
    Q_OBJECT
public:
    SlotsWindow(const Clock& clock, const Pictures& pictures, QWidget* parent = nullptr);

    // Label3d1, repainted at once (the logic shows it in the middle of a handler).
    void setMessage(const QString& text);
    void setBankText(const QString& text);                    // Label3d3
    void setJackpotText(const QString& text);                 // Label2
    void setPayLabels(const std::array<QString, 11>& texts);  // Label3(1..11)
    // Markers of lines 1..n visible, the others hidden (n in 0..8).
    void setActiveLines(int n);

    // Strip of window 1..9: its top inside the frame, in twips (0, -540, ... -3780).
    void setStripTop(int window, int twips);
    int stripTop(int window) const;
    // Repaints the nine strips from their pictures, which removes every inversion.
    void repaintStrips();
    // Inverts the whole strip of window 1..9 (a winning window); undone by repaintStrips().
    void invertWindow(int window);
    // Copies design 1..12's strip block to the nine strips and its pay-table block to the
    // pay-table panel, then repaints them.
    void applyDesignPictures(int design);
    // The machine picture, then the nine strips.
    void RepaintMachine();

    // Down: the pulled lever shows and the resting lever is hidden; up: the reverse.
    void setLeverDown(bool down);
    // The knob Image33: the space bar pulls only while it is visible and enabled.
    void setKnobVisible(bool visible);
    // The knob hidden and the lever down, or the reverse, in one step.
    void setLeverPulled(bool pulled);
    void setKnobEnabled(bool enabled);
    // Hourglass over the window and the lever during a spin; default / pointing hand after.
    void setBusyCursor(bool busy);

    // The bet buttons: the selected amount (1..8, 16, 24) and selecting one by its amount,
    // which emits betChosen like a click. An unknown amount changes nothing.
    int selectedBet() const;
    void selectBet(int dollars);

    // The Buy / Cash-In panel Picture2 (player mode).
    void setBuyPanelVisible(bool visible);
    // Timer1: it runs only while a spin needs its ticks; an idle tick changes nothing on screen,
    // so a stopped timer saves the machine's sleep sixteen wake-ups a second.
    void setAnimationRunning(bool running);
    bool animationRunning() const;
    // Timer2: the auto-spin period in ms; 0 stops it.
    void setAutoSpinInterval(int ms);
    int autoSpinInterval() const;

    // Timer1's tick: the machine's step (animationTick), framed so that the strips it moves
    // glide there at display rate.
    void runAnimationTick();
    // Texts the read-outs are about to show (Label3d1, Label3d3, Label2 and the line amounts)
    // and the paying lines the win show will draw; the strips of the windows that will invert
    // get their surfaces ready. They are drawn half a tick later, between two ticks, so that
    // the tick that shows one only copies it to the screen; a text that never comes costs
    // nothing more.
    struct ReadoutTexts {
        QStringList message, bank, jackpot, lineWins;
        QList<int> lines;
        QList<int> inverted;  // the windows 1..9 that will invert
    };
    void prepareReadouts(const ReadoutTexts& texts);
    // The strips' motion between ticks and the win show (lines, amounts, counting bank, lamps).
    ReelAnimator& reelAnimator() const { return *m_reels; }
    WinShow& winShow() const { return *m_winShow; }
    // The clock both of them read; nullptr goes back to the steady clock.
    void setFrameClock(const FrameClock* clock);
    // No blur, overshoot, blinking, counting or chasing lamps: a steady mark instead.
    void setReducedMotion(bool on);
    bool reducedMotion() const;

    // Screen readers: while the reels turn each window says so; once they stop, each names
    // the symbol it shows (`positions` of windows 1..9). The settled spin's result is then
    // announced once, from the message line.
    void setReelsTurning();
    void nameWindows(const std::array<int, 9>& positions);
    void announceResult();

    // The bank changed outside a spin (New Game, Recall Game, player mode's purchases, cash-ins
    // and mode changes): the last spin's message, line amounts, drawn lines and inverted
    // windows no longer describe it. Every such change waits for a running spin to settle.
    void clearWinShow();

    // The cabinet's zoom in percent (kZoomChoices): 100 is its own size; kZoomToFit fills the
    // room of a maximised window and shows the cabinet at its own size otherwise. The menu bar
    // keeps its size; a window that is not maximised takes the zoomed size round its centre.
    void setZoom(int percent);
    int zoomChoice() const { return m_zoomChoice; }
    // The factor in effect, and the frame that shows the cabinet at it.
    qreal zoom() const;
    ZoomFrame& zoomFrame() const { return *m_zoomFrame; }

    // The menu items. Check marks, enabled and visible states are the game's switches; Qt
    // toggles a checkable item itself before `triggered`.
    const SlotsMenu& menu() const { return m_menu; }

    // The hidden picture sheets Picture3 (strips) and Picture4 (pay tables). They decode in
    // the background from prefetchDesigns() on, or from their first use, which waits for them.
    // Until then a design's blocks come from files of their own, so the first frame does not
    // wait for all twelve designs.
    const QImage& stripSheet() const;
    void prefetchDesigns() const;
    // Starts decoding the strip and pay-table pictures of `design` on a thread of their own,
    // so that they are ready when the design goes on screen; any other design decodes as ever.
    void prepareDesign(int design);

public slots:
    // Timer3's tick: the clock caption from the injected clock.
    void updateClock();

signals:
    // The lever (knob Image33 or the resting lever Image5(0)), or the space bar, while the
    // knob is usable.
    void knobClicked();
    void betChosen(int dollars);  // a bet button became selected
    void jackpotRuleClicked();    // Label1
    void machinePressed();        // a mouse press on the machine's own surface
    // Picture2: 0 none, 1 Buy, 2 Cash-In. The press lights the button up, the release
    // repaints the panel and reports the button of the press.
    void panelPressed(int button);
    void panelReleased(int button);
    void animationTick();  // Timer1, through runAnimationTick
    void autoSpinTick();   // Timer2
    void clockTick();      // Timer3, once a second, after the clock caption is updated
    // The settled spin's result as it was announced to screen readers (an alert on Label3d1).
    void resultAnnounced(const QString& message);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMachine(const Pictures& pictures);
    void buildReadouts();
    void buildBetButtons();
    void buildTimers();
    void buildMenus();
    void buildKeys();
    void buildWinShow();
    void pullFromKnob();
    // The zoom the frame shows: the choice, with Fit standing for 1 unless maximised.
    void applyZoom();
    // The machine's pictures at the density of the zoom in effect, on screen once shown.
    void zoomPictures(qreal zoom);
    void decodeMachinePictures();
    void showMachinePictures();
    struct Sheet;
    QImage designBlock(const Sheet& sheet, int design) const;
    // B and C: the panel's buttons as a click on them would press and release them.
    void pressPanelFromKeyboard(PanelButton button);
    // What a screen reader calls pay-table row 1..11 (Label3(row)), in the design's names.
    QString payRowName(int row) const;
    // Window 1..9's name for screen readers, from the position its strip shows.
    void nameWindow(int window, int position);

    const Clock& m_clock;
    int m_design = 1;                      // the design on show, for the names of its symbols
    std::array<int, 9> m_windowSymbols{};  // the position each window shows, 0 while turning
    const Pictures m_screenPictures;       // at the screen's density
    Pictures m_pictures;                   // the same at the zoom in effect
    int m_zoomChoice = 100;
    ZoomFrame* m_zoomFrame = nullptr;
    struct MachinePictures {
        QImage cabinet, leverRest, leverDown, knob, markerRight, markerDown;
    };
    std::future<MachinePictures> m_machinePictures;
    mutable std::shared_future<QImage> m_stripSheet;
    mutable std::shared_future<QImage> m_payTableSheet;
    struct DesignBlocks {
        QImage strip, payTable;
    };
    int m_preparedDesign = 0;
    std::future<DesignBlocks> m_preparedBlocks;
    QWidget* m_client = nullptr;  // the machine's own surface, at its layout size
    QLabel* m_cabinet = nullptr;
    std::array<PictureBox*, 9> m_strips{};
    std::array<bool, 9> m_inverted{};  // the windows inverted since the strips last repainted
    std::array<QLabel*, 8> m_markers{};
    std::array<QLabel*, 11> m_payLabels{};
    PictureBox* m_payTable = nullptr;
    PictureBox* m_buyPanel = nullptr;
    ReadoutLabel* m_message = nullptr;
    ReadoutLabel* m_bank = nullptr;
    ReadoutLabel* m_jackpot = nullptr;
    ReadoutLabel* m_lineWins = nullptr;  // each paying line's amount, under the message line
    QLabel* m_bankCount = nullptr;       // the bank counting up, over the bank read-out
    ReelAnimator* m_reels = nullptr;
    WinShow* m_winShow = nullptr;
    ShownTogether* m_lever = nullptr;  // the three below, shown and hidden in one step
    ClickLabel* m_knob = nullptr;
    ClickLabel* m_leverRest = nullptr;
    QLabel* m_leverDown = nullptr;
    QButtonGroup* m_bets = nullptr;
    QTimer* m_animation = nullptr;
    QTimer* m_autoSpin = nullptr;
    QTimer* m_prepareReadouts = nullptr;
    ReadoutTexts m_readoutsAhead;
    SlotsMenu m_menu;
    QToolButton* m_clockButton = nullptr;
    int m_pressedButton = 0;
};

}  // namespace zorbix
