/*
 * Runs the heart rate advisor: it reads two rates as text, remembers the maximum in the settings
 * and fills the grid with the advice for both. UpdateGrid does all of this, for the button as well
 * as for the first display.
 */
#include "objects/dialogs/advisor/heart_rate_advisor_dlg.h"

#include "util/number_text.h"

#include <utility>

namespace {

constexpr SettingKey kMaximumKey{SettingsGroup::Miscellaneous, 2};

/// The settings hold 16 bits.
std::optional<int> ReadRate(std::string_view text)
{
    const std::optional<int> rate = ParseInteger(text);
    // SetInt casts to 16 bits, so 40000 would be stored as -25536 if it were let through.
    return rate && std::in_range<std::int16_t>(*rate) ? rate : std::nullopt;
}

} // namespace

CHeartRateAdvisorDlg::CHeartRateAdvisorDlg(QWidget* parent, const CPersonal& owner, CValueList& settings)
    : CDialog(parent, "Heart rate advisor"), m_owner(owner), m_settings(settings), m_grid(GridCtrl("grid")->Lines(20)),
      m_maximum(std::to_string(settings.GetInt(kMaximumKey, 0)))
{
    QPushButton* update = Button("Update grid", [this] { UpdateGrid(); });
    SetBody(Column{Form{{"&Maximum heart rate:", TextField("maximum", m_maximum)->Width(5), "bpm"},
                        {"&Resting rate:", TextField("resting", m_resting)->Width(5), "bpm", Stretch(), update}},
                   m_grid, CloseButton(HelpTopic::Tools)});
    for (const char* rate : {"maximum", "resting"})
        Find<CLineField>(rate).setAlignment(Qt::AlignRight);
    update->setDefault(true);
    // Comes after SetBody, because UpdateGrid moves the focus to a field and may refuse one by
    // name.
    UpdateGrid();
}

void CHeartRateAdvisorDlg::UpdateGrid()
{
    const std::optional<int> maximum = ReadRate(m_maximum);
    if (!maximum) {
        Refuse({"maximum", Msg::ErrorReadingMaxHeartRate});
        return;
    }
    // Stored before the resting rate is read, so the maximum is kept even if that rate is refused.
    m_settings.SetInt(kMaximumKey, *maximum);

    const std::optional<int> resting = ReadRate(m_resting);
    if (!resting) {
        Refuse({"resting", Msg::ErrorReadingRestingRate});
        return;
    }
    // The exchange records the new limits and returns the old ones. On the first call
    // `m_tabulated` is empty and differs from any limits, so the grid gets filled; later,
    // unchanged limits leave the grid and its current cell alone.
    if (const HeartRateLimits limits{*maximum, *resting}; std::exchange(m_tabulated, limits) != limits) {
        m_grid->SetTable(AdviseHeartRates(m_owner, limits));
        m_grid->ResetRowCol();
    }
    FocusControl("resting");
}
