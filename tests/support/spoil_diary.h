#pragma once

#include "model/diary.h"

#include <random>

// Damage that a file may hold and still be read. The same state of the generator does the same damage.

/// The lists of every kind of record that the user enters.
std::vector<CBaseList*> RecordListsOf(CDiary& diary);

/// Deletes about one record in `oneIn`, and leaves the references to them dangling. Keeps a view option.
void DropRecords(CDiary& diary, std::minstd_rand& random, unsigned oneIn);
/// The diary's file, with absurd numbers, dates, ids and enum values in about one record in `oneIn`.
/// The diary itself is only fit to be destroyed afterwards.
Bytes StoreSpoilt(CDiary&& diary, std::minstd_rand& random, unsigned oneIn);
/// Gives every dialog saved settings at random: choices that it may offer, and values that it would never write.
void SpoilSettings(CValueList& settings, std::minstd_rand& random);

/// Whether a text shows "nan" or "inf" where a number should be.
bool ShowsNonNumber(std::string_view text);
