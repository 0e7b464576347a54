#pragma once

#include "model/sport.h"

#include <QIcon>

#include <cstdint>
#include <string_view>

/// The icon drawn in res/icons/`name`.svg, sharp at any size; a null icon when there is no such file. What the file
/// draws in "currentColor" takes the palette's text colour, so one drawing serves light and dark themes.
QIcon LoadIcon(std::string_view name);

/// A null icon for no sport.
QIcon SportIcon(Sport sport);

/// The picture of the calendar marker that a goal stores as `marker`; a null icon for an unknown one.
QIcon GoalMarkerIcon(std::uint16_t marker);
