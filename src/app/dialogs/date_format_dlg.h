#pragma once

#include "app/settings/date_picture.h"
#include "ui/dialog/dialog.h"
#include "util/date_style.h"

/// Builds the picture that all dates follow, and chooses the first day of the week. OK changes the style.
class CDateFormatDlg : public CDialog
{
public:
    CDateFormatDlg(QWidget* parent, CDateStyle& style);

private:
    void ShowLetters();
    bool OnOK() override;

    CDateStyle& m_style;
    DatePicture m_picture;
    WeekStart m_weekStart;
};
