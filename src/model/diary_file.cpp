#include "model/diary.h"

#include "model/counted_array.h"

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

/// For what every program that writes a diary puts in it: the entry options of the five sports, a view option at least
/// (the last one cannot be deleted) and the eight fitness measurements. A file without them is damaged, and most often
/// zeros where a disk or a copy lost its bytes; refusing it keeps it from opening as an empty diary.
void RequireRecords(const CArchive& ar, std::size_t count)
{
    if (ar.IsLoading() && count == 0)
        throw CArchiveError(CArchiveError::Cause::MissingRecords);
}

} // namespace

void CDiary::Load(ByteView file, const Progress& progress)
{
    CArchive ar = CArchive::ForLoading(file);
    Read(ar, progress);
}

void CDiary::Load(std::size_t size, CArchive::ByteSource source, const Progress& progress)
{
    CArchive ar = CArchive::ForLoading(size, std::move(source));
    Read(ar, progress);
}

void CDiary::Read(CArchive& ar, const Progress& progress)
{
    try {
        Serialize(ar, progress);
    } catch (const CArchiveError& error) {
        // Zeros read as empty lists, nulls or absurd values, and a file that holds only zeros from where its reading
        // failed has lost its bytes, which says more than what the zeros were taken for. A file that is too short
        // has no rest to judge.
        if (error.GetCause() != CArchiveError::Cause::EndOfFile && ar.IsRestZero())
            throw CArchiveError(CArchiveError::Cause::ZeroFilled);
        throw;
    }
}

void CDiary::CheckVersion(int version)
{
    if (version < kOldestVersion || version > CArchive::kCurrentVersion)
        throw CVersionError(version);
}

Bytes CDiary::Store(const Progress& progress)
{
    m_fileVersion = CArchive::kCurrentVersion;
    CArchive ar = CArchive::ForStoring(EstimateFileSize());
    Serialize(ar, progress);
    return ar.TakeBytes();
}

std::size_t CDiary::EstimateFileSize() const
{
    // Generous, with a share of all other records: room that stays unused costs nothing, while growing means copying.
    constexpr std::size_t kBytesPerEntry = 400;
    std::size_t entries = 0;
    for (const Sport sport : kSports)
        entries += Entries(sport).size();
    return entries * kBytesPerEntry;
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
    RequireRecords(ar, viewOptions.size());
    if (ar.Version() >= 18) {
        ar(events, notes);
        RequireRecords(ar, SerializeCounted(ar, fitnessOptions));
    }

    progress(FileStep::Done);
}

void CDiary::SerializeHeader(CArchive& ar)
{
    ar(AsWord(m_fileVersion));
    CheckVersion(m_fileVersion);
    ar.SetVersion(m_fileVersion);

    ar.Reserved(kReservedAfterVersion);
    ar(stamp, setup, entryOptions);
    RequireRecords(ar, entryOptions.size());
    ar.Reserved(kReservedAfterOptions);
    ar(computerChangesTypeId, gearingChangesTypeId);
    SerializeOptional(ar, personal);
    SerializeOptional(ar, docInfo);
}
