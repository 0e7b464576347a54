/*
 * Small dialogs for reading a text, choosing a year and choosing from a list. The text view is
 * sized from the screen and, for reports, from the text's longest line. The two choosers fill
 * their list first, then mark a selection, and check on OK that there is one, which their getters'
 * callers can then count on.
 */
#include "ui/common/generic_dialogs.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace {

/// A report's lines are at least this long, and a page of it this high.
constexpr int kReportColumns = 78;
constexpr int kReportLines = 28;
constexpr QSize kSmallestScreen{1366, 768};

QRect AvailableScreen(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(), kSmallestScreen);
}

/// A page of a report, but no more than most of the screen, so that Close stays in sight.
int ReportLinesOn(const QRect& screen)
{
    const int lineHeight = QFontMetrics(QFontDatabase::systemFont(QFontDatabase::FixedFont)).lineSpacing();
    // Three fifths of a screen 768 high is 460 pixels, or 23 lines of 20 pixels; a height of 1000
    // would give 30 and is held to 28.
    return std::clamp(screen.height() * 3 / 5 / lineHeight, 5, kReportLines);
}

/// The characters of the longest line.
int LongestLine(std::string_view text)
{
    std::size_t longest = 0;
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack a line break, and `find` then returns a huge value that is cut to
        // the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::size_t length = end - start;
        // The '\r' of a Windows line end takes no column. Checking the length first keeps an empty
        // line from looking at the character before it.
        if (length > 0 && text[end - 1] == '\r')
            --length;
        longest = std::max(longest, length);
        start = end + 1;
    }
    return static_cast<int>(longest);
}

/// As wide as a report's longest line, within most of the screen; the lines are never broken.
void ShapeForColumns(QPlainTextEdit& view, std::string_view text, const QRect& screen)
{
    // The font has to be set before the width is measured, as the metrics below are the view's
    // own.
    view.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view.setLineWrapMode(QPlainTextEdit::NoWrap);
    const int margins = 2 * (view.frameWidth() + static_cast<int>(view.document()->documentMargin()));
    const int columns = std::max(kReportColumns, LongestLine(text));
    // In a fixed font any character will do for measuring, so a row of zeros stands for the
    // longest line. The frame, the document's margins and a scroll bar are added, or they would
    // cover the last columns.
    const int width = view.fontMetrics().horizontalAdvance(QString(columns, u'0')) + margins +
                      view.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    view.setMinimumWidth(std::min(width, screen.width() * 4 / 5));
}

} // namespace

CTextViewDlg::CTextViewDlg(QWidget* parent, const std::string& title, std::string text, Shape shape)
    : CDialog(parent, "View " + title), m_text(std::move(text))
{
    // From here on the text is read from `m_text`, since the parameter has been moved from.
    const QRect screen = AvailableScreen(parent);
    QPlainTextEdit* view = NotesView("text", m_text, shape == Shape::Columns ? ReportLinesOn(screen) : 14);
    if (shape == Shape::Columns)
        ShapeForColumns(*view, m_text, screen);
    else
        SetLeastWidth(*view, 56);
    SetBody(Column{view, CloseButton()});
    FocusControl("Close");
}

CGotoYearDlg::CGotoYearDlg(QWidget* parent, const std::vector<int>& years, int chosenYear, const std::string& title,
                           const std::string& label)
    : CDialog(parent, title), m_list(ListView("years"))
{
    SetBody(Column{Labelled(label, m_list), OkCancel()});
    // The keys are the years themselves, so Select takes a year and not a row. It has to follow
    // SetKeys, before which the list is empty.
    m_list->SetKeys(years, [](int year) { return Cells{std::to_string(year)}; });
    m_list->Select(chosenYear);
    m_list->OnDoubleClick([this] { accept(); });
}

std::vector<int> CGotoYearDlg::YearRange(int first, int last)
{
    constexpr int kLastYear = 9999; // a damaged date may lie millions of years away
    std::vector<int> years;
    // Years below 1 are left out: -5 to 2 gives 1 and 2. If `last` is before `first`, the list is
    // empty.
    for (int year = std::max(first, 1); year <= std::min(last, kLastYear); ++year)
        years.push_back(year);
    return years;
}

bool CGotoYearDlg::OnOK()
{
    // GetYear takes the first selected key without a check, so OK must not pass while nothing is
    // selected.
    return m_list->HasSelection() || Refuse({"years", Msg::MustSelectYear});
}

CListChoiceDlg::CListChoiceDlg(QWidget* parent, const Choices& choices, const Options& options)
    : CDialog(parent, (options.selectOnCaption ? "Select on " : "") + options.label),
      m_list(ListView("choices", {}, options.selection))
{
    // A label "Category" gives the caption "Select on Category", or just "Category" without
    // `selectOnCaption`, and "&Category:" above the list, where the ampersand marks the mnemonic.
    SetBody(Column{Labelled("&" + options.label + ":", m_list), OkCancel()});
    m_list->SetChoices(choices);
    // The preselected value is one of the choices' values and can be marked only once they are in
    // the list.
    if (options.preselected)
        m_list->Select(*options.preselected);
    m_list->OnDoubleClick([this] { accept(); });
}

bool CListChoiceDlg::OnOK()
{
    return m_list->HasSelection() || Refuse({"choices", Msg::MustSelectListItem});
}
