#pragma once

#include "model/date_order.h"
#include "model/diary.h"
#include "ui/common/pick_list_dlg.h"

/// Picks training entries one by one. The diary remembers the order of the list, whichever button closes it.
class CSelectEntryDlg : public CPickListDlg
{
public:
    enum class Among { Unselected, Selected };

    CSelectEntryDlg(QWidget* parent, CDiary& diary, Sport sport, Among among);

private:
    void FillList() override;
    std::string GetCountText(int picked) const override;
    void done(int result) override;

    CDiary& m_diary;
    const CEntryList& m_entries;
    Among m_among;
    DateOrder m_order;
};
