#include "CodePage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

TEST(CodePage, EncodesWindows1252)
{
    EXPECT_EQ(CodePage::Encode(QStringLiteral("Az09 ~")), QByteArray("Az09 ~"));
    EXPECT_EQ(CodePage::Encode(QStringLiteral("\u00e9\u00ff\u20ac\u2019\u0178")),
              QByteArray("\xe9\xff\x80\x92\x9f"));
}

TEST(CodePage, FallsBackToTheBaseLetterThenToAQuestionMark)
{
    // Accented letters keep their base letter; Cyrillic, CJK and an emoji (one character, two
    // UTF-16 units) do not.
    EXPECT_EQ(CodePage::Encode(QStringLiteral("\u0101\u0107\u017c\u01c6")), QByteArray("aczd"));
    EXPECT_EQ(CodePage::Encode(QStringLiteral("\u0416\u65e5\U0001F600")), QByteArray("???"));
    EXPECT_FALSE(CodePage::Encode(QStringLiteral("\u4e2d\u0101")).contains('\x1a'));
}

TEST(CodePage, RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(CodePage::Encode(CodePage::Decode(all)), all);
    EXPECT_EQ(CodePage::Decode("\x80\x81"), QStringLiteral("\u20ac\u0081"));
}

} // namespace
