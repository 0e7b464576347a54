/*
 * Lays out the editor of a trail, binds its fields to a form copy and adapts them to the sport and
 * the mode. The constructor sets the body first and then applies either the rules for a stationary
 * trail or the lock for viewing. The checkpoint list works on the same form, so its changes wait
 * beside the typed values until the form is stored.
 */
#include "objects/dialogs/trails/trail_dlg.h"

#include "objects/dialogs/trails/checkpoint_dialogs.h"
#include "util/text.h"

namespace {

constexpr int kTextLength = 80;
constexpr float kMaxLength = 999999.0f;

} // namespace

CTrailInfoDlg::CTrailInfoDlg(QWidget* parent, CTrail& trail, const CRoadConditionList& roads, Mode mode)
    : CObjectEditorDlg(parent, TitleWithSport("Trail information", trail), trail, "trail"), m_trail(trail),
      m_mode(mode), m_form(trail)
{
    // Only roads of the trail's own sport are offered. If a running trail meets a list of nothing
    // but bicycle roads, the choices are empty and FollowStationary keeps the road field disabled.
    const Choices roadChoices =
        NamesOf(roads, [&](const CRoadCondition& road) { return road.GetSport() == trail.GetSport(); });
    SetBody(Column{
        Form{
            NameLine(kTextLength), {"&Map reference:", TextField("mapRef", m_form.mapRef, kTextLength)}, CreatedLine()},
        Row{RouteGroup(roadChoices), AltitudeGroup()}, StationaryRow(), Description(2), Attachment(), Foot()});

    // The controls are looked up by name from here on, so the body has to be set before. Only one
    // of the two methods below may run, because the rules of FollowStationary would enable fields
    // that viewing must keep disabled.
    ShowCheckpointCount();
    if (mode == Mode::View)
        LockForViewing();
    else
        FollowStationary(!roadChoices.empty());
}

Item CTrailInfoDlg::RouteGroup(const Choices& roads)
{
    return Group{
        "Route",
        Form{{"L&ength:", FloatField("length", m_form.length, 0.0f, kMaxLength),
              GetUnitName(UnitKind::Distance, m_form.distanceUnit)},
             {"&Skill level:",
              IntField("skillLevel", m_form.skillLevel, CTrail::kMinSkillLevel, CTrail::kMaxSkillLevel), "(1-9)"},
             {"&Road condition:", ChoiceField("roadCondition", m_form.roadConditionId, roads)},
             {CheckField("multipleStage", "M&ultiple stage", m_form.multipleStage)}}};
}

Item CTrailInfoDlg::AltitudeGroup()
{
    const std::string unit = GetUnitName(UnitKind::Height, m_form.altitudeUnit);
    return Column{Group{"Altitude", Form{{"Ma&ximum:", FloatField("maxAltitude", m_form.maxAltitude), unit},
                                         {"M&inimum:", FloatField("minAltitude", m_form.minAltitude), unit},
                                         {"&Accumulated:", FloatField("accumAltitude", m_form.accumAltitude), unit}}},
                  Row{Button("Chec&kpoints...", [this] { OnCheckpoints(); }), Hint("checkpointCount")}};
}

Item CTrailInfoDlg::StationaryRow()
{
    return Row{CheckField("stationary", "\"Stationar&y\" trail", m_form.stationary), Gap(),
               CheckField("usesFrontWheel", "Use front wheel/tire", m_form.usesFrontWheel),
               CheckField("usesBackWheel", "Use back wheel/tire", m_form.usesBackWheel)};
}

void CTrailInfoDlg::FollowStationary(bool hasRoads)
{
    Enable({"stationary"}, m_trail.GetSport() == Sport::Bicycle);
    EnableWhen({"mapRef", "maxAltitude", "minAltitude", "accumAltitude", "skillLevel", "length", "multipleStage"},
               [this] { return !m_form.stationary; });
    // The flag is captured by value because the rule is still evaluated after this method has
    // returned.
    EnableWhen({"roadCondition"}, [this, hasRoads] { return hasRoads && !m_form.stationary; });
    EnableWhen({"usesFrontWheel", "usesBackWheel"}, [this] { return m_form.stationary; });
    // A trail that is stationary already may have been allowed to keep checkpoints, which must stay within reach.
    OnChange({"stationary"}, [this] { Enable({"Checkpoints"}, !m_form.stationary); });
}

void CTrailInfoDlg::LockForViewing()
{
    // A control that is added to the body stays usable in a viewed trail until its name is added
    // here.
    Enable({"name", "mapRef", "maxAltitude", "minAltitude", "accumAltitude", "skillLevel", "length", "roadCondition",
            "multipleStage", "stationary", "usesFrontWheel", "usesBackWheel", "Checkpoints", "attachFile", "clearFile",
            "Attributes", "Property", "Cancel"},
           false);
    Find<QPlainTextEdit>("description").setReadOnly(true); // greyed, a long text could not be scrolled
    FocusControl("OK");
}

void CTrailInfoDlg::OnCheckpoints()
{
    if (!CheckFields())
        return;
    // The list dialog changes the form even when it is cancelled, so the count is refreshed
    // without looking at how it was closed.
    RunNested(CTrailCheckPointsDlg(this, m_form));
    ShowCheckpointCount();
}

void CTrailInfoDlg::ShowCheckpointCount()
{
    SetText("checkpointCount", CountOf(m_form.checkpoints.size(), "checkpoint") + " in list.");
}

bool CTrailInfoDlg::BeforeFieldChecks()
{
    // A viewed trail can be closed with OK even if it has no name.
    if (m_mode == Mode::View)
        return true;
    if (!HasName())
        return false;
    // This comes after the name test, so a form that is refused for its missing name does not
    // raise the question.
    AskToClearMeasures(m_form, m_trail);
    return true;
}
