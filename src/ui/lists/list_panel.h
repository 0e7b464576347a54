#pragma once

#include "model/date_order.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// What sets one control panel's list and standard buttons apart from another's. An empty text leaves a button out.
struct PanelStyle
{
    std::string listLabel;
    std::vector<ListColumn> columns;
    CListView::Selection selection = CListView::Selection::Single;
    std::string create = "&Create...";
    std::string copy = "C&opy...";
    std::string edit = "&Edit...";
    std::string remove = "&Delete";
};

/// A control panel: a list named "list" with a count line "count", and beside it Create, Copy, Edit, Delete and the
/// panel's own buttons. The list is refilled after every action. Most panels derive from `CRecordPanelDlg`.
class CListPanelDlg : public CDialog
{
protected:
    using CDialog::CDialog;

    /// The list with its buttons, for the dialog's body. Whatever their texts, the standard buttons are named "Create",
    /// "Copy", "Edit" and "Delete".
    Item ListWithButtons(const PanelStyle& style, const std::vector<Item>& moreButtons = {});
    /// A button after whose action the list is refilled.
    QPushButton* Action(const std::string& text, Handler action);
    /// Runs the action as such a button would.
    void Perform(const Handler& action);

    CListView& List() const { return *m_list; }
    /// Refills the list, and brings the count line and the buttons up to date.
    void Refresh();
    /// Selects this row at the next refill.
    void SelectAfterRefresh(int key) { m_wantedKey = key; }

    virtual void FillList() = 0;
    virtual std::string GetCountText() const;
    /// Runs after every refill and every change of the selection: the place for details of the selected row.
    virtual void OnSelectionChanged() {}
    virtual bool CanEdit() const { return List().HasSelection(); }
    virtual bool CanDelete() const { return List().HasSelection(); }

    virtual void OnCreate() = 0;
    virtual void OnCopy() = 0;
    virtual void OnEdit() = 0;
    virtual void OnDelete() = 0;

    void OnInitDialog() override;

private:
    void UpdateButtons();

    CListView* m_list = nullptr;
    std::optional<int> m_wantedKey;
};

/// The control panel of a list of records, which says how to word a row and how to edit a record.
template <class Records>
class CRecordPanelDlg : public CListPanelDlg
{
protected:
    using Record = typename Records::value_type;

    CRecordPanelDlg(QWidget* parent, const std::string& title, Records& records)
        : CListPanelDlg(parent, title), m_records(records)
    {}

    /// Null when no row is selected.
    Record* GetSelected() const { return m_records.FindById(List().GetSelectedId()); }

    virtual Cells Describe(const Record& record) const = 0;
    virtual bool IsListed(const Record&) const { return true; }
    /// Runs the editor, which stores into the record only on OK. A new record or a copy has no id yet.
    virtual bool EditRecord(Record& record) = 0;
    /// Asks the user, and on Yes lets go of whatever refers to the record. Of several selected it gets the first.
    virtual bool PrepareDelete(Record& record) = 0;
    virtual std::unique_ptr<Record> NewRecord() { return std::make_unique<Record>(); }
    virtual std::unique_ptr<Record> CopyRecord(const Record& source) { return std::make_unique<Record>(source); }
    virtual void OnRecordAdded(Record&) {}

    void FillList() override
    {
        std::vector<ListRow> rows;
        for (const Record& record : m_records)
            if (IsListed(record))
                rows.push_back({record.GetId(), Describe(record)});
        List().SetRows(std::move(rows));
    }

    /// A `FillList` for a long list that is shown in the records' own order, or its reverse.
    void FillInOrder(DateOrder order)
    {
        const auto isListed = [this](const Record& record) { return IsListed(record); };
        List().SetRecords(m_records, RecordsInOrder(m_records, order, isListed),
                          [this](const Record& record) { return Describe(record); });
    }

    bool CanEdit() const override { return List().GetSelectedKeys().size() == 1; }
    void OnCreate() override { EditAndAdd(NewRecord()); }

    void OnCopy() override
    {
        if (const Record* source = GetSelected())
            EditAndAdd(CopyRecord(*source));
    }

    void OnEdit() override
    {
        if (Record* record = GetSelected(); record && EditRecord(*record)) {
            record->Touch();
            m_records.Reinsert(*record);
            SetChanged();
        }
    }

    void OnDelete() override
    {
        if (Record* record = GetSelected(); record && PrepareDelete(*record)) {
            m_records.DeleteByIds(List().GetSelectedIds());
            SetChanged();
        }
    }

private:
    void EditAndAdd(std::unique_ptr<Record> record)
    {
        m_records.RequireFreeIds(); // before the user has typed anything
        if (!EditRecord(*record))
            return;
        Record& added = m_records.AddSorted(std::move(record));
        SetChanged();
        SelectAfterRefresh(added.GetId());
        OnRecordAdded(added);
    }

    Records& m_records;
};
