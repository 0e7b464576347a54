#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class Sport : std::uint16_t { None, Bicycle, Running, Ski, Swimming, Weight };

inline constexpr std::array kSports = {Sport::Bicycle, Sport::Running, Sport::Ski, Sport::Swimming, Sport::Weight};

constexpr bool IsSport(Sport sport)
{
    return sport >= Sport::Bicycle && sport <= Sport::Weight;
}

/// 0 for the bicycle to 4 for weight training.
constexpr std::size_t SportIndex(Sport sport)
{
    return static_cast<std::size_t>(sport) - 1;
}

/// One value for each of the five sports.
template <class T>
struct PerSport
{
    std::array<T, kSports.size()> values{};

    T& operator[](Sport sport) { return values.at(SportIndex(sport)); }
    const T& operator[](Sport sport) const { return values.at(SportIndex(sport)); }
    bool operator==(const PerSport&) const = default;
};

/// "Bike", "Running", "Ski", "Swimming" or "Weightlifting"; empty for no sport.
std::string GetSportName(Sport sport, bool capitalised = true);

/// The kinds of object that a training entry refers to.
enum class ObjectKind : std::uint16_t {
    Bike,
    Trail,
    TrainingType,
    Rating,
    Weather,
    RoadCondition,
    Shoe,
    Ski,
    None = 999
};

inline constexpr std::array kObjectKinds = {ObjectKind::Bike,   ObjectKind::Trail,   ObjectKind::TrainingType,
                                            ObjectKind::Rating, ObjectKind::Weather, ObjectKind::RoadCondition,
                                            ObjectKind::Shoe,   ObjectKind::Ski};

/// One set of such objects serves all sports. They are filed under the bicycle.
constexpr bool IsSharedBySports(ObjectKind kind)
{
    return kind == ObjectKind::Rating || kind == ObjectKind::Weather;
}
