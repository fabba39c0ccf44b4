/*
 * Turns the chain check, amounts, shares and times into text, and writes the head that opens a
 * report, once for the pages and once for the CSV. writeHead and csvHead take the same ReportHead,
 * so both forms give the same period, printing time and verdict. Both leave the venue out when its
 * text is empty.
 */
#include <QCoreApplication>

#include "books/book_report.h"
#include "books/report_parts.h"
#include "player_mode/admin_grid.h"
#include "product/product.h"

namespace zorbix {

// The texts of this part, one translator context.
struct BookTexts {
    Q_DECLARE_TR_FUNCTIONS(BookText)
};

QString booksVerdict(const BooksCheck& check) {
    const ChainCheck& chain = check.chain;
    const QString detail = QString::fromStdString(chain.detail);
    switch (chain.verdict) {
        case ChainVerdict::Intact:
            // Without this case an empty period would read "all 0 journal rows".
            if (chain.checked == 0)
                return BookTexts::tr("Intact: the journal holds no rows in this period.");
            return BookTexts::tr(
                       "Intact: all %1 journal rows of this period fit their hash "
                       "chain.")
                .arg(chain.checked);
        case ChainVerdict::Altered:
        case ChainVerdict::Missing:
            // The first arg fills both places of %1. The detail goes in last, so a percent sign
            // and digit inside it are not taken for a place to fill. If row 7 is gone and the
            // chain breaks at 8, the text names 7 when alteredFrom is set and 8 when it is 0.
            return BookTexts::tr(
                       "ALTERED from row %1 on: %2. The journal was changed outside "
                       "the game; figures from row %1 on cannot be trusted.")
                .arg(check.alteredFrom ? check.alteredFrom : chain.firstBadId)
                .arg(detail);
        case ChainVerdict::Unreadable:
            return BookTexts::tr("NOT CHECKED: row %1 cannot be read (%2).")
                .arg(chain.firstBadId)
                .arg(detail);
    }
    return detail;
}

QString reportMoney(Money amount) { return moneyCellText(amount); }

QString reportPercent(double share) {
    return QString::number(share * 100, 'f', 2) + QLatin1Char('%');
}

void writeHead(PageWriter& pages, const QString& title, const ReportHead& head) {
    // Title lines where the cash-in report has them.
    pages.line({{3, QString::fromLatin1(product::kTitle)}});
    pages.blank();
    pages.line({{3.2, title}});
    pages.blank(2);
    pages.line({{kCaptionX, BookTexts::tr("Period")}, {kValueX, head.period.text}});
    pages.line({{kCaptionX, BookTexts::tr("Printed")}, {kValueX, reportDateTime(head.printedAt)}});
    pages.paragraph(kValueX, booksVerdict(head.check), kValueWidth,
                    {kCaptionX, BookTexts::tr("Books")});
    if (!head.venue.isEmpty())
        pages.paragraph(kValueX, head.venue, kValueWidth, {kCaptionX, BookTexts::tr("Venue")});
    pages.blank();
}

std::string csvText(const QString& text) { return guardFormula(text.toStdString()); }
std::string csvMoney(Money amount) { return formatPlain(amount); }
// Two decimals more than on paper and no percent sign: 0.98634 gives "98.6340", where
// reportPercent gives "98.63%".
std::string csvPercent(double share) { return QString::number(share * 100, 'f', 4).toStdString(); }

std::string csvTime(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    // Qt writes a local time in ISO form without its offset. Converting to a fixed offset first
    // keeps it in the text, as in "14:00:00+02:00", so the hour stays unambiguous when the clocks
    // change.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate).toStdString();
}

std::string csvHead(const QString& title, const ReportHead& head) {
    const Period& p = head.period;
    std::string out;
    out += csvLine({"Report", csvText(title)});
    out += csvLine({"Period", csvText(head.period.text)});
    out += csvLine({"From", csvTime(QDateTime::fromMSecsSinceEpoch(p.fromMs))});
    out += csvLine({"Until", csvTime(QDateTime::fromMSecsSinceEpoch(p.toMs))});
    out += csvLine({"Printed", csvTime(head.printedAt)});
    // One of two fixed, untranslated words that a program can test; the sentence for people
    // follows on the next line.
    out += csvLine({"Books", head.check.intact() ? "intact" : "altered"});
    out += csvLine({"Books in words", csvText(booksVerdict(head.check))});
    if (!head.venue.isEmpty()) out += csvLine({"Venue", csvText(head.venue)});
    return out;
}

}  // namespace zorbix
