#pragma once

#include "objects/panel/object_listing.h"
#include "ui/diary_host.h"
#include "ui/lists/list_panel.h"

/// The control panel of the objects of all eight kinds.
class CObjectPanelDlg : public CListPanelDlg
{
public:
    /// Opens as it was last closed. Under the setup guide it starts by creating a bike, a trail and a training type.
    CObjectPanelDlg(QWidget* parent, CDiaryHost& host);
    /// Opens on that kind and sport, and does not remember how it was closed.
    CObjectPanelDlg(QWidget* parent, CDiaryHost& host, ObjectKind kind, Sport sport);

private:
    enum class Start { AsLastClosed, Preset };

    CObjectPanelDlg(QWidget* parent, CDiaryHost& host, const ObjectListing& listing, Start start);

    void FillList() override;
    bool CanEdit() const override;
    bool CanDelete() const override;
    void OnCreate() override;
    void OnCopy() override;
    void OnEdit() override;
    void OnDelete() override;
    void OnOpened() override;
    bool OnOK() override;

    CKadzObjectList& Objects() const { return m_diary.Objects(m_listing.kind); }
    CKadzObject* GetSelected() const { return Objects().FindById(List().GetSelectedId()); }
    bool IsGuided() const { return m_start == Start::AsLastClosed && m_host.IsSetupGuideRunning(); }

    void ShowSports();
    void OnListingChanged();
    void SwitchTo(ObjectKind kind);
    /// Null when the user cancelled.
    const CKadzObject* EditAndAdd(std::unique_ptr<CKadzObject> object);
    bool EditObject(CKadzObject& object);
    bool EditTrail(CTrail& trail);
    void SetDefault(Id id);
    void OnDefaultAttributes();
    void OnViewUsage();

    CDiaryHost& m_host;
    CDiary& m_diary;
    ObjectListing m_listing;
    Start m_start;
};
