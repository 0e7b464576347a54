#pragma once

#include <cstdint>

/// The kinds of thing that get serviced. Each kind counts its ids from 1, so an id names an object only with its kind.
enum class MaintObjectType : std::uint16_t { General, Bike, Wheel, Tire, Computer };
