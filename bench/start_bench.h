#pragma once

#include <ostream>
#include <string>

/// Whether the benchmark's filter asks for the start, as it does when it names everything.
bool IsStartWanted();

struct StartOptions
{
    /// Where the diaries and the program's settings are written and left, or empty for a temporary folder.
    std::string folder;
    /// A file that each run's figures are added to, as tab-separated lines, or empty for none.
    std::string figures;
    /// The rounds of native starts, which give the times, the page faults and the memory.
    int rounds = 7;
    /// The rounds of starts under valgrind, which give the instructions.
    int countedRounds = 3;
};

/// Removes `--start_folder=FOLDER`, `--start_figures=FILE`, `--start_rounds=N` and `--start_counted_rounds=N` from the
/// arguments and returns them. Throws `std::invalid_argument` for a number of rounds that is not a positive number.
StartOptions TakeStartOptions(int& argc, char** argv);

/// Starts the program again and again, without a file and with two large diaries, against an empty Qt window and a
/// plain Qt shell, in interleaved rounds, natively and then under valgrind. Prints a table of the figures against their
/// budgets, and returns whether all were met. Needs an X display: `make bench` runs the benchmark under xvfb-run.
bool MeasureStart(std::ostream& out, const StartOptions& options = {});
