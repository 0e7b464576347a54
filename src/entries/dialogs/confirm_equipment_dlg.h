#pragma once

#include "entries/equipment_marks.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// Asks which of the conditional equipment a new ride was made with.
class CConfirmEquipmentDlg : public CDialog
{
public:
    CConfirmEquipmentDlg(QWidget* parent, const CDiary& diary, std::vector<Id> candidates);

    std::vector<Id> GetUsedIds() const { return m_marks.GetMarked(); }

private:
    void FillList();
    void Toggle(const QModelIndex& row);

    const CDiary& m_diary;
    CEquipmentMarks m_marks;
    CListView* m_list;
};
