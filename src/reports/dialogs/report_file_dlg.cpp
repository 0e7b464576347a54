#include "reports/dialogs/report_file_dlg.h"

namespace {

using Kind = ReportSubject::Kind;

} // namespace

CReportFileDlg::CReportFileDlg(QWidget* parent, CDiaryHost& host, const ReportKind& kind)
    : CReportDlg(parent, "Report file", kind.id), m_host(host), m_subject(kind.subject),
      m_selectAll(kind.subject.kind == Kind::Equipment)
{
    if (m_subject.kind == Kind::Equipment)
        host.GetDiary().equipment.SetAllSelected(false);

    SetBody(
        Column{Group{std::string(kind.title), FileFields()}, OptionGroups(kind.offers), OkCancel(HelpTopic::Reports)});
    if (m_subject.kind != Kind::Nothing)
        EnableWhen({"select"}, [this] { return !m_selectAll; });
    if (kind.offers.dateOrder)
        EnableWhen({"orderGroup"}, [this] { return !m_options.summary; });
}

Item CReportFileDlg::SelectionGroup()
{
    const bool ofEquipment = m_subject.kind == Kind::Equipment;
    const std::string noun = ofEquipment ? ListItem(TextList::ReportObjectNouns, 0) : "training entries";
    return Group{"Selection", CheckField("selectAll", ofEquipment ? "Select all" : "Se&lect all entries", m_selectAll),
                 Row{Button("select", "S&elect " + noun + "...", [this] { OnSelectEntries(); }), Stretch()}};
}

Item CReportFileDlg::OptionGroups(const ReportOffers& offers)
{
    std::vector<Item> groups;
    if (m_subject.kind != Kind::Nothing)
        groups.push_back(SelectionGroup());
    if (offers.summary || offers.printNotes)
        groups.push_back(Group{
            "Contents", offers.summary ? CheckField("summary", "&Summary report", m_options.summary) : nullptr,
            offers.printNotes ? CheckField("printNotes", "&Print notes/description", m_options.printNotes) : nullptr});
    if (offers.dateOrder)
        groups.push_back(DateOrderGroup());
    if (offers.periodSums)
        groups.push_back(Group{"Show summary", CheckField("weekly", "&Weekly", m_options.weeklySums),
                               CheckField("monthly", "&Monthly", m_options.monthlySums)});
    return groups.empty() ? Item(nullptr) : Row(groups);
}

void CReportFileDlg::OnSelectEntries()
{
    if (m_subject.kind == Kind::Equipment)
        m_host.SelectEquipment();
    else
        m_host.SelectEntries(m_subject.kind == Kind::Entries ? m_subject.sport : Sport::Bicycle,
                             CDiaryHost::Sports::OnlyThis);
}

bool CReportFileDlg::OnOK()
{
    if (!m_selectAll)
        return true;
    CDiary& diary = m_host.GetDiary();
    if (m_subject.kind == Kind::Equipment)
        diary.equipment.SetAllSelected(true);
    for (const Sport sport : kSports)
        if (sport == m_subject.sport || m_subject.kind == Kind::EntriesOfAllSports)
            diary.Entries(sport).SetAllSelected(true);
    return true;
}
