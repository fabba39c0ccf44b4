// Guards which names, access codes and passwords the quoted line format can hold.
#include "players/storable_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace zorbix {
namespace {

TEST(StorableText, RefusesQuotesAndLineBreaksOnly) {
    struct Case {
        const char16_t* text;
        bool storable;
    } cases[] = {
        {u"", true},
        {u"Ann Lee", true},
        {u"O'Neil, Pat", true},
        {u"  padded  ", true},
        {u"Zo\u00eb \u00c5berg \u20ac", true},
        {u"tab\there", true},
        {u"say \"hi\"", false},
        {u"\"", false},
        {u"two\nlines", false},
        {u"cr\rin", false},
        {u"end\r\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isStorableText(QStringView(c.text)), c.storable)
            << QString::fromUtf16(c.text).toStdString();
}

}  // namespace
}  // namespace zorbix
