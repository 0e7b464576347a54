/*
 * Shows one month and lets the user move through the diary, open the popups of a day or a month,
 * and print. Keys, clicks and commands that choose a date end in `ShowDate`, which clamps it,
 * repaints or rebuilds the month and passes the date on to the document. `m_month` is a snapshot
 * for the screen, so a change to the document shows only after `OnUpdate`. Layout and style are
 * made afresh whenever they are needed, from the current size and palette.
 */
#include "app/calendar/kadz_view.h"

#include "app/calendar/month_dialogs.h"
#include "app/calendar/month_painter.h"
#include "app/calendar/view_options_dlg.h"
#include "app/document/kadz_doc.h"
#include "app/frame/main_frame.h"
#include "app/kadz_app.h"
#include "util/week.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr char kPrintingFailed[] = "The calendar could not be printed.";
constexpr std::chrono::minutes kTick(1);
/// Lets the user see which day was hit, and keeps the end of the double click off the menu.
constexpr int kDayPopupDelay = 200;
constexpr QPoint kDayPopupOffset(5, 5);

const std::vector<PopupItem> kDayPopup = {{CommandId::TrainingEntries, "&Training entries..."},
                                          {CommandId::Events, "&Events..."},
                                          {CommandId::MaintenanceLog, "&Maintenance entries..."},
                                          {CommandId::MaintenanceScheduling, "Maintenance s&cheduling..."},
                                          {CommandId::FitnessEntries, "&Fitness entries..."},
                                          {CommandId::GeneralNotes, "&General notes..."},
                                          {CommandId::AddAccountRecords, "&Add account records..."}};

const std::vector<PopupItem> kMonthPopup = {{CommandId::NextMonth, "&Next month"},
                                            {CommandId::PreviousMonth, "&Previous month"},
                                            {CommandId::Goto, "&Goto..."},
                                            {CommandId::ViewOptions, "View &options..."},
                                            {CommandId::Print, "Print..."}};

// Nothing for a diary without entries, whose range has no usable ends.
std::optional<CDate> FindEntryLimit(const CDiary& diary, CBaseDateList::End end)
{
    const EntryDateRange entries(diary);
    if (entries.IsEmpty())
        return std::nullopt;
    return end == CBaseDateList::End::First ? entries.first : entries.last;
}

} // namespace

// The members are initialised in the order of their declaration: the clamped document date, then
// the shown date copied from it, then the month built around that.
CKadzView::CKadzView(CMainFrame& frame, CKadzDoc& doc)
    : m_frame(frame), m_doc(doc), m_documentDate(ClampToCalendar(doc.GetCurrentDate())), m_shownDate(m_documentDate),
      m_month(BuildMonth(doc, m_shownDate, Medium::Screen))
{
    setAccessibleName("Calendar");
    setFocusPolicy(Qt::StrongFocus);
    // Keeps context menu events out of the way, since the right button and the menu keys are
    // handled in `mousePressEvent` and `keyPressEvent`.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Qt no longer clears the background, so `paintEvent` has to fill the whole widget before it
    // draws the month.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The document's date may have lain outside the calendar, so the clamped one is written back.
    m_doc.SetCurrentDate(m_shownDate);
    startTimer(kTick);
}

void CKadzView::OnUpdate()
{
    m_month = BuildMonth(m_doc, m_shownDate, Medium::Screen);
    update();
}

void CKadzView::OnNextMonth()
{
    ShowDate(StartOfMonth(m_shownDate, 1));
}

void CKadzView::OnPreviousMonth()
{
    // The day before the first is the last day of the previous month: 15 May leads to 30 April,
    // whereas `OnNextMonth` leads to 1 June.
    ShowDate(StartOfMonth(m_shownDate) - 1);
}

void CKadzView::OnGoto()
{
    if (CGotoDlg dialog(this, EntryDateRange(m_doc), m_shownDate); dialog.Run())
        ShowDate(dialog.GetMonth());
}

void CKadzView::OnViewOptions()
{
    CViewOptionsDlg dialog(this, m_doc);
    dialog.Run();
    // How the dialog was closed does not matter here, only whether something was changed in it.
    if (dialog.HasChanged())
        m_doc.MarkModifiedAndRefresh();
}

void CKadzView::OnFilePrint()
{
    CPrintOptionsDlg options(this, EntryDateRange(m_doc), m_shownDate);
    if (!options.Run())
        return;
    QPrinter& printer = PreparePrinter();
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, options.GetRange().pages);
    // A cancelled dialog is no failure: `PrintMonths` runs only after the user has accepted.
    const bool failed = dialog.exec() == QDialog::Accepted && !PrintMonths(printer, m_doc, options.GetRange(), size());
    OnUpdate();
    if (failed)
        ShowMessageBox(kPrintingFailed);
}

void CKadzView::OnFilePrintPreview()
{
    QPrintPreviewDialog preview(&PreparePrinter(), this);
    preview.resize(window()->size() * 0.9);
    // The preview asks for its pages through this signal, possibly more than once, for instance
    // after a change of the page setup. Each time the shown month is printed anew.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) {
        if (!PrintMonths(*printer, m_doc, {m_shownDate}, size()))
            ShowMessageBox(kPrintingFailed);
    });
    preview.exec();
    OnUpdate();
}

void CKadzView::OnFilePrintSetup()
{
    QPageSetupDialog(&PreparePrinter(), this).exec();
}

void CKadzView::paintEvent(QPaintEvent*)
{
    const CalendarStyle style = GetStyle();
    QPainter painter(this);
    painter.fillRect(rect(), style.cell);
    CMonthPainter(painter, m_month, style, size()).Draw(m_shownDate);
}

// The keys that the desktop gives to a context menu and to a double click open the two popups at the selected day.
void CKadzView::keyPressEvent(QKeyEvent* event)
{
    // With no pointer to go by, the popups open at the middle of the selected day.
    const QPoint selectedDay = GetDayRect(m_shownDate.GetDay()).center();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && shift)) {
        ShowMonthPopup(selectedDay);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        ShowDayPopup(selectedDay);
        return;
    }
    const std::optional<CDate> date = FindDateForKey(*event);
    // A key that types a text but leads to no date still passes the shown date through `ShowDate`,
    // which hands it to the document again. Keys without a text, such as Shift alone, skip this.
    if (date || !event->text().isEmpty())
        ShowDate(date.value_or(m_shownDate));
    // A key that led to no date is left to the parent widget.
    event->setAccepted(date.has_value());
}

std::optional<CDate> CKadzView::FindDateForKey(const QKeyEvent& event) const
{
    using End = CBaseDateList::End;
    // Shift and the keypad make no difference, so "n" and "N" do the same. The other modifiers
    // stay in the combination: Ctrl+F is told apart from F, and Alt+Left matches no case.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    switch (QKeyCombination(modifiers, Qt::Key(event.key())).toCombined()) {
    case Qt::Key_Left: return m_shownDate - 1;
    case Qt::Key_Right: return m_shownDate + 1;
    case Qt::Key_Up: return m_shownDate - kDaysPerWeek;
    case Qt::Key_Down: return m_shownDate + kDaysPerWeek;
    case Qt::Key_P:
    case Qt::Key_PageUp: return StartOfMonth(m_shownDate) - 1;
    case Qt::Key_N:
    case Qt::Key_PageDown: return StartOfMonth(m_shownDate, 1);
    case Qt::Key_T:
    case Qt::Key_Home: return CDate::Today();
    // F and L look only among the selected bike entries. With Ctrl they go to the ends of the
    // whole entry range. Either may find no date, and then the key counts as unused.
    case Qt::Key_F: return m_doc.bikeEntries.GetDateLimit(End::First, CBaseDateList::Among::Selected);
    case Qt::Key_L: return m_doc.bikeEntries.GetDateLimit(End::Last, CBaseDateList::Among::Selected);
    case (Qt::CTRL | Qt::Key_Home).toCombined(): return m_documentDate;
    case (Qt::CTRL | Qt::Key_F).toCombined(): return FindEntryLimit(m_doc, End::First);
    case (Qt::CTRL | Qt::Key_L).toCombined(): return FindEntryLimit(m_doc, End::Last);
    default: return std::nullopt;
    }
}

void CKadzView::mousePressEvent(QMouseEvent* event)
{
    // The right button leaves the selection alone, as its popup holds commands for the month and
    // not for a day.
    if (event->button() == Qt::LeftButton)
        SelectDayAt(event->pos());
    else if (event->button() == Qt::RightButton)
        ShowMonthPopup(event->pos());
}

void CKadzView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first press of the double click has already selected the day. Selecting it again tells
    // whether there is a day under the pointer at all.
    if (event->button() == Qt::LeftButton && SelectDayAt(event->pos())) {
        WaitMilliseconds(kDayPopupDelay);
        ShowDayPopup(event->pos() + kDayPopupOffset);
    }
}

void CKadzView::timerEvent(QTimerEvent*)
{
    update(); // today may have become another day
}

CalendarStyle CKadzView::GetStyle() const
{
    // Built for each use, so a new palette or default view option takes effect at the next paint.
    return {m_doc, Medium::Screen, palette()};
}

QPrinter& CKadzView::PreparePrinter() const
{
    QPrinter& printer = m_frame.GetTarget().app.GetPrinter();
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges({});
    return printer;
}

void CKadzView::ShowDate(CDate date)
{
    // The new date has to be in place before `OnUpdate`, which builds the month from it. The old
    // one is kept to find the cell that loses the selection frame.
    const CDate previous = std::exchange(m_shownDate, ClampToCalendar(date));
    // Within the month only two cells need painting, since the selection frame stays inside its
    // day's rectangle. Going from 3 to 4 May repaints those two days, while 1 June builds a new
    // month.
    if (m_month.Contains(m_shownDate)) {
        update(GetDayRect(previous.GetDay()));
        update(GetDayRect(m_shownDate.GetDay()));
    } else {
        OnUpdate();
    }
    m_doc.SetCurrentDate(m_shownDate);
}

bool CKadzView::SelectDayAt(QPoint point)
{
    const std::optional<int> day = LayoutGrid().HitTest(point);
    if (day)
        ShowDate(m_month.GetDate(*day));
    return day.has_value();
}

void CKadzView::ShowDayPopup(QPoint point)
{
    // The menu is a temporary that lives until `exec` has returned, so it is still there while the
    // user chooses.
    m_frame.MakePopup(kDayPopup)->exec(mapToGlobal(point));
}

void CKadzView::ShowMonthPopup(QPoint point)
{
    const std::unique_ptr<QMenu> popup = m_frame.MakePopup(kMonthPopup);
    popup->addAction("Export to kadenzo 4.0")->setEnabled(false); // exporting is the File menu's
    popup->exec(mapToGlobal(point));
}
