/*
 * Builds three dialogs that divide the rides among objects. Their fields edit m_settings, and a
 * change of a field named in RefreshOn has the figures computed again from it.
 */
#include "stats/dialogs/by_object_dialogs.h"

#include "stats/dialogs/view_controls.h"

CTotalMileageDlg::CTotalMileageDlg(QWidget* parent, CDiaryHost& host) : CStatisticsDlg(parent, host, "Total mileage")
{
    Choices kinds = ChoicesOf(TextList::ObjectKinds);
    // Kinds of object that do not belong to cycling are removed, so the user cannot choose one
    // here.
    std::erase_if(
        kinds, [](const Choice& kind) { return !HasObjectKind(Sport::Bicycle, static_cast<ObjectKind>(kind.value)); });
    SetBody(Column{Row{"&View by:", Compact(ChoiceField("kind", m_settings.kind, kinds)), Gap(),
                       CheckField("all", "Show &all", m_settings.showAll)},
                   GridPane(14), SummaryLine(), Foot({SelectButton()})});
    RefreshOn({"kind", "all"});
}

CSummaryByBikeDlg::CSummaryByBikeDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "Summary by bike"), m_settings(BikeSummarySettings::Load(Diary().settings))
{
    using enum Quantity;
    constexpr std::array order{Distance, OdoDistance, Altitude, ExerciseTime, TotalTime, Count};
    SetChartBody({Group{"Vie&w", QuantityField(m_settings.quantity, "Total time", order)}},
                 {ChartAndGridPanes(Qt::Horizontal, 7)}, {SelectButton(), CopyButton(), SaveBox()});
    // The decimals follow from the quantity and have no field of their own: 1 for OdoDistance, 2
    // for the rest. They reach BikeSummaryFigures with the other settings.
    OnChange({"quantity"}, [this] { m_settings.decimals = m_settings.quantity == Quantity::OdoDistance ? 1 : 2; });
    RefreshOn({"quantity"});
}

CViewRatingsDlg::CViewRatingsDlg(QWidget* parent, CDiaryHost& host)
    : CStatisticsDlg(parent, host, "View ratings"), m_settings(RatingsSettings::Load(Diary().settings))
{
    // The ratings are shown as a chart alone, without the grid that the summary by bike puts
    // beside it.
    SetChartBody({Group{"Vie&w", QuantityField(m_settings.quantity, "Elapsed time")}}, {ChartPane()},
                 {SelectButton(), CopyButton(), SaveBox()});
    RefreshOn({"quantity"});
}
