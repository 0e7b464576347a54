/*
 * Loads and stores a version followed by one list, with one routine for both directions. The
 * archive learns the version before it reaches the list.
 */
#include "model/list_file.h"

namespace {

void SerializeListFile(CArchive& ar, CBaseList& list)
{
    int version = ar.Version();
    ar(AsWord(version));
    ar.SetVersion(version);
    ar(list);
}

} // namespace

void LoadListFile(CBaseList& list, ByteView file)
{
    CArchive ar = CArchive::ForLoading(file);
    try {
        SerializeListFile(ar, list);
    } catch (const CArchiveError&) {
        list.DeleteAll();
        throw;
    }
}

Bytes StoreListFile(CBaseList& list)
{
    CArchive ar = CArchive::ForStoring();
    SerializeListFile(ar, list);
    return ar.TakeBytes();
}
