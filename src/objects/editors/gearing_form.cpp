/*
 * Converts chainwheels and cogs between numbers and the texts of an editor, and checks those
 * texts. The form has a text for every possible place, but only the first ones, up to the typed
 * count, are checked and stored. CheckGearing has to pass before StoreTo, which itself reports
 * nothing.
 */
#include "objects/editors/gearing_form.h"

#include "util/number_text.h"

namespace {

constexpr int kMaxTeeth = 99;

/// 0 for anything but a number of teeth.
std::uint16_t ReadTeeth(std::string_view text)
{
    const int teeth = ParseInteger(text).value_or(0);
    // Text such as "abc", "-3" or "100" gives 0, which CheckGearing takes as the sign of an
    // invalid entry.
    return teeth > 0 && teeth <= kMaxTeeth ? static_cast<std::uint16_t>(teeth) : 0;
}

} // namespace

GearingForm::GearingForm(const CBike& bike)
    : countName("Number of chainwheels"), count(std::to_string(bike.GetChainwheelCount())),
      teeth(CBike::kMaxChainwheels)
{
    for (int place = 0; place < bike.GetChainwheelCount(); ++place)
        teeth[place] = std::to_string(bike.GetChainwheelTeeth(place));
}

GearingForm::GearingForm(const CWheel& wheel)
    : countName("Number of cogwheels"), count(std::to_string(wheel.GetCogCount())), teeth(CWheel::kMaxCogs)
{
    for (int place = 0; place < wheel.GetCogCount(); ++place)
        teeth[place] = std::to_string(wheel.GetCogTeeth(place));
}

void GearingForm::StoreTo(CBike& bike) const
{
    // The count is set first because the loop runs up to the count that the bike then reports.
    bike.SetChainwheelCount(GetCount());
    for (int place = 0; place < bike.GetChainwheelCount(); ++place)
        bike.SetChainwheelTeeth(place, ReadTeeth(teeth.at(place)));
}

void GearingForm::StoreTo(CWheel& wheel) const
{
    wheel.SetCogCount(GetCount());
    for (int place = 0; place < wheel.GetCogCount(); ++place)
        wheel.SetCogTeeth(place, ReadTeeth(teeth.at(place)));
}

int GearingForm::GetCount() const
{
    return ParseInteger(count).value_or(0);
}

std::string TeethFieldName(int place)
{
    // Refusals name their field this way, so the editor's fields must carry the same names.
    return "teeth" + std::to_string(place + 1);
}

Verdict CheckGearCount(const GearingForm& form)
{
    if (form.GetCount() >= 0 && form.GetCount() <= std::ssize(form.teeth))
        return {};
    return Refusal{"count", Message(Msg::ValueOutOfRange, form.countName, "1 to " + std::to_string(form.teeth.size()))};
}

Verdict CheckGearing(const GearingForm& form)
{
    // The count is checked first because it bounds the loop below, which indexes the texts without
    // a range check. With a count of 3 and the texts "52", "42" and "x", the refusal names
    // "teeth3".
    if (Verdict refusal = CheckGearCount(form))
        return refusal;
    for (int place = 0; place < form.GetCount(); ++place)
        if (ReadTeeth(form.teeth[place]) == 0)
            return Refusal{TeethFieldName(place), Msg::InvalidValue};
    return {};
}
