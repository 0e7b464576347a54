#include "model/diary.h"

namespace {

constexpr std::size_t kReservedAfterVersion = 9;
constexpr std::size_t kReservedAfterOptions = 4;

template <class Record>
void SerializeOptional(CArchive& ar, std::optional<Record>& record)
{
    bool present = record.has_value();
    ar(AsWord(present));
    if (!present)
        record.reset();
    else
        ar(ar.IsLoading() ? record.emplace() : *record);
}

template <std::size_t N>
void SerializeCounted(CArchive& ar, std::array<std::uint8_t, N>& bytes)
{
    ar.Require(ar.Count(N) == N);
    ar(bytes);
}

} // namespace

void CDiary::Load(ByteView file, const Progress& progress)
{
    CArchive ar = CArchive::ForLoading(file);
    Serialize(ar, progress);
}

Bytes CDiary::Store(const Progress& progress)
{
    m_fileVersion = CArchive::kCurrentVersion;
    CArchive ar = CArchive::ForStoring();
    Serialize(ar, progress);
    return ar.TakeBytes();
}

void CDiary::Serialize(CArchive& ar, const Progress& progress)
{
    progress(FileStep::Header);
    SerializeHeader(ar);

    progress(FileStep::Objects);
    ar(bikes, ratings, shoes, skis, trails, trainingTypes, roadConditions, weatherTypes);

    progress(FileStep::TrainingData);
    ar(bikeEntries, runningEntries, skiEntries, swimmingEntries, weightEntries);

    progress(FileStep::OtherData);
    ar(accountClasses, accounts, computers, fitness, goals, monitors, maintEntries, maintTypes, reportStyles);
    ar(tireTypes, tires, wheels, settings, selectGroups, attributeTemplates, schedules, equipmentTypes, equipment);
    ar(viewOptions);
    if (ar.Version() >= 18) {
        ar(events, notes);
        SerializeCounted(ar, fitnessOptions);
    }

    progress(FileStep::Done);
}

void CDiary::SerializeHeader(CArchive& ar)
{
    ar(AsWord(m_fileVersion));
    if (m_fileVersion < kOldestVersion || m_fileVersion > CArchive::kCurrentVersion)
        throw CVersionError(m_fileVersion);
    ar.SetVersion(m_fileVersion);

    ar.Reserved(kReservedAfterVersion);
    ar(stamp, setup, entryOptions);
    ar.Reserved(kReservedAfterOptions);
    ar(computerChangesTypeId, gearingChangesTypeId);
    SerializeOptional(ar, personal);
    SerializeOptional(ar, docInfo);
}
