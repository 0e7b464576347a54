#pragma once

#include "objects/trails/trail_form.h"
#include "ui/lists/list_panel.h"

class CCheckPointInfoDlg : public CDialog
{
public:
    /// The length is in the checkpoint's unit.
    CCheckPointInfoDlg(QWidget* parent, CTrailCheckPoint& checkpoint, float trailLength);

private:
    bool BeforeFieldChecks() override;
    bool OnOK() override;

    CTrailCheckPoint& m_checkpoint;
    float m_trailLength;
    CheckpointForm m_form;
};

/// Changes the checkpoints of the form at once, however it is closed.
class CTrailCheckPointsDlg : public CListPanelDlg
{
public:
    CTrailCheckPointsDlg(QWidget* parent, TrailForm& trail);

private:
    void FillList() override;
    std::string GetCountText() const override;
    void OnSelectionChanged() override;
    void OnCreate() override;
    void OnCopy() override {}
    void OnEdit() override;
    void OnDelete() override;

    bool EditCheckpoint(CTrailCheckPoint& checkpoint);

    TrailForm& m_trail;
};
