/*
 * Edits the number of chainwheels or cogs and the teeth of each. The fields work on m_form, which
 * the constructors fill from the bike or wheel, and EnableTeeth() then greys the places beyond the
 * count. A new count goes through TakeCount() before the teeth fields follow it. OnOK() checks the
 * whole form and writes to the object only when that passes.
 */
#include "objects/dialogs/editors/gearing_dialogs.h"

#include "util/text.h"

namespace {

constexpr int kNumberWidth = 4;
constexpr float kMaxWheelSize = 10000.0f;

/// The last digit is the mnemonic.
std::string CogLabel(int place)
{
    // Place 9 gives the number 10, and the & goes in before its last digit: "Cog wheel 1&0:".
    std::string number = std::to_string(place + 1);
    return "Cog wheel " + number.insert(number.size() - 1, "&") + ":";
}

} // namespace

CGearingDlg::CGearingDlg(QWidget* parent, const std::string& title, GearingForm form)
    : CDialog(parent, title), m_form(std::move(form))
{}

QWidget* CGearingDlg::CountField()
{
    return NumberTextField("count", m_form.count, kNumberWidth);
}

QWidget* CGearingDlg::TeethField(int place)
{
    return NumberTextField(TeethFieldName(place), m_form.teeth.at(place), kNumberWidth);
}

void CGearingDlg::TakeCount()
{
    if (Passes(CheckGearCount(m_form)))
        EnableTeeth();
}

void CGearingDlg::EnableTeeth()
{
    // With a count of 3, places 0 to 2 are enabled and the rest are greyed.
    for (int place = 0; place < std::ssize(m_form.teeth); ++place)
        Enable({TeethFieldName(place)}, place < m_form.GetCount());
}

CBikeGearingDlg::CBikeGearingDlg(QWidget* parent, CBike& bike)
    : CGearingDlg(parent, "Bike gearing data", GearingForm(bike)), m_bike(bike)
{
    std::vector<Form::Line> lines{{"Number of chainwheels:", CountField()}, {Gap()}};
    for (int place = 0; place < CBike::kMaxChainwheels; ++place)
        lines.push_back({Printf("Chainwheel # &%d:", place + 1), TeethField(place), "teeth"});
    SetBody(Column{Form(lines), OkCancel()});

    EnableTeeth();
    OnChange({"count"}, [this] { TakeCount(); });
}

bool CBikeGearingDlg::OnOK()
{
    if (!Passes(CheckGearing(m_form)))
        return false;
    m_form.StoreTo(m_bike);
    return true;
}

CWheelGearingDlg::CWheelGearingDlg(QWidget* parent, CWheel& wheel)
    : CGearingDlg(parent, "Wheel gearing data", GearingForm(wheel)), m_wheel(wheel), m_wheelSize(wheel.GetWheelSize())
{
    std::vector<Form::Line> left;
    std::vector<Form::Line> right;
    // The first half of the cogs goes left; were kMaxCogs odd, the right column would get the
    // extra one.
    for (int place = 0; place < CWheel::kMaxCogs; ++place)
        (place < CWheel::kMaxCogs / 2 ? left : right).push_back({CogLabel(place), TeethField(place)});
    SetBody(Column{Form{{"&Number of cog wheels:", CountField()}}, Group{"Teeth", Row{Form(left), Gap(), Form(right)}},
                   Form{{"Wheel &size:", FloatField("wheelSize", m_wheelSize, 0.0f, kMaxWheelSize)}}, OkCancel()});

    EnableTeeth();
    // Typing a count of two figures would pass through a count of one.
    OnLeave({"count"}, [this] {
        // The focus has already moved when this runs, so going to Cancel skips the check and a bad
        // count raises no message.
        if (focusWidget() == &Find("Cancel"))
            return;
        // Must be read before TakeCount(), which may enable the field.
        const bool wereGreyed = !Find("teeth1").isEnabled();
        TakeCount();
        // Tab went past the cogs while they were greyed, and would have stopped at the first one.
        if (wereGreyed && Find("teeth1").isEnabled() && IsLeftByTab() && focusWidget() == &Find("wheelSize"))
            FocusControl("teeth1");
    });
}

bool CWheelGearingDlg::OnOK()
{
    if (!Passes(CheckGearing(m_form)))
        return false;
    m_form.StoreTo(m_wheel);
    m_wheel.SetWheelSize(m_wheelSize);
    return true;
}
