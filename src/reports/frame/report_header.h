#pragma once

#include "model/diary.h"
#include "reports/frame/report_text.h"

/// What stands between a file's earlier reports and one that is added to it.
void WriteReportSeparator(CReportText& out);

/// The frame of stars that opens every report. With a sport it tells which of its entries are selected.
void WriteReportHeader(CReportText& out, const CDiary& diary, std::string_view documentTitle, std::string_view title,
                       Sport selectionOf);
