#pragma once

#include "model/diary.h"
#include "ui/lists/list_panel.h"

#include <set>

class CAccountClassEditDlg : public CDialog
{
public:
    CAccountClassEditDlg(QWidget* parent, const CAccountClassList& classes, CAccountClass& edited);

private:
    bool OnOK() override;

    const CAccountClassList& m_classes;
    CAccountClass& m_edited;
    std::string m_name;
    std::string m_description;
};

class CAccountClassPanelDlg : public CRecordPanelDlg<CAccountClassList>
{
public:
    CAccountClassPanelDlg(QWidget* parent, CDiary& diary);

private:
    Cells Describe(const CAccountClass& accountClass) const override { return {accountClass.GetName()}; }
    std::string GetCountText() const override;
    bool EditRecord(CAccountClass& accountClass) override;
    bool PrepareDelete(CAccountClass& accountClass) override;

    CDiary& m_diary;
};

class CSelectAccountClassDlg : public CDialog
{
public:
    CSelectAccountClassDlg(QWidget* parent, const CAccountClassList& classes);

    /// 0 for none.
    Id GetChosenId() const { return m_list->GetSelectedId(); }

private:
    void ShowCount();

    CListView* m_list;
};

/// Marks the classes that the browser and the report show as selected: at least one.
class CAccountClassFilterDlg : public CDialog
{
public:
    CAccountClassFilterDlg(QWidget* parent, CAccountClassList& classes);

private:
    bool OnOK() override;

    void FillLists();
    /// Moves classes of that list to the other one.
    void Move(CListView& source, const std::vector<int>& ids);
    /// Has the arrows act on the topmost class in sight there.
    void ActOn(CListView& list);
    CListView& OtherThan(const CListView& list) const { return &list == m_selected ? *m_unselected : *m_selected; }

    CAccountClassList& m_classes;
    std::set<Id> m_chosen;
    CListView* m_unselected;
    CListView* m_selected;
};
