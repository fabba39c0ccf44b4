// Fuzzes the settings.ini reader: a refused file names a line and a reason; an accepted file
// is written back (a clear-text password hashed first) and reads again to the same table,
// mode and password, and writing that again changes nothing.
#include <cstdint>

#include "fuzz_check.h"
#include "settings/player_file.h"

using namespace zorbix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const PlayerFileDecode first = decodePlayerFile(input);
    if (!first.file) {
        ZORBIX_FUZZ_CHECK(first.errorLine >= 1 && !first.error.isEmpty(),
                          "a refused file says where and why");
        return 0;
    }

    PlayerFile file = *first.file;
    const bool clearText = !file.adminPassword.isHashed();
    const QString clear = file.adminPassword.storedText();
    if (clearText) {
        const auto hashed = StoredPassword::hash(clear, PasswordCost::minimum());
        ZORBIX_FUZZ_CHECK(hashed.has_value(), "any password read can be hashed");
        file.adminPassword = *hashed;
    }

    QString whyNot;
    const std::optional<QByteArray> written = encodePlayerFile(file, &whyNot);
    ZORBIX_FUZZ_CHECK(written.has_value(), "whatever the reader accepts, the writer can write");
    ZORBIX_FUZZ_CHECK(written->count("\r\n") == kPlayerFileLines, "402 CR LF lines");

    const PlayerFileDecode second = decodePlayerFile(*written);
    ZORBIX_FUZZ_CHECK(second.file.has_value(), "the written file reads again");
    ZORBIX_FUZZ_CHECK(second.file->players == first.file->players, "the same player table");
    ZORBIX_FUZZ_CHECK(second.file->restrictiveMode == first.file->restrictiveMode, "same mode");
    if (clearText)
        ZORBIX_FUZZ_CHECK(second.file->adminPassword.matches(clear),
                          "the hashed password verifies the clear text it replaced");
    else
        ZORBIX_FUZZ_CHECK(second.file->adminPassword == first.file->adminPassword,
                          "a hashed password is kept as it was");

    ZORBIX_FUZZ_CHECK(encodePlayerFile(*second.file) == written,
                      "writing what was read back changes nothing");
    return 0;
}
