/*
 * Declares the trail editor, which either edits a trail through a form copy or merely shows it.
 * The mode decides how OK and Cancel behave.
 */
#pragma once

#include "model/objects/road_condition.h"
#include "objects/dialogs/editors/object_editor.h"
#include "objects/trails/trail_form.h"

class CTrailInfoDlg : public CObjectEditorDlg
{
public:
    /// A trail that is only viewed is neither checked nor stored.
    enum class Mode { Edit, View };

    CTrailInfoDlg(QWidget* parent, CTrail& trail, const CRoadConditionList& roads, Mode mode = Mode::Edit);

private:
    bool BeforeFieldChecks() override;
    Verdict CheckValues() override { return SettleStationaryCheckpoints(m_form); }
    void StoreValues() override { m_form.StoreTo(m_trail); }
    // Viewing short-circuits the base class, so its part of accepting the dialog runs only while
    // editing.
    bool OnOK() override { return m_mode == Mode::View || CObjectEditorDlg::OnOK(); }
    // A viewed trail refuses to cancel, which leaves OK as the way out.
    bool OnCancel() override { return m_mode == Mode::Edit; }

    Item RouteGroup(const Choices& roads);
    Item AltitudeGroup();
    Item StationaryRow();
    void FollowStationary(bool hasRoads);
    void LockForViewing();
    void OnCheckpoints();
    void ShowCheckpointCount();

    CTrail& m_trail;
    Mode m_mode;
    TrailForm m_form;
};
