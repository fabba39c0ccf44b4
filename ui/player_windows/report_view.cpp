/*
 * Shows a report as white sheets one below the other in a scroll area, or a centred message in
 * their place. setReport() and setMessage() each clear what the other set, then call relayout(),
 * which sizes the inner Sheets widget. Sheets keeps no copy of the pages: it reads them from the
 * view whenever it paints, and its scale follows from its own width.
 */
#include "ui/player_windows/report_view.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <map>

#include "ui/widgets/colors.h"

namespace zorbix {

namespace {

// A letter sheet with the printable area where a printer's margins put it.
constexpr double kSheetWidth = 8.5, kLeftMargin = 0.25, kTopMargin = 0.5;
constexpr double kDotsPerInch = 96;  // the screen's logical inch, before scaling to the view
constexpr int kGap = 12;             // pixels around and between sheets

}  // namespace

class ReportView::Sheets : public QWidget {
public:
    explicit Sheets(ReportView& view) : QWidget(&view), m_view(view) {}

    // The sheet is 816 units wide (8.5 x 96), so a widget 840 pixels wide gives (840 - 24) / 816 =
    // 1.0 and one of 432 gives 0.5. The floor of 0.2 keeps the scale positive in a very narrow
    // view.
    double scale() const {
        return std::max(0.2, (width() - 2.0 * kGap) / (kSheetWidth * kDotsPerInch));
    }
    double sheetHeightInches() const { return kReportPageHeight + 2 * kTopMargin; }
    int sheetPixels() const { return int(sheetHeightInches() * kDotsPerInch * scale()); }
    // One gap above each sheet and one below the last: two sheets of 1000 pixels need 2 x 1012 +
    // 12 = 2036.
    int heightFor(int pages) const { return pages * (sheetPixels() + kGap) + kGap; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), fromBgr(bgr::kDarkGrey));
        if (!m_view.m_message.isEmpty()) {
            p.setPen(fromBgr(bgr::kWhite));
            p.drawText(rect().adjusted(kGap, kGap, -kGap, -kGap),
                       Qt::AlignCenter | Qt::TextWordWrap, m_view.m_message);
            return;
        }
        const double s = scale();
        // Measured unscaled and added inside the scaled coordinates, so the baseline moves with
        // the sheet's size.
        const double ascent = QFontMetricsF(font()).ascent();
        int top = kGap;
        for (const ReportPage& page : m_view.m_report.pages) {
            p.save();
            // Translating before scaling keeps the gap and top in view pixels, while everything
            // drawn afterwards is in 96 units to the inch.
            p.translate(kGap, top);
            p.scale(s, s);
            p.fillRect(QRectF(0, 0, kSheetWidth * kDotsPerInch, sheetHeightInches() * kDotsPerInch),
                       Qt::white);
            p.setPen(Qt::black);
            // As the printer does: an item's y is the top of its line, text sits on the
            // baseline below it.
            for (const TextItem& item : page.items)
                p.drawText(QPointF((kLeftMargin + item.x) * kDotsPerInch,
                                   (kTopMargin + item.y) * kDotsPerInch + ascent),
                           item.text);
            p.restore();
            // The same step as in heightFor(), so the last sheet ends one gap above the widget's
            // bottom edge.
            top += sheetPixels() + kGap;
        }
    }

private:
    ReportView& m_view;
};

ReportView::ReportView(QWidget* parent) : QScrollArea(parent), m_sheets(new Sheets(*this)) {
    setWidget(m_sheets);
    // relayout() sets the size of the sheets itself; the scroll area must not stretch them.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(tr("Report preview"));
    relayout();
}

void ReportView::setReport(const Report& report) {
    m_report = report;
    m_message.clear();
    setAccessibleDescription(plainText());
    relayout();
}

void ReportView::setMessage(const QString& text) {
    m_report = {};
    m_message = text;
    setAccessibleDescription(text);
    relayout();
}

// Items form one line only when their y is exactly equal; the map orders lines from top to bottom,
// and each line is sorted by x. Items "b" at x 2 and "a" at x 1 on the same y read "a  b". With a
// message showing there are no pages, and the result is empty.
QString ReportView::plainText() const {
    QStringList lines;
    for (const ReportPage& page : m_report.pages) {
        std::map<double, std::vector<const TextItem*>> byLine;
        for (const TextItem& item : page.items) byLine[item.y].push_back(&item);
        for (auto& [y, items] : byLine) {
            std::stable_sort(items.begin(), items.end(),
                             [](const TextItem* a, const TextItem* b) { return a->x < b->x; });
            QStringList texts;
            for (const TextItem* i : items) texts << i->text;
            lines << texts.join(QStringLiteral("  "));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    relayout();
}

void ReportView::relayout() {
    // The width sets the scale, and the scale the height of the sheets.
    m_sheets->resize(viewport()->width(), m_sheets->height());
    // A message gets just the height of the viewport, so it is centred in view with nothing to
    // scroll.
    m_sheets->resize(viewport()->width(), m_message.isEmpty()
                                              ? m_sheets->heightFor(int(m_report.pages.size()))
                                              : viewport()->height());
    // New content may leave the size unchanged, and then the resize alone would not repaint.
    m_sheets->update();
}

}  // namespace zorbix
