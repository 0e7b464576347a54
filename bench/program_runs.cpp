#include "program_runs.h"

#include "diaries.h"
#include "util/text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 20ms;
constexpr auto kQuietTime = 1s;
constexpr double kQuietMilliseconds = 1.0; ///< What an idle program may still spend in that time.
constexpr auto kMaxStartTime = 60s;
/// A start runs some hundred times slower under valgrind. A counted start that took longer would count what the
/// one-minute timers of the calendar and the autosave do, which no native start does.
constexpr auto kMaxCountedStartTime = 50s;
constexpr int kMillisecondsToWriteCounts = 60'000;
constexpr int kLinesOfLogToTell = 5;
constexpr std::string_view kSummary = "summary:";
/// In `/proc/PID/stat`, after the name: the state, the parent, the group, the session, the terminal, its group and
/// the flags.
constexpr int kFieldsBeforeMinorFaults = 7;
/// Where Debian's fonts-dejavu-core and fonts-dejavu-extra put their fonts.
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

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
    // The minor faults are the eighth field after the name, which is in parentheses and may hold spaces of its own.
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

/// The rules of Debian's fontconfig and of its DejaVu fonts, as their packages set them in /etc/fonts/conf.d. A font
/// package that the machine has besides, say one that a window manager brought, adds rules and fonts of its own, and
/// every text then costs more to match: the programs get these and the DejaVu fonts alone.
constexpr std::array kFontRules = {"10-hinting-slight.conf",
                                   "10-scale-bitmap-fonts.conf",
                                   "10-yes-antialias.conf",
                                   "11-lcdfilter-default.conf",
                                   "20-unhint-small-dejavu-lgc-sans-mono.conf",
                                   "20-unhint-small-dejavu-lgc-sans.conf",
                                   "20-unhint-small-dejavu-lgc-serif.conf",
                                   "20-unhint-small-dejavu-sans-mono.conf",
                                   "20-unhint-small-dejavu-sans.conf",
                                   "20-unhint-small-dejavu-serif.conf",
                                   "20-unhint-small-vera.conf",
                                   "30-metric-aliases.conf",
                                   "40-nonlatin.conf",
                                   "45-generic.conf",
                                   "45-latin.conf",
                                   "48-spacing.conf",
                                   "49-sansserif.conf",
                                   "50-user.conf",
                                   "51-local.conf",
                                   "57-dejavu-sans-mono.conf",
                                   "57-dejavu-sans.conf",
                                   "57-dejavu-serif.conf",
                                   "58-dejavu-lgc-sans-mono.conf",
                                   "58-dejavu-lgc-sans.conf",
                                   "58-dejavu-lgc-serif.conf",
                                   "60-generic.conf",
                                   "60-latin.conf",
                                   "65-fonts-persian.conf",
                                   "65-nonlatin.conf",
                                   "69-unifont.conf",
                                   "70-no-bitmaps.conf",
                                   "80-delicious.conf",
                                   "90-synthetic.conf"};

/// Writes the fonts' configuration of the started programs into the folder, and returns its path.
QString WriteFontConfiguration(const QString& configFolder)
{
    const QString path = QDir(configFolder).filePath("fonts.conf");
    std::ofstream file(path.toStdString());
    file << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
         << "  <dir>" << kFontFolder << "</dir>\n  <cachedir>/var/cache/fontconfig</cachedir>\n"
         << "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n";
    for (const char* rules : kFontRules)
        file << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d/" << rules << "</include>\n";
    file << "</fontconfig>\n";
    if (!file.flush())
        throw std::runtime_error("the fonts' configuration cannot be written to " + path.toStdString());
    return path;
}

/// Starts the program on the X display of the environment, with its settings in `configFolder`, in an environment
/// that is the same on every machine.
void StartProgram(QProcess& process, const QString& program, const QStringList& arguments, const QString& configFolder)
{
    // Of the caller's environment only what finds the programs, the display and the home folder: a desktop's Qt scale
    // or style, its cursor's size and its language would each move the counts.
    const QProcessEnvironment caller = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment environment;
    for (const char* name : {"PATH", "HOME", "DISPLAY", "XAUTHORITY", "TMPDIR"})
        if (caller.contains(name))
            environment.insert(name, caller.value(name));
    environment.insert("LANG", "C.UTF-8");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_CONFIG_HOME", configFolder);
    environment.insert("FONTCONFIG_FILE", WriteFontConfiguration(configFolder));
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
        if (line.starts_with(kSummary)) {
            std::istringstream figure(line.substr(kSummary.size()));
            if (double instructions = 0; figure >> instructions)
                return instructions;
        }
    return std::nullopt;
}

/// The last lines of valgrind's log, for a message: the folder that holds it goes with the benchmark.
std::string EndOfLog(const QString& path)
{
    std::ifstream file(path.toStdString());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(std::move(line));
    if (lines.empty())
        return "valgrind wrote no log";
    std::string end = "valgrind's log ends";
    for (auto line = lines.end() - std::min<std::ptrdiff_t>(kLinesOfLogToTell, std::ssize(lines)); line != lines.end();
         ++line)
        end += "\n    " + *line;
    return end;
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
    const QString logOfProgram = QString(log).replace("%p", id);
    try {
        WaitUntilSettled(process, program.toStdString() + " under valgrind", kMaxCountedStartTime);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            Printf("%s in %lld seconds: ", error.what(), static_cast<long long>(kMaxCountedStartTime.count())) +
            EndOfLog(logOfProgram));
    }
    process.terminate();
    if (!process.waitForFinished(kMillisecondsToWriteCounts)) {
        Kill(process);
        throw std::runtime_error(program.toStdString() + " does not end under valgrind");
    }
    const std::optional<double> instructions = SummaryOf(QString(counts).replace("%p", id));
    if (!instructions)
        throw std::runtime_error("valgrind wrote no count of the instructions of " + program.toStdString() + ": " +
                                 EndOfLog(logOfProgram));
    for (const QString& file : folder.entryList({"instructions.*", "valgrind.*.log"}, QDir::Files))
        folder.remove(file);
    return *instructions;
}
