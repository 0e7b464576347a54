/*
 * Declares the About dialog, which takes only an optional parent.
 */
#pragma once

#include "ui/dialog/dialog.h"

class CAboutDlg : public CDialog
{
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
