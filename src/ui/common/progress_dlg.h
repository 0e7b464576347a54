#pragma once

#include "util/string_table.h"

#include <QDialog>

class QLabel;

/// A small window that names the current step of a long operation. It is on the screen from `Show` to its end.
class CProgressDlg : public QDialog
{
public:
    CProgressDlg();

    void Show(std::string_view title = kProgramTitle);
    /// Changes nothing for an item that the list lacks.
    void SetStep(TextList steps, int item);
    void SetStep(std::string_view text);

    void reject() override {}

private:
    QLabel* m_step;
};

/// Says "Rebuilding list" while it lives, if there are as many rows to fill as the profile's `limitKey` names.
std::unique_ptr<CProgressDlg> ShowListProgress(std::size_t rows, std::string_view limitKey);
