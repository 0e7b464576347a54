#pragma once

#include "records/events/notes.h"
#include "ui/diary_host.h"
#include "ui/lists/list_panel.h"

/// The list of the notes above their editor. Only one of the two works at a time: while a note is being edited, OK and
/// Cancel end the editing and not the dialog.
class CGeneralNotesDlg : public CListPanelDlg
{
public:
    CGeneralNotesDlg(QWidget* parent, CDiaryHost& host);

private:
    enum class Mode { Browse, Edit };

    Item MakeBody();
    const CGeneralNote* GetSelected() const { return m_notes.FindById(List().GetSelectedId()); }
    void FillList() override;
    std::string GetCountText() const override;
    void OnSelectionChanged() override;
    void OnCreate() override;
    void OnCopy() override { StartEdit(CGeneralNote(*GetSelected())); }
    void OnEdit() override { StartEdit(*GetSelected()); }
    void OnDelete() override;
    void SetMode(Mode mode);
    void StartEdit(const CGeneralNote& note);
    void EndEdit();
    bool OnOK() override;
    bool OnCancel() override;

    CGeneralNoteList& m_notes;
    CValueList& m_settings;
    CDate m_currentDate;
    NoteOrder m_order;
    NoteForm m_form;
    Mode m_mode = Mode::Browse;
    bool m_saveSettings = false;
};
