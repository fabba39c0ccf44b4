#include "ui/windows/stats_window.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "engine/pay_lines.h"
#include "layout/pictures.h"
#include "player_mode/dialogs.h"
#include "player_mode/money_text.h"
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

QLabel* styled(QLabel* label, const QString& name, const TwipsRect& place, QColor text, QColor back,
               Kind kind, qreal points = kPoints) {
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

QLabel* statLabel(QWidget* parent, const QString& name, const TwipsRect& place, QColor text,
                  QColor back, Kind kind, qreal points = kPoints) {
    return styled(new QLabel(parent), name, place, text, back, kind, points);
}

// The heading's columns. The design spaced one line of text with blanks; each word now stands
// where that line puts it, the blanks before it counted here, so a translated word starts over
// its column as the English one does and the English bar looks as it always has.
constexpr const char* kHeadingWords[] = {QT_TRANSLATE_NOOP("zorbix::StatsWindow", "Symbol"),
                                         QT_TRANSLATE_NOOP("zorbix::StatsWindow", "Occur"),
                                         QT_TRANSLATE_NOOP("zorbix::StatsWindow", "Match-3"),
                                         QT_TRANSLATE_NOOP("zorbix::StatsWindow", "Jackpot")};
constexpr int kBlanksBefore[] = {1, 6, 9, 8};

class ColumnHeading : public QLabel {
public:
    using QLabel::QLabel;

    // The words in the player's language at the English words' places. The label's text is
    // the same words spaced with blanks (the English line itself, untranslated), for screen
    // readers and whoever reads the label.
    void setColumns() {
        const QFontMetricsF metrics(font());
        QString english, line;
        m_columns.clear();
        for (std::size_t i = 0; i < std::size(kHeadingWords); ++i) {
            english += QString(kBlanksBefore[i], QLatin1Char(' '));
            const qreal at = metrics.horizontalAdvance(english);
            english += QLatin1String(kHeadingWords[i]);
            const QString word = StatsWindow::tr(kHeadingWords[i]);
            do line += QLatin1Char(' ');
            while (metrics.horizontalAdvance(line) < at);
            line += word;
            m_columns.push_back({at, word});
        }
        setText(line);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        // Where QLabel puts its text: inside the margin, and a frame's indent of half an "x".
        QRect text = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        int indent = this->indent();
        if (indent < 0 && frameWidth() > 0)
            indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
        if (indent > 0) text.setLeft(text.left() + indent);
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        for (const Column& c : m_columns)
            painter.drawText(QRectF(text).adjusted(c.at, 0, 0, 0), int(alignment()), c.word);
    }

private:
    struct Column {
        qreal at;
        QString word;
    };
    std::vector<Column> m_columns;
};

QString moneyColumn(Money m) { return moneyText(m) + QLatin1Char(' '); }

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
    setWindowTitle(tr("Statistics"));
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

    auto* heading = new ColumnHeading(this);
    styled(heading, "Label22", L::kHeading, fromBgr(bgr::kBlack), grey(), Kind::Caption);
    heading->setColumns();

    auto* symbols = new PictureBox("Picture1", this);
    symbols->setAccessibleName(tr("Symbols 1 to 8"));
    symbols->setGeometry(toPixels(L::kSymbols));
    symbols->copyPicture(strip(stripSheet, design));

    auto* crosses = new QLabel(this);
    crosses->setObjectName("Image2");
    crosses->setGeometry(toPixels(L::kCrosses));
    crosses->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    crosses->setPixmap(pictures.pixmap("crosses"));

    buildCounts();
    buildTotals();

    auto* reset = new QPushButton(tr("Reset"), this);
    reset->setObjectName("Command2");
    reset->setGeometry(toPixels(L::kReset));
    connect(reset, &QPushButton::clicked, this, &StatsWindow::ResetStatistics);
    auto* cancel = new QPushButton(tr("Cancel"), this);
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
        {"Label2", kHeadingWords[1], L::kOccurLeft, &m_counters.occurCount},
        {"Label1", kHeadingWords[2], L::kMatch3Left, &m_counters.match3Count},
    };
    for (const auto& c : columns)
        for (int i = 0; i < 8; ++i)
            addCount(QStringLiteral("%1(%2)").arg(c.name).arg(i),
                     //: A count as a screen reader names it: its column, then the symbol.
                     tr("%1, %2").arg(tr(c.heading), symbolWords(m_design, i + 1)), c.left,
                     L::kRowTop + L::kRowStep * i, blue, (*c.counts)[std::size_t(i)]);
    for (int i = 0; i < 8; ++i)
        addCount(QStringLiteral("Label3(%1)").arg(i),
                 tr("%1, %2").arg(tr(kHeadingWords[3]), symbolWords(m_design, i + 1)),
                 L::kJackpotLeft, L::kRowTop + L::kRowStep * i, red,
                 m_counters.jackpotCount[std::size_t(i)]);
    const struct {
        std::int32_t count;
        const char* pattern;
    } cherries[] = {
        //: A cherry pattern as a screen reader names it; %1 the design's cherry symbol.
        {m_counters.cherryOneCount, QT_TRANSLATE_NOOP("zorbix::StatsWindow", "%1, any, any")},
        {m_counters.cherryPairCount, QT_TRANSLATE_NOOP("zorbix::StatsWindow", "%1, %1, any")},
        {m_counters.cherryGapCount, QT_TRANSLATE_NOOP("zorbix::StatsWindow", "%1, any, %1")}};
    const QString cherry = symbolWords(m_design, kCherry);
    for (int i = 0; i < 3; ++i)
        addCount(QStringLiteral("Label14(%1)").arg(i), tr(cherries[i].pattern).arg(cherry),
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
        //: A caption of the totals; the blank before it sets it off the frame.
        {"Label4", "Label5", L::kSpinsTop, QT_TRANSLATE_NOOP("zorbix::StatsWindow", " Spins:"),
         QString::number(m_counters.spinCount), systemText(), black, kPoints},
        {"Label6", "Label8", L::kWinningsTop,
         QT_TRANSLATE_NOOP("zorbix::StatsWindow", " Winnings:"),
         moneyColumn(m_counters.totalWinnings), systemText(), black, kPoints},
        {"Label7", "Label9", L::kLossesTop, QT_TRANSLATE_NOOP("zorbix::StatsWindow", " Losses:"),
         moneyColumn(m_counters.totalLosses), systemText(), black, kPoints},
        {"Label10", "Label11", L::kAverageTop,
         QT_TRANSLATE_NOOP("zorbix::StatsWindow", " Avg Per Spin:"),
         moneyColumn(averagePerSpin(m_counters)), blue, blue, kAveragePoints},
    };
    for (const auto& r : rows) {
        statLabel(this, r.caption, {L::kCaptionLeft, r.top, L::kCaptionWidth, L::kCaptionHeight},
                  r.captionColour, grey(), Kind::Caption, r.captionPoints)
            ->setText(tr(r.captionText));
        QLabel* value =
            statLabel(this, r.value, {L::kValueLeft, r.top, L::kValueWidth, L::kValueHeight},
                      r.valueColour, systemBack(), Kind::Value);
        value->setText(r.valueText);
        nameReadout(value, tr(r.captionText).remove(u':').trimmed(), r.valueText);
    }
}

void StatsWindow::addPanel(QWidget* panel) {
    panel->setParent(this);
    m_panel = panel;
    m_panelTop = height();
    fitPanel();
    panel->show();
    panel->installEventFilter(this);
    CenterWindow(this);
}

void StatsWindow::fitPanel() {
    const QRect under = toPixels(TwipsRect{L::kPanelLeft, 0, L::kPanelWidth, 0});
    // A panel of wrapped lines is as tall as the width it gets makes it.
    const int tall = m_panel->hasHeightForWidth() ? m_panel->heightForWidth(under.width())
                                                  : m_panel->sizeHint().height();
    m_panel->setGeometry(under.left(), m_panelTop, under.width(), tall);
    setFixedSize(width(), m_panelTop + tall + twipsToPixels(L::kPanelGap));
}

bool StatsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_panel && event->type() == QEvent::LayoutRequest) fitPanel();
    return QDialog::eventFilter(watched, event);
}

Money StatsWindow::averagePerSpin(const SpinCounters& counters) {
    if (counters.spinCount == 0) return Money();
    const std::optional<Money> net = counters.totalWinnings.checkedSub(counters.totalLosses);
    return net ? net->checkedDiv(counters.spinCount).value_or(Money()) : Money();
}

void StatsWindow::ResetStatistics() {
    m_dialogs.beep();
    if (!m_dialogs.askYesNo(QString::fromLatin1(product::kTitle),
                            //: The blanks centre each line in the box; CR LF twice between them.
                            tr("       Reset all counters?\r\n\r\n          Are You Sure?"),
                            MessageIcon::Stop, MessageAnswer::No))
        return;
    // Everything the window shows; the jackpot and the settings are not counters. The file
    // takes the cleared counters at Exit, like any other change of them.
    m_counters = SpinCounters{};
    accept();
}

}  // namespace zorbix
