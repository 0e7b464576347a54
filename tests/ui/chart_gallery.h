#pragma once

#include "util/chart.h"

#include <map>

/// A chart of every kind, and the awkward ones, by name.
std::map<std::string, Chart> ChartGallery();
