/*
 * Browses and edits the diary's general notes. Selecting a note copies it into `m_form` for
 * viewing; creating, copying and editing all pass through `StartEdit`, and `EndEdit` leads back to
 * the list. `SetMode` enables one half of the dialog and disables the other, while `OnOK` and
 * `OnCancel` act according to `m_mode`.
 */
#include "records/dialogs/events/general_notes_dlg.h"

#include "ui/common/date_order_field.h"
#include "util/text.h"

CGeneralNotesDlg::CGeneralNotesDlg(QWidget* parent, CDiaryHost& host)
    : CListPanelDlg(parent, "General notes"), m_notes(host.GetDiary().notes), m_settings(host.GetDiary().settings),
      m_currentDate(host.GetCurrentDate()), m_order(m_settings)
{
    SetBody(MakeBody());
    List().Lines(8);
    OnChange({"sort", "order"}, [this] { Refresh(); });
    SetMode(Mode::Browse);
}

Item CGeneralNotesDlg::MakeBody()
{
    QWidget* browser =
        Panel("browser",
              ListWithButtons(
                  {.listLabel = "&Notes:", .columns = {{"Date", 12}, {"Type", 12}, {"Text"}}, .remove = "De&lete..."}));
    const Row order{
        Group{"Sort by", RadioField("sort", m_order.byDate, {{"Date", true}, {"Type", false}}, Qt::Horizontal)}.Named(
            "sorting"),
        Group{"Order", DateOrderField(m_order.dates, Qt::Horizontal, "&Ascending", "Descend&ing")}};
    CDateField* date = DateField("date", m_form.date);
    return Column{browser, order,
                  Group{"General note", Form{{"&Date:", date, WeekdayLabel("weekday", *date), "T&ype:",
                                              ChoiceField("type", m_form.type, ChoicesOf(TextList::NoteTypes))},
                                             {"&Text:", NotesField("text", m_form.text, 5)}}}
                      .Named("editor"),
                  OkCancel(HelpTopic::EventsAndNotes, {CheckField("saveSettings", "&Save settings", m_saveSettings)})};
}

void CGeneralNotesDlg::FillList()
{
    List().SetRecords(m_notes, SortNotes(m_notes, m_order), DescribeNote);
}

std::string CGeneralNotesDlg::GetCountText() const
{
    return CountOf(m_notes.size(), "note");
}

void CGeneralNotesDlg::OnSelectionChanged()
{
    // While a note is edited, `m_form` holds what the user has typed, and a change of selection
    // must not overwrite it.
    if (m_mode == Mode::Edit)
        return;
    // With nothing selected, a fresh form empties the editor.
    m_form = GetSelected() ? NoteForm(*GetSelected()) : NoteForm();
    ShowValues();
}

void CGeneralNotesDlg::OnCreate()
{
    CGeneralNote note;
    note.SetDate(m_currentDate);
    StartEdit(note);
}

void CGeneralNotesDlg::OnDelete()
{
    if (AskYesNo({Msg::ConfirmDeleteSelected, "general note"})) {
        m_notes.Delete(*GetSelected());
        SetChanged();
    }
}

void CGeneralNotesDlg::SetMode(Mode mode)
{
    m_mode = mode;
    // Cancel works only during editing; while browsing, the OK button reads "Close" and ends the
    // dialog.
    Enable({"editor", "Cancel"}, mode == Mode::Edit);
    Enable({"browser", "sorting"}, mode == Mode::Browse);
    SetText("OK", mode == Mode::Edit ? "OK" : "Close");
}

void CGeneralNotesDlg::StartEdit(const CGeneralNote& note)
{
    // Id 0 marks a note that is not yet in the list and will need an id. This is asked for before
    // the user types anything, not at OK.
    if (note.GetId() == 0)
        m_notes.RequireFreeIds();
    m_form = NoteForm(note);
    // The editor has to be enabled before its date field can take the focus below.
    SetMode(Mode::Edit);
    ShowValues();
    FocusControl("date");
}

void CGeneralNotesDlg::EndEdit()
{
    // The mode changes first: in Edit mode `OnSelectionChanged` would ignore the refreshed
    // selection, and the disabled list could not take the focus.
    SetMode(Mode::Browse);
    Refresh();
    FocusControl("list");
}

bool CGeneralNotesDlg::OnOK()
{
    if (m_mode == Mode::Browse) {
        // A changed sort order lasts beyond the dialog only if the box is ticked, and it is saved
        // on closing, not when a note is stored.
        if (m_saveSettings)
            m_order.Save(m_settings);
        return true;
    }
    if (Passes(CheckNote(m_form))) {
        // The note to select must be named before `EndEdit` refreshes the list. `StoreTo` returns
        // the stored note, which gives a new note's id as well.
        SelectAfterRefresh(m_form.StoreTo(m_notes).GetId());
        SetChanged();
        EndEdit();
    }
    // Reached after a stored note and after a failed check alike. The dialog stays open in both
    // cases, but only the failed check leaves it in Edit mode.
    return false;
}

bool CGeneralNotesDlg::OnCancel()
{
    if (m_mode == Mode::Browse)
        return true;
    // Cleared while the mode is still Edit, so `OnSelectionChanged` returns without touching the
    // form.
    List().ClearSelection();
    EndEdit();
    return false;
}
