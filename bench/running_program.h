#pragma once

#include "app/document/kadz_doc.h"
#include "app/kadz_app.h"
#include "diaries.h"
#include "ui/dialog/dialog.h"

#include <QTimer>

/// The running program, with a large diary in a document that has no window.
struct LargeDocument
{
    explicit LargeDocument(const DiarySize& size)
    {
        app.InitInstance();
        doc.Load(LargeDiaryFile(size));
    }

    CKadzApp app;
    CKadzDoc doc{app};
};

/// Puts the dialog on the screen, and closes it at once with `reject` or `accept`.
inline void OpenAndClose(CDialog&& dialog, void (QDialog::*close)() = &QDialog::reject)
{
    QTimer::singleShot(0, &dialog, close);
    dialog.Run();
}
