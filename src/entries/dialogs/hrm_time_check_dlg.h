#pragma once

#include "ui/dialog/dialog.h"
#include "util/table.h"

/// Shows what `CompareWithZoneGoals` has found.
class CHrmTimeCheckDlg : public CDialog
{
public:
    CHrmTimeCheckDlg(QWidget* parent, Table comparison);
};
