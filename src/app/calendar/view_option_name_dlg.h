#pragma once

#include "model/settings/view_option.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// Adds, deletes and describes view options, and chooses the two defaults.
class CViewOptionNameDlg : public CDialog
{
public:
    /// Neither the option being edited nor the current one can be deleted.
    CViewOptionNameDlg(QWidget* parent, CViewOptionList& options, Id editedId);

private:
    void Fill();
    void Choose(CViewOption* option);
    void ShowSelection();
    /// False when the text is refused.
    bool TakeDescription();
    bool CanDelete() const;
    void OnNameTyped();
    void OnListChanged();
    void OnAdd();
    void OnDelete();
    bool OnOK() override;

    CViewOptionList& m_options;
    Id m_editedId;
    CListView* m_list = nullptr;
    CViewOption* m_selected = nullptr;
    /// Whose description the field holds. Unlike the selection, it outlasts the typing of another name.
    CViewOption* m_described = nullptr;
    std::string m_name;
    std::string m_description;
    bool m_defaultView = false;
    bool m_defaultPrint = false;
};
