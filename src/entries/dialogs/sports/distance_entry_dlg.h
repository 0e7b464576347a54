#pragma once

#include "entries/dialogs/sports/entry_dlg.h"
#include "entries/forms/distance_form.h"

/// The dialog of the sports that measure a plain distance.
class CDistanceEntryDlg : public CEntryDlg
{
protected:
    CDistanceEntryDlg(QWidget* parent, CDiaryHost& host, CDistanceEntry& entry, const std::string& caption,
                      float longestDistance);

    DistanceForm m_training;
};

class CRunningEntryDlg : public CDistanceEntryDlg
{
public:
    CRunningEntryDlg(QWidget* parent, CDiaryHost& host, CRunningEntry& entry);
};

/// A total time that is left empty comes back as the time that was read last.
class CSkiEntryDlg : public CDistanceEntryDlg
{
public:
    CSkiEntryDlg(QWidget* parent, CDiaryHost& host, CSkiEntry& entry);

private:
    float m_lastTime;
};

class CSwimmingEntryDlg : public CDistanceEntryDlg
{
public:
    CSwimmingEntryDlg(QWidget* parent, CDiaryHost& host, CSwimmingEntry& entry);
};
