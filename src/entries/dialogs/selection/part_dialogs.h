/*
 * Declares the pick lists for equipment, wheels and tires, each of which turns the chosen ids into
 * a criterion.
 */
#pragma once

#include "entries/selection/criteria.h"
#include "ui/common/pick_list_dlg.h"

class CSelectOnEquipmentDlg : public CPickListDlg
{
public:
    CSelectOnEquipmentDlg(QWidget* parent, const CDiary& diary);

    Criterion GetCriterion() const { return ByEquipment(m_diary.equipment, GetChosenIds()); }

private:
    void FillList() override;

    // Held by reference, so the diary must outlive the dialog.
    const CDiary& m_diary;
};

class CSelectOnWheelDlg : public CPickListDlg
{
public:
    CSelectOnWheelDlg(QWidget* parent, const CDiary& diary);

    // The position goes along with the ids, because the list they were picked from shows wheels of
    // that position only.
    Criterion GetCriterion() const { return ByWheels(GetChosenIds(), m_position); }

private:
    void FillList() override;

    const CDiary& m_diary;
    // Bound to the radio buttons; FillList filters by it.
    WheelPosition m_position = WheelPosition::Front;
};

class CSelectOnTireDlg : public CPickListDlg
{
public:
    CSelectOnTireDlg(QWidget* parent, const CTireList& tires);

    Criterion GetCriterion() const { return ByTires(GetChosenIds()); }

private:
    void FillList() override;

    const CTireList& m_tires;
};

/// Lets the user say which pieces of equipment are marked as selected, and returns their number; 0 for Cancel.
int PickSelectedEquipment(QWidget* parent, CDiary& diary);
