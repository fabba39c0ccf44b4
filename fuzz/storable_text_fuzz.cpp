// Fuzzes the text-field check with arbitrary UTF-16 (what a text box can hand over): text it
// accepts comes back unchanged from the player file as a name, an access code and an older
// file's clear-text password; text it refuses is never written.
#include <QList>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "players/storable_text.h"
#include "settings/player_file.h"

using namespace zorbix;

namespace {

// Independent of the check: what the quoted-line format and UTF-8 can carry.
bool lineCanHold(const QString& t) {
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'"' || c == u'\r' || c == u'\n') return false;
        if (c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate()) return false;
    }
    return true;
}

const PlayerFile& emptyFile() {
    static const PlayerFile file = [] {
        PlayerFile f;
        f.adminPassword = *StoredPassword::hash(QStringLiteral("fuzz"), PasswordCost::minimum());
        return f;
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int position = 1 + data[0] % PlayerTable::kLastPosition;
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, std::size_t(text.size()) * 2);

    const bool storable = isStorableText(text);
    ZORBIX_FUZZ_CHECK(storable == lineCanHold(text), "refuses exactly what a line cannot hold");

    PlayerFile file = emptyFile();
    file.players.entry(position).name = text;
    file.players.entry(position % PlayerTable::kLastPosition + 1).accessCode = text;
    const std::optional<QByteArray> written = encodePlayerFile(file);
    ZORBIX_FUZZ_CHECK(written.has_value() == storable, "the writer refuses what the check does");
    if (!storable) return 0;

    const PlayerFileDecode back = decodePlayerFile(*written);
    ZORBIX_FUZZ_CHECK(back.file.has_value(), "a file with storable text reads again");
    ZORBIX_FUZZ_CHECK(back.file->players == file.players, "name and code come back unchanged");

    // An older file kept the password itself on line 1.
    QList<QByteArray> lines = written->split('\n');
    lines[0] = '"' + text.toUtf8() + "\"\r";
    const PlayerFileDecode old = decodePlayerFile(lines.join('\n'));
    ZORBIX_FUZZ_CHECK(old.file.has_value(), "a storable clear-text password reads");
    ZORBIX_FUZZ_CHECK(old.file->adminPassword.storedText() == text, "and reads unchanged");
    return 0;
}
