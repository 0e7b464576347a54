/*
 * Shows the gears of a chosen bike as a table and a chart, and lets the user try other teeth
 * before storing them. LoadBike copies the gearing of the bike and its back wheel into trial
 * objects, the configure dialogs work on those, and ShowGears redraws from them. OnUpdate is the
 * step that writes the trial gearing back to the diary. Choosing another bike and closing both
 * offer that step first, because the trial copies are then overwritten or dropped. A second, small
 * dialog picks the graph's type and style.
 */
#include "objects/dialogs/tools/gearing_chart_dlg.h"

#include "objects/dialogs/editors/gearing_dialogs.h"
#include "ui/chart/chart_view.h"
#include "ui/lists/grid.h"

namespace {

constexpr SettingKey kLastBike{SettingsGroup::GearingChart, 10};
constexpr int kGridCharacters = 48; ///< Room for four chainwheels.

} // namespace

CGraphOptionsDlg::CGraphOptionsDlg(QWidget* parent, const GraphOptions& options)
    : CDialog(parent, "Graph options"), m_options(options)
{
    const auto radios = [](const char* title, const char* name, Binding<int> value,
                           const std::vector<std::string>& texts) {
        return Group{title, RadioField(name, std::move(value), ChoicesOf(texts))};
    };
    SetBody(Column{
        Row{radios("&Graph type", "type", m_options.type, {"3D bar", "Line", "Area"}),
            Column{radios("&3D Grap style", "bars", m_options.bars, {"Vertical Z-clustered", "Horizontal Z-clustered"}),
                   radios("&Line Graph style", "lines", m_options.lines, {"Lines", "Lines with symbols"})}},
        OkCancel({}, {CheckField("save", "&Save options", m_save)})});
    // The style groups follow the graph type, so with Area chosen both are off.
    EnableWhen({"bars"}, [this] { return m_options.type == GraphOptions::Type::Bars3D; });
    EnableWhen({"lines"}, [this] { return m_options.type == GraphOptions::Type::Line; });
}

CGearingChartDlg::CGearingChartDlg(QWidget* parent, CDiaryHost& host)
    : CDialog(parent, "Gearing chart calculator"), m_host(host), m_diary(host.GetDiary()), m_options(m_diary.settings),
      m_chosenId(m_diary.settings.GetWord(kLastBike, 0))
{
    auto* chart = new CChartView;
    chart->setObjectName("chart");
    CGridCtrl* grid = GridCtrl("gears")->Lines(CWheel::kMaxCogs);
    grid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    SetLeastWidth(*grid, kGridCharacters);
    SetBody(Column{
        Row{Form{{"&Bike:", ChoiceField("bike", m_chosenId, NamesOf(m_diary.bikes))},
                 {"Attached back wheel:", NameLabel("wheel")}},
            Gap(),
            Column{Row{Button("&Configure bike...", [this] { OnConfigure(CBikeGearingDlg(this, m_trialBike)); }),
                       Button("Configure &wheel...", [this] { OnConfigure(CWheelGearingDlg(this, m_trialWheel)); }),
                       Button("&Update bike/wheel", [this] { OnUpdate(); })}}},
        Row{Column{grid, Label("status")}, chart},
        CloseButton(HelpTopic::Tools, {Button("&Graph options...", [this] { OnGraphOptions(); }),
                                       Button("C&opy graph", [chart] { chart->CopyToClipboard(); })})});
    OnChange({"bike"}, [this] { OnBikeChosen(); });
    // The rules name a button by its caption without the ampersand and the dots, so a new caption
    // needs a new name here.
    EnableWhen({"Configure bike"}, [this] { return m_bike != nullptr; });
    EnableWhen({"Configure wheel"}, [this] { return m_wheel != nullptr; });
    EnableWhen({"Update bike/wheel"}, [this] { return CanUpdate(); });
    LoadBike();
}

void CGearingChartDlg::LoadBike()
{
    m_bike = m_diary.bikes.FindById(m_chosenId);
    m_wheel = m_bike ? m_diary.wheels.FindById(m_bike->GetBackWheelId()) : nullptr;
    // Emptied first, because without a bike or a back wheel nothing is copied below, and the gears
    // shown before would stay.
    m_trialBike.SetChainwheelCount(0);
    m_trialWheel.SetCogCount(0);
    if (m_bike)
        m_trialBike.CopyGearingFrom(*m_bike);
    if (m_wheel)
        m_trialWheel.CopyGearingFrom(*m_wheel);
    SetText("wheel", m_wheel ? m_wheel->GetName() : "");
    ShowGears();
}

void CGearingChartDlg::ReportMissingWheel() const
{
    if (m_bike && !m_wheel)
        ShowMessageBox1(Msg::BikeHasNoBackWheel, m_bike->GetName());
}

void CGearingChartDlg::ShowGears()
{
    Find<CGridCtrl>("gears").SetTable(MakeGearTable(m_trialBike, m_trialWheel));
    Find<CChartView>("chart").SetChart(
        MakeGearChart(m_trialBike, m_trialWheel, m_bike ? m_bike->GetName() : "", m_options));
    SetText("status", m_bike && !HasGears(m_trialBike, m_trialWheel) ? "Missing data" : "");
    ApplyEnableRules();
}

// A change implies a bike, since m_wheel is found only through m_bike, so the pointer can be
// followed here. A protected bike bars changes to its wheel as well.
bool CGearingChartDlg::CanUpdate() const
{
    return (IsBikeChanged() || IsWheelChanged()) && !m_bike->TestAttribute(AttributeFlag::Protected);
}

void CGearingChartDlg::OfferUpdate()
{
    if (CanUpdate() && AskYesNo(Msg::UpdateBikeOrWheelFirst))
        OnUpdate();
}

void CGearingChartDlg::OnBikeChosen()
{
    // Must come before LoadBike: m_bike and the trial copies still belong to the former bike here,
    // and LoadBike replaces them. Answering No drops the trial gearing.
    RunUserAction([this] { OfferUpdate(); });
    LoadBike();
    ReportMissingWheel();
}

void CGearingChartDlg::OnConfigure(CDialog&& gearing)
{
    if (gearing.Run())
        ShowGears();
}

void CGearingChartDlg::OnUpdate()
{
    SetChanged();
    // Bike and wheel are tested apart, so only the part that differs is written and gets a
    // maintenance entry. Once copied it no longer differs, and applying the rules at the end turns
    // the update button off.
    if (IsBikeChanged()) {
        m_bike->CopyGearingFrom(m_trialBike);
        m_host.AddAutomaticMaintenanceEntry(MaintObjectType::Bike, m_bike->GetId());
    }
    if (IsWheelChanged()) {
        m_wheel->CopyGearingFrom(m_trialWheel);
        m_host.AddAutomaticMaintenanceEntry(MaintObjectType::Wheel, m_wheel->GetId());
    }
    ApplyEnableRules();
}

void CGearingChartDlg::OnGraphOptions()
{
    CGraphOptionsDlg dialog(this, m_options);
    if (!dialog.Run())
        return;
    // The choice holds in this dialog even when it is not saved. Saving also puts it in the
    // diary's settings, which the constructor reads.
    m_options = dialog.GetOptions();
    if (dialog.WantsSaving()) {
        m_options.StoreTo(m_diary.settings);
        SetChanged();
    }
    ShowGears();
}

bool CGearingChartDlg::OnOK()
{
    OfferUpdate();
    // Without a bike the stored id is left as it was.
    if (m_bike)
        m_diary.settings.SetWord(kLastBike, m_bike->GetId());
    return true;
}
