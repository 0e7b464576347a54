#pragma once

#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// Shows a text that cannot be changed.
class CTextViewDlg : public CDialog
{
public:
    enum class Shape {
        Lines,  ///< Broken to the window's width.
        Columns ///< As a report is laid out: in a fixed font, with room for its width, and lines left whole.
    };

    CTextViewDlg(QWidget* parent, const std::string& title, std::string text, Shape shape = Shape::Lines);

private:
    std::string m_text;
};

class CGotoYearDlg : public CDialog
{
public:
    CGotoYearDlg(QWidget* parent, const std::vector<int>& years, int chosenYear, const std::string& title = "Goto year",
                 const std::string& label = "&Goto year:");

    /// The years from `first` to `last`, both included.
    static std::vector<int> YearRange(int first, int last);
    int GetYear() const { return m_list->GetSelectedKeys().front(); }

private:
    bool OnOK() override;

    CListView* m_list;
};

/// Picks one or more texts of a list.
class CListChoiceDlg : public CDialog
{
public:
    struct Options
    {
        std::string label;
        bool selectOnCaption = true; ///< "Select on" stands before the label in the caption.
        CListView::Selection selection = CListView::Selection::Multiple;
        std::optional<int> preselected;
    };

    CListChoiceDlg(QWidget* parent, const Choices& choices, const Options& options);

    /// The values of the chosen texts, in the order of the list.
    std::vector<int> GetChosen() const { return m_list->GetSelectedKeys(); }

private:
    bool OnOK() override;

    CListView* m_list;
};
