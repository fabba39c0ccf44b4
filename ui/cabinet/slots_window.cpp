#include "ui/cabinet/slots_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "engine/pay_lines.h"
#include "layout/pictures.h"
#include "layout/slots_layout.h"
#include "product/product.h"
#include "ui/cabinet/buy_panel.h"
#include "ui/cabinet/held_key.h"
#include "ui/cabinet/lever_accessible.h"
#include "ui/cabinet/pictures.h"
#include "ui/cabinet/readout_label.h"
#include "ui/cabinet/reel_animator.h"
#include "ui/cabinet/shown_together.h"
#include "ui/cabinet/slots_keys.h"
#include "ui/cabinet/slots_menu.h"
#include "ui/cabinet/win_lines.h"
#include "ui/cabinet/win_show.h"
#include "ui/platform/background_work.h"
#include "ui/platform/clock_caption.h"
#include "ui/widgets/accessible_names.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/plain_picture.h"
#include "ui/widgets/twips.h"

namespace zorbix {

namespace L = slots_layout;
namespace K = slots_keys;

namespace {

QString leverTip() {
    //: %1 the key that pulls it.
    return SlotsWindow::tr("Pull the lever (%1)").arg(K::keyName(K::kPull));
}

QLabel* pictureLabel(const QString& name, const QImage& picture, const TwipsRect& place,
                     QWidget* parent) {
    auto* label = new PlainPictureLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QPixmap::fromImage(picture));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(toPixels(place));
    return label;
}

ReadoutLabel* readout(const QString& name, const TwipsRect& place, qreal points, QWidget* parent) {
    auto* label = new ReadoutLabel(parent);
    label->setObjectName(name);
    label->setGeometry(toPixels(place));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(sansFont(points));
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, fromBgr(bgr::kBlack));
    pal.setColor(QPalette::WindowText, fromBgr(bgr::kRed));
    label->setPalette(pal);
    return label;
}

}  // namespace

SlotsWindow::SlotsWindow(const Clock& clock, const Pictures& pictures, QWidget* parent)
    : QMainWindow(parent), m_clock(clock), m_pictures(pictures) {
    setObjectName("Slots");
    setWindowTitle(QString::fromLatin1(product::kTitle));
    // The design has no border and no control menu. On Linux the title bar stays so the window
    // manager can still move the window; only the close and size buttons go.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Black round the machine when player mode maximizes the window; the menu bar keeps the
    // desktop's colours.
    const QPalette standard = palette();
    QPalette black = standard;
    black.setColor(QPalette::Window, fromBgr(bgr::kBlack));
    setPalette(black);

    auto* client = new QWidget(this);
    client->setObjectName("SlotsClient");
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, fromBgr(bgr::kBlack));
    client->setPalette(pal);
    client->setFixedSize(toPixels(L::kWindowWidth, L::kWindowHeight));
    client->installEventFilter(this);
    m_client = client;
    // The machine keeps its size and stands in the middle when player mode maximizes the
    // window; at its own size the frame is exactly the machine.
    auto* frame = new QWidget(this);
    frame->setObjectName("SlotsFrame");
    auto* centring = new QGridLayout(frame);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addWidget(client, 0, 0, Qt::AlignCenter);
    setCentralWidget(frame);

    // Decoding the machine's pictures is most of the window's start-up: they decode on a thread
    // of their own while the widgets are built and the start-up goes on, and go up when the
    // window first shows.
    m_machinePictures = std::async(std::launch::async, [pictures = m_pictures] {
        useEveryCore();
        MachinePictures p;
        p.leverRest = pictures.image(QStringLiteral("lever_rest"));
        p.leverDown = pictures.image(QStringLiteral("lever_pulled"));
        p.knob = pictures.image(QStringLiteral("knob"));
        p.markerRight = pictures.image(QStringLiteral("marker_right"));
        p.markerDown = pictures.image(QStringLiteral("marker_down"));
        p.cabinet = pictures.image(QStringLiteral("cabinet"));
        return p;
    });
    buildMachine(pictures);
    buildReadouts();
    buildBetButtons();
    buildTimers();
    buildMenus();
    buildWinShow();
    // Each colour set explicitly: a palette with no role marked as set would inherit the black.
    QPalette bar;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            bar.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                         standard.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    menuBar()->setPalette(bar);
    setActiveLines(1);
    setBusyCursor(false);

    buildKeys();
}

void SlotsWindow::buildKeys() {
    // Window-wide, so a focused bet button does not take the keys for itself.
    auto key = [this](Qt::Key k, auto action) {
        auto* shortcut = new QShortcut(QKeySequence(k), this);
        shortcut->setContext(Qt::WindowShortcut);
        // A held key acts once: auto-repeat would pull the lever again every time a spin ends,
        // so the next spin takes a release and a fresh press.
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    auto* held = new HeldKey(K::kPull, this);
    key(K::kPull, [this, held] {
        if (!held->lastPressRepeated()) pullFromKnob();
    });
    for (const K::BetKey& b : K::kBets) key(b.key, [this, d = b.dollars] { selectBet(d); });
    key(K::kBuy, [this] { pressPanelFromKeyboard(PanelButton::Buy); });
    key(K::kCashIn, [this] { pressPanelFromKeyboard(PanelButton::CashIn); });
}

void SlotsWindow::buildMachine(const Pictures& pictures) {
    QWidget* client = m_client;
    m_cabinet = pictureLabel("Image1(0)", QImage(), L::kCabinet,
                             client);  // picture set later

    for (int w = 0; w < 9; ++w) {
        auto* frame = new QWidget(client);
        frame->setObjectName(QStringLiteral("Picture20(%1)").arg(w + 1));
        frame->setGeometry(toPixels(L::kSymbolWindows[std::size_t(w)]));
        frame->setAutoFillBackground(true);
        frame->setPalette(client->palette());
        m_strips[std::size_t(w)] = new PictureBox(QStringLiteral("Picture1(%1)").arg(w + 1), frame);
        m_strips[std::size_t(w)]->setGeometry(toPixels(L::kStrips[std::size_t(w)]));
        nameWindow(w + 1, 1);  // a strip at its top shows its first symbol
    }

    m_payTable = new PictureBox("Picture5", client);
    m_payTable->setGeometry(toPixels(L::kPayTable));
    m_payTable->setAccessibleName(tr("Pay table"));
    for (int i = 0; i < 11; ++i) {
        auto* label = new QLabel(m_payTable);
        label->setObjectName(QStringLiteral("Label3(%1)").arg(i + 1));
        label->setGeometry(toPixels(TwipsRect{L::kPayLabelLeft, L::kPayLabelTops[std::size_t(i)],
                                              L::kPayLabelWidth, L::kPayLabelHeight}));
        // Amounts only: digits and "$,." are in every face, so no fallback faces are needed.
        QFont amounts = monoFont(8.25);
        amounts.setStyleStrategy(QFont::NoFontMerging);
        label->setFont(amounts);
        // Transparent over the pay-table picture. Start-up turns the designed blue and red
        // texts all red; their grey back colour never shows through a transparent label.
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, fromBgr(bgr::kRed));
        label->setPalette(pal);
        label->raise();
        nameReadout(label, payRowName(i + 1), QString());
        m_payLabels[std::size_t(i)] = label;
    }

    // The markers, levers and knob get their pictures at the first show (showEvent).
    for (int i = 0; i < 8; ++i) {
        const L::Marker& m = L::kMarkers[std::size_t(i)];
        const QSize size = Pictures::designSize(m.down ? "marker_down" : "marker_right");
        m_markers[std::size_t(i)] = pictureLabel(
            QStringLiteral("Image%1(1)").arg(i + 1), QImage(),
            TwipsRect{m.left, m.top, pixelsToTwips(size.width()), pixelsToTwips(size.height())},
            client);
    }

    // The whole lever at rest (knob, shaft and hub) pulls, not only the small knob on top. Their
    // pictures go up at the first show.
    m_lever = new ShownTogether("LeverPictures", client);
    m_leverRest = new ClickLabel("Image5(0)", m_lever);
    m_leverRest->setGeometry(toPixels(L::kLeverRest));
    connect(m_leverRest, &ClickLabel::clicked, this, &SlotsWindow::pullFromKnob);
    m_leverDown = pictureLabel("Image4(0)", QImage(), L::kLeverDown, m_lever);
    m_leverDown->hide();
    m_knob = new ClickLabel("Image33", m_lever);
    m_knob->setGeometry(toPixels(L::kKnob));
    m_lever->fitChildren();
    connect(m_knob, &ClickLabel::clicked, this, &SlotsWindow::pullFromKnob);
    for (QWidget* lever : {static_cast<QWidget*>(m_leverRest), static_cast<QWidget*>(m_knob)}) {
        // First: a screen reader that is already listening takes the interface at the naming.
        makeLeverButton(lever);
        lever->setToolTip(leverTip());
        lever->setAccessibleName(tr("Lever"));
        lever->setAccessibleDescription(leverTip());
    }

    m_buyPanel = new PictureBox("Picture2", client);
    m_buyPanel->setGeometry(toPixels(L::kBuyPanel));
    m_buyPanel->setAccessibleName(tr("Buy and Cash-In"));
    m_buyPanel->setAccessibleDescription(
        tr("Buy: key %1. Cash-In: key %2.").arg(K::keyName(K::kBuy), K::keyName(K::kCashIn)));
    m_buyPanel->copyPicture(pictures.image("buy_cashin"));
    m_buyPanel->hide();
    connect(m_buyPanel, &PictureBox::pressed, this, [this](QPoint pos) {
        const PanelButton button = panelButtonAt(pos * kTwipsPerPixel);
        m_pressedButton = int(button);
        if (button != PanelButton::None) m_buyPanel->invertRect(panelHighlight(button));
        emit panelPressed(m_pressedButton);
    });
    connect(m_buyPanel, &PictureBox::released, this, [this](QPoint) {
        const int button = m_pressedButton;
        m_pressedButton = 0;
        m_buyPanel->repaintBox();
        emit panelReleased(button);
    });
}

QString SlotsWindow::payRowName(int row) const {
    // Rows 1..8 show three of one symbol, rows 9..11 the cherry patterns, in the design's
    // pictures: the names are the design's.
    if (row >= 1 && row <= int(art::kPayTableTriples.size())) {
        const QString s = symbolWords(m_design, art::kPayTableTriples[std::size_t(row - 1)]);
        //: A row of the pay table as a screen reader names it; %1 the design's symbol.
        return tr("Pays for %1, %1, %1").arg(s);
    }
    const QString cherry = symbolWords(m_design, kCherry);
    //: The cherry rows of the pay table as a screen reader names them; %1 the design's cherry.
    const QString rows[] = {tr("Pays for %1, %1, any"), tr("Pays for %1, any, %1"),
                            tr("Pays for %1, any, any")};
    return rows[std::clamp(row - 9, 0, 2)].arg(cherry);
}

void SlotsWindow::buildReadouts() {
    QWidget* client = m_client;
    m_jackpot = readout("Label2", L::kJackpot, 12, client);
    m_message = readout("Label3d1", L::kMessage, 9.75, client);
    m_bank = readout("Label3d3", L::kBank, 9.75, client);
    setJackpotText(QString());
    setBankText(QString());
    setMessage(QString());
    m_lineWins = readout("LineWins", L::kLineWins, 8.25, client);
    // A small sunken read-out of its own, so it reads as part of the machine.
    m_lineWins->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette bevel = m_lineWins->palette();
    bevel.setColor(QPalette::Light, fromBgr(bgr::kLightGrey));
    bevel.setColor(QPalette::Dark, fromBgr(bgr::kDarkGrey));
    m_lineWins->setPalette(bevel);
    m_lineWins->setAccessibleName(tr("Line win"));
    m_bankCount = readout("BankCount", L::kBank, 9.75, client);
    auto* rule = new ClickLabel("Label1", client);
    rule->setGeometry(toPixels(L::kJackpotRule));
    rule->setAccessibleName(tr("Jackpot rule"));
    connect(rule, &ClickLabel::clicked, this, &SlotsWindow::jackpotRuleClicked);
}

void SlotsWindow::buildBetButtons() {
    m_bets = new QButtonGroup(this);
    m_bets->setObjectName("BetButtons");
    m_bets->setExclusive(true);
    for (const L::BetButton& b : L::kBetButtons) {
        auto* button = new QRadioButton(m_client);
        button->setObjectName(QStringLiteral("Option%1").arg(b.dollars));
        button->setGeometry(toPixels(TwipsRect{b.left, L::kBetTop, L::kBetSize, L::kBetSize}));
        button->setAccessibleName(tr("Bet $%1").arg(b.dollars));
        // The design's grey square behind the round button; the style fills it from the
        // Button role, so Window alone would leave the desktop's own light grey.
        button->setAutoFillBackground(true);
        QPalette pal = button->palette();
        pal.setColor(QPalette::Window, fromBgr(bgr::kLightGrey));
        pal.setColor(QPalette::Button, fromBgr(bgr::kLightGrey));
        pal.setColor(QPalette::WindowText, fromBgr(bgr::kBlue));
        button->setPalette(pal);
        m_bets->addButton(button, b.dollars);
    }
    m_bets->button(1)->setChecked(true);
    connect(m_bets, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit betChosen(id);
    });
}

void SlotsWindow::buildTimers() {
    // Started by a pull (setAnimationRunning), not here.
    m_animation = new QTimer(this);
    m_animation->setObjectName("Timer1");
    m_animation->setTimerType(Qt::PreciseTimer);
    m_animation->setInterval(60);
    connect(m_animation, &QTimer::timeout, this, &SlotsWindow::runAnimationTick);
    m_reels = new ReelAnimator(m_strips, this);
    m_reels->setBackdrop(m_cabinet);
    m_reels->setTickInterval(m_animation->interval());

    m_autoSpin = new QTimer(this);
    m_autoSpin->setObjectName("Timer2");
    // A coarse timer would round every drawn period (8800..9200 ms) to about 9 s.
    m_autoSpin->setTimerType(Qt::PreciseTimer);
    m_autoSpin->setInterval(0);
    connect(m_autoSpin, &QTimer::timeout, this, &SlotsWindow::autoSpinTick);

    m_prepareReadouts = new QTimer(this);
    m_prepareReadouts->setObjectName("ReadoutsAhead");
    m_prepareReadouts->setSingleShot(true);
    m_prepareReadouts->setInterval(m_animation->interval() / 2);
    connect(m_prepareReadouts, &QTimer::timeout, this, [this] {
        const ReadoutTexts texts = std::exchange(m_readoutsAhead, ReadoutTexts{});
        auto prepare = [](ReadoutLabel* label, const QStringList& list) {
            for (const QString& text : list) label->prepare(text);
        };
        prepare(m_message, texts.message);
        prepare(m_bank, texts.bank);
        prepare(m_jackpot, texts.jackpot);
        prepare(m_lineWins, texts.lineWins);
        if (!texts.lines.isEmpty()) m_winShow->lines().prepare(texts.lines);
        for (int w : texts.inverted)
            if (w >= 1 && w <= int(m_strips.size()))
                m_strips[std::size_t(w - 1)]->prepareInversion();
    });

    auto* clock = new QTimer(this);
    clock->setObjectName("Timer3");
    clock->setInterval(1000);
    connect(clock, &QTimer::timeout, this, &SlotsWindow::updateClock);
    connect(clock, &QTimer::timeout, this, &SlotsWindow::clockTick);
    clock->start();
}

namespace {

// The bar places its corner widget by the widget's size hint, and only when it lays itself
// out: a caption that grew would run past the right edge. The hint is the widest caption's.
class ClockButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override {
        QSize hint = QToolButton::sizeHint();
        const QFontMetrics metrics(font());
        // The bar asks for the hint dozens of times while it lays itself out; the captions are
        // measured once for each font.
        if (m_widest < 0 || font() != m_measuredFont) {
            m_measuredFont = font();
            m_widest = 0;
            for (int hour = 0; hour < 24; ++hour)
                m_widest = std::max(m_widest,
                                    metrics.horizontalAdvance(clockCaption(QTime(hour, 59, 59))));
        }
        hint.rwidth() += std::max(0, m_widest - metrics.horizontalAdvance(text()));
        return hint;
    }

private:
    mutable QFont m_measuredFont;
    mutable int m_widest = -1;
};

}  // namespace

void SlotsWindow::buildMenus() {
    m_menu = buildSlotsMenu(menuBar());
    // Qt has no right-aligned menu item; the clock stands in the bar's right-hand corner.
    m_clockButton = new ClockButton(menuBar());
    m_clockButton->setObjectName("LocalTimeButton");
    m_clockButton->setAutoRaise(true);
    m_clockButton->setFocusPolicy(Qt::NoFocus);
    m_clockButton->setDefaultAction(m_menu.localTime);
    menuBar()->setCornerWidget(m_clockButton, Qt::TopRightCorner);
}

void SlotsWindow::buildWinShow() {
    m_winShow = new WinShow(m_client, m_markers, m_lineWins, m_bank, m_bankCount, this);
}

void SlotsWindow::runAnimationTick() {
    m_reels->beginTick();
    emit animationTick();
    m_reels->endTick();
}

void SlotsWindow::prepareReadouts(const ReadoutTexts& texts) {
    m_readoutsAhead = texts;
    m_prepareReadouts->start();
}

void SlotsWindow::setFrameClock(const FrameClock* clock) {
    m_reels->setClock(clock);
    m_winShow->setClock(clock);
}

void SlotsWindow::setReducedMotion(bool on) {
    m_reels->setReducedMotion(on);
    m_winShow->setReducedMotion(on);
}

bool SlotsWindow::reducedMotion() const { return m_reels->reducedMotion(); }

void SlotsWindow::updateClock() { m_menu.localTime->setText(clockCaption(m_clock.now().time())); }

void SlotsWindow::pullFromKnob() {
    if (m_knob->isEnabled() && m_knob->isVisible()) emit knobClicked();
}

void SlotsWindow::pressPanelFromKeyboard(PanelButton button) {
    // Only what the mouse can reach: the panel is there in player mode alone.
    if (!m_buyPanel->isVisible()) return;
    emit panelPressed(int(button));
    emit panelReleased(int(button));
}

void SlotsWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) RepaintMachine();
    QMainWindow::changeEvent(event);
}

void SlotsWindow::showEvent(QShowEvent* event) {
    if (m_machinePictures.valid()) {
        const MachinePictures p = m_machinePictures.get();
        m_cabinet->setPixmap(QPixmap::fromImage(p.cabinet));
        m_leverRest->setPixmap(QPixmap::fromImage(p.leverRest));
        m_leverDown->setPixmap(QPixmap::fromImage(p.leverDown));
        m_knob->setPixmap(QPixmap::fromImage(p.knob));
        const QPixmap right = QPixmap::fromImage(p.markerRight);
        const QPixmap down = QPixmap::fromImage(p.markerDown);
        for (std::size_t i = 0; i < m_markers.size(); ++i)
            m_markers[i]->setPixmap(L::kMarkers[i].down ? down : right);
    }
    QMainWindow::showEvent(event);
}

void SlotsWindow::closeEvent(QCloseEvent* event) {
    // The design gives the window no close box: a window-manager close counts as the Exit
    // command when that is allowed (the logic saves and quits), and is refused in player mode.
    event->ignore();
    if (m_menu.exitMenu->isEnabled()) m_menu.exitMenu->trigger();
}

bool SlotsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::MouseButtonPress) emit machinePressed();
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zorbix
