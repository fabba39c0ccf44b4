#pragma once
// The main window `Slots`: the cabinet with its nine symbol windows, pay table, read-outs,
// bet buttons, lever and menu bar. It draws and reports; the game logic drives it through
// SlotsView and reacts to the signals below.

#include <QImage>
#include <QMainWindow>
#include <array>
#include <future>

#include "ui/slots_view.h"

class QButtonGroup;
class QLabel;
class QRadioButton;
class QTimer;
class QToolButton;

namespace zorbix {

class Clock;
class ClickLabel;
class PictureBox;
class Pictures;

class SlotsWindow : public QMainWindow, public SlotsView {
    Q_OBJECT
public:
    SlotsWindow(const Clock& clock, const Pictures& pictures, QWidget* parent = nullptr);

    void setMessage(const QString& text) override;
    void setBankText(const QString& text) override;
    void setJackpotText(const QString& text) override;
    void setPayLabels(const std::array<QString, 11>& texts) override;
    void setActiveLines(int n) override;
    void setStripTop(int window, int twips) override;
    int stripTop(int window) const override;
    void repaintStrips() override;
    void invertWindow(int window) override;
    void applyDesignPictures(int design) override;
    void RepaintMachine() override;
    void setLeverDown(bool down) override;
    void setKnobEnabled(bool enabled) override;
    void setBusyCursor(bool busy) override;
    int selectedBet() const override;
    void selectBet(int dollars) override;
    void setBuyPanelVisible(bool visible) override;
    void setAutoSpinInterval(int ms) override;
    int autoSpinInterval() const override;
    QAction* menuItem(const QString& name) const override;

    // The hidden picture sheets Picture3 (strips) and Picture4 (pay tables). They decode in
    // the background from construction on; the first use waits for them.
    const QImage& stripSheet() const { return m_stripSheet.get(); }
    const QImage& payTableSheet() const { return m_payTableSheet.get(); }

public slots:
    // Timer3's tick: the clock caption from the injected clock.
    void updateClock();

signals:
    void knobClicked();                       // Image33, or the space bar while the knob is usable
    void betChosen(int dollars);              // a bet button became selected
    void menuTriggered(const QString& name);  // any command item, by its layout name
    void jackpotRuleClicked();                // Label1
    // Picture2: 0 none, 1 Buy, 2 Cash-In. The press lights the button up, the release
    // repaints the panel and reports the button of the press.
    void panelPressed(int button);
    void panelReleased(int button);
    void animationTick();  // Timer1
    void autoSpinTick();   // Timer2

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMachine(const Pictures& pictures);
    void buildReadouts();
    void buildBetButtons();
    void buildTimers();
    void buildMenus();
    void pullFromKnob();
    QImage designBlock(const QImage& sheet, int width, int height, int design) const;

    const Clock& m_clock;
    std::shared_future<QImage> m_stripSheet;
    std::shared_future<QImage> m_payTableSheet;
    QWidget* m_client = nullptr;  // the machine's own surface, at its layout size
    QLabel* m_cabinet = nullptr;
    std::array<PictureBox*, 9> m_strips{};
    std::array<QLabel*, 8> m_markers{};
    std::array<QLabel*, 11> m_payLabels{};
    PictureBox* m_payTable = nullptr;
    PictureBox* m_buyPanel = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_bank = nullptr;
    QLabel* m_jackpot = nullptr;
    ClickLabel* m_knob = nullptr;
    QLabel* m_leverRest = nullptr;
    QLabel* m_leverDown = nullptr;
    QButtonGroup* m_bets = nullptr;
    QTimer* m_autoSpin = nullptr;
    QToolButton* m_clockButton = nullptr;
    QAction* m_localTime = nullptr;
    int m_pressedButton = 0;
};

}  // namespace zorbix
