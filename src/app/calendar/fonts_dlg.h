#pragma once

#include "model/settings/view_option.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// Chooses the fonts of a view option, which changes at once.
class CFontsDlg : public CDialog
{
public:
    CFontsDlg(QWidget* parent, CViewOption& option);

private:
    ViewArea GetArea() const { return static_cast<ViewArea>(m_areas->GetSelectedKeys().front()); }
    void ShowFont();
    void OnChangeFont();

    CViewOption& m_option;
    CListView* m_areas;
};
