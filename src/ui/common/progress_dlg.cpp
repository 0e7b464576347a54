/*
 * Names the steps of a long operation in a small window that the caller drives from step to step.
 * Each new title or text is followed by a short wait. `ShowListProgress` opens such a window for
 * long lists only and hands it to the caller, whose pointer decides how long it stays.
 */
#include "ui/common/progress_dlg.h"

#include "platform/clock.h"
#include "platform/profile.h"
#include "ui/desktop.h"
#include "ui/dialog/controls.h"
#include "ui/qt_text.h"
#include "util/app_options.h"

#include <QBoxLayout>

namespace {

constexpr int kWaitAfterShowing = 20;
constexpr int kWaitAfterStep = 50;
constexpr int kDefaultListLimit = 100;

} // namespace

CProgressDlg::CProgressDlg() : QDialog(TopWindow()), m_step(Label("step", "Initializing"))
{
    // The keyboard stays with the window that the user is working in.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_step->setAlignment(Qt::AlignCenter);
    m_step->setMinimumSize(WidthOf(*this, 52), fontMetrics().height() * 4);
    (new QVBoxLayout(this))->addWidget(m_step);
}

void CProgressDlg::Show(std::string_view title)
{
    setWindowTitle(ToQt(title));
    show();
    WaitMilliseconds(kWaitAfterShowing);
}

void CProgressDlg::SetStep(TextList steps, int item)
{
    const std::string text = ListItem(steps, item);
    // An empty item writes the label's own text back, so the step stays as it was, though the wait
    // still takes place.
    SetStep(text.empty() ? FromQt(m_step->text()) : text);
}

void CProgressDlg::SetStep(std::string_view text)
{
    m_step->setText(ToQt(text));
    WaitMilliseconds(kWaitAfterStep);
}

std::unique_ptr<CProgressDlg> ShowListProgress(std::size_t rows, std::string_view limitKey)
{
    // With a limit of 100, 99 rows give no window and 100 rows give one, so callers must be ready
    // for null. `std::cmp_less` compares the true values, so a negative limit does not turn into a
    // huge unsigned number.
    if (std::cmp_less(rows, Profile().GetInt(Section::kOptions, limitKey, kDefaultListLimit)))
        return nullptr;
    auto progress = std::make_unique<CProgressDlg>();
    progress->Show(kProgramName);
    progress->SetStep(LoadString(Msg::RebuildingList));
    return progress;
}
