#pragma once

#include "model/settings/value_list.h"
#include "ui/dialog/field.h"
#include "util/table.h"

#include <QTableView>

class CCellsModel;

/// Shows a `Table` with a current cell. Its change handlers hear when the user moves to another row.
///
/// The columns whose width the user has not chosen share the room that is left over, and where room is short they give
/// up what their text does not need.
class CGridCtrl : public QTableView, public CField
{
public:
    explicit CGridCtrl(const std::string& name);

    /// How many rows the grid asks room for.
    CGridCtrl* Lines(int lines);

    /// A column keeps the width that the user or the settings gave it. The current row stays where it still exists.
    void SetTable(Table table);

    std::optional<int> GetCurrentRow() const;
    void SetCurrentRow(int row);
    /// Back to the top, with no current cell.
    void ResetRowCol();
    void OnDoubleClick(Handler handler);

    /// The diary keeps the widths in twips, in a view's group of settings. Load them after the first `SetTable`.
    /// A column that the user left alone is saved with its default width, and goes on fitting its text.
    void LoadColumnWidths(const CValueList& settings, SettingsGroup group);
    void SaveColumnWidths(CValueList& settings, SettingsGroup group) const;

    void ShowValue() override {}
    QSize sizeHint() const override;

private:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QVariant Decorate(const QModelIndex& index, int role) const;
    void resizeEvent(QResizeEvent* event) override;
    void FitColumns();
    void LayOutColumns();
    int WantedWidth(int column) const;
    int WantedWidth() const;
    int GetSlack(int column) const;

    CCellsModel* m_model;
    Table m_table;
    std::map<int, int> m_chosenWidths; ///< In pixels, by column.
    std::vector<int> m_textWidths;     ///< What the text of each column needs.
    int m_lines = 12;
    bool m_filling = false;
};

CGridCtrl* GridCtrl(const std::string& name);
