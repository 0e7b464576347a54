#pragma once

#include <QMdiArea>

/// Holds the documents' windows, and while there are none says how to get one.
class CDocumentArea : public QMdiArea
{
private:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
};
