/*
 * Changes which entries of a sport are selected, by criteria, by hand or by stored groups. The
 * work is done by m_selection, and the dialog only passes it commands and shows its state. Nearly
 * all buttons are made by Command, which runs the action and then Refresh, so counts, group list
 * and focus follow each step. Group commands act on the group highlighted in the list, which may
 * differ from the current group that m_selection keeps. OK ends with Confirm and Cancel with
 * Abandon, which settle what becomes of the changes.
 */
#include "entries/dialogs/selection/entry_selection_dlg.h"

#include "entries/dialogs/select_group_dialogs.h"
#include "entries/dialogs/selection/ask_criterion.h"
#include "entries/dialogs/selection/select_entry_dlg.h"
#include "platform/code_page.h"
#include "ui/common/sport_bar.h"
#include "ui/icons.h"
#include "util/text.h"

#include <QToolButton>

namespace {

// The 17 buttons below thus fill rows of 6, 6 and 5, in the order of the table.
constexpr std::size_t kCriteriaPerRow = 6;
constexpr QSize kCriterionIconSize(28, 28);

// The text is the caption and also the object name by which EnableWhen and Find reach the button,
// so it must be unique in the dialog.
struct CriterionButton
{
    CriterionKind kind;
    const char* text;
    const char* icon;
};

constexpr auto kCriterionButtons = std::to_array<CriterionButton>({
    {CriterionKind::Gear, "Gear", "sport-bicycle"},
    {CriterionKind::Trail, "Trail", "trail"},
    {CriterionKind::TrainingType, "Training type", "training-type"},
    {CriterionKind::Rating, "Rating", "rating"},
    {CriterionKind::Weather, "Weather", "weather"},
    {CriterionKind::RoadCondition, "Road", "road"},
    {CriterionKind::Date, "Date", "date"},
    {CriterionKind::Weekday, "Weekday", "weekday"},
    {CriterionKind::Time, "Time", "time"},
    {CriterionKind::Distance, "Distance", "distance"},
    {CriterionKind::Speed, "Speed", "speed"},
    {CriterionKind::Altitude, "Altitude", "altitude"},
    {CriterionKind::HeartRate, "Heart rate", "heart-rate"},
    {CriterionKind::Text, "Text", "search"},
    {CriterionKind::Equipment, "Equipment", "equipment"},
    {CriterionKind::Wheel, "Wheel", "wheel"},
    {CriterionKind::Tire, "Tire", "tire"},
});

QToolButton* PictureButton(const CriterionButton& criterion, std::function<void()> action)
{
    auto* button = new QToolButton;
    button->setObjectName(criterion.text);
    button->setText(criterion.text);
    button->setIcon(LoadIcon(criterion.icon));
    button->setIconSize(kCriterionIconSize);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    SetLeastWidth(*button, 15);
    // The button is also the context of the connection, so Qt drops the connection when the button
    // is destroyed.
    QObject::connect(button, &QToolButton::clicked, button, [action = std::move(action)] { RunUserAction(action); });
    return button;
}

// Only the caption and the icon change. The object name stays "Gear", so the lookup in ShowSport
// and the enable rule still find the button after a change of sport. Sports other than running and
// skiing get the bicycle icon.
void ShowGear(QToolButton& button, Sport sport)
{
    std::string noun = GetGearNoun(sport);
    noun.front() = ToUpper(noun.front());
    button.setText(ToQt(noun));
    button.setIcon(LoadIcon(sport == Sport::Running ? "shoe" : sport == Sport::Ski ? "skis" : "sport-bicycle"));
}

} // namespace

CEntrySelectionDlg::CEntrySelectionDlg(QWidget* parent, CDiary& diary, Sport sport, CDiaryHost::Sports sports)
    : CDialog(parent, {}), m_diary(diary), m_sport(sport),
      m_mode(diary.setup.IsOptionSet(Option::SelectModeAnd) ? SelectMode::And : SelectMode::Or),
      m_selection(diary, sport)
{
    CSportBar* sportBar = SportBar("sport", m_sport);
    // With a free choice, a sport can be picked only if it has entries; otherwise only the given
    // sport is enabled.
    for (const Sport each : kSports)
        sportBar->EnableSport(each, sports == CDiaryHost::Sports::Any ? !diary.Entries(each).empty() : each == sport);
    // Must come before the handlers and rules below: MakeGroups sets m_groups, and the other
    // controls are looked up by name.
    SetBody(Column{sportBar, Panel("criteria", Row{MakeCriteria(), MakeCommands()}), MakeGroups(), MakeSummary(),
                   OkCancel(HelpTopic::Selection)});

    OnChange({"sport"}, [this] {
        // The selection has to switch first, as ShowSport reads the entries and the current group
        // from it.
        m_selection.SwitchSport(m_sport);
        ShowSport();
    });
    OnChange({"groups"}, [this] { ShowChosenGroup(); });
    // The box can be used only while a group is chosen, so the pointer is not null here. The list
    // is filled again to update its Active column.
    OnChange({"active"}, [this] {
        m_selection.ToggleActive(*GetChosenGroup());
        FillGroupList();
    });
    // Does the same as "Select group", but without a Command around it, so it has to refresh by
    // itself.
    m_groups->OnDoubleClick([this] {
        m_selection.SelectGroup(*GetChosenGroup());
        Refresh();
    });
    SetEnableRules();
    ShowSport();
}

Item CEntrySelectionDlg::MakeCriteria()
{
    std::vector<Grid::Line> lines;
    for (const CriterionButton& criterion : kCriterionButtons) {
        // Starts a new row at the first button and whenever the last row is full.
        if (lines.empty() || lines.back().size() == kCriteriaPerRow)
            lines.emplace_back();
        lines.back().emplace_back(PictureButton(criterion, [this, kind = criterion.kind] {
            // Sport and mode are read at the click, not when the button is made, so later changes
            // to them count.
            Apply(AskCriterion(this, m_diary, m_sport, kind));
            Refresh();
        }));
    }
    const Choices modes = {{"OR mode: add the entries that match", SelectMode::Or},
                           {"AND mode: keep only those that match", SelectMode::And}};
    return Group{"Select on", Grid(lines), RadioField("mode", m_mode, modes, Qt::Horizontal)};
}

Item CEntrySelectionDlg::MakeCommands()
{
    return Group{"Selection",
                 Command("Select &all", [this] { m_selection.SetAllSelected(true); }),
                 Command("C&lear", [this] { m_selection.SetAllSelected(false); }),
                 Command("In&vert select", [this] { m_selection.Invert(); }),
                 Command("Select whole &year...", [this] { Apply(AskYear(this, m_selection.GetEntries())); }),
                 Command("Select &individual...", [this] { OnPickEntries(true); }),
                 Command("Deselect i&ndividual...", [this] { OnPickEntries(false); }),
                 Command("Rese&t", [this] { m_selection.Reset(); })};
}

Item CEntrySelectionDlg::MakeGroups()
{
    m_groups = ListView("groups", {{"Name"}, {"Entries", 10, Align::Right}, {"Active", 10, Align::Centre}})
                   ->Lines(4)
                   ->Sorted();
    const Item buttons =
        Grid{{GroupCommand("&Select group", [this](CSelectGroup& group) { m_selection.SelectGroup(group); }),
              Command("&Create new group...", [this] { OnCreateGroup(); })},
             {GroupCommand("A&ppend group", [this](CSelectGroup& group) { m_selection.AppendGroup(group); }),
              GroupCommand("R&ename group...", [this](CSelectGroup& group) { OnRenameGroup(group); })},
             {GroupCommand("Change to gr&oup", [this](CSelectGroup& group) { m_selection.ChangeToGroup(group); }),
              GroupCommand("&Delete group", [this](CSelectGroup& group) { m_selection.DeleteGroup(group); })},
             {Command("&Update group", [this] { m_selection.UpdateGroup(); }),
              Command("&Restore to group", [this] { m_selection.RestoreToGroup(); })},
             {CheckField("active", "Active", m_chosenIsActive)}};
    return Group{"Select &groups", Row{m_groups, Column{buttons, Stretch()}},
                 Row{"Current group:", NameLabel("currentGroup"), Hint("groupCount")}};
}

Item CEntrySelectionDlg::MakeSummary()
{
    return Row{"Selected:", Figure("selected"), "out of:", Figure("total"), Stretch(), Label("dates")};
}

QPushButton* CEntrySelectionDlg::Command(const std::string& text, Handler action)
{
    QPushButton* button = Button(text, [this, action = std::move(action)] {
        action();
        Refresh();
    });
    // The focus comes to these buttons unasked, and Enter must not then undo the selection just made.
    button->setAutoDefault(false);
    return button;
}

// Looks up the group at the click and dereferences it unchecked. A new group command therefore
// needs a rule in SetEnableRules that demands a chosen group.
QPushButton* CEntrySelectionDlg::GroupCommand(const std::string& text, std::function<void(CSelectGroup&)> action)
{
    return Command(text, [this, action = std::move(action)] { action(*GetChosenGroup()); });
}

void CEntrySelectionDlg::SetEnableRules()
{
    for (const CriterionButton& criterion : kCriterionButtons)
        EnableWhen({criterion.text},
                   [this, kind = criterion.kind] { return IsCriterionAvailable(m_diary, m_sport, kind); });
    // Picking single entries only adds to the selection, so it is offered in OR mode alone, and
    // only while some entry is still unselected.
    EnableWhen({"Select individual"},
               [this] { return m_mode == SelectMode::Or && m_selection.GetEntries().CountSelected(false) > 0; });
    EnableWhen({"Deselect individual"}, [this] { return m_selection.GetEntries().CountSelected() > 0; });
    // The current group is excluded. When there is no current group, whichever group is chosen
    // qualifies.
    EnableWhen({"Select group", "Append group", "Change to group"},
               [this] { return GetChosenGroup() && GetChosenGroup() != m_selection.GetCurrentGroup(); });
    EnableWhen({"Update group", "Restore to group"}, [this] { return m_selection.HasLeftGroup(); });
    EnableWhen({"Rename group", "Delete group", "active"}, [this] { return GetChosenGroup() != nullptr; });
}

// The list must hold the new sport's groups before the current one can be highlighted, and Refresh
// then shows what depends on that highlight. Without a current group, 0 is passed as the id.
void CEntrySelectionDlg::ShowSport()
{
    SetTitle("Training entry selection: " + ListItem(TextList::SportTitles, static_cast<int>(SportIndex(m_sport))));
    ShowGear(Find<QToolButton>("Gear"), m_sport);
    FillGroupList();
    const CSelectGroup* current = m_selection.GetCurrentGroup();
    m_groups->Select(current ? current->GetId() : 0);
    Refresh();
}

// Runs after each command, even one whose dialog was cancelled. The list is filled before the
// chosen group is shown, because the command may have renamed, deleted or added groups. The focus
// comes last, as it depends on which buttons are enabled.
void CEntrySelectionDlg::Refresh()
{
    UpdateCount();
    FillGroupList();
    ShowChosenGroup();
    SetText("currentGroup", m_selection.DescribeCurrentGroup());
    FocusLikeliestCommand();
}

void CEntrySelectionDlg::UpdateCount()
{
    using End = CEntryList::End;
    const CEntryList& entries = m_selection.GetEntries();
    const auto limit = [&](End end) { return FormatDate(entries.GetDateLimit(end, CEntryList::Among::Selected)); };
    const int selected = entries.CountSelected();
    SetText("selected", std::to_string(selected));
    SetText("total", std::to_string(entries.size()));
    // The date limits are asked for only when something is selected; otherwise the label is
    // emptied.
    SetText("dates", selected > 0 ? limit(End::First) + " to " + limit(End::Last) : "");
}

// Inactive groups are listed too, since this is where they can be made active again; an "A" marks
// the active ones.
void CEntrySelectionDlg::FillGroupList()
{
    std::vector<ListRow> rows;
    for (const CSelectGroup& group : m_diary.selectGroups)
        if (group.GetSport() == m_sport)
            rows.push_back(
                {group.GetId(), {group.GetName(), std::to_string(group.CountSet()), group.IsActive() ? "A" : ""}});
    SetText("groupCount", CountOf(rows.size(), "group"));
    m_groups->SetRows(std::move(rows));
}

void CEntrySelectionDlg::ShowChosenGroup()
{
    m_chosenIsActive = GetChosenGroup() && GetChosenGroup()->IsActive();
    ShowValues({"active"});
}

// Takes the first enabled button in this order. A chosen group that is not the current one leads
// to "Select group", a selection that has left its group to "Restore to group", and anything else
// to "Select all".
void CEntrySelectionDlg::FocusLikeliestCommand()
{
    for (const char* command : {"Select group", "Restore to group", "Select all"})
        if (Find(command).isEnabled())
            return FocusControl(command);
}

// An empty criterion leaves the selection alone. Say 10 entries are selected and 4 match, 3 of
// them among the 10: OR mode ends with 11 selected, AND mode with 3.
void CEntrySelectionDlg::Apply(const std::optional<Criterion>& criterion)
{
    const CWaitCursor wait;
    if (criterion)
        m_selection.Apply(*criterion, m_mode);
}

// Offers just the entries that can change: the unselected ones when selecting, the selected ones
// when deselecting.
void CEntrySelectionDlg::OnPickEntries(bool select)
{
    using Among = CSelectEntryDlg::Among;
    CSelectEntryDlg dialog(this, m_diary, m_sport, select ? Among::Unselected : Among::Selected);
    if (dialog.Run())
        m_selection.SetSelected(dialog.GetChosenIds(), select);
}

void CEntrySelectionDlg::OnCreateGroup()
{
    CNewSelectGroupDlg dialog(this);
    if (dialog.Run())
        m_selection.CreateGroup(dialog.GetName());
}

void CEntrySelectionDlg::OnRenameGroup(CSelectGroup& group)
{
    // Starts from the present name; the dialog checks the new one before it accepts OK.
    CNewSelectGroupDlg dialog(this, group.GetName());
    if (dialog.Run())
        m_selection.RenameGroup(group, dialog.GetName());
}

bool CEntrySelectionDlg::OnOK()
{
    m_selection.Confirm();
    return true;
}

bool CEntrySelectionDlg::OnCancel()
{
    m_selection.Abandon();
    return true;
}
