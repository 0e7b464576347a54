#pragma once

#include "platform/bytes.h"

/// Does to a file what the fuzzer does: reads it and, if it is accepted, puts the diary through the program's rules.
/// Returns whether it was accepted. Throws `std::logic_error` when a diary does not survive being saved.
bool ExerciseDiaryFile(ByteView file);
