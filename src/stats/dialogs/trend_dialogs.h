/*
 * Declares the views for average speed, fitness data, correlation and HRM data, all on top of
 * CStatisticsDlg. Each holds the choices its controls edit and passes them with the diary to a
 * free function in Compute.
 */
#pragma once

#include "stats/average_speed.h"
#include "stats/dialogs/statistics_dlg.h"
#include "stats/fitness_data.h"
#include "stats/per_ride.h"

class CAverageSpeedDlg : public CStatisticsDlg
{
public:
    CAverageSpeedDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override { return AverageSpeedFigures(Diary(), m_settings); }
    void SaveSettings(CValueList& store) const override;

    AverageSpeedSettings m_settings;
    /* Set when view, range or year changes. While it is false, SaveSettings leaves the store
       untouched. */
    bool m_settingsChanged = false;
};

class CViewFitnessDataDlg : public CStatisticsDlg
{
public:
    CViewFitnessDataDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override;
    void SaveSettings(CValueList& store) const override { m_settings.Save(store); }
    void SetRange();
    void ViewAll();

    FitnessViewSettings m_settings;
};

class CViewCorrelationDlg : public CStatisticsDlg
{
public:
    CViewCorrelationDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override { return CorrelationFigures(Diary(), m_correlation); }

    /* The class does not override SaveSettings, so each new dialog starts from this value. */
    Correlation m_correlation = Correlation::SpeedByDistance;
};

class CHrmDataDlg : public CStatisticsDlg
{
public:
    CHrmDataDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override { return HrmFigures(Diary(), m_settings); }
    void SaveSettings(CValueList& store) const override { m_settings.Save(store); }

    HrmViewSettings m_settings;
};
