#pragma once

#include "util/chart.h"
#include "util/table.h"

/// What a statistics view shows. Each view fills in the parts that it has.
struct Figures
{
    Chart chart;
    Table table;
    std::string summary; ///< Below the figures, on the left: as a rule, how much was counted.
    std::string remark;  ///< Below the figures, on the right.
    std::string notice;  ///< What the user must be told of them in a message.
};
