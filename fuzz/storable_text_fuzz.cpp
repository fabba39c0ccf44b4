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

// Independent of the check: what the quoted-line format, UTF-8 and the windows can carry.
// Control characters are the C0 and C1 ranges and DEL (Unicode's Cc) and the line and
// paragraph separators; a text box holds 32767 units.
bool lineCanHold(const QString& t) {
    if (t.size() > 32767) return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const char16_t u = c.unicode();
        if (u == u'"' || u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
            return false;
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

    // An older file kept the password itself on line 1. Text in the hash form is a hash, and
    // one that could not be checked safely is refused.
    QList<QByteArray> lines = written->split('\n');
    lines[0] = '"' + text.toUtf8() + "\"\r";
    const PlayerFileDecode old = decodePlayerFile(lines.join('\n'));
    const bool acceptable = StoredPassword::fromStoredText(text).fault().isEmpty();
    ZORBIX_FUZZ_CHECK(old.file.has_value() == acceptable, "a storable clear-text password reads");
    if (acceptable)
        ZORBIX_FUZZ_CHECK(old.file->adminPassword.storedText() == text, "and reads unchanged");
    return 0;
}
