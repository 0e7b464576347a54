#include "ui/common/generic_dialogs.h"

CTextViewDlg::CTextViewDlg(QWidget* parent, const std::string& title, std::string text)
    : CDialog(parent, "View " + title), m_text(std::move(text))
{
    QPlainTextEdit* view = NotesView("text", m_text, 14);
    SetLeastWidth(*view, 56);
    SetBody(Column{view, CloseButton()});
    FocusControl("Close");
}

CGotoYearDlg::CGotoYearDlg(QWidget* parent, const std::vector<int>& years, int chosenYear, const std::string& title,
                           const std::string& label)
    : CDialog(parent, title), m_list(ListView("years"))
{
    SetBody(Column{Labelled(label, m_list), OkCancel()});
    m_list->SetKeys(years, [](int year) { return Cells{std::to_string(year)}; });
    m_list->Select(chosenYear);
    m_list->OnDoubleClick([this] { accept(); });
}

std::vector<int> CGotoYearDlg::YearRange(int first, int last)
{
    constexpr int kLastYear = 9999; // a damaged date may lie millions of years away
    std::vector<int> years;
    for (int year = std::max(first, 1); year <= std::min(last, kLastYear); ++year)
        years.push_back(year);
    return years;
}

bool CGotoYearDlg::OnOK()
{
    return m_list->HasSelection() || Refuse({"years", Msg::MustSelectYear});
}

CListChoiceDlg::CListChoiceDlg(QWidget* parent, const Choices& choices, const Options& options)
    : CDialog(parent, (options.selectOnCaption ? "Select on " : "") + options.label),
      m_list(ListView("choices", {}, options.selection))
{
    SetBody(Column{Labelled("&" + options.label + ":", m_list), OkCancel()});
    m_list->SetChoices(choices);
    if (options.preselected)
        m_list->Select(*options.preselected);
    m_list->OnDoubleClick([this] { accept(); });
}

bool CListChoiceDlg::OnOK()
{
    return m_list->HasSelection() || Refuse({"choices", Msg::MustSelectListItem});
}
