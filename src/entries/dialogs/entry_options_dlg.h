#pragma once

#include "model/diary.h"
#include "ui/dialog/dialog.h"

/// Edits the entry options of all five sports, and on OK creates the "default" groups that they ask for.
class CEntryOptionsDlg : public CDialog
{
public:
    CEntryOptionsDlg(QWidget* parent, CDiary& diary);

private:
    bool OnOK() override;

    QWidget* Switch(bool CEntryOptions::*option, const std::string& name, const std::string& text,
                    std::vector<Sport> sports = {kSports.begin(), kSports.end()});
    void ShowSport();
    void StoreShownSport();

    struct SwitchRule
    {
        bool CEntryOptions::*option;
        QWidget* box;
        std::vector<Sport> sports;
    };

    CDiary& m_diary;
    std::vector<SwitchRule> m_switches;
    std::vector<CEntryOptions> m_options; ///< By `SportIndex`.
    Sport m_sport;
    Sport m_shownSport = m_sport;
    CEntryOptions m_shown;
    bool m_applyDate = false;
    ApplyDate m_dateSource = ApplyDate::Today;
};
