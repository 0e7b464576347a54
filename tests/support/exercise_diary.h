#pragma once

#include "platform/bytes.h"

#include <functional>

class CDiary;

/// Does to a file what the fuzzer does: reads it and, if it is accepted, puts the diary through the program's rules.
/// Returns whether it was accepted. Throws `std::logic_error` when a diary does not survive being saved.
/// `useDiary` is for the rules of the features, which this library does not link.
bool ExerciseDiaryFile(ByteView file, const std::function<void(CDiary&)>& useDiary = {});
