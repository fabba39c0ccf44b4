#pragma once
// What tests/data/settings.ini holds, entered here once from the fixture's lines.

#include <QList>

#include "settings/player_file.h"

namespace zorbix::test {

// Hash of "Till-Key 7" at libsodium's minimum cost.
inline constexpr char kFixtureHash[] =
    "$argon2id$v=19$m=8,t=1,p=1$lw4+ubSLeIxLuV+JFYiqWQ$xAAUw8l31xfBiDXXPkqD83XkhT4aV8uyERf/Vbrg2FE";
inline constexpr char kFixturePassword[] = "Till-Key 7";

inline PlayerFile fixturePlayerFile() {
    PlayerFile f;
    f.adminPassword = StoredPassword::fromStoredText(QString::fromLatin1(kFixtureHash));
    f.restrictiveMode = 1;
    f.players.entry(1) = {QStringLiteral("Ann Lee"), QStringLiteral("AB3X9QZ"), Money::dollars(500),
                          Money::fromUnits(-125000)};
    f.players.entry(37) = {QString::fromUtf8("Zo\u00eb Brandt"), QStringLiteral("Q7Q7Q7Q"),
                           Money::fromUnits(10001234), Money::fromUnits(1)};
    f.players.entry(64) = {QStringLiteral("O'Neil, Pat"), QStringLiteral("k2m9p4r"),
                           Money::fromUnits(2507500), Money::fromUnits(-1)};
    f.players.entry(100) = {QStringLiteral("Last Seat"), QStringLiteral("ZZZZZZZ"), Money(),
                            Money::dollars(-3)};
    return f;
}

// The file's lines split at CR LF; a final CR LF ends the last line rather than adding one.
inline QList<QByteArray> crlfLines(const QByteArray& bytes) {
    QList<QByteArray> out;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        if (end < 0) {
            out.append(bytes.mid(start));
            break;
        }
        out.append(bytes.mid(start, end - start));
        start = end + 2;
    }
    return out;
}

}  // namespace zorbix::test
