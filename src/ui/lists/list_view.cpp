/*
 * Shows rows of texts in a flat tree view and remembers a key for each row. SetRows, SetChoices,
 * SetKeys and SetColumns all end in Refill, which swaps the keys and the model's source together,
 * then brings back the scroll position and the selection by key. The source is a callback from a
 * row number to its cells, so m_keys and the source must always belong to the same filling. While
 * m_filling is set, a changed selection does not reach the change handlers; only the user's own
 * changes do.
 */
#include "ui/lists/list_view.h"

#include "platform/code_page.h"
#include "ui/desktop.h"
#include "ui/lists/cells_model.h"
#include "ui/qt_text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <unordered_set>

namespace {

constexpr int kSharedColumnCharacters = 34;
// Both the delegate and sizeHint add this to the font's height; if they differed, Lines would no
// longer give room for whole rows.
constexpr int kRowPadding = 6;

class CRoomyRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.height() + kRowPadding};
    }
};

} // namespace

CListView::CListView(const std::string& name, std::vector<ListColumn> columns, Selection selection)
    : m_model(new CCellsModel(this))
{
    setObjectName(ToQt(name));
    setModel(m_model);
    setItemDelegate(new CRoomyRows(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // The view measures one row and takes its height for all, which holds because CRoomyRows makes
    // the height depend on the font alone.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(columns.size() > 1);
    setSelectionMode(selection == Selection::Single ? SingleSelection : ExtendedSelection);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // Comes last, for it moves the columns away after their count was read above, and it refills
    // through the model set earlier.
    SetColumns(std::move(columns));
}

void CListView::SetColumns(std::vector<ListColumn> columns)
{
    m_columns = std::move(columns);
    if (m_columns.empty())
        m_columns.emplace_back();
    // Tested after the untitled column is added, so a list made without columns hides its header
    // too.
    setHeaderHidden(std::ranges::all_of(m_columns, [](const ListColumn& column) { return column.title.empty(); }));
    // The old rows' cells were made for the old columns, so the list is emptied. Without keys
    // there is no row to describe, and the empty function does no harm.
    SetKeys({}, {});
}

CListView* CListView::Lines(int lines)
{
    m_lines = lines;
    return this;
}

CListView* CListView::Sorted()
{
    m_sorted = true;
    return this;
}

void CListView::SetRows(std::vector<ListRow> rows)
{
    if (m_sorted) {
        // Later cells decide only between equal earlier ones: {b, 1}, {A, 2}, {B, 0} become {A,
        // 2}, {B, 0}, {b, 1}. Rows equal in all cells keep the order they came in.
        std::ranges::stable_sort(rows, [](const ListRow& a, const ListRow& b) {
            return std::ranges::lexicographical_compare(a.cells, b.cells, LessIgnoringCase);
        });
    }
    std::vector<int> keys;
    keys.reserve(rows.size());
    for (const ListRow& row : rows)
        keys.push_back(row.key);
    // The function owns the rows from here on, which is why the keys were copied out first.
    Refill(std::move(keys), [rows = std::move(rows)](int row) { return rows[row].cells; });
}

void CListView::SetChoices(const Choices& choices)
{
    std::vector<ListRow> rows;
    for (const Choice& choice : choices)
        rows.push_back({choice.value, {choice.text}});
    SetRows(std::move(rows));
}

void CListView::SetKeys(std::vector<int> keys, std::function<Cells(int key)> describe)
{
    // The row is looked up in m_keys at the time of the call, not now. Whatever `describe` refers
    // to must live until the next refill.
    Refill(std::move(keys), [this, describe = std::move(describe)](int row) { return describe(m_keys[row]); });
}

void CListView::Refill(std::vector<int> keys, std::function<Cells(int row)> source)
{
    // The rollback puts back the former value rather than false, so the nested one in SelectKeys
    // does not end the silence early.
    const QScopedValueRollback filling(m_filling, true);
    // Must be read before m_keys changes, since the selection holds row numbers that only the old
    // keys can translate.
    const std::vector<int> selected = GetSelectedKeys();
    const int scrolled = verticalScrollBar()->value();

    std::vector<TableColumn> columns;
    for (const ListColumn& column : m_columns)
        columns.push_back({column.title, column.align});
    // Goes before Reset, because GetCount and the source from SetKeys both read the new keys.
    m_keys = std::move(keys);
    m_model->Reset(std::move(columns), GetCount(), std::move(source));
    FitColumns();

    if (isVisible()) {
        // The view puts off its layout after a reset. Until that is done the scroll bar lacks its
        // new range and would cut the value short.
        executeDelayedItemsLayout();
        verticalScrollBar()->setValue(scrolled);
    }
    SelectKeys(selected);
}

void CListView::FitColumns()
{
    for (int column = 0; column < std::ssize(m_columns); ++column) {
        const int characters = m_columns[column].characters;
        header()->setSectionResizeMode(column, characters > 0 ? QHeaderView::Interactive : QHeaderView::Stretch);
        if (characters > 0) {
            const int least = fontMetrics().averageCharWidth() * characters;
            // With 10 characters of 7 pixels the column gets 70, or 95 if its widest text needs
            // that.
            setColumnWidth(column, std::max(least, m_model->GetTextWidth(column, fontMetrics())));
        }
    }
}

QSize CListView::sizeHint() const
{
    int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    // A stretched column has no width of its own to ask for, so it counts as
    // kSharedColumnCharacters average characters.
    for (int column = 0; column < std::ssize(m_columns); ++column)
        width += m_columns[column].characters > 0 ? columnWidth(column)
                                                  : fontMetrics().averageCharWidth() * kSharedColumnCharacters;
    const int titles = isHeaderHidden() ? 0 : header()->sizeHint().height();
    // With a font 16 pixels high, the default 10 lines ask for 10 * (16 + 6) = 220, plus the
    // titles and the frame.
    return {width, titles + m_lines * (fontMetrics().height() + kRowPadding) + 2 * frameWidth()};
}

bool CListView::HasSelection() const
{
    return selectionModel()->hasSelection();
}

std::vector<int> CListView::GetSelectedKeys() const
{
    // Ranges come in the order of selecting. Marking rows first gives the keys in row order: with
    // keys 7, 8, 9, 10 and the ranges 3 to 3 and 0 to 1, the result is 7, 8, 10.
    std::vector<bool> selected(m_keys.size());
    for (const QItemSelectionRange& range : selectionModel()->selection())
        std::fill(selected.begin() + range.top(), selected.begin() + range.bottom() + 1, true);
    std::vector<int> keys;
    for (std::size_t row = 0; row < m_keys.size(); ++row)
        if (selected[row])
            keys.push_back(m_keys[row]);
    return keys;
}

std::vector<Id> CListView::GetSelectedIds() const
{
    const std::vector<int> keys = GetSelectedKeys();
    return {keys.begin(), keys.end()};
}

Id CListView::GetSelectedId() const
{
    // A selected row with key 0 looks like no selection here; HasSelection tells them apart.
    return HasSelection() ? GetSelectedIds().front() : 0;
}

bool CListView::Select(int key)
{
    SelectKeys({key});
    return HasSelection();
}

// Keys without a row are passed over, and a key that several rows share selects them all, even in
// a single selection list.
void CListView::SelectKeys(const std::vector<int>& keys)
{
    const QScopedValueRollback filling(m_filling, true);
    const std::unordered_set wanted(keys.begin(), keys.end());
    QItemSelection selection;
    // Neighbouring rows are joined into one range. With keys 5 to 9 and 6, 7, 9 wanted, the ranges
    // are rows 1 to 2 and 4 to 4. The loop's own step skips the row that ended a run, which is
    // known not to be wanted.
    for (int row = 0; row < GetCount() && !wanted.empty(); ++row) {
        const int first = row;
        while (row < GetCount() && wanted.contains(m_keys[row]))
            ++row;
        if (row > first)
            selection.select(m_model->index(first, 0), m_model->index(row - 1, m_model->columnCount() - 1));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!selection.isEmpty()) {
        // NoUpdate moves the current row without touching the selection just made.
        selectionModel()->setCurrentIndex(selection.front().topLeft(), QItemSelectionModel::NoUpdate);
        if (isVisible())
            scrollTo(currentIndex());
    }
}

void CListView::keyPressEvent(QKeyEvent* event)
{
    // With the focus the first row becomes current but not selected, and Down would pass it by.
    if (event->key() == Qt::Key_Down && !HasSelection() && currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    else
        QTreeView::keyPressEvent(event);
}

void CListView::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    // SelectKeys does not scroll while the list is hidden, so that is made up for here.
    if (HasSelection())
        scrollTo(currentIndex());
}

void CListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (!m_filling)
        NotifyChange();
}

// Each call adds a further handler.
void CListView::OnDoubleClick(Handler handler)
{
    // Queued, so that the view has finished with the click before a dialog opens or the rows change.
    const auto run = [this, handler = std::move(handler)] {
        // The call comes later than the click, and the selection may have gone by then.
        if (HasSelection())
            RunUserAction(handler);
    };
    connect(this, &QTreeView::doubleClicked, this, run, Qt::QueuedConnection);
}

CListView* ListView(const std::string& name, std::vector<ListColumn> columns, CListView::Selection selection)
{
    // The list has no parent yet, so the caller must give it one or delete it.
    return new CListView(name, std::move(columns), selection);
}
