#include "app/frame/child_frame.h"

#include "app/calendar/kadz_view.h"
#include "app/document/kadz_doc.h"
#include "app/frame/main_frame.h"
#include "ui/icons.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(CMainFrame& frame, std::shared_ptr<CKadzDoc> doc)
    : m_frame(frame), m_doc(std::move(doc)), m_view(new CKadzView(frame, *m_doc))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(m_view);
    setWindowIcon(LoadIcon("date"));
}

CChildFrame::~CChildFrame()
{
    // Before the document that it shows.
    delete m_view;
}

void CChildFrame::Discard()
{
    m_closed = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_frame.Perform([&] {
        m_closed = m_closed || m_frame.GetWindowsOf(*m_doc).size() > 1 || m_doc->SaveModified();
        if (!m_closed)
            return;
        QMdiSubWindow::closeEvent(event);
        // Another program may open the diary at once, before the window is gone.
        if (m_frame.GetWindowsOf(*m_doc).empty())
            m_doc->OnCloseDocument();
    });
}
