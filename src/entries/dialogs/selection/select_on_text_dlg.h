/*
 * Declares the dialog that keeps a typed search pattern for its caller.
 */
#pragma once

#include "ui/dialog/dialog.h"

class CSelectOnTextDlg : public CDialog
{
public:
    explicit CSelectOnTextDlg(QWidget* parent);

    const std::string& GetPattern() const { return m_pattern; }

private:
    std::string m_pattern;
};
