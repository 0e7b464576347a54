/*
 * Builds a panel's list and buttons and keeps them in step with the records. ListWithButtons must
 * run first, since it creates the list that the other methods use. The standard buttons and a
 * double click go through Perform, which runs the action and then refills the list; Refresh ends
 * in UpdateButtons, which a change in the list also calls.
 */
#include "ui/lists/list_panel.h"

#include "util/app_options.h"
#include "util/text.h"

Item CListPanelDlg::ListWithButtons(const PanelStyle& style, const std::vector<Item>& moreButtons)
{
    m_list = ListView("list", style.columns, style.selection)->Lines(12);
    m_list->OnChange([this] { UpdateButtons(); });
    m_list->OnDoubleClick([this] {
        if (CanEdit())
            Perform([this] { OnEdit(); });
    });

    std::vector<Item> buttons;
    const auto add = [&](const char* name, const std::string& text, void (CListPanelDlg::*action)()) {
        // The pointers name virtual methods, so the call reaches the derived panel's override. The
        // click handler copies the pointer because it outlives this function.
        if (!text.empty())
            buttons.emplace_back(Button(name, text, [this, action] { Perform([&] { (this->*action)(); }); }));
    };
    add("Create", style.create, &CListPanelDlg::OnCreate);
    add("Copy", style.copy, &CListPanelDlg::OnCopy);
    add("Edit", style.edit, &CListPanelDlg::OnEdit);
    add("Delete", style.remove, &CListPanelDlg::OnDelete);
    if (!moreButtons.empty())
        buttons.emplace_back(Gap());
    buttons.insert(buttons.end(), moreButtons.begin(), moreButtons.end());
    buttons.emplace_back(Stretch());

    return Grid{{style.listLabel.empty() ? Item(nullptr) : LabelFor(style.listLabel, *m_list)},
                {m_list, Column(buttons)},
                {Hint("count")}};
}

QPushButton* CListPanelDlg::Action(const std::string& text, Handler action)
{
    return Button(text, [this, action = std::move(action)] { Perform(action); });
}

void CListPanelDlg::Perform(const Handler& action)
{
    RunUserAction(action);
    Refresh();
    if (HasOption(ExtraOption::RefocusList))
        FocusControl("list");
}

void CListPanelDlg::OnInitDialog()
{
    Refresh();
}

void CListPanelDlg::Refresh()
{
    const CWaitCursor busy;
    FillList();
    // The key is used up here, so that a later refill does not select the row again. It has to
    // follow FillList, which brings in a newly added row.
    if (const std::optional<int> key = std::exchange(m_wantedKey, {}))
        m_list->Select(*key);
    UpdateButtons();
}

std::string CListPanelDlg::GetCountText() const
{
    return CountOf(m_list->GetCount(), "object");
}

void CListPanelDlg::UpdateButtons()
{
    const auto enable = [this](const char* name, bool enabled) {
        // A button left out for its empty text is not found.
        if (auto* button = findChild<QPushButton*>(name))
            button->setEnabled(enabled);
    };
    enable("Copy", m_list->GetSelectedKeys().size() == 1);
    enable("Edit", CanEdit());
    enable("Delete", CanDelete());
    SetText("count", GetCountText());
    OnSelectionChanged();
    ApplyEnableRules();
}
