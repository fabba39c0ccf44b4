// Guards which names, access codes and passwords the quoted line format can hold.
#include "players/storable_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <string_view>

namespace zorbix {
namespace {

using namespace std::string_view_literals;

TEST(StorableText, RefusesQuotesLineBreaksAndControlCharacters) {
    struct Case {
        // The view carries its own length, and the sv suffix counts the characters of the literal.
        // The case with an embedded NUL therefore reaches the check whole; measured up to its
        // terminator it would be just "nul", which is storable.
        std::u16string_view text;
        bool storable;
    } cases[] = {
        {u""sv, true},
        {u"Ann Lee"sv, true},
        {u"O'Neil, Pat"sv, true},
        {u"  padded  "sv, true},
        {u"Zo\u00eb \u00c5berg \u20ac"sv, true},
        {u"<b>bold</b> & more"sv, true},
        {u"tab\there"sv, false},
        {u"nul\0in"sv, false},
        {u"bell\a"sv, false},
        {u"\x1b[31mred"sv, false},
        {u"del\x7f"sv, false},
        {u"c1 \x85 next line"sv, false},
        {u"c1 \x9f"sv, false},
        {u"nbsp\u00a0ok"sv, true},
        {u"line\u2028separator"sv, false},
        {u"para\u2029separator"sv, false},
        {u"zero\u200bwidth"sv, true},
        {u"say \"hi\""sv, false},
        {u"\""sv, false},
        {u"two\nlines"sv, false},
        {u"cr\rin"sv, false},
        {u"end\r\n"sv, false},
    };
    // The cases fix the edges of the refused range: U+009F is refused, while U+00A0 right after it
    // passes.
    for (const Case& c : cases)
        EXPECT_EQ(isStorableText(QStringView(c.text)), c.storable)
            << QStringView(c.text).toString().toStdString();
}

// The limit itself is allowed and one character more is TooLong. The three-character text with a
// quote shows that bad content gets a fault of its own.
TEST(StorableText, LengthIsBoundedByTheTextBoxLimit) {
    EXPECT_EQ(storableTextFault(QString(kStorableTextMaxLength, u'x')), TextFault::None);
    EXPECT_EQ(storableTextFault(QString(kStorableTextMaxLength + 1, u'x')), TextFault::TooLong);
    EXPECT_EQ(storableTextFault(u"a\"b"), TextFault::Unstorable);
}

}  // namespace
}  // namespace zorbix
