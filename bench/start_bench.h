#pragma once

#include <ostream>

/// Whether the benchmark's filter asks for the start, as it does when it names everything.
bool IsStartWanted();

/// Starts the program again and again, without a file and with two large diaries, against an empty Qt window and a
/// plain Qt shell, in interleaved rounds. Prints a table of the figures against their budgets, and returns whether all
/// were met. Needs an X display: `make bench` runs the benchmark under xvfb-run.
bool MeasureStart(std::ostream& out);
