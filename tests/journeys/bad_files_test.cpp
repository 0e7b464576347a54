/*
 * Runs every rule over damaged diary files, both stored findings and samples spoilt by a seeded
 * generator, and expects no exception.
 */
#include "journeys/every_rule.h"
#include "support/samples.h"
#include "support/spoil_diary.h"
#include "support/test_clock.h"

#include <gtest/gtest.h>

TEST(BadFiles, WhatTheFuzzerFoundStaysMended)
{
    const CTestClock clock;
    for (const auto& finding : std::filesystem::directory_iterator(TestDataPath("fuzz"))) {
        if (finding.path().extension() == ".KDZ") {
            EXPECT_NO_THROW(RunEveryRule(ReadBytes(finding.path()))) << finding.path();
        }
    }
}

TEST(BadFiles, EveryRuleCopesWithAbsurdValues)
{
    const CTestClock clock;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        // A seed gives the same random sequence each time, so the one printed on failure is enough
        // to repeat the damage.
        std::minstd_rand random(seed);
        CDiary diary;
        LoadSample(diary, "small.KDZ");
        DropRecords(diary, random, 4);
        EXPECT_NO_THROW(RunEveryRule(StoreSpoilt(std::move(diary), random, seed))) << seed;
    }
}
