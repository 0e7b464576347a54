#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

/// Prints one Markdown table: each benchmark's figure for the large diary against its budget, and how it has grown from
/// the figure for a tenth of that diary.
class CBudgetReporter : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& context) override;
    /// A benchmark's runs come one after the other, in rounds of the small diary and then the large one.
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    bool AllWereMet() const { return m_allMet; }

private:
    /// Prints the row of the benchmark whose runs have come.
    void ReportBenchmark();

    std::string m_name;
    std::string m_unit;
    /// The arguments of each size, and its figure in each round, in the order in which they came.
    std::vector<std::string> m_sizes;
    std::vector<std::vector<double>> m_figures;
    bool m_failed = false;
    bool m_allMet = true;
};
