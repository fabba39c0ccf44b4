/*
 * Draws random access codes one character at a time and, separately, turns the groups of players
 * who share a code into one translated warning. Neither part keeps state, and a drawn code is not
 * compared here with those already in use.
 */
#include "player_mode/access_code.h"

#include <QCoreApplication>
#include <QStringList>

namespace zorbix {

namespace {

QChar drawDigit(RandomSource& random) {
    // 3..10 maps to the digits 2..9.
    const int t = random.uniform(3, 10);
    return QChar(u'0' + (t - 1));
}

// Redrawing, rather than moving to a neighbour, keeps the remaining letters equally likely. The
// loop can end only while `excluded` leaves some of the 26 letters free.
QChar drawLetter(RandomSource& random, char16_t first, QStringView excluded) {
    for (;;) {
        const QChar c(char16_t(first + random.uniform(1, 26) - 1));
        if (!excluded.contains(c)) return c;
    }
}

}  // namespace

QString GenerateAccessCode(RandomSource& random) {
    QString code;
    code.reserve(kAccessCodeLength);
    for (int i = 0; i < kAccessCodeLength; ++i) {
        // The class is settled before any redraw, so each of the eight digits has a chance of
        // 10/62/8, about 2.0%, against 26/62/23, about 1.8%, for a lowercase letter.
        const int r = random.uniform(1, 62);
        if (r <= 10)
            code += drawDigit(random);
        else if (r <= 36)
            code += drawLetter(random, u'a', u"ijl");
        else
            code += drawLetter(random, u'A', u"O");
    }
    return code;
}

QString sharedAccessCodesText(const PlayerTable& players) {
    const std::vector<std::vector<int>> groups = players.sharedAccessCodes();
    if (groups.empty()) return {};
    QStringList shared;
    for (const std::vector<int>& group : groups) {
        QStringList positions;
        for (int p : group) positions << QString::number(p);
        // Removed before the join, which must not list it twice; the group must not be empty.
        const QString last = positions.takeLast();
        //: The last of a list of positions: "3, 7 and 12".
        shared << QCoreApplication::translate("PlayerMode", "%1 and %2")
                      .arg(positions.join(QCoreApplication::translate("PlayerMode", ", ")), last);
    }
    // Groups {3, 7, 12} and {4, 9} read "3, 7 and 12; 4 and 9".
    return QCoreApplication::translate(
               "PlayerMode",
               "In settings.ini more than one player has the same access code (positions %1). "
               "Buy refuses such a code until each of these players has one of their own: "
               "change it in the file while the game is not running.")
        .arg(shared.join(QCoreApplication::translate("PlayerMode", "; ")));
}

}  // namespace zorbix
