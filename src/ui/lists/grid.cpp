/*
 * Shows a table in a Qt view, divides the width among its columns and reports moves to another
 * row. SetTable takes the data over, points the model at it, measures the texts and lays the
 * columns out; a change of width lays them out again from the same measurements. m_filling is
 * raised while this code sets widths or the current cell, so that such changes are neither taken
 * for a width that the user chose nor reported as a move.
 */
#include "ui/lists/grid.h"

#include "ui/desktop.h"
#include "ui/lists/cells_model.h"
#include "ui/qt_text.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <numeric>

namespace {

constexpr int kTwipsPerPixel = 15;
// 2184 pixels: at 15 twips each that is 32760, which still fits a signed 16-bit number, while 2185
// would give 32775.
constexpr int kWidestColumn = std::numeric_limits<std::int16_t>::max() / kTwipsPerPixel;
constexpr int kWidestFittedColumn = 360;
constexpr int kWidestHint = 1100;
constexpr int kRowPadding = 8;
/// Of the room that a column has beside its widest text, what it gives up before the grid scrolls.
constexpr int kSqueezablePadding = 10;

SettingKey WidthKey(SettingsGroup group, int column)
{
    constexpr int kFirstWidthItem = 1000;
    return {group, static_cast<std::uint16_t>(kFirstWidthItem + column)};
}

QFont Bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

CGridCtrl::CGridCtrl(const std::string& name) : m_model(new CCellsModel(this))
{
    setObjectName(ToQt(name));
    m_model->SetDecorator([this](const QModelIndex& index, int role) { return Decorate(index, role); });
    setModel(m_model);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setSelectionMode(ContiguousSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    // Setting a width from code emits the same signal, so only a change outside m_filling counts
    // as chosen.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_filling)
            m_chosenWidths[column] = width;
    });
}

CGridCtrl* CGridCtrl::Lines(int lines)
{
    m_lines = lines;
    return this;
}

QVariant CGridCtrl::Decorate(const QModelIndex& index, int role) const
{
    if (role == Qt::FontRole && m_table.endsInTotal && index.row() == m_model->rowCount() - 1)
        return Bold(font());
    if (role == Qt::BackgroundRole && index.column() < m_table.fixedColumns)
        return palette().window();
    return {};
}

void CGridCtrl::SetTable(Table table)
{
    const QScopedValueRollback filling(m_filling, true);
    // Read before the reset, which drops the current index.
    const std::optional<int> row = GetCurrentRow();
    m_table = std::move(table);
    // The model gets its own copy of the columns but reads the rows out of m_table, so replacing
    // m_table has to go with a Reset.
    m_model->Reset(m_table.columns, static_cast<int>(m_table.rows.size()), [this](int i) { return m_table.rows[i]; });
    FitColumns();
    if (row)
        SetCurrentRow(*row);
}

void CGridCtrl::FitColumns()
{
    // The total row is drawn bold, and bold text can be wider, so the columns are then measured in
    // bold.
    const QFontMetrics metrics(m_table.endsInTotal ? Bold(font()) : font());
    m_textWidths.clear();
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_textWidths.push_back(std::min(m_model->GetTextWidth(column, metrics), kWidestFittedColumn));
    LayOutColumns();
}

int CGridCtrl::WantedWidth(int column) const
{
    if (const auto chosen = m_chosenWidths.find(column); chosen != m_chosenWidths.end())
        return chosen->second;
    // A default of 900 twips is 60 pixels; a text that needs 74 widens the column to 74.
    return std::max(m_table.columns[column].twips / kTwipsPerPixel, m_textWidths[column]);
}

int CGridCtrl::WantedWidth() const
{
    int width = 0;
    for (int column = 0; column < std::ssize(m_textWidths); ++column)
        width += WantedWidth(column);
    return width;
}

int CGridCtrl::GetSlack(int column) const
{
    // A chosen width yields nothing. Otherwise a column that wants 100 pixels and whose text needs
    // 74 can give up 36.
    return m_chosenWidths.contains(column) ? 0 : WantedWidth(column) - m_textWidths[column] + kSqueezablePadding;
}

// Wide columns gain more than narrow ones, so that a number or a unit stays close to its neighbour.
void CGridCtrl::LayOutColumns()
{
    const QScopedValueRollback filling(m_filling, true);
    // Until the widget has been given a size, the viewport's width means nothing, and the columns
    // take their wanted widths.
    int spare = testAttribute(Qt::WA_Resized) ? viewport()->width() - WantedWidth() : 0;
    std::vector<int> weights;
    weights.reserve(m_textWidths.size());
    for (int column = 0; column < std::ssize(m_textWidths); ++column)
        weights.push_back(spare < 0 || m_chosenWidths.contains(column) ? GetSlack(column) : WantedWidth(column));
    int weightLeft = std::reduce(weights.begin(), weights.end());
    // Columns shrink by no more than their slack: with 50 pixels missing and slacks of 10 and 20,
    // spare becomes -30 and the grid scrolls for the rest.
    spare = std::max(spare, -weightLeft);
    for (int column = 0; column < std::ssize(weights); ++column) {
        // Each share is taken from what is left, so rounding loses no pixel: 10 over three equal
        // weights gives 3, 3 and 4. When the weights are all 0, as when the user chose every
        // width, the divisor of 1 avoids a division by zero.
        const int share = spare * weights[column] / std::max(weightLeft, 1);
        spare -= share;
        weightLeft -= weights[column];
        setColumnWidth(column, WantedWidth(column) + share);
    }
}

void CGridCtrl::resizeEvent(QResizeEvent* event)
{
    // A scroll bar that comes while the user drags a column changes the height, and must not move the other columns.
    if (event->size().width() != event->oldSize().width())
        LayOutColumns();
    QTableView::resizeEvent(event);
}

std::optional<int> CGridCtrl::GetCurrentRow() const
{
    return currentIndex().isValid() ? std::optional(currentIndex().row()) : std::nullopt;
}

void CGridCtrl::SetCurrentRow(int row)
{
    const QScopedValueRollback filling(m_filling, true);
    // A row outside the table gives an invalid index, which leaves no current cell; ResetRowCol
    // relies on this with -1.
    selectionModel()->setCurrentIndex(
        m_model->index(row, m_table.fixedColumns),
        QItemSelectionModel::ClearAndSelect |
            (selectionBehavior() == SelectRows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
}

void CGridCtrl::ResetRowCol()
{
    SetCurrentRow(-1);
    scrollToTop();
}

void CGridCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!m_filling && current.row() != previous.row())
        NotifyChange();
}

void CGridCtrl::OnDoubleClick(Handler handler)
{
    const auto run = [handler = std::move(handler)] { RunUserAction(handler); };
    // Queued, so that the handler starts after the view has finished with the click.
    connect(this, &QTableView::doubleClicked, this, run, Qt::QueuedConnection);
}

void CGridCtrl::LoadColumnWidths(const CValueList& settings, SettingsGroup group)
{
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int twips = settings.GetInt(WidthKey(group, column), 0);
        // A missing entry reads as 0. The default width means that the user chose none, since
        // SaveColumnWidths writes it for such columns.
        if (twips > 0 && twips != m_table.columns[column].twips)
            m_chosenWidths[column] = twips / kTwipsPerPixel;
    }
    LayOutColumns();
}

void CGridCtrl::SaveColumnWidths(CValueList& settings, SettingsGroup group) const
{
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int current = std::min(columnWidth(column), kWidestColumn) * kTwipsPerPixel;
        settings.SetInt(WidthKey(group, column),
                        m_chosenWidths.contains(column) ? current : m_table.columns[column].twips);
    }
}

QSize CGridCtrl::sizeHint() const
{
    const int width = WantedWidth() + verticalScrollBar()->sizeHint().width();
    const int height = horizontalHeader()->sizeHint().height() + m_lines * verticalHeader()->defaultSectionSize();
    return QSize(std::min(width, kWidestHint), height) + 2 * QSize(frameWidth(), frameWidth());
}

CGridCtrl* GridCtrl(const std::string& name)
{
    return new CGridCtrl(name);
}
