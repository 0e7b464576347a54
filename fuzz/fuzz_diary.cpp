#include "support/exercise_diary.h"
#include "support/test_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A finding must repeat on any day.
    const CTestClock clock;
    ExerciseDiaryFile({reinterpret_cast<const char*>(data), size});
    return 0;
}
