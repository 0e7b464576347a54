#pragma once

#include <QMdiSubWindow>

#include <memory>

class CKadzDoc;
class CKadzView;
class CMainFrame;

/// A window on a document, inside the main window. The document lives as long as it has one.
class CChildFrame : public QMdiSubWindow
{
public:
    CChildFrame(CMainFrame& frame, std::shared_ptr<CKadzDoc> doc);
    ~CChildFrame() override;

    const std::shared_ptr<CKadzDoc>& GetDocument() const { return m_doc; }
    CKadzView& GetView() const { return *m_view; }
    /// A closed window lingers until Qt deletes it.
    bool IsClosed() const { return m_closed; }
    /// Closes without a question about the document's changes.
    void Discard();

private:
    void closeEvent(QCloseEvent* event) override;

    CMainFrame& m_frame;
    std::shared_ptr<CKadzDoc> m_doc;
    CKadzView* m_view;
    bool m_closed = false;
};
