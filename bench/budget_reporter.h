#pragma once

#include <benchmark/benchmark.h>

/// Prints one Markdown table: each benchmark's figure for the large diary against its budget, and how it has grown from
/// the figure for a tenth of that diary.
class CBudgetReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& context) override;
    /// A benchmark runs twice, with the small diary first.
    void ReportRuns(const std::vector<Run>& runs) override;

    bool AllWereMet() const { return m_allMet; }

private:
    std::string m_previousName;
    double m_previousFigure = 0.0;
    bool m_allMet = true;
};
