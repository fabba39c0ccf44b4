#include "ui/windows/fair_play_text.h"

#include <QLocale>
#include <cmath>

namespace zorbix {

namespace {

// Thousands separators as the money format has them, whatever the desktop's language.
const QLocale& grouping() {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

}  // namespace

QString percentText(double share, int decimals) {
    return QString::number(share * 100, 'f', decimals) + QLatin1Char('%');
}

QString oneInText(std::uint64_t n) {
    return QStringLiteral("1 in ") + grouping().toString(qulonglong(n));
}

QString chanceText(double probability) {
    if (probability <= 0) return QStringLiteral("never");
    const double percent = probability * 100;
    // Three significant figures for both parts: 9.57%, 0.195%, 0.0244%.
    const int decimals = std::max(0, 2 - int(std::floor(std::log10(percent))));
    const double n = 1 / probability;
    const int nDecimals = std::max(0, 2 - int(std::floor(std::log10(n))));
    const QString oneIn = nDecimals > 0 ? QString::number(n, 'f', nDecimals)
                                        : grouping().toString(qulonglong(std::llround(n)));
    return QString::number(percent, 'f', decimals) + QStringLiteral("% (1 in ") + oneIn +
           QLatin1Char(')');
}

QString amountText(Money m) { return QString::fromStdString(formatMoney(m)); }

}  // namespace zorbix
