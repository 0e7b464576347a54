/*
 * Dialogs that pair a settings struct with the function computing its figures; the base class
 * calls Compute and SaveSettings, and each override passes on the current m_settings.
 */
#pragma once

#include "stats/by_object.h"
#include "stats/dialogs/statistics_dlg.h"

class CTotalMileageDlg : public CStatisticsDlg
{
public:
    CTotalMileageDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override { return TotalMileageFigures(Diary(), m_settings); }

    /* Neither loaded nor saved by this class, so each new dialog starts with bikes and without the
       unused ones. */
    TotalMileageSettings m_settings;
};

class CSummaryByBikeDlg : public CStatisticsDlg
{
public:
    CSummaryByBikeDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override { return BikeSummaryFigures(Diary(), m_settings); }
    void SaveSettings(CValueList& store) const override { m_settings.Save(store); }

    BikeSummarySettings m_settings;
};

class CViewRatingsDlg : public CStatisticsDlg
{
public:
    CViewRatingsDlg(QWidget* parent, CDiaryHost& host);

private:
    Figures Compute() const override { return RatingsFigures(Diary(), m_settings); }
    void SaveSettings(CValueList& store) const override { m_settings.Save(store); }

    RatingsSettings m_settings;
};
