#include "app/document/kadz_doc.h"
#include "app/kadz_app.h"
#include "diaries.h"
#include "objects/dialogs/panel/object_panel_dlg.h"

#include <QTimer>

namespace {

/// From the command until the panel is on the screen, with the 500 trails and how often each was ridden.
void OpenObjectPanel(benchmark::State& state)
{
    CKadzApp app;
    app.InitInstance();
    CKadzDoc doc(app);
    doc.Load(LargeDiaryFile(SizeOf(state)));
    for ([[maybe_unused]] auto _ : state) {
        CObjectPanelDlg panel(nullptr, doc, ObjectKind::Trail, Sport::Bicycle);
        QTimer::singleShot(0, &panel, &QDialog::reject);
        panel.Run();
    }
}
BENCHMARK(OpenObjectPanel)->Apply(ByRides);

} // namespace
