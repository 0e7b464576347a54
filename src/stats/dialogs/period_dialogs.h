/*
 * Declares four statistics views that differ in the period they cover, each a thin layer over
 * CStatisticsDlg. The base calls Compute when figures are to be shown, and the override hands the
 * diary and the view's own settings to a free function that makes them. When the dialog is
 * accepted, the base may call SaveSettings, which writes those same settings to the store it is
 * given.
 */
#pragma once

#include "stats/dialogs/statistics_dlg.h"
#include "stats/monthly.h"
#include "stats/training_time.h"
#include "stats/weekly.h"
#include "stats/yearly.h"

class CWeeklyDataDlg : public CStatisticsDlg
{
public:
    CWeeklyDataDlg(QWidget* parent, CDiaryHost& host);

private:
    /* The dialog keeps no figures of its own, so a changed setting shows after the next call. */
    Figures Compute() const override { return WeeklyFigures(Diary(), m_settings); }
    void SaveSettings(CValueList& store) const override { m_settings.Save(store); }

    WeeklySettings m_settings;
};

class CMonthlyViewDlg : public CStatisticsDlg
{
public:
    CMonthlyViewDlg(QWidget* parent, CDiaryHost& host, MonthlyMode mode);

private:
    Figures Compute() const override { return MonthlyFigures(Diary(), m_settings); }
    void SaveSettings(CValueList& store) const override { m_settings.Save(store); }

    MonthlySettings m_settings;
};

class CViewYearlyDlg : public CStatisticsDlg
{
public:
    CViewYearlyDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override { return YearlyFigures(Diary(), m_settings); }
    void SaveSettings(CValueList& store) const override { m_settings.Save(store); }
    void SetView();

    YearlySettings m_settings;
};

class CViewTrainingTimeDlg : public CStatisticsDlg
{
public:
    CViewTrainingTimeDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override { return TrainingTimeFigures(Diary(), m_settings); }
    void SaveSettings(CValueList& store) const override { m_settings.Save(store); }

    TrainingTimeSettings m_settings;
};
