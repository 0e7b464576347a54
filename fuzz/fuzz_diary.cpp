#include "journeys/every_rule.h"
#include "support/spoil_diary.h"
#include "support/test_clock.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

ByteView AsBytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// A readable file with fewer records, which runs faster, or with a few absurd ones. None for a file that is refused.
std::optional<Bytes> ChangeRecords(ByteView file, std::minstd_rand& random)
{
    CDiary diary;
    try {
        diary.Load(file);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    diary.stamp.Touch(); // which changes the options that the rules run with
    if (random() % 2 == 0)
        return StoreSpoilt(std::move(diary), random, 1 + random() % 16);
    DropRecords(diary, random, 2 + random() % 8);
    return diary.Store();
}

} // namespace

/// Most changes of bytes only get a file refused, so one change in four is made to its records instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    const CTestClock clock;
    std::minstd_rand random(seed);
    const std::optional<Bytes> changed = random() % 4 == 0 ? ChangeRecords(AsBytes(data, size), random) : std::nullopt;
    if (!changed || changed->size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*changed, data);
    return changed->size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A finding must repeat on any day.
    const CTestClock clock;
    RunEveryRule(AsBytes(data, size));
    return 0;
}
