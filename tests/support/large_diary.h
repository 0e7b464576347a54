#pragma once

#include "model/diary.h"

/// How many records of each kind a made-up diary has.
struct DiarySize
{
    int rides = 60000;
    int otherEntries = rides / 40; ///< In each of the other four sports.
    int logEntries = rides / 12;
    int accounts = rides / 30;
    int fitnessRecords = rides / 60;
    int bikes = 10;
    int trails = 500;
    int equipment = 20;
    int schedules = 20;
    int goals = 50;

    auto operator<=>(const DiarySize&) const = default;
};

/// Fills a new diary with forty years of plausible training that end today. The same size gives the same diary.
///
/// Objects are named "Bike 1", "Trail 1", "Type 1" and so on. Every bike has a cyclo-computer, wheels and tires.
void FillLargeDiary(CDiary& diary, const DiarySize& size = {});
