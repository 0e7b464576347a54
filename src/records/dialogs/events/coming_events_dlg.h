#pragma once

#include "records/events/coming_events.h"
#include "ui/dialog/dialog.h"
#include "ui/diary_host.h"
#include "ui/lists/list_view.h"

/// Shows the events that are near, and takes the user's commitment to each.
class CComingEventsDlg : public CDialog
{
public:
    /// There must be at least one event.
    CComingEventsDlg(QWidget* parent, std::vector<ComingEvent> coming);

private:
    void FillList();
    void ShowSelected();
    void TakeAnswer();
    bool OnOK() override;
    bool OnCancel() override;

    std::vector<ComingEvent> m_coming;
    CListView* m_list; ///< Its keys are indexes into `m_coming`.
    std::size_t m_current = 0;
    ComingEvent m_shown;
    std::string m_notes;
};

/// Reminds the user of the events that are near. True when one was changed, which the host has then been told.
bool CheckComingEvents(CDiaryHost& host, CDiaryHost::WhenNoneIsDue whenNone);
