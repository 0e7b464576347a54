#pragma once

#include "objects/dialogs/equipment/usage_editors.h"
#include "objects/equipment/mounting.h"

/// Mounts wheels on bikes, and tires on wheels.
class CAttachmentsDlg : public CDialog, public CUsageEditing
{
public:
    CAttachmentsDlg(QWidget* parent, CDiaryHost& host);

private:
    Item PositionGroup();
    Item WheelButtons();
    Item TireButtons();
    Item ShowGroup();
    Item InformationGroup();
    /// A button after whose action the lists are brought up to date.
    QWidget* Action(const std::string& name, const std::string& text, Handler action);
    void ConnectControls();

    void Refill();
    void ShowMounting();
    /// Describes the chosen bike, wheel or tire.
    void ShowInformation(AttachKind kind);
    void ShowDetails(const std::string& type, const std::string& description);
    void OnChosen(const char* list, void (CMounting::*choose)(Id), AttachKind kind);
    void OnPositionChosen();
    template <class PanelDlg>
    void RunPanel();
    bool OnOK() override;

    CDiaryHost& m_host;
    CDiary& m_diary;
    bool m_allBikes;
    bool m_allWheels;
    bool m_allTires;
    WheelPosition m_position;
    bool m_saveSettings = false;
    CMounting m_mounting;
    AttachKind m_informationKind = AttachKind::Bike;
    std::string m_description;
};
