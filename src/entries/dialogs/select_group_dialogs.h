#pragma once

#include "entries/group_choice.h"
#include "model/diary.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// Asks for the name of a select group, to create or to rename it.
class CNewSelectGroupDlg : public CDialog
{
public:
    explicit CNewSelectGroupDlg(QWidget* parent, std::string name = {});

    const std::string& GetName() const { return m_name; }

private:
    bool OnOK() override { return Passes(CheckName(m_name, "select group")); }

    std::string m_name;
};

/// Chooses the groups that an entry is to join. A group created here stays, whichever button closes the dialog.
class CAddToSelectGroupDlg : public CDialog
{
public:
    CAddToSelectGroupDlg(QWidget* parent, CDiary& diary, Sport sport, GroupChoice& choice);

private:
    enum class Show { Active, All };

    bool OnOK() override;

    void FillList();
    void ShowCount();
    void OnNewGroup();

    CDiary& m_diary;
    Sport m_sport;
    GroupChoice& m_choice;
    bool m_clearOld;
    Show m_show = Show::Active;
    CListView* m_list;
};
