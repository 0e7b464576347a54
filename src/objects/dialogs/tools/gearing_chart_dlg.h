/*
 * Declares the gearing calculator and the dialog for its graph options. The calculator keeps
 * pointers to the diary's own bike and wheel beside trial copies of their gearing, and whatever
 * differs between the two counts as a change to be stored.
 */
#pragma once

#include "objects/tools/gearing_chart.h"
#include "ui/dialog/dialog.h"
#include "ui/diary_host.h"

class CGraphOptionsDlg : public CDialog
{
public:
    CGraphOptionsDlg(QWidget* parent, const GraphOptions& options);

    const GraphOptions& GetOptions() const { return m_options; }
    bool WantsSaving() const { return m_save; }

private:
    GraphOptions m_options;
    bool m_save = false;
};

/// Shows a bike's gears. Other teeth are tried out on copies of the bike and its back wheel, until the user updates.
class CGearingChartDlg : public CDialog
{
public:
    CGearingChartDlg(QWidget* parent, CDiaryHost& host);

private:
    void OnOpened() override { ReportMissingWheel(); }
    bool OnOK() override;

    void LoadBike();
    void ReportMissingWheel() const;
    void ShowGears();
    bool IsBikeChanged() const { return m_bike && !m_bike->IsSameGearing(m_trialBike); }
    bool IsWheelChanged() const { return m_wheel && !m_wheel->IsSameGearing(m_trialWheel); }
    bool CanUpdate() const;
    void OfferUpdate();

    void OnBikeChosen();
    void OnConfigure(CDialog&& gearing);
    void OnUpdate();
    void OnGraphOptions();

    CDiaryHost& m_host;
    CDiary& m_diary;
    GraphOptions m_options;
    // Bound to the bike field, so after a new choice it is ahead of m_bike until LoadBike runs.
    Id m_chosenId;
    // Points into the diary, which owns it; null when the id matches no bike.
    CBike* m_bike = nullptr;
    CWheel* m_wheel = nullptr;
    CBike m_trialBike;
    CWheel m_trialWheel;
};
