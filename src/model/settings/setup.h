#pragma once

#include "model/base.h"
#include "model/units.h"

/// The switches of a diary, as the bits that its file holds.
enum class Option : std::uint32_t {
    SelectNewEntries = 0x1,
    SelectReadEntries = 0x2,
    BackupMode = 0x4,
    SelectModeAnd = 0x8,
    AnalyseGoalsByDistanceField = 0x20,
    PrintDescriptions = 0x40,
    ConfirmDeletingEntries = 0x100,
    AutomaticMaintenanceLog = 0x200,
    CheckSchedulesOnLoad = 0x1000,
    CheckSchedulesOnAdd = 0x2000,
    CheckSchedulesOnSave = 0x4000,
    AutomaticAccounting = 0x8000,
    ShowReferenceCount = 0x10000,
    CheckDuplicateFitness = 0x20000,
    AutoSave = 0x40000,
    Clock24Hour = 0x80000
};

/// The units in which a diary shows its numbers, and its options.
class CSetup : public CRevision
{
public:
    Unit GetUnit(UnitKind kind) const;
    /// Touches the record, as do `SetAllUnits` and `SetOption`.
    void SetUnit(Unit unit, UnitKind kind);
    void SetAllUnits(Unit unit);
    /// The word for the diary's unit of that kind.
    std::string GetUnitName(UnitKind kind, bool longForm = false) const;

    bool IsOptionSet(Option option) const { return (m_options & static_cast<std::uint32_t>(option)) != 0; }
    void SetOption(bool on, Option option);

    /// The number of backup copies that saving keeps.
    int GetBackupLevel() const { return m_backupLevel; }
    void SetBackupLevel(int level) { m_backupLevel = static_cast<std::uint16_t>(level); }
    int GetAutoSaveMinutes() const { return m_autoSaveMinutes; }
    void SetAutoSaveMinutes(int minutes) { m_autoSaveMinutes = static_cast<std::uint16_t>(minutes); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    /// Includes three bits without meaning, which files have always held.
    static constexpr std::uint32_t kDefaultOptions = 0xF34B4;

    template <class Self>
    static auto& UnitOf(Self& setup, UnitKind kind);

    Unit m_distanceUnit = Unit::Metric;
    Unit m_heightUnit = Unit::Metric;
    Unit m_speedUnit = Unit::Metric;
    Unit m_temperatureUnit = Unit::Metric;
    Unit m_weightUnit = Unit::Metric;
    Unit m_widthUnit = Unit::Metric;
    std::uint32_t m_options = kDefaultOptions;
    std::uint16_t m_backupLevel = 1;
    std::uint16_t m_autoSaveMinutes = 10;
};
