/*
 * Edits one goal through a form copied from it. The goal's type cannot be changed here and decides
 * which fields are shown or enabled. The reference list and the marker box are not bound to the
 * form, so BeforeFieldChecks copies them into it and checks the whole, after which OnOK writes the
 * form to the goal.
 */
#include "records/dialogs/goals/goal_dlg.h"

#include "ui/lists/list_view.h"
#include "ui/pickers.h"
#include "util/number_text.h"
#include "util/text.h"
#include "util/week.h"

namespace {

constexpr int kNameLength = 40;

Choices GroupChoices(const CSelectList& groups)
{
    Choices choices =
        SortedByText(NamesOf(groups, [](const CSelectGroup& group) { return group.GetSport() == Sport::Bicycle; }));
    // Added after the sort, so that it stays on top. Its key 0 means no group, which is what the
    // enabling rules of the dialog test for.
    choices.emplace(choices.begin(), "<none>", 0);
    return choices;
}

} // namespace

// Alignment to weeks starts switched on for weekly goals only. For the others its check box is
// hidden, so the flag stays false and OnLeaveDate never moves their dates.
CGoalDlg::CGoalDlg(QWidget* parent, const CDiary& diary, CGoal& goal)
    : CDialog(parent, "Goal:  " + goal.GetTypeName()), m_diary(diary), m_goal(goal), m_form(goal, diary.selectGroups),
      m_alignToWeeks(IsWeeklyGoal(m_form.type))
{
    SetBody(Column{Form{{"&Name:", TextField("name", m_form.name, kNameLength)}},
                   Row{Column{TargetGroup(), PeriodGroup(), SelectGroupGroup()}, ReferencesGroup()},
                   Labelled("D&escription:", NotesField("description", m_form.description, 3)),
                   OkCancel(HelpTopic::Goals, {Hint("created", "Created: " + FormatDate(goal.GetCreatedDate()))})});

    // What depends on the type alone is settled once, here. The EnableWhen rules below depend on
    // the chosen select group, which can change while the dialog is open.
    const bool weekly = IsWeeklyGoal(m_form.type);
    Enable({"distanceSource"}, !IsTimeGoal(m_form.type));
    Enable({"count"}, m_form.type == GoalType::LongTrainings);
    Enable({"referencesGroup"}, HasReferences());
    SetShown({"marker"}, HasMarker(m_form.type));
    SetShown({"showEntries"}, !weekly);
    SetShown({"align", "fromWeek", "toWeek"}, weekly);
    EnableWhen({"groupInAnalysis"}, [this] { return m_form.selectGroupId != 0; });
    EnableWhen({"groupInCalendar"}, [this] { return m_form.selectGroupId != 0 && HasMarker(m_form.type); });
    OnLeave({"from"}, [this] { OnLeaveDate("from", m_form.from, AlignToStartOfWeek); });
    OnLeave({"to"}, [this] { OnLeaveDate("to", m_form.to, AlignToEndOfWeek); });
    OnChange({"references"}, [this] { UpdateSelectionCount(); });
    OnChange({"attributeFilters"}, [this] { FillReferences(); });

    // A new goal shows no week numbers until the user leaves a date field.
    if (goal.GetId() != 0) {
        ShowWeekNumber("from", m_form.from);
        ShowWeekNumber("to", m_form.to);
    }
    // The list has to be filled before keys can be selected in it. The count is then taken again,
    // since the one inside FillReferences came before the selection.
    FillReferences();
    m_references->SelectKeys({m_form.objectIds.begin(), m_form.objectIds.end()});
    UpdateSelectionCount();
}

Item CGoalDlg::TargetGroup()
{
    m_marker = new CBitmapComboBox;
    m_marker->setObjectName("marker");
    m_marker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_marker->Fill(kGoalMarkers);
    m_marker->SelectBitmap(m_form.marker);

    // Both variants are named "target", but one is bound to the form's time and the other to its
    // distance. The distance unit is the goal's own.
    const Form::Line target =
        IsTimeGoal(m_form.type) ? Form::Line{"T&ime:",
                                             TimeTextField("target", m_form.time, m_timeFormat,
                                                           [](float seconds) { return FormatSeconds(seconds); }),
                                             "hh:mm:ss"}
                                : Form::Line{"&Distance:", FloatField("target", m_form.distance)->Decimals(1),
                                             Label("unit", GetUnitName(UnitKind::Distance, m_goal.GetDistanceUnit()))};
    const Choices sources{{"Use distance field", true}, {"Use difference in ODO values", false}};
    return Group{"Target",
                 Form{target,
                      {"&Count:", IntField("count", m_form.count)},
                      {"&Marker:", m_marker},
                      {RadioField("distanceSource", m_form.useDistanceField, sources)},
                      {CheckField("showEntries", "&Show training entries in analyse report", m_form.showEntries)}}};
}

Item CGoalDlg::PeriodGroup()
{
    return Group{"Period", Form{{"&From:", DateField("from", m_form.from), Hint("fromWeek")},
                                {"&To:", DateField("to", m_form.to), Hint("toWeek")},
                                {CheckField("align", "&Align to begin/end of week", m_alignToWeeks)}}};
}

// Creates the list that FillReferences and UpdateSelectionCount use, so the body must be built
// before either is called.
Item CGoalDlg::ReferencesGroup()
{
    m_references = ListView("references", {}, CListView::Selection::Multiple)->Sorted()->Lines(8);
    return Group{"&References", m_references,
                 Row{CheckField("attributeFilters", "Use attribute filters", m_useAttributeFilters), Stretch(),
                     Hint("selectionCount")}}
        .Named("referencesGroup");
}

Item CGoalDlg::SelectGroupGroup()
{
    return Group{
        "Associated select group",
        Form{{"Select group:", ChoiceField("selectGroup", m_form.selectGroupId, GroupChoices(m_diary.selectGroups))}},
        Row{CheckField("groupInAnalysis", "Use when analysing goal", m_form.groupInAnalysis),
            CheckField("groupInCalendar", "Use in calendar view", m_form.groupInCalendar)}};
}

// Offers the bicycle objects of the kind that suits the goal type. With the attribute filters on,
// an object without ActiveToday is left out unless the stored goal refers to it already, which
// keeps old references visible. The test asks the goal and not the present selection: such an
// object picked while the filters were off leaves the list when they are turned on.
void CGoalDlg::FillReferences()
{
    if (!HasReferences())
        return;
    const auto isOffered = [this](const CKadzObject& object) {
        return object.GetSport() == Sport::Bicycle &&
               (!m_useAttributeFilters || object.TestAttribute(AttributeFlag::ActiveToday) ||
                m_goal.HasObjectId(object.GetId()));
    };
    m_references->SetChoices(NamesOf(m_diary.Objects(GetGoalObjectKind(m_form.type)), isOffered));
    UpdateSelectionCount();
}

void CGoalDlg::UpdateSelectionCount()
{
    SetText("selectionCount", Printf("%zu selected.", m_references->GetSelectedKeys().size()));
}

// The date is a reference into the form, so an aligned date replaces the typed one there and
// ShowValues brings it to the screen. A Wednesday in "from" moves to the start of its week, in
// "to" to the end. An unset date is refused first, as it has no week to align to or to show.
void CGoalDlg::OnLeaveDate(const std::string& field, CDate& date, CDate (*alignToWeek)(CDate))
{
    if (!date.IsSet()) {
        Refuse({field, Msg::ErrorReadingDate});
        return;
    }
    if (m_alignToWeeks) {
        date = alignToWeek(date);
        ShowValues({field});
    }
    ShowWeekNumber(field, date);
}

void CGoalDlg::ShowWeekNumber(const std::string& field, CDate date)
{
    // The label's name is derived from the field's: "from" gives "fromWeek". The names in
    // PeriodGroup must keep to this pattern.
    if (IsWeeklyGoal(m_form.type))
        SetText(field + "Week", Printf("Week %d", GetWeekNumber(date)));
}

// Runs before the checks of the single fields, because CheckGoal needs the selected ids and the
// marker in the form. With no bitmap selected the result is 0, and the form keeps the marker it
// had.
bool CGoalDlg::BeforeFieldChecks()
{
    m_form.objectIds = m_references->GetSelectedIds();
    if (const std::uint16_t marker = m_marker->GetSelectedBitmap())
        m_form.marker = marker;
    return Passes(CheckGoal(m_form));
}

bool CGoalDlg::OnOK()
{
    m_form.StoreTo(m_goal);
    return true;
}
