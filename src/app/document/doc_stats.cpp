/*
 * Opens the statistics dialogs, nearly all of them through RunView, which gives each the same
 * ending: changed settings are noted and the views refreshed. Looking at statistics does not by
 * itself mark the diary modified.
 */
#include "app/document/kadz_doc.h"
#include "stats/dialogs/by_object_dialogs.h"
#include "stats/dialogs/last_maintenance_dlg.h"
#include "stats/dialogs/period_dialogs.h"
#include "stats/dialogs/trend_dialogs.h"
#include "stats/dialogs/usage_dialogs.h"

namespace {

// The dialog type is named by the caller and further arguments follow the parent and the document.
// OnViewMonthly, for example, builds CMonthlyViewDlg(nullptr, doc, MonthlyMode::Months).
template <class Dialog>
void RunView(CKadzDoc& doc, const auto&... arguments)
{
    Dialog(nullptr, doc, arguments...).Run();
    doc.MarkSettingsModified();
    doc.UpdateAllViews(); // the calendar may have followed a selection that ended with the view
}

} // namespace

void CKadzDoc::OnViewYearly()
{
    RunView<CViewYearlyDlg>(*this);
}

void CKadzDoc::OnViewMonthly()
{
    RunView<CMonthlyViewDlg>(*this, MonthlyMode::Months);
}

void CKadzDoc::OnViewWeekly()
{
    RunView<CWeeklyDataDlg>(*this);
}

void CKadzDoc::OnViewWeekday()
{
    // Weekdays and months share one dialog class, and only the mode tells them apart.
    RunView<CMonthlyViewDlg>(*this, MonthlyMode::Weekdays);
}

void CKadzDoc::OnViewTotal()
{
    RunView<CTotalMileageDlg>(*this);
}

void CKadzDoc::OnViewAverageSpeed()
{
    RunView<CAverageSpeedDlg>(*this);
}

void CKadzDoc::OnViewSummaryByBike()
{
    RunView<CSummaryByBikeDlg>(*this);
}

void CKadzDoc::OnViewTrainingTime()
{
    RunView<CViewTrainingTimeDlg>(*this);
}

void CKadzDoc::OnViewRatings()
{
    RunView<CViewRatingsDlg>(*this);
}

void CKadzDoc::OnViewHrmData()
{
    RunView<CHrmDataDlg>(*this);
}

void CKadzDoc::OnViewFitnessData()
{
    RunView<CViewFitnessDataDlg>(*this);
}

void CKadzDoc::OnViewCorrelation()
{
    RunView<CViewCorrelationDlg>(*this);
}

void CKadzDoc::OnViewLastMaintenance()
{
    RunView<CViewLastMaintenanceDlg>(*this);
}

void CKadzDoc::OnViewEquipmentUsage()
{
    RunView<CViewEquipmentUsageDlg>(*this);
}

void CKadzDoc::ViewObjectUsage(const CKadzObject& object, Sport sport)
{
    // Run without RunView, so the settings are noted but the views are not refreshed.
    CViewObjectUsageDlg(nullptr, *this, object, sport).Run();
    MarkSettingsModified();
}
