/*
 * Copies the text one character at a time, dropping the CR of each CR LF; a stray CR or LF is
 * reported but still copied.
 */
#include "reports/report_test.h"

std::string Readable(std::string_view reportText)
{
    std::string text;
    for (std::size_t i = 0; i < reportText.size(); ++i) {
        if (reportText.substr(i).starts_with("\r\n"))
            ++i;
        else if (reportText[i] == '\r' || reportText[i] == '\n')
            ADD_FAILURE() << "a line ends in other than CR LF after: " << text;
        text += reportText[i];
    }
    return text;
}
