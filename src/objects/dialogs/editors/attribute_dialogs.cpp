/*
 * Two dialogs edit an object's attributes and its property settings, and both write to the
 * caller's object only in OnOK. The attributes dialog works on two copies, `m_edited` for the
 * periods and `m_flags` for the check boxes. Add, Update and Delete change the periods in
 * `m_edited`, then call FillPeriods to rebuild the list and reapply the enable rules. `m_updating`
 * tells whether the date fields hold a new period or one being changed. The property dialog
 * gathers its switches in `m_switches` and stores them together.
 */
#include "objects/dialogs/editors/attribute_dialogs.h"

#include "util/text.h"

#include <QHeaderView>
#include <algorithm>

CObjectAttributesDlg::CObjectAttributesDlg(QWidget* parent, CAttribute& attributes, Owner owner)
    : CDialog(parent, "Object attributes"), m_target(attributes), m_owner(owner), m_edited(attributes),
      m_flags(attributes)
{
    // PeriodGroup creates `m_periods` while this body is built, so everything that uses the list
    // has to follow.
    SetBody(Column{Group{"Attributes", Grid{{CheckField("selectable", "&Selectable", m_flags.selectable),
                                             CheckField("protected", "Pr&otected", m_flags.isProtected),
                                             CheckField("disabled", "D&isabled", m_flags.disabled)},
                                            {CheckField("printable", "&Printable", m_flags.printable),
                                             CheckField("deletable", "De&letable", m_flags.deletable)}}},
                   PeriodGroup(), OkCancel(HelpTopic::Attributes)});

    EnableWhen({"periodGroup"}, [this] { return !m_flags.disabled; });
    // Add and Update exclude each other through `m_updating`: a double click on a period turns Add
    // off and Update on, until an update or a deletion ends it.
    EnableWhen({"Add"}, [this] { return !m_updating; });
    EnableWhen({"Update"}, [this] { return m_updating && m_periods->HasSelection(); });
    EnableWhen({"Delete"}, [this] { return m_periods->HasSelection(); });
    m_periods->OnDoubleClick([this] { StartUpdate(); });
    FillPeriods();
    // With no periods yet, the user can start typing the first one. A disabled object is left out
    // because its period group is disabled too.
    if (m_edited.GetPeriods().empty() && !m_flags.disabled)
        FocusControl("from");
}

Item CObjectAttributesDlg::PeriodGroup()
{
    m_periods = ListView("periods", {{"From", 18}, {"To", 18}})->Lines(5);
    m_periods->header()->setStretchLastSection(true);
    return Group{"Active periods",
                 Row{"Valid &from:", DateField("from", m_from, DateFields::DayMonth)->Optional(), Gap(),
                     "Valid &to:", DateField("to", m_to, DateFields::DayMonth)->Optional()},
                 Row{m_periods, Column{Button("&Add", [this] { OnAdd(); }), Button("&Update", [this] { OnUpdate(); }),
                                       Button("&Delete", [this] { OnDelete(); })}},
                 Hint("count")}
        .Named("periodGroup");
}

void CObjectAttributesDlg::FillPeriods()
{
    std::vector<ListRow> rows;
    for (const CAttributeDates& period : m_edited.GetPeriods()) {
        // Each row carries the id of its period, by which GetSelectedIndex finds the period again.
        rows.push_back(
            {period.GetId(),
             {FormatDate(period.GetFrom(), DateFields::DayMonth), FormatDate(period.GetTo(), DateFields::DayMonth)}});
    }
    SetText("count", CountOf(rows.size(), "date"));
    m_periods->SetRows(std::move(rows));
    // Comes last, as the rules for Update and Delete ask the refilled list for its selection.
    ApplyEnableRules();
}

std::size_t CObjectAttributesDlg::GetSelectedIndex() const
{
    const std::vector<CAttributeDates>& periods = m_edited.GetPeriods();
    // Turns the selected id into a position: the second of three periods gives 1. An id that no
    // period has gives the number of periods, one past the last valid index.
    return std::ranges::find(periods, m_periods->GetSelectedId(), &CAttributeDates::GetId) - periods.begin();
}

void CObjectAttributesDlg::StartUpdate()
{
    const CAttributeDates& period = m_edited.GetPeriods().at(GetSelectedIndex());
    m_from = period.GetFrom();
    m_to = period.GetTo();
    m_updating = true;
    ShowValues({"from", "to"});
    FocusControl("from");
}

void CObjectAttributesDlg::OnAdd()
{
    // A refused period leaves the list and the typed dates as they are.
    if (!Passes(CheckPeriod(m_from, m_to)))
        return;
    m_edited.AddPeriod(m_from, m_to);
    // Resets both dates, so that the next period starts from blank values rather than from the one
    // just added.
    m_from = m_to = CDate();
    ShowValues({"from", "to"});
    FillPeriods();
    FocusControl("from");
}

void CObjectAttributesDlg::OnUpdate()
{
    if (!Passes(CheckPeriod(m_from, m_to)))
        return;
    m_edited.UpdatePeriod(GetSelectedIndex(), m_from, m_to);
    // Cleared before FillPeriods, whose enable rules read it to switch from Update back to Add.
    m_updating = false;
    FillPeriods();
    FocusControl("from");
}

void CObjectAttributesDlg::OnDelete()
{
    m_edited.RemovePeriod(GetSelectedIndex());
    // Deleting also ends an update in progress, again ahead of the rules that FillPeriods applies.
    m_updating = false;
    FillPeriods();
}

bool CObjectAttributesDlg::BeforeFieldChecks()
{
    // The date fields only serve Add and Update, so what cannot be read in them must not hold up OK.
    ShowValues({"from", "to"});
    return true;
}

bool CObjectAttributesDlg::OnOK()
{
    // Only an object's attributes need this confirmation. Declining it returns before the target
    // is touched.
    if (m_owner == Owner::Object && !ConfirmLocking(m_flags))
        return false;
    // The flags must go into `m_edited` first, because the assignment below carries both flags and
    // periods to the target.
    m_flags.StoreTo(m_edited);
    m_target = m_edited;
    SetChanged();
    return true;
}

CObjectPropertyDlg::CObjectPropertyDlg(QWidget* parent, CKadzProperty& property, Sport sport)
    : CDialog(parent, "Object property settings"), m_property(property), m_priority(property.GetPriority())
{
    SetBody(Column{Group{"In entries that use the object",
                         Switch("altitude", "Disable &altitude data", EntryData::Altitude),
                         Switch("temperature", "Disable t&emperature data", EntryData::Temperature),
                         Switch("heartRate", "Disable H&RM data", EntryData::HeartRate),
                         Switch("startTime", "Disable s&tart time", EntryData::StartTime),
                         Switch("sleep", "Disable amount of &sleep", EntryData::Sleep),
                         Switch("maxSpeed", "Disable ma&ximum speed", EntryData::MaxSpeed),
                         Hint("greyHint", "A grey box leaves it to the entry's other objects.")},
                   Form{{"&Priority:",
                         IntField("priority", m_priority, CKadzProperty::kFirstPriority, CKadzProperty::kLastPriority),
                         "(1 - 99)"}},
                   OkCancel(HelpTopic::Attributes)});
    // For other sports these two boxes cannot be changed, yet OnOK still stores the flags they
    // were loaded with.
    Enable({"altitude", "maxSpeed"}, sport == Sport::Bicycle);
}

QWidget* CObjectPropertyDlg::Switch(const std::string& name, const std::string& text, EntryData data)
{
    m_switches[data] = m_property.GetFlag(data);
    // The field edits the map's own entry, which OnOK reads back, so the entry must keep its
    // address while later switches are inserted.
    return ThreeStateField(name, text, m_switches[data]);
}

bool CObjectPropertyDlg::OnOK()
{
    for (const auto& [data, flag] : m_switches)
        m_property.SetFlag(data, flag);
    m_property.SetPriority(m_priority);
    SetChanged();
    return true;
}
