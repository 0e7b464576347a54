#pragma once

#include <string>
#include <vector>

enum class Align { Left, Right, Centre };

/// The texts of one row of a list or a table.
using Cells = std::vector<std::string>;

struct TableColumn
{
    std::string title; ///< A line feed starts a second line, as for a unit.
    Align align = Align::Left;
    int twips = 0; ///< The width that the column starts with; it is widened when its texts need more.
};

/// What a grid shows. Rows and columns count from 0; the titles are not a row.
struct Table
{
    std::vector<TableColumn> columns;
    std::vector<Cells> rows;
    int fixedColumns = 0;     ///< So many columns on the left are the rows' titles.
    bool endsInTotal = false; ///< The last row stands out.
};
