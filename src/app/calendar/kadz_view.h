#pragma once

#include <QWidget>

class CKadzDoc;
class CMainFrame;

/// The month calendar of a document.
class CKadzView : public QWidget
{
public:
    CKadzView(CMainFrame& frame, CKadzDoc& doc) : m_frame(frame), m_doc(doc) { setFocusPolicy(Qt::StrongFocus); }

    /// The document or the date style has changed.
    void OnUpdate() { update(); }

private:
    CMainFrame& m_frame;
    CKadzDoc& m_doc;
};
