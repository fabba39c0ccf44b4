#include "ui/windows/stats_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "engine/pay_lines.h"
#include "layout/pictures.h"
#include "player_mode/dialogs.h"
#include "product/product.h"
#include "ui/cabinet/pictures.h"
#include "ui/platform/frames.h"
#include "ui/platform/window_routines.h"
#include "ui/widgets/accessible_names.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/mnemonics.h"
#include "ui/widgets/picture_box.h"
#include "ui/windows/stats_layout.h"

namespace zorbix {

namespace L = stats_layout;

namespace {

constexpr qreal kPoints = 13.5;
constexpr qreal kAveragePoints = 12;

// The design's value labels are centred with a one-pixel border and sit in a sunken frame; its
// captions are plain, text at the left, in a raised frame.
enum class Kind { Value, Caption };

QLabel* statLabel(QWidget* parent, const QString& name, const TwipsRect& place, QColor text,
                  QColor back, Kind kind, qreal points = kPoints) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(toPixels(place));
    label->setFont(sansFont(points));
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    label->setPalette(pal);
    if (kind == Kind::Value) {
        label->setAlignment(Qt::AlignCenter);
        // A plain box would take the text colour; a thin sunken edge keeps blue and red values
        // inside the same grey engraving as the frame round them.
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        DrawSunkenFrame(label);
    } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        DrawRaisedFrame(label);
    }
    return label;
}

QString moneyText(Money m) { return QString::fromStdString(formatMoney(m)) + QLatin1Char(' '); }

// The system colours the design names: window text, and the background of a window's content.
QColor systemText() { return QApplication::palette().color(QPalette::WindowText); }
QColor systemBack() { return QApplication::palette().color(QPalette::Base); }
QColor grey() { return fromBgr(bgr::kLightGrey); }

QImage strip(const QImage& sheet, int design) {
    const qreal ratio = sheet.devicePixelRatio();
    QImage block = sheet.copy(QRect(0, qRound((design - 1) * art::kStripBlockHeight * ratio),
                                    qRound(art::kStripBlockWidth * ratio),
                                    qRound(art::kStripBlockHeight * ratio)));
    block.setDevicePixelRatio(ratio);
    return block;
}

}  // namespace

StatsWindow::StatsWindow(SpinCounters& counters, int design, const QImage& stripSheet,
                         const Pictures& pictures, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_counters(counters), m_dialogs(dialogs) {
    setObjectName("stats");
    setWindowTitle("Statistics");
    m_design = design;
    // A fixed dialog border: a close box (which cancels), no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toPixels(L::kWindowWidth, L::kWindowHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fromBgr(bgr::kBlack));
    setPalette(pal);
    setAutoFillBackground(true);

    statLabel(this, "Label22", L::kHeading, fromBgr(bgr::kBlack), grey(), Kind::Caption)
        ->setText(" Symbol      Occur         Match-3        Jackpot");

    auto* symbols = new PictureBox("Picture1", this);
    symbols->setAccessibleName(QStringLiteral("Symbols 1 to 8"));
    symbols->setGeometry(toPixels(L::kSymbols));
    symbols->copyPicture(strip(stripSheet, design));

    auto* crosses = new QLabel(this);
    crosses->setObjectName("Image2");
    crosses->setGeometry(toPixels(L::kCrosses));
    crosses->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    crosses->setPixmap(pictures.pixmap("crosses"));

    buildCounts();
    buildTotals();

    auto* reset = new QPushButton("Reset", this);
    reset->setObjectName("Command2");
    reset->setGeometry(toPixels(L::kReset));
    connect(reset, &QPushButton::clicked, this, &StatsWindow::ResetStatistics);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Command1");
    cancel->setGeometry(toPixels(L::kCancel));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Return closes the window; only a click (or the Reset key) asks to reset.
    reset->setAutoDefault(false);
    cancel->setDefault(true);
    addButtonMnemonics(this);

    CenterWindow(this);
    SetTopmost(this, kTopmost);
}

void StatsWindow::buildCounts() {
    const QColor blue = fromBgr(bgr::kBlue), red = fromBgr(bgr::kRed);
    // `spoken` names the count for screen readers, as the headings above and beside it do.
    const auto addCount = [this](const QString& name, const QString& spoken, int left, int top,
                                 QColor colour, std::int32_t value) {
        QLabel* count = statLabel(this, name, {left, top, L::kCountWidth, L::kCountHeight}, colour,
                                  systemBack(), Kind::Value);
        count->setText(QString::number(value));
        nameReadout(count, spoken, count->text());
    };
    const struct {
        const char* name;
        const char* heading;
        int left;
        const std::array<std::int32_t, 8>* counts;
    } columns[] = {
        {"Label2", "Occur", L::kOccurLeft, &m_counters.occurCount},
        {"Label1", "Match-3", L::kMatch3Left, &m_counters.match3Count},
    };
    for (const auto& c : columns)
        for (int i = 0; i < 8; ++i)
            addCount(QStringLiteral("%1(%2)").arg(c.name).arg(i),
                     QStringLiteral("%1, %2").arg(QLatin1String(c.heading),
                                                  symbolWords(m_design, i + 1)),
                     c.left, L::kRowTop + L::kRowStep * i, blue, (*c.counts)[std::size_t(i)]);
    for (int i = 0; i < 8; ++i)
        addCount(QStringLiteral("Label3(%1)").arg(i),
                 QStringLiteral("Jackpot, %1").arg(symbolWords(m_design, i + 1)), L::kJackpotLeft,
                 L::kRowTop + L::kRowStep * i, red, m_counters.jackpotCount[std::size_t(i)]);
    const struct {
        std::int32_t count;
        const char* pattern;
    } cherries[] = {{m_counters.cherryOneCount, "Cherry, any, any"},
                    {m_counters.cherryPairCount, "Cherry, cherry, any"},
                    {m_counters.cherryGapCount, "Cherry, any, cherry"}};
    for (int i = 0; i < 3; ++i)
        addCount(QStringLiteral("Label14(%1)").arg(i),
                 QString::fromLatin1(cherries[i].pattern)
                     .replace(QStringLiteral("Cherry"), symbolWords(m_design, kCherry))
                     .replace(QStringLiteral("cherry"), symbolWords(m_design, kCherry)),
                 L::kCherryLeft, L::kCherryTop + L::kRowStep * i, blue, cherries[i].count);
}

void StatsWindow::buildTotals() {
    const QColor black = fromBgr(bgr::kBlack), blue = fromBgr(bgr::kBlue);
    const struct {
        const char* caption;
        const char* value;
        int top;
        const char* captionText;
        QString valueText;
        QColor captionColour;
        QColor valueColour;
        qreal captionPoints;
    } rows[] = {
        {"Label4", "Label5", L::kSpinsTop, " Spins:", QString::number(m_counters.spinCount),
         systemText(), black, kPoints},
        {"Label6", "Label8", L::kWinningsTop, " Winnings:", moneyText(m_counters.totalWinnings),
         systemText(), black, kPoints},
        {"Label7", "Label9", L::kLossesTop, " Losses:", moneyText(m_counters.totalLosses),
         systemText(), black, kPoints},
        {"Label10", "Label11", L::kAverageTop,
         " Avg Per Spin:", moneyText(averagePerSpin(m_counters)), blue, blue, kAveragePoints},
    };
    for (const auto& r : rows) {
        statLabel(this, r.caption, {L::kCaptionLeft, r.top, L::kCaptionWidth, L::kCaptionHeight},
                  r.captionColour, grey(), Kind::Caption, r.captionPoints)
            ->setText(r.captionText);
        QLabel* value =
            statLabel(this, r.value, {L::kValueLeft, r.top, L::kValueWidth, L::kValueHeight},
                      r.valueColour, systemBack(), Kind::Value);
        value->setText(r.valueText);
        nameReadout(value, QString::fromLatin1(r.captionText).remove(u':').trimmed(), r.valueText);
    }
}

void StatsWindow::addPanel(QWidget* panel) {
    panel->setParent(this);
    const QRect under = toPixels(TwipsRect{L::kPanelLeft, 0, L::kPanelWidth, 0});
    const int top = height();
    // A panel of wrapped lines is as tall as the width it gets makes it.
    const int tall = panel->hasHeightForWidth() ? panel->heightForWidth(under.width())
                                                : panel->sizeHint().height();
    panel->setGeometry(under.left(), top, under.width(), tall);
    panel->show();
    setFixedSize(width(), top + tall + twipsToPixels(L::kPanelGap));
    CenterWindow(this);
}

Money StatsWindow::averagePerSpin(const SpinCounters& counters) {
    if (counters.spinCount == 0) return Money();
    const std::optional<Money> net = counters.totalWinnings.checkedSub(counters.totalLosses);
    return net ? net->checkedDiv(counters.spinCount).value_or(Money()) : Money();
}

void StatsWindow::ResetStatistics() {
    m_dialogs.beep();
    if (!m_dialogs.askYesNo(QString::fromLatin1(product::kTitle),
                            "       Reset all counters?\r\n\r\n          Are You Sure?",
                            MessageIcon::Stop, MessageAnswer::No))
        return;
    // Everything the window shows; the jackpot and the settings are not counters. The file
    // takes the cleared counters at Exit, like any other change of them.
    m_counters = SpinCounters{};
    accept();
}

}  // namespace zorbix
