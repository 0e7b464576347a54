/*
 * Edits a view option through m_form, a copy of its settings to which the fields are bound. Store
 * writes the copy back, on OK or when the user agrees to it before switching to another option.
 * The nested dialogs are handed the option itself, but the kind of data chosen for a sport comes
 * back into m_form and waits there with the rest. CViewDataDlg in turn holds its choices until its
 * own OK.
 */
#include "app/calendar/view_options_dlg.h"

#include "app/calendar/fonts_dlg.h"
#include "app/calendar/view_option_name_dlg.h"
#include "ui/pickers.h"

namespace {

constexpr PerSport<const char*> kSportLabels{{"Bicycling", "Running", "Skiing", "Swimming", "Weight lifting"}};
// Indexed by the value of ViewDataKind, so the order must follow that of the enumeration.
const std::vector<std::string> kDataKinds = {"Exercise time", "Elapsed time", "Distance", "Avg. speed", "None"};

/// The name of one of a sport's controls.
std::string NameOf(std::string_view control, Sport sport)
{
    return std::string(control) + GetSportName(sport);
}

Choices GroupsOf(const CSelectList& groups, Sport sport)
{
    Choices choices = NamesOf(groups, [sport](const CSelectGroup& group) { return group.GetSport() == sport; });
    // Id 0 stands for no group of its own: the sport then follows the current selection.
    choices.insert(choices.begin(), Choice("(use current selection)", 0));
    return choices;
}

Choices DurationFormats()
{
    Choices choices;
    for (const char* fields : {"hms", "hm", "m"}) {
        // The duration itself does not matter; it only turns the field letters into a sample text
        // and the packed number that the choice stores.
        const CDuration format(0.0f, fields);
        choices.emplace_back(format.GetFormatText(), format.GetPackedFormat());
    }
    return choices;
}

std::uint32_t Packed(ViewColor color)
{
    // Red takes the lowest byte: red 1, green 2 and blue 3 give 1 + 512 + 196608 = 197121.
    // Unpacked relies on the same order.
    return std::uint32_t{color.red} | color.green << 8 | color.blue << 16;
}

ViewColor Unpacked(std::uint32_t color)
{
    // Each cast keeps the lowest eight bits, which drops the colours above the one that was
    // shifted down.
    return {static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
            static_cast<std::uint8_t>(color >> 16)};
}

} // namespace

// The members are initialised in the order of their declaration, and the id and the form are both
// read through m_option, so m_option must stay declared before them.
CViewOptionsDlg::CViewOptionsDlg(QWidget* parent, CDiary& diary)
    : CDialog(parent, "View options"), m_options(diary.viewOptions), m_option(&ProvideCurrentOption(m_options)),
      m_chosenId(m_option->GetId()), m_form(*m_option)
{
    SetBody(
        Column{Form{{"Opt&ion name:", ChoiceField("option", m_chosenId), Button("N&ames...", [this] { OnNames(); })}},
               Row{Group{"Marks", Row{Column{CheckField("accountings", "View a&ccountings", m_form.accountings),
                                             CheckField("fitness", "View &fitness", m_form.fitness),
                                             CheckField("goals", "View goa&ls", m_form.goals)},
                                      Gap(),
                                      Column{CheckField("events", "View eve&nts", m_form.events),
                                             CheckField("maintenances", "View &maintenances", m_form.maintenances),
                                             CheckField("notes", "View n&otes", m_form.notes)}}},
                   Group{"Calendar", CheckField("redHolidays", "&Red holidays", m_form.redHolidays),
                         CheckField("showEaster", "Show &Easter", m_form.showEaster),
                         CheckField("saveViewDate", "Save &viewdate", m_form.saveViewDate)}},
               Row{CheckField("trainings", "View &trainings", m_form.trainings), Gap(),
                   CheckField("selectedOnly", "&Selected only", m_form.selectedOnly), Stretch()},
               Group{"Use select group", SportLines(diary.selectGroups)},
               OkCancel(HelpTopic::ViewOptions, {Button("Fonts...", [this] { OnFonts(); })})});

    OnChange({"option"}, [this] { OnOptionChosen(); });
    EnableWhen({"selectedOnly"}, [this] { return m_form.trainings; });
    for (const Sport sport : kSports) {
        EnableWhen({NameOf("view", sport)}, [this] { return m_form.trainings; });
        // A group matters only when trainings are shown and limited to selected ones, so both
        // boxes must be ticked.
        EnableWhen({NameOf("group", sport)}, [this] { return m_form.trainings && m_form.selectedOnly; });
    }
    FillOptions();
    ShowDataKinds();
}

Item CViewOptionsDlg::SportLines(const CSelectList& groups)
{
    std::vector<Form::Line> lines;
    for (const Sport sport : kSports) {
        QWidget* group = ChoiceField(NameOf("group", sport), m_form.groupIds[sport], GroupsOf(groups, sport));
        QWidget* view = Button(NameOf("view", sport), "View...", [this, sport] { OnViewData(sport); });
        QLabel* kind = Hint(NameOf("kind", sport));
        // Reserves room for the first name, so that a shorter one set by ShowDataKinds does not
        // narrow the column.
        kind->setMinimumWidth(fontMetrics().horizontalAdvance(ToQt(kDataKinds.front())));
        lines.push_back({std::string(kSportLabels[sport]) + ":", group, view, kind});
    }
    return Grid(lines);
}

void CViewOptionsDlg::FillOptions()
{
    Find<CChoiceField>("option").SetChoices(SortedByText(NamesOf(m_options)));
}

void CViewOptionsDlg::ShowDataKinds()
{
    for (const Sport sport : kSports) {
        // A stored value beyond None is shown as None, which keeps the index within the names.
        const ViewDataKind kind = std::min(m_form.dataKinds[sport], ViewDataKind::None);
        SetText(NameOf("kind", sport), kDataKinds[static_cast<std::size_t>(kind)]);
    }
}

void CViewOptionsDlg::OnOptionChosen()
{
    // m_chosenId already holds the new choice, while m_option still points to the old option. The
    // form is compared with a fresh copy of the old one, and Store must run before m_option moves
    // on. Answering no drops the edits.
    if (m_form != ViewOptionForm(*m_option) && AskYesNo(Msg::UpdateViewOptionFirst))
        Store();
    m_option = m_options.FindById(m_chosenId);
    m_form = ViewOptionForm(*m_option);
    ShowValues();
    ShowDataKinds();
}

void CViewOptionsDlg::OnViewData(Sport sport)
{
    // The kind is taken from m_form and not from the option, so that one chosen earlier but not
    // yet stored shows up again.
    CViewDataDlg dialog(this, *m_option, sport, m_form.dataKinds[sport]);
    if (RunNested(dialog))
        m_form.SetDataKind(sport, dialog.GetKind());
    ShowDataKinds();
}

void CViewOptionsDlg::OnFonts()
{
    RunNested(CFontsDlg(this, *m_option));
}

void CViewOptionsDlg::OnNames()
{
    while (true) {
        // Passing the id of m_option keeps that option from being deleted, so the pointer stays
        // good after the dialog closes. The loop ends only when both a default for viewing and one
        // for printing exist.
        RunNested(CViewOptionNameDlg(this, m_options, m_option->GetId()));
        if (!m_options.GetDefaultViewOption())
            ShowMessageBox(Msg::NoDefaultViewOption);
        else if (!m_options.GetDefaultPrintOption())
            ShowMessageBox(Msg::NoDefaultPrinterViewOption);
        else
            break;
    }
    // Options may have been added or deleted, so the choices are read again.
    FillOptions();
}

void CViewOptionsDlg::Store()
{
    m_form.StoreTo(*m_option);
    SetChanged();
}

bool CViewOptionsDlg::OnOK()
{
    Store();
    m_options.SetCurrentId(m_option->GetId());
    return true;
}

CViewDataDlg::CViewDataDlg(QWidget* parent, CViewOption& option, Sport sport, ViewDataKind kind)
    : CDialog(parent, "View data: " + ListItem(TextList::Sports, static_cast<int>(SportIndex(sport)))),
      m_option(option), m_sport(sport), m_kind(kind), m_packedFormat(option.GetDurationFormat(sport).GetPackedFormat())
{
    CRadioField* kinds = RadioField("kind", m_kind, ChoicesOf(kDataKinds));
    QWidget* format = ChoiceField("format", m_packedFormat, DurationFormats());
    auto* colors = new CColorComboBox;
    colors->setObjectName("color");
    colors->setSizePolicy(format->sizePolicy());
    colors->SelectColor(Packed(option.GetColor(sport)));
    SetBody(Column{Group{"Show", kinds}, Form{{"&Format:", format}, {"&Color:", colors}}, OkCancel()});

    // Only the first two kinds, exercise time and elapsed time, are durations that a format
    // applies to.
    EnableWhen({"format"}, [this] { return m_kind <= ViewDataKind::ElapsedTime; });
    // Weight lifting covers no distance, so neither distance nor average speed can be chosen for
    // it.
    for (const ViewDataKind byDistance : {ViewDataKind::Distance, ViewDataKind::AverageSpeed})
        kinds->ButtonOf(byDistance).setEnabled(sport != Sport::Weight);
}

bool CViewDataDlg::OnOK()
{
    const ViewColor color = Unpacked(Find<CColorComboBox>("color").GetSelectedColor());
    CDuration format = m_option.GetDurationFormat(m_sport);
    // The comparison must come before the setters, after which old and new would be equal. The
    // kind is left out, since the caller takes it through GetKind.
    if (color != m_option.GetColor(m_sport) || m_packedFormat != format.GetPackedFormat())
        SetChanged();
    // format is a copy of the option's duration, so the change counts only once SetDurationFormat
    // hands it back.
    format.SetPackedFormat(m_packedFormat);
    m_option.SetDurationFormat(m_sport, format);
    m_option.SetColor(m_sport, color);
    return true;
}
