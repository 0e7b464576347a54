#pragma once

#include <ostream>
#include <string>

/// Whether the benchmark's filter asks for the start, as it does when it names everything.
bool IsStartWanted();

/// Removes `--start_folder=FOLDER` from the arguments and returns the folder, or an empty text when it is not there.
std::string TakeStartFolder(int& argc, char** argv);

/// Starts the program again and again, without a file and with two large diaries, against an empty Qt window and a
/// plain Qt shell, in interleaved rounds. Prints a table of the figures against their budgets, and returns whether all
/// were met. Needs an X display: `make bench` runs the benchmark under xvfb-run.
///
/// The diaries and the program's settings are written into `folder` and left there, or into a temporary folder.
bool MeasureStart(std::ostream& out, const std::string& folder = {});
