/*
 * Reads settings from the profile's text as flags, numbers and names, with a fallback where one is
 * missing.
 */
#include "util/app_options.h"

#include "platform/profile.h"
#include "util/text.h"

#include <charconv>
#include <cmath>

bool HasOption(ExtraOption option)
{
    return Profile().GetString(Section::kOptions, "xopt").find(static_cast<char>(option)) != std::string::npos;
}

bool GetProfileBool(std::string_view section, std::string_view key, bool fallback)
{
    return !Profile().GetString(section, key, fallback ? "1" : "0").starts_with('0');
}

float GetProfileFloat(std::string_view section, std::string_view key, float fallback)
{
    const std::string text(Trim(Profile().GetString(section, key)));
    if (text.empty())
        return fallback;
    float value = 0.0f;
    // On text that is no number this leaves value at 0, so the fallback serves only an empty
    // setting. Trailing text is ignored: "2.5 km" gives 2.5.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0.0f;
}

std::string GetViewEditor()
{
    const std::string program = Profile().GetString(Section::kProgram, "ViewEditor");
    return program.empty() ? std::string(kDefaultViewEditor) : program;
}
