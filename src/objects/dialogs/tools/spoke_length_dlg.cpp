/*
 * Works out left and right spoke lengths from eight measures, which the user types or takes from a
 * wheel in the diary. Entering a field switches the diagram to its measure, and leaving one passes
 * through TakeMeasures, which refreshes the lengths. One button both loads and stores: in Select
 * mode it copies the wheel's geometry into m_measures, and in Update mode it writes m_measures
 * back. Picking another wheel returns it to Select. The wheels themselves can also be added,
 * edited and deleted here, and FillList then brings list and mode up to date.
 */
#include "objects/dialogs/tools/spoke_length_dlg.h"

#include "objects/dialogs/equipment/wheel_dialogs.h"
#include "objects/dialogs/tools/spoke_diagram.h"
#include "objects/equipment/mounting.h"
#include "objects/tools/spoke_length.h"

namespace {

// Pairs each field with the drawing that explains it; left and right share one. The names must
// match those given to the fields in MeasuresGroup.
constexpr std::array<std::pair<const char*, SpokeMeasure>, 8> kMeasureFields{{
    {"rim", SpokeMeasure::RimDiameter},
    {"leftHub", SpokeMeasure::HubDiameter},
    {"rightHub", SpokeMeasure::HubDiameter},
    {"leftFlange", SpokeMeasure::FlangeSpacing},
    {"rightFlange", SpokeMeasure::FlangeSpacing},
    {"hole", SpokeMeasure::SpokeHole},
    {"cross", SpokeMeasure::CrossPattern},
    {"spokes", SpokeMeasure::SpokeCount},
}};

constexpr const char* kNoLength = "0.00 mm";

// The geometry holds these counts as double, so the field itself limits them to whole numbers from
// 0 to 65535.
QWidget* WholeNumberField(const std::string& name, double& value)
{
    return new CNumberField(name, CNumberField::Kind::Integer, value, 0, std::numeric_limits<std::uint16_t>::max());
}

} // namespace

CSpokeLengthDlg::CSpokeLengthDlg(QWidget* parent, CDiary& diary)
    : CDialog(parent, "Spoke length calculator"), m_diary(diary)
{
    SetBody(Column{Row{WheelsGroup(), Column{MeasuresGroup(), LengthsGroup()}}, CloseButton(HelpTopic::Tools)});
    FollowMeasures();
    OnChange({"wheels"}, [this] { SetMode(Mode::Select); });
    m_wheels->OnDoubleClick([this] {
        if (m_mode == Mode::Select)
            OnSelectOrUpdate();
    });
    EnableWhen({"Wheel information", "Delete"}, [this] { return GetWheel() != nullptr; });
    // In Select mode a highlighted wheel is enough. In Update mode the measures must also differ
    // from the wheel's, or there would be nothing to store.
    EnableWhen({"Select"},
               [this] { return GetWheel() && (m_mode == Mode::Select || GetWheel()->GetGeometry() != m_measures); });
    FillList();
}

Item CSpokeLengthDlg::WheelsGroup()
{
    m_wheels = ListView("wheels")->Lines(7);
    return Group{"Wheels", m_wheels,
                 Row{Column{Button("&Select", [this] { OnSelectOrUpdate(); }),
                            Button("Ne&w wheel...", [this] { OnNewWheel(); })},
                     Column{Button("Wheel &information...", [this] { OnWheelInformation(); }),
                            Button("&Delete", [this] { OnDelete(); })}}};
}

Item CSpokeLengthDlg::MeasuresGroup()
{
    return Group{"Measures",
                 Row{Form{{"Effective &rim diameter:", FloatField("rim", m_measures.rimDiameter), "mm"},
                          {"Effective hu&b diameter, left:", FloatField("leftHub", m_measures.leftHubDiameter), "mm"},
                          {"Effective hub diameter, right:", FloatField("rightHub", m_measures.rightHubDiameter), "mm"},
                          {"&Flange spacing, left:", FloatField("leftFlange", m_measures.leftFlangeSpacing), "mm"},
                          {"Flange spacing, right:", FloatField("rightFlange", m_measures.rightFlangeSpacing), "mm"},
                          {"Spoke h&ole diameter:", FloatField("hole", m_measures.spokeHoleDiameter), "mm"},
                          {"&Cross pattern:", WholeNumberField("cross", m_measures.crossPattern)},
                          {"&Number of spokes:", WholeNumberField("spokes", m_measures.spokeCount)}},
                     Gap(), new CSpokeDiagram}};
}

Item CSpokeLengthDlg::LengthsGroup()
{
    return Group{"Spoke length", Row{"L:", Figure("left", kNoLength), Gap(), "R:", Figure("right", kNoLength), Gap(),
                                     Stretch(), Label("warning")}};
}

void CSpokeLengthDlg::FollowMeasures()
{
    for (const auto& field : kMeasureFields) {
        OnEnter({field.first}, [this, field] { Find<CSpokeDiagram>("diagram").SetMeasure(field.second); });
        OnLeave({field.first}, [this] { TakeMeasures(); });
    }
}

void CSpokeLengthDlg::SetMode(Mode mode)
{
    m_mode = mode;
    // The button is still called Select by the rules and by this call after its caption has turned
    // to Update.
    SetText("Select", mode == Mode::Select ? "&Select" : "&Update");
    ShowValues();
}

void CSpokeLengthDlg::FillList()
{
    m_wheels->SetChoices(NamesOf(m_diary.wheels));
    // Update mode needs a wheel to store into, so it falls back to Select when none is highlighted
    // any more.
    SetMode(GetWheel() ? m_mode : Mode::Select);
}

void CSpokeLengthDlg::ShowLengths()
{
    SetText("left", FormatSpokeLength(m_measures, WheelSide::Left));
    SetText("right", FormatSpokeLength(m_measures, WheelSide::Right));
    SetText("warning", IsPossibleWheel(m_measures) ? "" : "No wheel has these measures.");
}

bool CSpokeLengthDlg::TakeMeasures()
{
    if (!CheckFields())
        return false;
    if (m_measures == m_lastChecked)
        return true;
    // Remembered before the pattern is judged, so leaving further fields without a change returns
    // early above and does not repeat the message.
    const SpokeGeometry before = std::exchange(m_lastChecked, m_measures);
    const bool newPattern =
        before.crossPattern != m_measures.crossPattern || before.spokeCount != m_measures.spokeCount;
    // The pattern is judged only when the crosses or the spoke count changed; a new rim diameter
    // alone goes straight to the lengths. On a mismatch the old lengths stay on view, yet the
    // result is still true, so the message does not stop an update.
    if (newPattern && !DoesPatternFit(m_measures))
        ShowMessageBox(Msg::CrossPatternMismatch, BoxIcon::None);
    else
        ShowLengths();
    return true;
}

void CSpokeLengthDlg::OnSelectOrUpdate()
{
    CWheel& wheel = *GetWheel();
    if (m_mode == Mode::Select) {
        // Setting both keeps the next TakeMeasures from taking the loaded values for typed ones.
        // It would then return early, so the lengths are shown from here.
        m_lastChecked = m_measures = wheel.GetGeometry();
        ShowLengths();
    } else {
        if (!TakeMeasures()) // the button's shortcut leaves no field
            return;
        wheel.SetGeometry(m_measures);
        wheel.Touch();
        SetChanged();
    }
    FocusControl("rim");
    Find<CSpokeDiagram>("diagram").SetMeasure(SpokeMeasure::RimDiameter);
    SetMode(Mode::Update);
}

void CSpokeLengthDlg::OnNewWheel()
{
    // Asked before the dialog opens, so that nobody fills in a wheel for which there is no id.
    m_diary.wheels.RequireFreeIds();
    std::unique_ptr<CWheel> wheel = NewWheel();
    if (!CWheelInfoDlg(this, *wheel).Run())
        return;
    m_diary.wheels.AddSorted(std::move(wheel));
    SetChanged();
    // With nothing highlighted, FillList puts the button back to Select.
    m_wheels->ClearSelection();
    FillList();
}

void CSpokeLengthDlg::OnWheelInformation()
{
    CWheel& wheel = *GetWheel();
    if (!CWheelInfoDlg(this, wheel).Run())
        return;
    wheel.Touch();
    // The dialog edits the wheel in place and its name may have changed, so the wheel is put into
    // the list anew.
    m_diary.wheels.Reinsert(wheel);
    SetChanged();
    FillList();
}

void CSpokeLengthDlg::OnDelete()
{
    // False leaves the wheel in the diary. The check gets the bikes because they refer to their
    // wheels by id.
    if (!FreeWheelForDeleting(m_diary.bikes, GetWheel()->GetId()))
        return;
    m_diary.wheels.Delete(*GetWheel());
    SetChanged();
    FillList();
}
