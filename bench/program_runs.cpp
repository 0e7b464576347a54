#include "program_runs.h"

#include "diaries.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <sched.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 20ms;
constexpr auto kQuietTime = 1s;
constexpr double kQuietMilliseconds = 1.0; ///< What an idle program may still spend in that time.
constexpr auto kMaxStartTime = 60s;
/// A start runs some thirty times slower under valgrind, and slower still beside a busy machine.
constexpr auto kMaxCountedStartTime = 300s;
constexpr int kMillisecondsToWriteCounts = 60'000;
constexpr std::string_view kSummary = "summary:";
/// In `/proc/PID/stat`, after the name: the state, the parent, the group, the session, the terminal, its group and
/// the flags.
constexpr int kFieldsBeforeMinorFaults = 7;

/// The cores that the benchmark was given, while it keeps to one of them.
std::optional<cpu_set_t> g_everyCore;

} // namespace

COneCore::COneCore()
{
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof one, &one) == 0)
        g_everyCore = cores;
}

COneCore::~COneCore()
{
    if (g_everyCore)
        sched_setaffinity(0, sizeof *g_everyCore, &*g_everyCore);
    g_everyCore.reset();
}

void StartOnEveryCore(QProcess& process)
{
    if (g_everyCore)
        process.setChildProcessModifier([cores = *g_everyCore] { sched_setaffinity(0, sizeof cores, &cores); });
}

QString WriteDiaryToOpen(const QString& folder, const QString& name, CDiary& diary)
{
    diary.setup.SetOption(false, Option::CheckSchedulesOnLoad);
    diary.setup.SetOption(false, Option::CheckSchedulesOnSave);
    diary.events.DeleteAll();
    const QString path = QDir(folder).filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << diary.Store();
    return path;
}

QString WriteLargeDiary(const QString& folder, const DiarySize& size)
{
    CDiary diary;
    diary.Load(LargeDiaryFile(size));
    return WriteDiaryToOpen(folder, QString("LARGE%1.KDZ").arg(size.rides), diary);
}

ProcessCost CostOfProcess(qint64 id)
{
    const std::filesystem::path process = "/proc/" + std::to_string(id);
    ProcessCost cost;
    std::error_code failure;
    // The first field is the time on a processor in nanoseconds, exact where /proc/PID/stat counts in ticks.
    for (const auto& thread : std::filesystem::directory_iterator(process / "task", failure)) {
        std::ifstream schedstat(thread.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds)
            cost.cpuMilliseconds += nanoseconds / 1e6;
    }
    std::ifstream status(process / "status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:" && status >> cost.residentMebibytes)
            cost.residentMebibytes /= 1024;
        else if (word == "VmHWM:" && status >> cost.peakMebibytes)
            cost.peakMebibytes /= 1024;
    }
    // The minor faults are the seventh field after the name, which is in parentheses and may hold spaces of its own.
    std::ifstream stat(process / "stat");
    const std::string line(std::istreambuf_iterator<char>(stat), {});
    if (const auto nameEnd = line.rfind(')'); nameEnd != std::string::npos) {
        std::istringstream fields(line.substr(nameEnd + 1));
        std::string skipped;
        for (int field = 0; field < kFieldsBeforeMinorFaults; ++field)
            fields >> skipped;
        fields >> cost.minorFaults;
    }
    return cost;
}

namespace {

/// Starts the program on the X display of the environment, with its settings in `configFolder`, in an environment
/// that is the same on every machine where it matters.
void StartProgram(QProcess& process, const QString& program, const QStringList& arguments, const QString& configFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // What the caller's desktop sets for Qt, its scale or style say, is not what the budgets were measured with.
    for (const QString& name : environment.keys())
        if (name.startsWith("QT_"))
            environment.remove(name);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_CONFIG_HOME", configFolder);
    // Without a session bus in the environment, libdbus forks to start one with dbus-launch, which one machine has and
    // another lacks, and a desktop's bus brings its accessibility and portals: a bus that is not there is the same on
    // every machine.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QDir(configFolder).filePath("no-session-bus"));
    // Qt wants a folder of its own there, that only the user may enter.
    const QString runtimeFolder = QDir(configFolder).filePath("runtime");
    QDir().mkpath(runtimeFolder);
    QFile::setPermissions(runtimeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    StartOnEveryCore(process);
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error(program.toStdString() + " does not start");
}

void Kill(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

/// Returns once the program's processor time has stood still for a second, with what it has cost until then.
ProcessCost WaitUntilSettled(QProcess& process, const std::string& name, std::chrono::seconds longest)
{
    const auto start = std::chrono::steady_clock::now();
    auto quietSince = start;
    ProcessCost cost = CostOfProcess(process.processId());
    ProcessCost quietFrom = cost;
    while (std::chrono::steady_clock::now() - quietSince < kQuietTime) {
        std::this_thread::sleep_for(kPollInterval);
        if (process.waitForFinished(0) || std::chrono::steady_clock::now() - start > longest) {
            Kill(process);
            throw std::runtime_error(name + " does not settle");
        }
        cost = CostOfProcess(process.processId());
        if (cost.cpuMilliseconds - quietFrom.cpuMilliseconds > kQuietMilliseconds) {
            quietSince = std::chrono::steady_clock::now();
            quietFrom = cost;
        }
    }
    return cost;
}

QString ProgramPath(const QString& program)
{
    return QApplication::applicationDirPath() + "/" + program;
}

/// The figure on the line `summary: N` of cachegrind's file, or nothing.
std::optional<double> SummaryOf(const QString& path)
{
    std::ifstream file(path.toStdString());
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(kSummary))
            return std::stod(line.substr(kSummary.size()));
    return std::nullopt;
}

} // namespace

ProcessCost RunUntilSettled(const QString& program, const QStringList& arguments, const QString& configFolder)
{
    QProcess process;
    StartProgram(process, ProgramPath(program), arguments, configFolder);
    const ProcessCost cost = WaitUntilSettled(process, program.toStdString(), kMaxStartTime);
    Kill(process);
    return cost;
}

double CountInstructionsUntilSettled(const QString& program, const QStringList& arguments, const QString& configFolder)
{
    const QString valgrind = QStandardPaths::findExecutable("valgrind");
    if (valgrind.isEmpty())
        throw std::runtime_error("valgrind is missing (Debian's valgrind, which make bench installs)");
    // The program runs in valgrind's process, whose id names the counts: a child that it forked would write its own.
    QDir folder(configFolder);
    const QString counts = folder.filePath("instructions.%p");
    const QString log = folder.filePath("valgrind.%p.log");
    // valgrind runs one thread at a time. By default a thread that wakes, such as Qt's that reads the display's events,
    // may wait behind the window's own, and in half the starts without a file the window then painted two updates of
    // its menu bar as one, which no native start did. With the threads taking turns in order, every counted start
    // painted as often as a native one.
    QProcess process;
    StartProgram(process, valgrind,
                 QStringList{"--tool=cachegrind", "--cache-sim=no", "--branch-sim=no", "--fair-sched=yes",
                             "--cachegrind-out-file=" + counts, "--log-file=" + log, ProgramPath(program)} +
                     arguments,
                 configFolder);
    const QString id = QString::number(process.processId());
    WaitUntilSettled(process, program.toStdString() + " under valgrind", kMaxCountedStartTime);
    process.terminate();
    if (!process.waitForFinished(kMillisecondsToWriteCounts)) {
        Kill(process);
        throw std::runtime_error(program.toStdString() + " does not end under valgrind");
    }
    const std::optional<double> instructions = SummaryOf(QString(counts).replace("%p", id));
    if (!instructions)
        throw std::runtime_error("valgrind wrote no count of the instructions of " + program.toStdString() + ", see " +
                                 QString(log).replace("%p", id).toStdString());
    for (const QString& file : folder.entryList({"instructions.*", "valgrind.*.log"}, QDir::Files))
        folder.remove(file);
    return *instructions;
}
