/*
 * Edits the checkpoints of a trail form: one dialog lists them, the other edits a single one. The
 * list dialog works directly on the caller's form, while a checkpoint being edited is a separate
 * object that enters the form only after its dialog was confirmed. Rows are identified by their
 * position in the vector, so the list has to be filled again after each change.
 */
#include "objects/dialogs/trails/checkpoint_dialogs.h"

#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr int kNameLength = 40;
constexpr float kMaxMeasure = 99999.9f;

} // namespace

// The fields are bound to m_form, so the checkpoint itself stays untouched until OnOK stores the
// form.
CCheckPointInfoDlg::CCheckPointInfoDlg(QWidget* parent, CTrailCheckPoint& checkpoint, float trailLength)
    : CDialog(parent, "Trail checkpoint information"), m_checkpoint(checkpoint), m_trailLength(trailLength),
      m_form(checkpoint)
{
    SetBody(Column{Form{{"&Location:", TextField("name", m_form.name, kNameLength)},
                        {"&Distance from start:", FloatField("distance", m_form.distance, 0.0f, kMaxMeasure),
                         checkpoint.GetUnitName(UnitKind::Distance)},
                        {"&Altitude:", FloatField("altitude", m_form.altitude, 0.0f, kMaxMeasure),
                         checkpoint.GetUnitName(UnitKind::Height)}},
                   OkCancel()});
}

bool CCheckPointInfoDlg::BeforeFieldChecks()
{
    // Tells an empty field from a typed 0, and must be set before the check that receives the
    // form.
    m_form.distanceGiven = !Find<CLineField>("distance").IsEmpty();
    return Passes(CheckCheckpoint(m_form, m_trailLength));
}

bool CCheckPointInfoDlg::OnOK()
{
    m_form.StoreTo(m_checkpoint);
    return true;
}

CTrailCheckPointsDlg::CTrailCheckPointsDlg(QWidget* parent, TrailForm& trail)
    : CListPanelDlg(parent, "Trail checkpoints"), m_trail(trail)
{
    const std::string unit = GetUnitName(UnitKind::Distance, trail.distanceUnit);
    SetBody(Column{ListWithButtons({.columns = {{"Location"}, {"Distance (" + unit + ")", 10, Align::Right}},
                                    .create = "&Add...",
                                    .copy = {}}),
                   CloseButton(HelpTopic::ObjectEditors)});
    List().Lines(8);
}

void CTrailCheckPointsDlg::FillList()
{
    std::vector<ListRow> rows;
    for (const CTrailCheckPoint& checkpoint : m_trail.checkpoints) {
        rows.push_back({static_cast<int>(rows.size()),
                        {checkpoint.GetName(), FormatNumber(checkpoint.GetDistanceIn(m_trail.distanceUnit), 2)}});
    }
    // Ids are positions, so after a change an old selection could point to another checkpoint.
    List().ClearSelection();
    List().SetRows(std::move(rows));
}

std::string CTrailCheckPointsDlg::GetCountText() const
{
    return CountOf(m_trail.checkpoints.size(), "checkpoint");
}

void CTrailCheckPointsDlg::OnSelectionChanged()
{
    if (!List().HasSelection())
        FocusControl("Create");
}

bool CTrailCheckPointsDlg::EditCheckpoint(CTrailCheckPoint& checkpoint)
{
    // Brings the checkpoint to the trail's units first, so that its distance can be compared with
    // the trail length passed below.
    checkpoint.ChangeUnits(m_trail.distanceUnit, m_trail.altitudeUnit);
    return CCheckPointInfoDlg(this, checkpoint, m_trail.length).Run();
}

void CTrailCheckPointsDlg::OnCreate()
{
    if (CTrailCheckPoint checkpoint; EditCheckpoint(checkpoint)) {
        m_trail.InsertCheckpoint(checkpoint);
        SetChanged();
    }
}

void CTrailCheckPointsDlg::OnEdit()
{
    // Works on a copy, so cancelling changes nothing. Afterwards the old entry goes first, while
    // the selected position still fits the vector; inserting before that could shift it. OnDelete
    // also reports the change.
    if (CTrailCheckPoint checkpoint = m_trail.checkpoints.at(List().GetSelectedId()); EditCheckpoint(checkpoint)) {
        OnDelete();
        m_trail.InsertCheckpoint(checkpoint);
    }
}

void CTrailCheckPointsDlg::OnDelete()
{
    // Needs a selected row, since the id is used as an offset without a check.
    m_trail.checkpoints.erase(m_trail.checkpoints.begin() + List().GetSelectedId());
    SetChanged();
}
