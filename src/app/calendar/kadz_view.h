#pragma once

#include "app/calendar/month_layout.h"

#include <QWidget>

class CKadzDoc;
class CMainFrame;
class QPrinter;

/// The month calendar of a document. The document's current date follows the day that is selected in it.
class CKadzView : public QWidget
{
public:
    CKadzView(CMainFrame& frame, CKadzDoc& doc);

    /// The selected day, whose month is shown.
    CDate GetShownDate() const { return m_shownDate; }
    const CMonthGrid& GetMonth() const { return m_month; }
    /// Empty when the month has no such day.
    QRect GetDayRect(int day) const { return LayoutGrid().GetDayRect(day); }

    /// The document or the date style has changed.
    void OnUpdate();

    void OnNextMonth();
    void OnPreviousMonth();
    void OnGoto();
    void OnViewOptions();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();

    QSize minimumSizeHint() const override { return {240, 180}; }

private:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    CalendarStyle GetStyle() const;
    CMonthLayout LayoutGrid() const { return {m_month, GetStyle(), size()}; }
    /// The program's printer, rid of the pages that were picked for its last job.
    QPrinter& PreparePrinter() const;
    std::optional<CDate> FindDateForKey(const QKeyEvent& event) const;
    void ShowDate(CDate date);
    /// False when there is no day at that point.
    bool SelectDayAt(QPoint point);
    /// The commands that start from the selected day.
    void ShowDayPopup(QPoint point);
    void ShowMonthPopup(QPoint point);

    CMainFrame& m_frame;
    CKadzDoc& m_doc;
    const CDate m_documentDate; ///< The day at which the window opened.
    CDate m_shownDate;
    CMonthGrid m_month;
};
