#include "program_runs.h"

#include "diaries.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include <sched.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 20ms;
constexpr auto kQuietTime = 1s;
constexpr double kQuietMilliseconds = 1.0; ///< What an idle program may still spend in that time.
constexpr auto kMaxStartTime = 60s;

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
    return cost;
}

ProcessCost RunUntilSettled(const QString& program, const QStringList& arguments, const QString& configFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_CONFIG_HOME", configFolder);
    // Qt wants a folder of its own there, that only the user may enter.
    const QString runtimeFolder = QDir(configFolder).filePath("runtime");
    QDir().mkpath(runtimeFolder);
    QFile::setPermissions(runtimeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", runtimeFolder);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    StartOnEveryCore(process);
    process.start(QApplication::applicationDirPath() + "/" + program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error(program.toStdString() + " does not start");

    const auto start = std::chrono::steady_clock::now();
    auto quietSince = start;
    ProcessCost cost = CostOfProcess(process.processId());
    ProcessCost quietFrom = cost;
    while (std::chrono::steady_clock::now() - quietSince < kQuietTime) {
        std::this_thread::sleep_for(kPollInterval);
        if (process.waitForFinished(0) || std::chrono::steady_clock::now() - start > kMaxStartTime) {
            process.kill();
            process.waitForFinished();
            throw std::runtime_error(program.toStdString() + " does not settle");
        }
        cost = CostOfProcess(process.processId());
        if (cost.cpuMilliseconds - quietFrom.cpuMilliseconds > kQuietMilliseconds) {
            quietSince = std::chrono::steady_clock::now();
            quietFrom = cost;
        }
    }
    process.kill();
    process.waitForFinished();
    return cost;
}
