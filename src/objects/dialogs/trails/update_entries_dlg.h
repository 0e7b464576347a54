#pragma once

#include "objects/trails/trail_update.h"
#include "ui/dialog/dialog.h"
#include "ui/diary_host.h"

/// Asks which rides are to get a trail's new value.
class CUpdateEntriesDlg : public CDialog
{
public:
    CUpdateEntriesDlg(QWidget* parent, CDiaryHost& host, Msg question);

    UpdateScope GetScope() const { return m_scope; }

private:
    bool OnCancel() override { return AskYesNo(Msg::CancelTrailEntryUpdate); }

    UpdateScope m_scope = UpdateScope::Relevant;
};

// These offer to carry a trail's new value into its entries. The old value is in the trail's unit.
void TrailAltitudeChanged(CDiaryHost& host, float oldAltitude, const CTrail& trail);
void TrailLengthChanged(CDiaryHost& host, float oldLength, const CTrail& trail);
