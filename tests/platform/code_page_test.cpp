/*
 * Checks that bytes and characters convert both ways, and that case and order follow the code
 * page.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryByteComesBackAndOtherCharactersAreRefused)
{
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(EncodeChar(DecodeChar(static_cast<char>(byte))), static_cast<char>(byte));
    EXPECT_EQ(DecodeChar('\x80'), u'€');
    EXPECT_EQ(EncodeChar(U'ł'), std::nullopt);
    EXPECT_EQ(EncodeChar(0x80), std::nullopt);
}

TEST(CodePage, CaseCoversAccentedLetters)
{
    // E5 and 9A have capitals 0x20 and 0x10 below them, while F7 is the division sign and stays.
    EXPECT_EQ(ToUpper("bl\xE5 \x9A\xF7"), "BL\xC5 \x8A\xF7");
    EXPECT_TRUE(LessIgnoringCase("alpha", "Beta"));
    // As a signed char C5 is negative and would sort before z.
    EXPECT_TRUE(LessIgnoringCase("z", "\xC5"));
}
