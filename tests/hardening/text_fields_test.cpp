// Guards that a name or access code the player file would not give back unchanged is refused:
// half of a surrogate pair has no UTF-8 form and used to be written as a replacement character.
#include <gtest/gtest.h>

#include "players/storable_text.h"
#include "settings/player_file.h"

namespace zorbix {
namespace {

QString utf16(std::initializer_list<char16_t> units) {
    return QString(reinterpret_cast<const QChar*>(units.begin()), qsizetype(units.size()));
}

TEST(TextFields, SurrogatesAreStorableOnlyAsWholePairs) {
    const struct {
        const char* what;
        QString text;
        bool storable;
    } cases[] = {
        {"a whole pair", utf16({u'a', 0xD83C, 0xDFB0, u'b'}), true},
        {"a pair at the very end", utf16({0xD83C, 0xDFB0}), true},
        {"a high half at the end", utf16({u'a', 0xD83C}), false},
        {"a low half alone", utf16({0xDFB0, u'z'}), false},
        {"a high half before a letter", utf16({0xD83C, u'x', 0xDFB0}), false},
        {"the halves swapped", utf16({0xDFB0, 0xD83C}), false},
        {"two high halves then a low one", utf16({0xD83C, 0xD83C, 0xDFB0}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isStorableText(c.text), c.storable);

        PlayerFile file;
        file.adminPassword = *StoredPassword::hash(QStringLiteral("k"), PasswordCost::minimum());
        file.players.entry(5).name = c.text;
        const std::optional<QByteArray> bytes = encodePlayerFile(file);
        ASSERT_EQ(bytes.has_value(), c.storable);
        if (c.storable) {
            EXPECT_EQ(decodePlayerFile(*bytes).file->players.entry(5).name, c.text);
        }
    }
}

}  // namespace
}  // namespace zorbix
