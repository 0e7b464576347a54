#pragma once

#include "support/large_diary.h"

#include <QString>
#include <QStringList>

class QProcess;

/// Keeps the benchmark to the core that it runs on while it lives.
///
/// Qt shares a long fill out among as many threads as the process may use cores, and on a shared virtual machine the
/// time that a paint then took moved with how soon the other cores woke: one switch of the yearly view took 26 to 28 ms
/// on one core, and 27 to 45 ms spread over fifteen.
class COneCore
{
public:
    COneCore();
    ~COneCore();
    COneCore(const COneCore&) = delete;
    COneCore& operator=(const COneCore&) = delete;
};

/// Lets a program that the benchmark starts use every core that the benchmark was given, as a user's program does.
void StartOnEveryCore(QProcess& process);

/// Writes the diary into the folder as `name`, without the reminders that would wait for an answer, and returns its
/// path.
QString WriteDiaryToOpen(const QString& folder, const QString& name, CDiary& diary);
/// The same for the large diary.
QString WriteLargeDiary(const QString& folder, const DiarySize& size);

/// What a program in a process of its own has cost so far.
struct ProcessCost
{
    double cpuMilliseconds = 0; ///< By the scheduler's clock, summed over the threads that are still running.
    double residentMebibytes = 0;
    double peakMebibytes = 0;
    /// The pages that the kernel has mapped for it without reading a disk, over all its threads (`/proc/PID/stat`).
    double minorFaults = 0;
};

ProcessCost CostOfProcess(qint64 id);

/// Starts one of the programs beside the benchmark on the X display of the environment, with its settings in
/// `configFolder`, and returns what it has cost once it has settled: when its processor time has stood still for a
/// second, which is longer than any of its fixed waits. Throws `std::runtime_error` when it does not settle.
ProcessCost RunUntilSettled(const QString& program, const QStringList& arguments, const QString& configFolder);

/// Starts the program in the same way under valgrind, and returns the instructions that its own process ran in user
/// space until it had settled: its processor time, valgrind's included, stood still for a second. Cachegrind counts
/// them without simulating a cache, and writes them when the program is ended by a signal. Throws
/// `std::runtime_error` when valgrind is missing, the program does not settle or no count comes.
double CountInstructionsUntilSettled(const QString& program, const QStringList& arguments, const QString& configFolder);
