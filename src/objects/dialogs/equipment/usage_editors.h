#pragma once

#include "model/date_order.h"
#include "objects/equipment/ride_usage.h"
#include "ui/dialog/dialog.h"
#include "ui/diary_host.h"
#include "ui/lists/list_view.h"

/// Lists the rides made with a part, and lets the user add and remove some. Only OK stores them.
///
/// Rides are added by way of the entry selection, which is left as the user made it.
class CUsageEditorDlg : public CDialog
{
protected:
    CUsageEditorDlg(QWidget* parent, CDiaryHost& host, const std::string& title, const RideMarks& marks);

    void SetUsageBody(const std::string& label, std::vector<ListColumn> columns, const Item& options = nullptr);
    void Refill();
    std::string GetBikeName(const CBikeEntry& ride) const;

    virtual Cells Describe(const CBikeEntry& ride) const = 0;
    virtual void Store() = 0;
    virtual RideMarks GetListedMarks() const { return m_marks; }
    /// What adding and deleting work on; null while they cannot.
    virtual RideMarks* GetEditedMarks() { return &m_marks; }
    virtual void ClearAll() { m_marks.reset(); }
    virtual std::string GetCountText(int listed) const { return std::to_string(listed); }
    /// Whether OK has anything to store.
    virtual bool NeedsStoring() const { return m_edited; }

    CDiary& m_diary;
    RideMarks m_marks;

private:
    void OnInitDialog() override { Refill(); }
    bool OnOK() override;
    void OnAdd();
    void OnDelete();
    void OnClearAll();
    void Edited();

    CDiaryHost& m_host;
    CListView* m_list = nullptr;
    DateOrder m_order = DateOrder::Descending;
    bool m_edited = false;
};

class CWheelUsageDlg : public CUsageEditorDlg
{
public:
    CWheelUsageDlg(QWidget* parent, CDiaryHost& host, const CWheel& wheel);

private:
    Cells Describe(const CBikeEntry& ride) const override;
    void Store() override { StoreWheelUsage(m_diary.bikeEntries, m_wheel, m_marks); }

    const CWheel& m_wheel;
};

/// The base's marks are the rides with the tire at the front.
class CTireUsageDlg : public CUsageEditorDlg
{
public:
    CTireUsageDlg(QWidget* parent, CDiaryHost& host, const CTire& tire);

private:
    enum class View { Front, Back, Both };

    Cells Describe(const CBikeEntry& ride) const override;
    void Store() override;
    RideMarks GetListedMarks() const override;
    RideMarks* GetEditedMarks() override;
    void ClearAll() override;
    std::string GetCountText(int listed) const override;

    Id m_tireId;
    RideMarks m_backMarks;
    View m_view;
};

/// For an item of equipment or a cyclo-computer.
class CEquipmentUsageDlg : public CUsageEditorDlg
{
public:
    CEquipmentUsageDlg(QWidget* parent, CDiaryHost& host, const std::string& name, CIDBitArray& usage);

private:
    Cells Describe(const CBikeEntry& ride) const override;
    void Store() override { StoreUsage(m_diary.bikeEntries, m_usage, m_marks); }
    /// Storing also drops the ids of rides that are gone.
    bool NeedsStoring() const override { return true; }

    CIDBitArray& m_usage;
};

/// For a window from which usage is edited: whether its caller is to put the entry selection back.
class CUsageEditing
{
public:
    bool HasChangedSelection() const { return m_changedSelection; }

protected:
    void SetSelectionChanged(bool changed) { m_changedSelection |= changed; }

private:
    bool m_changedSelection = false;
};
