/*
 * Measures the application as a whole: opening a diary in its main window, the fixed cost of a
 * command, and the memory of a separate process. The first two drive an application object inside
 * this process, while the third reads its figure from the started program.
 */
#include "app/frame/main_frame.h"
#include "app/kadz_app.h"
#include "diaries.h"
#include "program_runs.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

void OpenToPaintedCalendar(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QString path = WriteLargeDiary(folder.path(), SizeOf(state));
    CKadzApp app;
    app.InitInstance();
    CMainFrame& frame = app.GetMainFrame();
    for (auto _ : state) {
        frame.Perform([&] { app.OpenDocumentFile(path); });
        QApplication::processEvents();

        // Closing is off the clock. Deferred deletions are sent by hand, since processEvents
        // leaves them waiting when no event loop runs, and closed windows would pile up from run
        // to run.
        state.PauseTiming();
        frame.RunCommand(CommandId::FileClose);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenToPaintedCalendar)->Apply(ColdRuns);

/// What every command costs on top of its own work.
void UpdateCommandsAndPanes(benchmark::State& state)
{
    const QTemporaryDir folder;
    CKadzApp app;
    app.InitInstance({WriteLargeDiary(folder.path(), SizeOf(state))});
    for (auto _ : state) {
        EmptyCaches(state);
        app.GetMainFrame().Perform([] {});
    }
}
BENCHMARK(UpdateCommandsAndPanes)->Apply(ColdRuns);

/// The real program in a process of its own, for this one also holds the other benchmarks' diaries. Only the counter
/// matters, not the time.
void MemoryOfTheProgram(benchmark::State& state)
{
    constexpr unsigned long kSecondsToOpen = 5;
    const QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", folder.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    StartOnEveryCore(program);
    program.start(QApplication::applicationDirPath() + "/kadenzo", {WriteLargeDiary(folder.path(), SizeOf(state))});
    // After this error the loop below makes no pass, and the reporter marks the benchmark as
    // missed.
    if (!program.waitForStarted())
        state.SkipWithError("the program does not start");
    for (auto _ : state)
        QThread::sleep(kSecondsToOpen);
    // Read before the kill, as the figures under /proc go with the process.
    state.counters["MiB"] = CostOfProcess(program.processId()).peakMebibytes;
    program.kill();
    program.waitForFinished();
}
BENCHMARK(MemoryOfTheProgram)->Apply(ByRidesOnce)->Iterations(1);

} // namespace
