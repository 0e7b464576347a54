/*
 * Edits a copy of the checkpoints, one at a time. ShowCheckPoint loads a checkpoint into the
 * members behind the fields, and StoreCheckPoint writes them back to the copy. Each step to a
 * neighbour therefore stores before it shows, and OK stores the last one shown before it hands the
 * copy to the caller.
 */
#include "entries/dialogs/passing_times_dlg.h"

namespace {

constexpr int kLocationLength = 40;

} // namespace

CPassingTimesDlg::CPassingTimesDlg(QWidget* parent, std::vector<CTrailCheckPoint>& checkPoints,
                                   const CEntryOptions& options)
    : CDialog(parent, "Checkpoint passing times"), m_checkPoints(checkPoints), m_edited(checkPoints)
{
    SetBody(
        Column{Form{{"Checkpoint:", Label("number")},
                    {"&Location:", TextField("location", m_location, kLocationLength)},
                    {"&Distance from start:", FloatField("distance", m_distance)->Decimals(2), Label("distanceUnit")},
                    {"&Altitude:", FloatField("altitude", m_altitude)->Decimals(1), Label("altitudeUnit")},
                    {"Passing &time:", DurationField("time", m_time, "hms", "passing"), Hint("format", "hh:mm:ss")}},
               Row{Button("&Previous checkpoint", [this] { GoTo(m_index - 1); }),
                   Button("&Next checkpoint", [this] { GoTo(m_index + 1); })},
               OkCancel()});
    // Protection covers the checkpoint's own data, while the passing time can still be edited.
    Enable({"location", "distance", "altitude"}, !options.protectedCheckpoints);
    // These two rules keep GoTo in range. At index 0 the unsigned index minus 1 would wrap round
    // to a huge number, and with three checkpoints Next is off at index 2.
    EnableWhen({"Previous checkpoint"}, [this] { return m_index > 0; });
    EnableWhen({"Next checkpoint"}, [this] { return m_index + 1 < m_edited.size(); });
    ShowCheckPoint(0);
}

void CPassingTimesDlg::ShowCheckPoint(std::size_t index)
{
    const CTrailCheckPoint& point = m_edited.at(index);
    m_index = index;
    m_location = point.GetName();
    m_distance = point.GetDistance();
    m_altitude = point.GetAltitude();
    m_time = point.GetTime();
    SetText("number", std::to_string(index + 1) + " of " + std::to_string(m_edited.size()));
    SetText("distanceUnit", point.GetUnitName(UnitKind::Distance));
    SetText("altitudeUnit", point.GetUnitName(UnitKind::Height));
    ShowValues();
    FocusControl("time");
}

void CPassingTimesDlg::StoreCheckPoint()
{
    CTrailCheckPoint& point = m_edited[m_index];
    point.SetName(m_location);
    point.SetDistance(m_distance);
    point.SetAltitude(m_altitude);
    point.SetTime(m_time);
}

void CPassingTimesDlg::GoTo(std::size_t index)
{
    // With a faulty field the dialog stays at this checkpoint, and the copy keeps its former
    // values.
    if (!CheckFields())
        return;
    StoreCheckPoint();
    ShowCheckPoint(index);
}

bool CPassingTimesDlg::OnOK()
{
    StoreCheckPoint();
    m_checkPoints = m_edited;
    return true;
}
