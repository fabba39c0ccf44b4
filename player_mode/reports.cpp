/*
 * Builds the player list and the cash-in report as pages of positioned text; nothing is printed
 * here. Both place their text by line number, which lineY turns into inches, and take the column
 * positions as fixed x values. The player list breaks into pages by itself, while the cash-in
 * report is a single page whose lower lines depend on which figures are present.
 */
#include "player_mode/reports.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "player_mode/admin_grid.h"
#include "player_mode/money_text.h"
#include "product/product.h"

namespace zorbix {

namespace {

double lineY(double top, int line) { return top + (line - 1) * kReportLineHeight; }

}  // namespace

QString reportNumber(int n) { return QLatin1Char(' ') + QString::number(n) + QLatin1Char(' '); }

Report playerListReport(const PlayerTable& players, const QDateTime& now, double pageHeight) {
    // The C locale keeps the AM/PM marker in English whatever the desktop's language.
    const QLocale c = QLocale::c();
    Report report;
    report.pages.emplace_back();
    // A pointer, because adding a page can move the pages in memory; it must be set again after
    // every emplace_back.
    std::vector<TextItem>* items = &report.pages.back().items;
    int line = 1;
    auto add = [&](double x, QString text) {
        items->push_back({x, lineY(kPlayerListTop, line), std::move(text)});
    };

    // The same formats as the books' reports, in the player's language.
    add(0.3, c.toString(now.date(), QCoreApplication::translate("ReportDate", "MM-dd-yyyy")));
    add(2, c.toString(now.time(), QCoreApplication::translate("ReportDate", "hh:mm:ss AP")));
    line = 3;
    add(0.5, QCoreApplication::translate("PlayerMode", "Position"));
    add(1.5, QCoreApplication::translate("PlayerMode", "Name"));
    add(3.5, QCoreApplication::translate("PlayerMode", "Acess Code"));
    add(5, QCoreApplication::translate("PlayerMode", "Limit"));
    add(6.5, QCoreApplication::translate("PlayerMode", "DEPT"));

    for (int p = PlayerTable::kFirstPosition; p <= PlayerTable::kLastPosition; ++p) {
        if (!players.isUsed(p)) continue;
        ++line;
        if (lineY(kPlayerListTop, line) + kReportLineHeight > pageHeight) {
            report.pages.emplace_back();
            items = &report.pages.back().items;
            line = 1;
        }
        const PlayerEntry& e = players.entry(p);
        add(0.6, reportNumber(p));
        add(1.5, e.name);
        add(3.6, e.accessCode);
        add(5, moneyCellText(e.limit));
        add(6.5, moneyCellText(e.debt));
    }
    return report;
}

Report cashInReport(const CashInFigures& f) {
    Report report;
    std::vector<TextItem>& items = report.pages.emplace_back().items;
    auto at = [](int line) { return lineY(kCashInReportTop, line); };
    items.push_back({3, at(1), QString::fromLatin1(product::kTitle)});
    items.push_back({3.2, at(3), QCoreApplication::translate("PlayerMode", "Cash-In Report")});
    items.push_back({1, at(6), QCoreApplication::translate("PlayerMode", "Position")});
    items.push_back({2.5, at(6), QCoreApplication::translate("PlayerMode", "Name")});
    items.push_back({4.5, at(6), QCoreApplication::translate("PlayerMode", "Funds")});
    items.push_back({6, at(6), QCoreApplication::translate("PlayerMode", "Dept")});
    items.push_back({1.2, at(7), reportNumber(f.position)});
    items.push_back({2.5, at(7), f.name});
    items.push_back({4.5, at(7), moneyCellText(f.funds)});
    items.push_back({6, at(7), moneyCellText(f.debt)});
    // Below the design's lines: what ties the paper to the books.
    int line = 9;
    const auto add = [&](const char* caption, const QString& value) {
        items.push_back({1, at(line), playerModeText(caption)});
        items.push_back({3, at(line), value});
        ++line;
    };
    // Without a valid time the line is left out and the next ones move up, since only `add`
    // advances `line`.
    if (f.when.isValid())
        add(QT_TRANSLATE_NOOP("PlayerMode", "Date and time"),
            f.when.toString(
                //: Qt's date and time format letters, in the language's own order.
                QCoreApplication::translate("ReportDate", "yyyy-MM-dd HH:mm:ss")));
    add(QT_TRANSLATE_NOOP("PlayerMode", "Paid out"), moneyText(f.funds));
    add(QT_TRANSLATE_NOOP("PlayerMode", "Applied to debt"), moneyText(f.applied));
    if (f.movement > 0)
        add(QT_TRANSLATE_NOOP("PlayerMode", "Journal movement"), QString::number(f.movement));
    return report;
}

}  // namespace zorbix
