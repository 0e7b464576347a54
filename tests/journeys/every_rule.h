#pragma once

#include "platform/bytes.h"

/// Does to a file all that the fuzzer does: `ExerciseDiaryFile`, and on a diary that is accepted every report, view,
/// selection criterion and reminder, and the calendar. Throws `std::logic_error` when one of them shows a non-number.
void RunEveryRule(ByteView file);
