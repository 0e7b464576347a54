/*
 * Shows a finished table in a grid, with OK as the one button.
 */
#include "entries/dialogs/hrm_time_check_dlg.h"

#include "ui/lists/grid.h"

CHrmTimeCheckDlg::CHrmTimeCheckDlg(QWidget* parent, Table comparison) : CDialog(parent, "HRM time checker")
{
    // The rows must be counted before the table is moved into the grid.
    CGridCtrl* grid = GridCtrl("comparison")->Lines(static_cast<int>(comparison.rows.size()));
    grid->SetTable(std::move(comparison));
    SetBody(Column{grid, Row{Stretch(), Button("OK", [this] { accept(); })}});
    FocusControl("OK");
}
