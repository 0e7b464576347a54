#include "reports/dialogs/maint_report_file_dlg.h"

#include "model/records/serviced_objects.h"
#include "stats/last_maintenance.h"
#include "ui/lists/list_view.h"
#include "util/date_range.h"
#include "util/text.h"

CMaintReportFileDlg::CMaintReportFileDlg(QWidget* parent, CDiary& diary, Report report)
    : CReportDlg(parent, report == Report::Maintenance ? "Maintenance report file" : "Schedule maintenance report file",
                 report),
      m_diary(diary), m_ofSchedules(report == Report::ScheduleMaintenance)
{
    Choices kinds = ChoicesOf(ServicedKindNames(), static_cast<int>(MaintObjectType::Bike));
    std::ranges::sort(kinds, {}, &Choice::text);
    for (const Choice& kind : kinds)
        FindServicedObjects(diary, static_cast<MaintObjectType>(kind.value))->SetAllSelected(false);
    diary.maintTypes.SetAllSelected(true);
    m_options.order = DateOrder::Descending;

    SetBody(Column{Group{"File", FileFields({.append = "&Append to file", .view = "&View file"})},
                   Row{m_ofSchedules ? ReportTypeGroup() : DateRangeGroup(), DateOrderGroup("Ascendig", "Descendig")},
                   Row{Group{"&Maintenance types", PickList("types")},
                       Group{"Objects", ChoiceField("kind", m_kind, kinds), PickList("objects")}},
                   OkCancel(HelpTopic::Reports)});
    for (const std::string name : {"types", "objects"})
        EnableWhen({name + "All"},
                   [&list = Find<CListView>(name)] { return std::ssize(list.GetSelectedKeys()) < list.GetCount(); });
    OnChange({"kind"}, [this] { FillObjectList(); });
    OnChange({"objects"}, [this] { ShownObjects().SelectByIds(Find<CListView>("objects").GetSelectedIds()); });
    FillList("types", diary.maintTypes);
    FillObjectList();
}

Item CMaintReportFileDlg::DateRangeGroup()
{
    m_options.from = m_diary.maintEntries.GetDateLimit(CBaseDateList::End::First);
    m_options.to = m_diary.maintEntries.GetDateLimit(CBaseDateList::End::Last);
    return Group{"&Date range",
                 Form{{"From:", DateField("from", m_options.from)}, {"To:", DateField("to", m_options.to)}}};
}

Item CMaintReportFileDlg::ReportTypeGroup()
{
    const Choices contents{{"Print data", ScheduleContents::Data}, {"Print status", ScheduleContents::Status}};
    return Group{"Report type", RadioField("contents", m_options.scheduleContents, contents)};
}

Item CMaintReportFileDlg::PickList(const std::string& name)
{
    CListView* list = ListView(name, {}, CListView::Selection::Multiple)->Sorted()->Lines(8);
    return Column{
        list, Row{Hint(name + "Count"), Stretch(), Button(name + "All", "Select all", [list] { list->selectAll(); })}};
}

void CMaintReportFileDlg::FillList(const std::string& name, const CBaseNameList& records)
{
    const std::vector<Id> selected = records.CollectSelectedIds();
    auto& list = Find<CListView>(name);
    list.SetChoices(NamesOf(records));
    list.SelectKeys({selected.begin(), selected.end()});
    SetText(name + "Count", CountOf(records.size(), "object"));
    ApplyEnableRules();
}

/// The objects of a kind that the user never looks at stay out of the report.
void CMaintReportFileDlg::FillObjectList()
{
    if (m_kindsShown.insert(m_kind).second)
        ShownObjects().SetAllSelected(true);
    FillList("objects", ShownObjects());
}

CBaseNameList& CMaintReportFileDlg::ShownObjects() const
{
    return *FindServicedObjects(m_diary, m_kind);
}

bool CMaintReportFileDlg::BeforeFieldChecks()
{
    return m_ofSchedules || Passes(CheckDateRange(m_options.from, m_options.to));
}

bool CMaintReportFileDlg::OnOK()
{
    const std::vector<Id> types = Find<CListView>("types").GetSelectedIds();
    if (types.empty())
        return Refuse({"types", Msg::MustSelectMaintenanceTypes, BoxIcon::Information});
    if (ShownObjects().CountSelected() == 0)
        return Refuse({"objects", Message(Msg::MustSelectAtLeastOne, "object"), BoxIcon::Information});
    m_diary.maintTypes.SelectByIds(types);
    return true;
}
