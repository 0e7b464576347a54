#pragma once

#include "platform/archive.h"
#include "platform/export_writer.h"

#include <filesystem>

/// The path of a file in tests/data.
std::filesystem::path TestDataPath(std::string_view name);
Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, ByteView bytes);
/// Hands out the bytes no more than `piece` at a time, as a slow disk may.
CArchive::ByteSource Trickle(ByteView bytes, std::size_t piece);

template <class Record>
Bytes Stored(Record& record)
{
    CArchive ar = CArchive::ForStoring();
    ar(record);
    return ar.TakeBytes();
}

template <class Record>
void Load(Record& record, ByteView bytes, int version = CArchive::kCurrentVersion)
{
    CArchive ar = CArchive::ForLoading(bytes);
    ar.SetVersion(version);
    ar(record);
}

template <class Record>
Bytes Exported(const Record& record)
{
    CExportWriter out;
    out(record);
    return out.TakeBytes();
}

/// A record as some version stored it: the part of its base class `Base`, then the given fields.
template <class Base, class... Fields>
Bytes StoredRecord(Fields... fields)
{
    Base base;
    CArchive ar = CArchive::ForStoring();
    ar(base, fields...);
    return ar.TakeBytes();
}
