/*
 * Declares the editor for one event and the panel that opens it. The further dates of a series
 * travel between them: the editor's form works them out, and the panel holds them from
 * `EditRecord` until `OnRecordAdded`.
 */
#pragma once

#include "records/events/event_form.h"
#include "ui/diary_host.h"
#include "ui/lists/list_panel.h"

class CEventDataDlg : public CDialog
{
public:
    CEventDataDlg(QWidget* parent, const CKadzEventList& events, CKadzEvent& event);

    /// After OK: the further dates on which the caller is to add the event.
    std::vector<CDate> GetRepeats() const { return m_form.GetRepeats(); }

private:
    Item MakeBody();
    void OnDateLeft();
    void ShowDependentFields();
    bool BeforeFieldChecks() override;
    bool OnOK() override;

    const CKadzEventList& m_events;
    // Belongs to the caller and must outlive the dialog. It is written in `OnOK` alone.
    CKadzEvent& m_event;
    EventForm m_form;
};

class CEventPanelDlg : public CRecordPanelDlg<CKadzEventList>
{
public:
    CEventPanelDlg(QWidget* parent, CDiaryHost& host);

private:
    // Value of `m_commitment` while there is no event to edit; it must differ from every real
    // commitment.
    static constexpr int kNoCommitment = -1;

    void FillList() override;
    Cells Describe(const CKadzEvent& event) const override { return DescribeEvent(event, event.GetCommitment()); }
    std::string GetCountText() const override;
    void OnSelectionChanged() override;
    std::unique_ptr<CKadzEvent> NewRecord() override;
    bool EditRecord(CKadzEvent& event) override;
    void OnRecordAdded(CKadzEvent& event) override { AddRepeats(m_events, event, m_repeats); }
    bool PrepareDelete(CKadzEvent& event) override;
    void ApplyCommitment();
    void Check();

    CDiaryHost& m_host;
    CKadzEventList& m_events;
    DateOrder m_order = DateOrder::Descending;
    int m_commitment = kNoCommitment;
    // Set by `EditRecord` and read by `OnRecordAdded`, so the edit has to come first.
    std::vector<CDate> m_repeats;
};
