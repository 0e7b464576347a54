/*
 * Shows progress while a report is written in the same thread, so the window has to paint itself
 * without help from the event loop. Start() must come first, as it shows the window and sets the
 * time from which Tick() counts. The report then calls Tick() and SetStatus(), and repaints are
 * limited to one per kRepaintInterval.
 */
#include "reports/dialogs/report_progress_dlg.h"

#include "ui/desktop.h"
#include "ui/dialog/controls.h"
#include "ui/qt_text.h"
#include "util/duration.h"
#include "util/string_table.h"
#include "util/text.h"

#include <QBoxLayout>

namespace {

constexpr int kWaitToPaint = 20;
/// Painting for every line or status would take longer than the report itself.
constexpr std::chrono::milliseconds kRepaintInterval{100};
constexpr int kLineCharacters = 64;

} // namespace

CReportProgressDlg::CReportProgressDlg(const QString& path)
    : QDialog(TopWindow()), m_elapsed(Label("elapsed")), m_status(Label("status"))
{
    setWindowTitle(ToQt(kProgramName));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);

    const int lineWidth = WidthOf(*this, kLineCharacters);
    QLabel* file = Label("file");
    // Cutting the middle of a long path keeps its beginning and the file name in sight.
    file->setText("Writing to " + fontMetrics().elidedText(path, Qt::ElideMiddle, lineWidth));
    auto* lines = new QVBoxLayout(this);
    for (QLabel* line : {file, m_elapsed, m_status}) {
        line->setAlignment(Qt::AlignCenter);
        line->setMinimumWidth(lineWidth);
        lines->addWidget(line);
    }
}

void CReportProgressDlg::Start()
{
    show();
    WaitMilliseconds(kWaitToPaint);
    // Taken after the wait, so the time spent on showing the window is not counted.
    m_start = Clock().Now();
}

void CReportProgressDlg::Tick()
{
    const CClock::Instant now = Clock().Now();
    if (now < m_nextRepaint)
        return;
    m_nextRepaint = now + kRepaintInterval;
    // Minutes are not carried into hours: 3700 seconds show as 61:40.
    if (const auto seconds = static_cast<int>((now - m_start) / std::chrono::seconds(1)); seconds > 0)
        m_elapsed->setText(ToQt(Printf("%02d:%02d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute)));
    // Paints at once, where update() would wait for the event loop.
    repaint();
}

void CReportProgressDlg::SetStatus(std::string_view text)
{
    // The text is set even if Tick() returns early; the next repaint then shows it.
    m_status->setText(ToQt(text));
    Tick();
}
