#pragma once

#include "model/diary.h"
#include "util/message_box.h"

#include <map>

/// The general options as their dialog shows them.
struct GeneralOptionsForm
{
    explicit GeneralOptionsForm(const CSetup& setup);
    void StoreTo(CSetup& setup) const;
    bool operator==(const GeneralOptionsForm&) const = default;

    /// Whether the maintenance schedules are ever checked without being asked for.
    bool ChecksSchedules() const;

    std::map<Option, bool> options;
    int backupLevel;
    int autoSaveMinutes;
};

Verdict CheckGeneralOptions(const GeneralOptionsForm& form);

/// The records that can follow a change of units.
enum class Convertible { Goals, Trails, Fitness, WeightTrainingTypes };

/// A diary's units as their dialog shows them, and which of its records are to be converted.
class CMeasuringForm
{
public:
    explicit CMeasuringForm(const CDiary& diary);

    /// Whether a unit of such records is being changed, and some of them are in the diary's present units.
    bool CanConvert(Convertible records) const;
    /// Whether the calendar shows a unit that is being changed.
    bool ChangesCalendar() const { return IsChanged(UnitKind::Distance) || IsChanged(UnitKind::Speed); }
    void StoreTo(CDiary& diary) const;

    std::map<UnitKind, Unit> units;
    std::map<Convertible, bool> convert;

private:
    bool IsChanged(UnitKind kind) const { return units.at(kind) != m_oldUnits.at(kind); }
    bool WillConvert(Convertible records) const { return convert.at(records) && CanConvert(records); }

    std::map<UnitKind, Unit> m_oldUnits;
    std::map<Convertible, bool> m_available;
};
