#pragma once

#include "util/table.h"

#include <QAbstractTableModel>
#include <QFontMetrics>

#include <functional>

/// Rows of plain text for Qt's views. A row is only worded when it is looked at, so a long list fills at once.
class CCellsModel : public QAbstractTableModel
{
public:
    using RowSource = std::function<Cells(int row)>;
    /// Answers for the roles other than text and alignment.
    using Decorator = std::function<QVariant(const QModelIndex& index, int role)>;

    using QAbstractTableModel::QAbstractTableModel;

    void Reset(std::vector<TableColumn> columns, int rowCount, RowSource source);
    void SetDecorator(Decorator decorator) { m_decorator = std::move(decorator); }
    /// The room that a column's title and the texts of a sample of its rows need.
    int GetTextWidth(int column, const QFontMetrics& metrics) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rowCount; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString GetText(int row, int column) const;

    std::vector<TableColumn> m_columns;
    int m_rowCount = 0;
    RowSource m_source;
    Decorator m_decorator;
    mutable std::unordered_map<int, Cells> m_worded;
};
