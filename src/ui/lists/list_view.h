#pragma once

#include "model/base.h"
#include "ui/dialog/choice_fields.h"
#include "util/table.h"

#include <QTreeView>

class CCellsModel;

struct ListColumn
{
    std::string title;
    int characters = 0; ///< The least width. Columns that leave it 0 share the room that is left.
    Align align = Align::Left;
};

struct ListRow
{
    int key;
    Cells cells;
};

/// A list with columns. Each row has a key, as a rule a record's id, by which a refill keeps the selection and the
/// place scrolled to. Its change handlers hear when the user changes the selection.
class CListView : public QTreeView, public CField
{
public:
    enum class Selection { Single, Multiple };

    /// Without columns it has one, untitled.
    CListView(const std::string& name, std::vector<ListColumn> columns, Selection selection);

    void SetColumns(std::vector<ListColumn> columns);
    /// How many rows the list asks room for.
    CListView* Lines(int lines);
    /// From now on `SetRows` and `SetChoices` order the rows by their texts, ignoring case.
    CListView* Sorted();

    void SetRows(std::vector<ListRow> rows);
    void SetChoices(const Choices& choices);
    /// For long lists: `describe` words a row when it is first shown.
    void SetKeys(std::vector<int> keys, std::function<Cells(int key)> describe);
    /// As `SetKeys`, for the records of a list that are to be shown, in their order. `describe` gets a record.
    template <class List, class Describer>
    void SetRecords(const List& list, const std::vector<const typename List::value_type*>& shown, Describer describe)
    {
        std::vector<int> ids;
        ids.reserve(shown.size());
        for (const auto* record : shown)
            ids.push_back(record->GetId());
        SetKeys(std::move(ids), [&list, describe](int id) {
            const auto* record = list.FindById(static_cast<Id>(id));
            return record ? describe(*record) : Cells();
        });
    }

    int GetCount() const { return static_cast<int>(m_keys.size()); }
    const std::vector<int>& GetKeys() const { return m_keys; }

    bool HasSelection() const;
    /// In the order of the rows.
    std::vector<int> GetSelectedKeys() const;
    std::vector<Id> GetSelectedIds() const;
    /// The first selected row's key, or 0.
    Id GetSelectedId() const;
    /// Selects the row alone and scrolls to it. Without such a row nothing is selected, and the result is false.
    bool Select(int key);
    void SelectKeys(const std::vector<int>& keys);
    void ClearSelection() { SelectKeys({}); }

    void OnDoubleClick(Handler handler);

    void ShowValue() override {}
    QSize sizeHint() const override;

private:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void Refill(std::vector<int> keys, std::function<Cells(int row)> source);
    void FitColumns();

    CCellsModel* m_model;
    std::vector<ListColumn> m_columns;
    std::vector<int> m_keys;
    int m_lines = 10;
    bool m_sorted = false;
    bool m_filling = false;
};

CListView* ListView(const std::string& name, std::vector<ListColumn> columns = {},
                    CListView::Selection selection = CListView::Selection::Single);
