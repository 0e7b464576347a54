#pragma once

#include "reports/report_table.h"
#include "support/diary_builder.h"
#include "support/test_clock.h"

#include <gmock/gmock.h>

/// The text with "\n" for each CR LF, to compare with a raw string. Fails the test on any other line end.
std::string Readable(std::string_view reportText);

/// The fixture for report bodies. Today is 26 December 2026.
class CReportTest : public testing::Test
{
protected:
    /// Starts with a line feed, so that the expected text can start on a line of its own.
    std::string Body(Report report, const ReportOptions& options = {}) const
    {
        return '\n' + Readable(MakeReportBody(report, diary, options));
    }

    CTestClock clock;
    CDiary diary;
    CDiaryBuilder build{diary};
};
