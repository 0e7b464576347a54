/*
 * Checks how description text is wrapped into report lines, here with an indent of 2 and a width
 * of 75, and what is written when the indent leaves no room.
 */
#include "reports/report_test.h"
#include "support/message_queue.h"

namespace {

std::string Wrapped(const std::string& text)
{
    CReportText out;
    WriteDescriptionText(out, text, 2, 75);
    return Readable(out.GetText());
}

std::string Word(std::size_t length)
{
    return std::string(length, 'w');
}

} // namespace

TEST(WordWrapping, BreaksAfterPunctuationAndAtParagraphs)
{
    // A word of 73 and the indent of 2 fill the 75 columns exactly, yet a comma still follows on
    // the same line. The word of 120 fits on no line, so it is cut into 50 and 70.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"   ", "  \n"},
        {"Hello.\r\nWorld", "  Hello. \n  World\n"},
        {"One\r\n\r\n  two\r\n", "  One \n  \n  two \n"},
        {"Bare\nfeed", "  Bare\n\n  feed\n"},
        {Word(73), "  " + Word(73) + "\n"},
        {Word(73) + ", next", "  " + Word(73) + ",\n  next\n"},
        {Word(60) + "-" + Word(20), "  " + Word(60) + "-\n  " + Word(20) + "\n"},
        {Word(120), "  " + Word(50) + "\n  " + Word(70) + "\n"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Wrapped(text), expected) << text;
}

TEST(WordWrapping, GivesUpWhenNothingFitsOnALine)
{
    CMessageQueue messages;
    messages.ExpectMessage("Internal error in routine:WriteDescriptionText\nLabel:Formatting error"
                           "\nKadenzo will try to continue!\n");
    CReportText out;
    // Indent and width are both 4, so no column is left for text.
    WriteDescriptionText(out, "word", 4, 4);
    EXPECT_THAT(Readable(out.GetText()),
                testing::EndsWith("\nKadenzo: Internal error - please report this error\nThanks!\n"));
}
