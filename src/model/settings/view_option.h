#pragma once

#include "model/record_list.h"
#include "model/settings/view_style.h"
#include "model/sport.h"
#include "util/duration.h"

enum class ViewFlag : std::uint32_t {
    RedHolidays = 0x1,
    SaveViewDate = 0x2, ///< In the default view option: the diary opens at the view date.
    ShowEaster = 0x4
};

/// What the calendar shows of a sport's entries.
enum class ViewDataKind : std::uint16_t { ExerciseTime, ElapsedTime, Distance, AverageSpeed, None };

/// The texts of the calendar that have a font of their own.
enum class ViewArea { HeaderAndFooter, DayNames, Dates, TrainingData };

/// In the order of `ViewArea`.
using ViewFonts = std::array<ViewFont, 4>;

/// A named set of settings for the month calendar: what it shows, and how.
class CViewOption : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CViewOption";

    using CBaseName::CBaseName;

    bool TestFlag(ViewFlag flag) const { return (m_flags & static_cast<std::uint32_t>(flag)) != 0; }
    void SetFlag(ViewFlag flag, bool on);
    /// The date that the calendar last showed with this option.
    CDate GetViewDate() const { return m_viewDate; }
    void SetViewDate(CDate date) { m_viewDate = date; }
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }

    bool ShowsAccountings() const { return m_showAccountings; }
    void SetShowAccountings(bool on) { m_showAccountings = on; }
    bool ShowsFitness() const { return m_showFitness; }
    void SetShowFitness(bool on) { m_showFitness = on; }
    bool ShowsMaintenances() const { return m_showMaintenances; }
    void SetShowMaintenances(bool on) { m_showMaintenances = on; }
    bool ShowsTrainings() const { return m_showTrainings; }
    void SetShowTrainings(bool on) { m_showTrainings = on; }
    bool ShowsEvents() const { return m_showEvents; }
    void SetShowEvents(bool on) { m_showEvents = on; }
    bool ShowsNotes() const { return m_showNotes; }
    void SetShowNotes(bool on) { m_showNotes = on; }
    bool ShowsGoals() const { return m_showGoals; }
    void SetShowGoals(bool on) { m_showGoals = on; }
    /// Sums only the entries of each sport's select group, or the selected ones where it has none.
    bool ShowsSelectedOnly() const { return m_showSelectedOnly; }
    void SetShowSelectedOnly(bool on) { m_showSelectedOnly = on; }

    ViewDataKind GetViewDataKind(Sport sport) const { return m_dataKinds[sport]; }
    void SetViewDataKind(Sport sport, ViewDataKind kind) { m_dataKinds[sport] = kind; }
    Id GetSelectGroupId(Sport sport) const { return m_selectGroupIds[sport]; }
    void SetSelectGroupId(Sport sport, Id id) { m_selectGroupIds[sport] = id; }
    ViewColor GetColor(Sport sport) const { return m_colors[sport]; }
    void SetColor(Sport sport, ViewColor color) { m_colors[sport] = color; }
    /// Only its format counts.
    const CDuration& GetDurationFormat(Sport sport) const { return m_durationFormats[sport]; }
    void SetDurationFormat(Sport sport, const CDuration& format) { m_durationFormats[sport] = format; }

    const ViewFonts& GetFonts() const { return m_fonts; }
    void SetFonts(const ViewFonts& fonts) { m_fonts = fonts; }
    const ViewFont& GetFont(ViewArea area) const { return m_fonts.at(static_cast<std::size_t>(area)); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    static ViewFonts DefaultFonts();
    static PerSport<ViewColor> DefaultColors();

    void SerializeDurationFormats(CArchive& ar);

    std::uint32_t m_flags = static_cast<std::uint32_t>(ViewFlag::RedHolidays);
    CDate m_viewDate = GetCreatedDate();
    std::string m_description;
    bool m_showAccountings = true;
    bool m_showFitness = true;
    bool m_showMaintenances = true;
    bool m_showTrainings = true;
    bool m_showEvents = true;
    bool m_showNotes = true;
    bool m_showGoals = true;
    bool m_showSelectedOnly = false;
    PerSport<ViewDataKind> m_dataKinds;
    PerSport<Id> m_selectGroupIds;
    PerSport<ViewColor> m_colors = DefaultColors();
    PerSport<CDuration> m_durationFormats;
    ViewFonts m_fonts = DefaultFonts();
};

class CViewOptionList : public CRecordList<CViewOption, CBaseNameList>
{
public:
    Id GetDefaultViewId() const { return m_defaultViewId; }
    void SetDefaultViewId(Id id) { m_defaultViewId = id; }
    Id GetDefaultPrintId() const { return m_defaultPrintId; }
    void SetDefaultPrintId(Id id) { m_defaultPrintId = id; }
    /// While none is set, that of the default view option, or else of the first option; 0 in an empty list.
    Id GetCurrentId() const;
    void SetCurrentId(Id id) { m_currentId = id; }

    // Each is null when its id names no option.
    CViewOption* GetCurrentOption() { return FindById(GetCurrentId()); }
    const CViewOption* GetCurrentOption() const { return FindById(GetCurrentId()); }
    CViewOption* GetDefaultViewOption() { return FindById(m_defaultViewId); }
    const CViewOption* GetDefaultViewOption() const { return FindById(m_defaultViewId); }
    CViewOption* GetDefaultPrintOption() { return FindById(m_defaultPrintId); }
    const CViewOption* GetDefaultPrintOption() const { return FindById(m_defaultPrintId); }

    /// Destroys the option, which stops being a default. The current id is the caller's to reset.
    void RemoveOption(const CViewOption& option);
    int CountUsingSelectGroup(Id groupId, Sport sport) const;
    /// Frees the options from a sport's select group, and returns their number.
    int ClearSelectGroup(Id groupId, Sport sport);

    /// Reading makes the default view option the current one.
    void Serialize(CArchive& ar) override;

protected:
    void ExportHeader(CExportWriter& out) const override;

private:
    Id m_defaultViewId = 0;
    Id m_defaultPrintId = 0;
    Id m_currentId = 0;
};
