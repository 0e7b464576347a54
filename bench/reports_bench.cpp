#include "diaries.h"
#include "reports/dialogs/report_runner.h"
#include "reports/report_table.h"

#include <QTemporaryDir>

#include <fstream>
#include <malloc.h>

namespace {

/// A document that has nothing but its diary.
class CBenchHost : public CDiaryHost
{
public:
    explicit CBenchHost(CDiary& diary) : m_diary(diary) {}

    CDiary& GetDiary() override { return m_diary; }
    std::string GetDocumentTitle() const override { return "LARGE.KDZ"; }
    bool IsOpenDiaryFile(const QString&) const override { return false; }
    CDate GetCurrentDate() const override { return CDate::Today(); }
    bool IsSetupGuideRunning() const override { return false; }
    void MarkModified() override {}
    bool SelectEntries(Sport, Sports) override { return false; }
    int SelectEquipment() override { return 0; }
    bool EditObjects(ObjectKind, Sport) override { return false; }
    void ViewObjectUsage(const CKadzObject&, Sport) override {}
    bool CheckScheduledMaintenance(Id, WhenNoneIsDue, CDate) override { return false; }
    void AddAutomaticMaintenanceEntry(MaintObjectType, Id) override {}
    bool SelectAccountClasses() override { return false; }

private:
    CDiary& m_diary;
};

CDiary& DiaryFor(const benchmark::State& state, Report report)
{
    DiarySize size = SizeOf(state);
    if (report == Report::EquipmentUsage)
        size.equipment = 200;
    return LargeDiary(size);
}

/// As the user gets it: header and body, to a file, under the progress window.
void Write(benchmark::State& state, CDiary& diary, Report report, const QString& path)
{
    const ReportKind& kind = GetReportKind(report);
    CBenchHost host(diary);
    const auto writeBody = [&](CReportText& out) { kind.body(out, diary, {.weeklySums = true, .monthlySums = true}); };
    if (!WriteReportFile(host, {.path = path}, kind.title, kind.subject.sport, writeBody))
        state.SkipWithError("the report could not be written");
}

void WriteReport(benchmark::State& state, Report report)
{
    // Kept from round to round, so that each writes beside the report of the same size that the round before wrote.
    static const QTemporaryDir folder;
    CDiary& diary = DiaryFor(state, report);
    const QString path = folder.filePath(QString("KADZ%1-%2.TXT").arg(static_cast<int>(report)).arg(state.range(0)));
    for (auto _ : state) {
        EmptyCaches(state);
        Write(state, diary, report, path);
    }
}

/// From Linux's account of this process, in kibibytes.
double StatusFigure(std::string_view name)
{
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == name)
            status >> kibibytes;
    return kibibytes;
}

/// How far writing the longest report, the usage of 200 pieces of equipment, lifts the memory that the process holds
/// above what it held before. Only the counter matters, not the time.
void MemoryOfTheLongestReport(benchmark::State& state)
{
    CDiary& diary = DiaryFor(state, Report::EquipmentUsage);
    const QTemporaryDir folder;
    double peak = 0;
    for (auto _ : state) {
        malloc_trim(0); // memory that earlier benchmarks freed would hide what this one takes
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from what is held now
        const double before = StatusFigure("VmRSS:");
        Write(state, diary, Report::EquipmentUsage, folder.filePath("KADZ.TXT"));
        peak = std::max(peak, StatusFigure("VmHWM:") - before);
    }
    state.counters["MiB"] = peak / 1024;
}
BENCHMARK(MemoryOfTheLongestReport)->Apply(ByRidesOnce)->Iterations(3);

[[maybe_unused]] const bool kRegistered = [] {
    for (const ReportKind& kind : ReportKinds()) {
        // Titles alone would not tell all reports apart.
        const std::string name = "Report/" + std::to_string(static_cast<int>(kind.id)) + " " + std::string(kind.title);
        // One a round, for the longest take half a second.
        benchmark::RegisterBenchmark(name.c_str(), WriteReport, kind.id)->Apply(ColdRuns)->Iterations(1);
    }
    return true;
}();

} // namespace
