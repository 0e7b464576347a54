/*
 * Keeps a name field, a list and the fields for description and defaults in step with one view
 * option. Typing a name or picking from the list ends in Choose, which loads the option into the
 * fields. Before another option replaces it, TakeDescription stores the edited text. Changes go
 * straight into the shared CViewOptionList.
 */
#include "app/calendar/view_option_name_dlg.h"

namespace {

constexpr int kNameLength = 63;

} // namespace

CViewOptionNameDlg::CViewOptionNameDlg(QWidget* parent, CViewOptionList& options, Id editedId)
    : CDialog(parent, "View option name"), m_options(options), m_editedId(editedId)
{
    SetBody(Column{Row{Column{Labelled("&View options:", TextField("name", m_name, kNameLength)),
                              m_list = ListView("options")->Lines(6)},
                       Column{Labelled("&Description:", NotesField("description", m_description)),
                              CheckField("defaultView", "Default vie&w option", m_defaultView),
                              CheckField("defaultPrint", "Default &print option", m_defaultPrint)}},
                   CloseButton(HelpTopic::ViewOptions,
                               {Button("&Add", [this] { OnAdd(); }), Button("D&elete", [this] { OnDelete(); })})});

    OnChange({"name"}, [this] { OnNameTyped(); });
    OnChange({"options"}, [this] { OnListChanged(); });
    OnChange({"defaultView"}, [this] {
        // The box is enabled only while an option is selected, so m_selected is not null here.
        // Clearing it sets id 0, which stands for no default; CViewOptionsDlg::OnNames reopens
        // this dialog while a default is missing.
        m_options.SetDefaultViewId(m_defaultView ? m_selected->GetId() : 0);
        SetChanged();
    });
    OnChange({"defaultPrint"}, [this] {
        m_options.SetDefaultPrintId(m_defaultPrint ? m_selected->GetId() : 0);
        SetChanged();
    });
    EnableWhen({"description", "defaultView", "defaultPrint"}, [this] { return m_selected != nullptr; });
    EnableWhen({"Add"}, [this] { return !m_selected && !m_name.empty(); });
    EnableWhen({"Delete"}, [this] { return CanDelete(); });

    Fill();
    CViewOption* standard = options.GetDefaultViewOption();
    // Without a default the first option is shown, so the list must hold at least one.
    Choose(standard ? standard : &options[0]);
}

void CViewOptionNameDlg::Fill()
{
    m_list->SetChoices(NamesOf(m_options));
}

void CViewOptionNameDlg::Choose(CViewOption* option)
{
    m_selected = m_described = option;
    m_description = option ? option->GetDescription() : "";
    ShowValues({"description"});
    // Showing the name again would move the cursor of someone who is typing it.
    if (const std::string name = option ? option->GetName() : ""; name != m_name) {
        m_name = name;
        ShowValues({"name"});
    }
    ShowSelection();
}

void CViewOptionNameDlg::ShowSelection()
{
    m_list->Select(m_selected ? m_selected->GetId() : 0);
    m_defaultView = m_selected && m_selected->GetId() == m_options.GetDefaultViewId();
    m_defaultPrint = m_selected && m_selected->GetId() == m_options.GetDefaultPrintId();
    ShowValues({"defaultView", "defaultPrint"});
}

bool CViewOptionNameDlg::TakeDescription()
{
    if (!m_described || m_described->GetDescription() == m_description)
        return true;
    // A refusal moves the selection back to the option that the text belongs to, so that the list
    // and the complaint agree.
    if (const auto fault = Find<CField>("description").FindFault()) {
        m_selected = m_described;
        ShowSelection();
        return Refuse({"description", fault});
    }
    m_described->SetDescription(m_description);
    SetChanged();
    return true;
}

bool CViewOptionNameDlg::CanDelete() const
{
    return m_selected && m_selected->GetId() != m_editedId && m_selected->GetId() != m_options.GetCurrentId();
}

void CViewOptionNameDlg::OnNameTyped()
{
    if (CViewOption* named = m_options.FindByName(m_name)) {
        if (TakeDescription())
            Choose(named);
    } else {
        // m_described and the description stay as they are, so OnAdd gives the new option the text
        // that is still in the field.
        m_selected = nullptr;
        ShowSelection();
    }
}

void CViewOptionNameDlg::OnListChanged()
{
    // TakeDescription has to come before Choose, which overwrites m_description. When the list has
    // lost its selection, or the text is refused, the list is set back to m_selected.
    if (m_list->HasSelection() && TakeDescription())
        Choose(m_options.FindById(m_list->GetSelectedId()));
    else
        ShowSelection();
}

void CViewOptionNameDlg::OnAdd()
{
    if (!CheckFields())
        return;
    CViewOption& added = m_options.AddSorted(std::make_unique<CViewOption>(m_name));
    added.SetDescription(m_description);
    SetChanged();
    Fill();
    Choose(&added);
    FocusControl("description");
}

void CViewOptionNameDlg::OnDelete()
{
    if (!AskYesNo({Msg::ConfirmDeleteSelected, "view option"}, Answer::No))
        return;
    const CViewOption& doomed = *m_selected;
    // Choosing nothing first clears m_selected and m_described, so that neither points to the
    // option once it is removed.
    Choose(nullptr);
    m_options.RemoveOption(doomed);
    SetChanged();
    Fill();
    FocusControl("name");
}

bool CViewOptionNameDlg::OnOK()
{
    return !m_selected || TakeDescription();
}
