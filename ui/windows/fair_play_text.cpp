#include "ui/windows/fair_play_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace zorbix {

namespace {

// Thousands separators as the money format has them, whatever the desktop's language.
const QLocale& grouping() {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

// The figures' words, shared by the odds window and the observed panel.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(FairPlayText)
};

}  // namespace

QString percentText(double share, int decimals) {
    return QString::number(share * 100, 'f', decimals) + QLatin1Char('%');
}

QString oneInText(std::uint64_t n) {
    //: Odds: "1 in 1,234".
    return Words::tr("1 in %1").arg(grouping().toString(qulonglong(n)));
}

QString chanceText(double probability) {
    if (probability <= 0) return Words::tr("never", "a chance of nothing");
    const double percent = probability * 100;
    // Three significant figures for both parts: 9.57%, 0.195%, 0.0244%.
    const int decimals = std::max(0, 2 - int(std::floor(std::log10(percent))));
    const double n = 1 / probability;
    const int nDecimals = std::max(0, 2 - int(std::floor(std::log10(n))));
    const QString oneIn = nDecimals > 0 ? QString::number(n, 'f', nDecimals)
                                        : grouping().toString(qulonglong(std::llround(n)));
    //: A chance: "9.57% (1 in 10.4)".
    return Words::tr("%1% (1 in %2)").arg(QString::number(percent, 'f', decimals), oneIn);
}

}  // namespace zorbix
