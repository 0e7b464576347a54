#pragma once

#include "entries/forms/entry_form.h"
#include "ui/dialog/dialog.h"
#include "ui/diary_host.h"

/// What the entry dialogs of the five sports share. OK stores into the entry; only a race result gets there sooner.
///
/// A sport's dialog lays out the sections that it has, and then connects them.
class CEntryDlg : public CDialog
{
public:
    const GroupChoice& GetGroupChoice() const { return m_form.groups; }

protected:
    /// The form is a member of the derived class, and is not looked at before its constructor's body.
    CEntryDlg(QWidget* parent, CDiaryHost& host, CEntry& entry, EntryForm& form, const std::string& caption);

    Item DateSection(const std::string& sleepLabel = "Am. of sleep:");
    /// For the group beside the date section, so that the groups below the two start on one line.
    void MakeDayAsHighAs(std::string_view group);
    Form ObjectLines();
    Form::Line DistanceLine(float longest);
    Form::Line TimeLine(const std::string& label, const std::string& name, CTimeInput& time);
    Item HeartRateSection(int lowestRecoveryValue = -50);
    Item TemperatureSection();
    Item NotesSection();
    QPushButton* SelectGroupsButton();
    /// The foot of a sport that has races and an object panel.
    Item Foot(HelpTopic help, const std::string& raceText);
    /// A field for a measured value, which takes a comma when the sport's options say so.
    CNumberField* MeasureField(const std::string& name, float& value, float lowest, float highest) const;
    std::string UnitOf(UnitKind kind) const { return m_entry.GetUnitName(kind); }

    /// The date, the objects, the training times and the heart rate, which every sport has.
    void ConnectCommonFields();
    void ConnectTemperatures();

    void FillObjectCombo(ObjectKind kind);
    /// Shows what the form has proposed or rewritten because of the chosen objects.
    virtual void ShowProposals();
    virtual void OnObjectChosen(ObjectKind kind);
    /// A refusal has put the focus on the field, which then behaves as if the user had moved there.
    virtual void OnLedTo(std::string_view field);
    virtual bool CanChoose(ObjectKind kind) const { return m_form.AsksFor(kind); }

    void OnInitDialog() override;
    bool OnOK() override;

    CDiaryHost& m_host;

private:
    void ConnectDate();
    void ConnectObjects();
    void ConnectHeartRate();
    void FillObjectCombos();
    void ShowStartTime();
    void ProposeTotalTime();

    void OnCheckpoints();
    void OnRaceResult();
    void OnObjects();

    CEntry& m_entry;
    EntryForm& m_form;
    ObjectKind m_focusedKind;
};
