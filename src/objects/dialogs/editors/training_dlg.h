/*
 * Declares the editor of training types, which takes the diary as well for its monitors, personal
 * data and recorded zone times.
 */
#pragma once

#include "objects/dialogs/editors/object_editor.h"
#include "objects/editors/training_form.h"

/// Offers the heart-rate values that the diary's default monitor can measure.
class CTrainingInfoDlg : public CObjectEditorDlg
{
public:
    CTrainingInfoDlg(QWidget* parent, CDiary& diary, CTraining& type);

private:
    bool BeforeFieldChecks() override { return true; }
    Verdict CheckValues() override { return CheckTraining(m_form, m_monitor); }
    void StoreValues() override { m_form.StoreTo(m_type); }

    Item HeartRateGroup();
    Item ZoneGoalFields();
    void OnSuggest();

    CDiary& m_diary;
    CTraining& m_type;
    // Null if the diary has no default monitor.
    const CMonitor* m_monitor;
    TrainingForm m_form;
    // Summed once, in the constructor.
    ZoneTimeSums m_zoneTimes;
};
