#pragma once

#include "model/entries/bike_entry.h"
#include "model/entries/distance_entry.h"
#include "model/entries/select_group.h"
#include "model/entries/weight_entry.h"
#include "model/equipment/computer.h"
#include "model/equipment/equipment.h"
#include "model/equipment/monitor.h"
#include "model/equipment/tire.h"
#include "model/equipment/wheel.h"
#include "model/objects/bike.h"
#include "model/objects/rating.h"
#include "model/objects/road_condition.h"
#include "model/objects/shoe_and_ski.h"
#include "model/objects/trail.h"
#include "model/objects/training.h"
#include "model/objects/weather.h"
#include "model/records/account.h"
#include "model/records/event.h"
#include "model/records/fitness.h"
#include "model/records/general_note.h"
#include "model/records/goal.h"
#include "model/records/maint_entry.h"
#include "model/records/maint_schedule.h"
#include "model/records/maint_type.h"
#include "model/settings/doc_info.h"
#include "model/settings/entry_options.h"
#include "model/settings/personal.h"
#include "model/settings/report_style.h"
#include "model/settings/setup.h"
#include "model/settings/value_list.h"
#include "model/settings/view_option.h"

#include <functional>

/// The file is of a version that this program does not read, or no diary at all.
class CVersionError : public std::runtime_error
{
public:
    /// A higher version word is taken for the bytes of some other file rather than for a diary of a later program.
    static constexpr int kHighestLikelyVersion = 99;

    explicit CVersionError(int version) : std::runtime_error("unsupported file version"), m_version(version) {}

    /// No diary was ever written with such a version word.
    bool IsNoDiary() const { return m_version == 0 || m_version > kHighestLikelyVersion; }
    /// Otherwise it is too old, or no diary.
    bool IsTooNew() const { return m_version > CArchive::kCurrentVersion && !IsNoDiary(); }

private:
    int m_version;
};

/// The stages of reading, writing and exporting a diary, in their order.
enum class FileStep { Header, Objects, TrainingData, OtherData, Done };

/// Everything that a diary file holds.
class CDiary
{
public:
    /// Called as each stage begins.
    using Progress = std::function<void(FileStep)>;

    static constexpr int kOldestVersion = 17;
    /// A file begins with its version, a 16-bit word, and no more is read of one that this program cannot read.
    static constexpr std::size_t kVersionSize = 2;

    /// Holds nothing but default settings and the view options "default" and "printer".
    CDiary();
    virtual ~CDiary() = default;

    /// Both throw `std::invalid_argument` for `None`.
    CEntryList& Entries(Sport sport);
    const CEntryList& Entries(Sport sport) const;
    CKadzObjectList& Objects(ObjectKind kind);
    const CKadzObjectList& Objects(ObjectKind kind) const;

    /// Gives a new diary the two types that the automatic maintenance log uses.
    void CreateBuiltinMaintTypes();

    /// Reads a file, as it stands, into a newly constructed diary. Throws `CVersionError` or `CArchiveError`, after
    /// which the diary is half read and only fit to be destroyed.
    void Load(ByteView file, const Progress& progress = IgnoreProgress);
    /// As `Load`, from a file of `size` bytes, without ever holding it whole.
    void Load(std::size_t size, CArchive::ByteSource source, const Progress& progress = IgnoreProgress);
    /// Throws `CVersionError` for a version that this program does not read.
    static void CheckVersion(int version);
    /// Brings the values just read from an older file up to date. False when the file was of the current version.
    bool Upgrade();
    /// Selects what a diary opens with: each sport's "default" group, or all rides if the options say so; all goals.
    void ApplyOpeningSelection();

    /// The file, in the current version. Whoever saves it touches the `stamp` first.
    Bytes Store(const Progress& progress = IgnoreProgress);
    /// The file for the next major version; throws `CExportError`. Runs `PrepareExport` first.
    Bytes Export(const Progress& progress = IgnoreProgress);
    /// Works out what only the export holds: the log's times of day and the wheels' rides. Rides forget deleted wheels.
    void PrepareExport();

    CRevision stamp;
    CSetup setup;
    CEntryOptionList entryOptions;
    std::optional<CPersonal> personal;
    std::optional<CDocInfo> docInfo;
    /// The built-in maintenance types; 0 in a diary without them.
    Id computerChangesTypeId = 0;
    Id gearingChangesTypeId = 0;

    CBikeList bikes;
    CRatingList ratings;
    CShoeList shoes;
    CSkiList skis;
    CTrailList trails;
    CTrainingList trainingTypes;
    CRoadConditionList roadConditions;
    CWeatherList weatherTypes;

    CBikeEntryList bikeEntries;
    CRunningEntryList runningEntries;
    CSkiEntryList skiEntries;
    CSwimmingEntryList swimmingEntries;
    CWeightEntryList weightEntries;

    CComputerList computers;
    CMonitorList monitors;
    CWheelList wheels;
    CTireTypeList tireTypes;
    CTireList tires;
    CEquipmentTypeList equipmentTypes;
    CEquipmentList equipment;

    CMaintTypeList maintTypes;
    CMaintEntryList maintEntries;
    CMaintScheduleList schedules;
    CAccountClassList accountClasses;
    CAccountList accounts;
    CGoalList goals;
    CKadzEventList events;
    CGeneralNoteList notes;
    CFitnessList fitness;
    /// By `FitnessDataType`: 1 for the measurements that the user records, else 0.
    std::array<std::uint8_t, kFitnessDataTypeCount> fitnessOptions;

    CSelectList selectGroups;
    CAttributeList attributeTemplates;
    CViewOptionList viewOptions;
    CReportStyleList reportStyles;
    CValueList settings;

private:
    static void IgnoreProgress(FileStep) {}

    std::size_t EstimateFileSize() const;
    void Serialize(CArchive& ar, const Progress& progress);
    void Read(CArchive& ar, const Progress& progress);
    void SerializeHeader(CArchive& ar);

    int m_fileVersion = CArchive::kCurrentVersion;
};
