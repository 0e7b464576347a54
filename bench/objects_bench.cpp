#include "objects/dialogs/panel/object_panel_dlg.h"
#include "running_program.h"

namespace {

/// From the command until the panel is on the screen, with the 500 trails and how often each was ridden.
void OpenObjectPanel(benchmark::State& state)
{
    auto [app, doc] = LargeDocument(SizeOf(state));
    for ([[maybe_unused]] auto _ : state)
        OpenAndClose(CObjectPanelDlg(nullptr, doc, ObjectKind::Trail, Sport::Bicycle));
}
BENCHMARK(OpenObjectPanel)->Apply(ByRides);

} // namespace
