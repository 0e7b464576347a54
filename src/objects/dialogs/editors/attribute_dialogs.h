#pragma once

#include "objects/editors/object_form.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// Edits flags and active periods, which it stores only on OK.
class CObjectAttributesDlg : public CDialog
{
public:
    enum class Owner { Object, Template };

    CObjectAttributesDlg(QWidget* parent, CAttribute& attributes, Owner owner);

private:
    bool BeforeFieldChecks() override;
    bool OnOK() override;

    Item PeriodGroup();
    void FillPeriods();
    std::size_t GetSelectedIndex() const;
    void StartUpdate();
    void OnAdd();
    void OnUpdate();
    void OnDelete();

    CAttribute& m_target;
    Owner m_owner;
    CAttribute m_edited;
    AttributeFlagsForm m_flags;
    CListView* m_periods = nullptr;
    CDate m_from;
    CDate m_to;
    bool m_updating = false; ///< The date fields hold a period of the list rather than a new one.
};

/// Edits which entry fields an object switches off.
class CObjectPropertyDlg : public CDialog
{
public:
    CObjectPropertyDlg(QWidget* parent, CKadzProperty& property, Sport sport);

private:
    bool OnOK() override;

    QWidget* Switch(const std::string& name, const std::string& text, EntryData data);

    CKadzProperty& m_property;
    std::map<EntryData, PropertyFlag> m_switches;
    std::uint16_t m_priority;
};
