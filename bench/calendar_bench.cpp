#include "app/calendar/kadz_view.h"
#include "running_program.h"

#include <QImage>

namespace {

/// Turns between the two last whole months of a diary, in a window that fills a small screen.
void ChangeMonth(benchmark::State& state)
{
    auto [app, doc] = LargeDocument(SizeOf(state));
    doc.SetCurrentDate(doc.bikeEntries.GetLastDate() - 31);
    CKadzView view(app.GetMainFrame(), doc);
    view.resize(1366, 680);
    QImage screen(view.size(), QImage::Format_RGB32);

    bool back = true;
    for ([[maybe_unused]] auto _ : state) {
        if (std::exchange(back, !back))
            view.OnPreviousMonth();
        else
            view.OnNextMonth();
        view.render(&screen);
    }
}
BENCHMARK(ChangeMonth)->Apply(ByRides);

} // namespace
