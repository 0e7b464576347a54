/*
 * Searches the diary for trails that fit limits on time, skill, altitude and distance, for the
 * bikes picked. Most fields are bound straight to m_criteria, but the two times are edited as text
 * and the bikes are read from their list, so OnSearch has to bring these in before it calls
 * SeekTrails. Each result row carries its trail's id, by which a double click opens the trail for
 * viewing. The criteria come from the diary's settings and go back there in OnOK.
 */
#include "objects/dialogs/tools/trailseek_dlg.h"

#include "objects/dialogs/trails/trail_dlg.h"
#include "ui/lists/list_view.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr float kHighestAltitude = 99999.9f;
constexpr float kLongestDistance = 9999.9f;

Item RangeRow(QWidget* min, QWidget* max, const Item& unit)
{
    return Row{LabelFor("Min:", *min), min, Gap(), LabelFor("Max:", *max), max, unit};
}

// The name is the common ending of both field names: "Altitude" gives minAltitude and maxAltitude.
// Each field is held between 0 and the highest value, in the unit shown beside them.
Item LengthRow(const std::string& name, Range<float>& range, float highest, const std::string& unit)
{
    QWidget* min = FloatField("min" + name, range.min, 0.0f, highest);
    return RangeRow(min, FloatField("max" + name, range.max, 0.0f, highest), unit);
}

// The allowed levels are only printed beside the fields; no limits are handed to the fields here.
Item SkillRow(Range<std::uint16_t>& range)
{
    QWidget* min = IntField("minSkill", range.min);
    return RangeRow(min, IntField("maxSkill", range.max),
                    Printf("(%d - %d)", CTrail::kMinSkillLevel, CTrail::kMaxSkillLevel));
}

} // namespace

CTrailseekDlg::CTrailseekDlg(QWidget* parent, CDiaryHost& host)
    : CDialog(parent, "Trailseek"), m_host(host), m_diary(host.GetDiary()), m_criteria(m_diary.settings),
      m_minTime(FormatSeconds(m_criteria.seconds.min, true)), m_maxTime(FormatSeconds(m_criteria.seconds.max, true))
{
    const CSetup& setup = m_diary.setup;
    const std::vector<ListColumn> columns{
        {"Trail"}, {"Distance: Min.", 14, Align::Right}, {"Average", 9, Align::Right}, {"Max.", 9, Align::Right}};
    SetBody(
        Column{Row{Column{TimeGroup(), Group{"S&kill level", SkillRow(m_criteria.skill)},
                          Group{"&Accumulated altitude", LengthRow("Altitude", m_criteria.altitude, kHighestAltitude,
                                                                   setup.GetUnitName(UnitKind::Height))},
                          Group{"&Distance", LengthRow("Distance", m_criteria.distance, kLongestDistance,
                                                       setup.GetUnitName(UnitKind::Distance))}},
                   RidesColumn()},
               Labelled("&Found trails:", ListView("trails", columns)->Lines(7)), Hint("count"),
               CloseButton(HelpTopic::Tools, {Button("&Search", [this] { OnSearch(); })})});
    // Makes Enter start a search.
    Find<QPushButton>("Search").setDefault(true);
    Find<CListView>("bikes").SetChoices(NamesOf(m_diary.bikes));
    Find<CListView>("trails").OnDoubleClick([this] { OnViewTrail(); });
    // Picking trainings has a use only while the search is limited to the selected ones.
    EnableWhen({"Select"}, [this] { return m_criteria.selectedOnly; });
}

Item CTrailseekDlg::TimeGroup()
{
    using enum TrailseekCriteria::Time;
    // Writes seconds in the same form that the constructor uses for the first texts, so a time
    // looks alike before and after editing.
    const auto write = [](float seconds) { return FormatSeconds(seconds, true); };
    QWidget* min = TimeTextField("minTime", m_minTime, m_timeFormat, write);
    return Group{
        "Available &time",
        RangeRow(min, TimeTextField("maxTime", m_maxTime, m_timeFormat, write), Hint({}, m_timeFormat.GetFormatText())),
        RadioField("time", m_criteria.time, {{"Use exercise time", Exercise}, {"Use elapsed time", Elapsed}},
                   Qt::Horizontal)};
}

Item CTrailseekDlg::RidesColumn()
{
    const auto select = [this] { m_host.SelectEntries(Sport::Bicycle, CDiaryHost::Sports::OnlyThis); };
    return Column{Labelled("&Bikes:", ListView("bikes", {}, CListView::Selection::Multiple)->Lines(5)),
                  Row{CheckField("selectedOnly", "&Use selected trainings only", m_criteria.selectedOnly), Stretch(),
                      Button("S&elect...", select)},
                  CheckField("activeTrailsOnly", "Use attribute &filters", m_criteria.activeTrailsOnly)};
}

void CTrailseekDlg::OnSearch()
{
    // The list is not bound to the criteria, so its selection is fetched for each search. An empty
    // one is refused at once, before the other fields are checked.
    m_criteria.bikeIds = Find<CListView>("bikes").GetSelectedIds();
    if (m_criteria.bikeIds.empty()) {
        Refuse({"bikes", Msg::MustSelectBikes});
        return;
    }
    // The order counts: the time texts go to CompleteCriteria only after the fields have passed
    // their own checks. On failure the results of the last search stay in the list.
    if (!CheckFields() || !Passes(CompleteCriteria(m_criteria, m_minTime, m_maxTime)))
        return;

    // Lives to the end of the method, so the cursor stays busy while the rows are built and shown.
    const CWaitCursor busy;
    std::vector<ListRow> rows;
    for (const CTrailseekResult& result : SeekTrails(m_diary, m_criteria)) {
        // The id makes the row traceable to its trail, as the name shown is cut to 36 characters.
        rows.push_back({result.trailId,
                        {Cut(m_diary.trails.GetNameOf(result.trailId), 36), FormatTenths(result.minDistance),
                         FormatTenths(result.averageDistance), FormatTenths(result.maxDistance)}});
    }
    SetText("count", CountOf(rows.size(), "trail") + " found");
    // Replaces the former rows even when nothing was found, which leaves the list empty.
    Find<CListView>("trails").SetRows(std::move(rows));
}

void CTrailseekDlg::OnViewTrail()
{
    // Without a matching trail, as when no row is selected, nothing opens. View mode is why no
    // change is reported afterwards.
    if (CTrail* trail = m_diary.trails.FindById(Find<CListView>("trails").GetSelectedId()))
        CTrailInfoDlg(this, *trail, m_diary.roadConditions, CTrailInfoDlg::Mode::View).Run();
}

bool CTrailseekDlg::OnOK()
{
    // Keeps the limits for the next opening; the trails found are not kept.
    m_criteria.StoreTo(m_diary.settings);
    return true;
}
