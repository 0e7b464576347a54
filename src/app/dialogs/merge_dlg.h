#pragma once

#include "model/merge/merge.h"
#include "ui/dialog/dialog.h"

/// Asks which kinds of record to take from the other diary.
class CMergeDlg : public CDialog
{
public:
    explicit CMergeDlg(QWidget* parent);

    const MergeOptions& GetOptions() const { return m_options; }

private:
    MergeOptions m_options;
};
