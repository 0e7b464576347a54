/*
 * Feeds a Qt table view with texts that a callback words row by row. Reset swaps in the columns,
 * the row count and the callback; from then on data and GetTextWidth fetch texts through GetText,
 * which keeps each row it has worded until the next Reset. Roles other than text and alignment go
 * to the decorator, if one is set.
 */
#include "ui/lists/cells_model.h"

#include "ui/qt_text.h"

namespace {

// The step of 1 + rows / 120 keeps the sample to at most 120 rows: 1000 rows give a step of 9 and
// 112 measured rows.
constexpr int kMeasuredRows = 120;
constexpr int kCellPadding = 18;

QVariant AlignmentOf(Align align)
{
    const Qt::Alignment across = align == Align::Left    ? Qt::AlignLeft
                                 : align == Align::Right ? Qt::AlignRight
                                                         : Qt::AlignHCenter;
    return (across | Qt::AlignVCenter).toInt();
}

/// Spaces that pad a number, as " 7" under "52", are as wide as a digit only in a fixed font.
QString WithFigureSpaces(QString text)
{
    constexpr QChar kFigureSpace(0x2007);
    qsizetype spaces = 0;
    while (spaces < text.size() && text[spaces] == u' ')
        ++spaces;
    // Only spaces before a digit are replaced: "  52" gets two figure spaces, while "  km" and a
    // text of nothing but spaces stay as they are.
    if (spaces > 0 && spaces < text.size() && text[spaces].isDigit())
        text.replace(0, spaces, QString(spaces, kFigureSpace));
    return text;
}

} // namespace

void CCellsModel::Reset(std::vector<TableColumn> columns, int rowCount, RowSource source)
{
    beginResetModel();
    m_columns = std::move(columns);
    m_rowCount = rowCount;
    m_source = std::move(source);
    m_worded.clear();
    endResetModel();
}

int CCellsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString CCellsModel::GetText(int row, int column) const
{
    // A row is worded once, on the first request for one of its cells. Where it has fewer cells
    // than there are columns, the rest read as empty.
    auto [place, isNew] = m_worded.try_emplace(row);
    Cells& cells = place->second;
    if (isNew)
        cells = m_source(row);
    return column < std::ssize(cells) ? ToQt(cells[column]) : QString();
}

int CCellsModel::GetTextWidth(int column, const QFontMetrics& metrics) const
{
    int width = metrics.size(0, ToQt(m_columns[column].title)).width();
    // From the end, where a total has the longest numbers.
    for (int row = m_rowCount - 1; row >= 0; row -= 1 + m_rowCount / kMeasuredRows)
        width = std::max(width, metrics.horizontalAdvance(GetText(row, column)));
    return width + kCellPadding;
}

QVariant CCellsModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return WithFigureSpaces(GetText(index.row(), index.column()).replace(u'\n', u' '));
    if (role == Qt::TextAlignmentRole)
        return AlignmentOf(m_columns[index.column()].align);
    return m_decorator ? m_decorator(index, role) : QVariant();
}

QVariant CCellsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return ToQt(m_columns[section].title);
    return role == Qt::TextAlignmentRole ? AlignmentOf(m_columns[section].align) : QVariant();
}
