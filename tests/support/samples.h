#pragma once

#include "model/diary.h"
#include "support/files.h"

/// Reads and upgrades a diary of tests/data into a newly constructed one, leaving the selection as the file has it.
///
/// "small.KDZ" has two months in imperial units and uses every list; "three-years.KDZ" is metric. Both end in December
/// 2026, which is today for a `CTestClock`.
inline void LoadSample(CDiary& diary, std::string_view name)
{
    diary.Load(ReadBytes(TestDataPath(name)));
    diary.Upgrade();
}
