/*
 * Lists the parts of a diary, filtered by view, and lets the user disable or enable the selected
 * part and edit the rides made with it. A derived panel supplies the texts, the column cells and
 * FindHolder(), and places the widgets that ViewField(), UsageButton() and DisableButton() build.
 * The current view drives the filter, the caption of the disable button and what pressing that
 * button does.
 */
#pragma once

#include "objects/dialogs/equipment/usage_editors.h"
#include "ui/lists/list_panel.h"
#include "util/text.h"

/// Which wheels or tires a panel lists. Diaries store the numbers.
enum class PartView { Active, Inactive, All };

/// What the panels of wheels and of tires share: the three views, disabling, and the usage editor.
template <class Parts, class UsageDlg>
class CPartPanelDlg : public CRecordPanelDlg<Parts>, public CUsageEditing
{
protected:
    using Part = typename Parts::value_type;

    struct Texts
    {
        std::string title;
        std::string noun; ///< With a capital.
        std::string plural;
        std::string enable;
        std::vector<std::string> views;
    };

    // The base reads texts.title before m_texts takes the strings, because base classes are
    // initialized before members.
    CPartPanelDlg(QWidget* parent, CDiaryHost& host, Parts& parts, Texts texts, PartView view)
        : CRecordPanelDlg<Parts>(parent, texts.title, parts), m_diary(host.GetDiary()), m_view(view), m_host(host),
          m_parts(parts), m_texts(std::move(texts))
    {}

    /// What the part is mounted on; null when it is free.
    virtual const CBaseName* FindHolder(const Part& part) const = 0;

    QWidget* ViewField()
    {
        CRadioField* field = RadioField("view", m_view, ChoicesOf(m_texts.views), Qt::Horizontal);
        field->OnChange([this] { OnViewChanged(); });
        return field;
    }

    QWidget* UsageButton()
    {
        return this->Action("Edit &usage...", [this] {
            UsageDlg usage(this, m_host, *this->GetSelected());
            this->RunNested(usage);
            SetSelectionChanged(usage.HasChanged());
        });
    }

    QWidget* DisableButton()
    {
        // OnSelectionChanged() dereferences m_disable, so a derived panel has to build this button
        // before a selection is shown.
        m_disable = this->Action("Disable", [this] { OnDisableOrEnable(); });
        NameDisableButton();
        return m_disable;
    }

    void OnSelectionChanged() override
    {
        const Part* part = this->GetSelected();
        // The All view mixes both states, so there the button has no single meaning and stays
        // disabled.
        m_disable->setEnabled(part && m_view != PartView::All);
        this->SetText("created", part ? FormatDate(part->GetCreatedDate()) : "");
        this->SetText("modified", part ? FormatDate(part->GetModifiedDate()) : "");
    }

    CDiary& m_diary;
    PartView m_view;

private:
    bool IsListed(const Part& part) const override
    {
        // In the Inactive view the right side is false, so a part with IsActive() false matches
        // and is listed.
        return m_view == PartView::All || part.IsActive() == (m_view == PartView::Active);
    }

    std::string GetCountText() const override
    {
        const int active = m_parts.CountIf([](const Part& part) { return part.IsActive(); });
        // With 5 tires of which 3 are active, the text becomes "3 active and 2 inactive tires".
        const int inactive = static_cast<int>(m_parts.size()) - active;
        return Printf("%d active and %d inactive ", active, inactive) + m_texts.plural;
    }

    void NameDisableButton() { m_disable->setText(m_view == PartView::Inactive ? ToQt(m_texts.enable) : "Disable"); }

    void OnViewChanged()
    {
        // Switching to All keeps the selection, since that view lists the selected part too, and
        // keeps the caption.
        if (m_view != PartView::All) {
            this->List().ClearSelection();
            NameDisableButton();
        }
        this->Refresh();
    }

    void OnDisableOrEnable()
    {
        Part& part = *this->GetSelected();
        // Pressed in the Active view this disables the part, and in the Inactive view it enables
        // it.
        part.SetDisabled(m_view == PartView::Active);
        part.Touch();
        this->SetChanged();
        // A disabled part stays mounted; the user is merely told what it is attached to.
        if (const CBaseName* holder = FindHolder(part); holder && part.IsDisabled())
            ShowMessageBox2(Msg::IsAttachedTo, m_texts.noun, holder->GetName(), BoxIcon::Information);
    }

    CDiaryHost& m_host;
    Parts& m_parts;
    Texts m_texts;
    QPushButton* m_disable = nullptr;
};
