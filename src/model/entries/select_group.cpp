/*
 * Remembers a selection of entries as a bitmap over their ids, which can be taken from a list and
 * applied to it again. Single bits change in `Store`, which leaves `Touch` to its callers, so that
 * collecting a whole list touches the group once. Groups are told apart by name and sport
 * together.
 */
#include "model/entries/select_group.h"

#include "model/counted_array.h"

namespace {

constexpr std::size_t kIdsPerWord = 16;
constexpr std::size_t kGrowBy = 4;

std::size_t WordOf(std::size_t id)
{
    return id / kIdsPerWord;
}

std::uint16_t BitOf(Id id)
{
    // Id 37 is bit 5 of word 2, as 37 / 16 is 2 with 5 left over.
    return 1U << (id % kIdsPerWord);
}

} // namespace

CSelectGroup::CSelectGroup(std::size_t highestId) : m_words(highestId == 0 ? 0 : WordOf(highestId) + 1)
{
    SetSelected(false);
}

bool CSelectGroup::IsSet(Id entryId) const
{
    return GetWord(WordOf(entryId)) & BitOf(entryId);
}

void CSelectGroup::Store(bool on, Id entryId)
{
    if (entryId == 0)
        return;
    // Id 100 lies in word 6, so an empty group grows to 4 and then 8 words.
    while (m_words.size() <= WordOf(entryId))
        m_words.resize(m_words.size() + kGrowBy);
    // The xor flips the bit, so it must run only when the bit differs from `on`.
    if (IsSet(entryId) != on)
        m_words[WordOf(entryId)] ^= BitOf(entryId);
}

void CSelectGroup::Set(bool on, Id entryId)
{
    Store(on, entryId);
    Touch();
}

void CSelectGroup::Clear(Id entryId)
{
    // Clearing an id beyond the last word would otherwise grow the group for nothing.
    if (WordOf(entryId) < m_words.size())
        Set(false, entryId);
}

int CSelectGroup::CountSet() const
{
    int count = 0;
    for (const std::uint16_t word : m_words)
        count += std::popcount(word);
    return count;
}

void CSelectGroup::CollectFromEntries(const CEntryList& entries)
{
    for (const CEntry& entry : entries)
        Store(entry.IsSelected(), entry.GetId());
    Touch();
}

int CSelectGroup::ApplyToEntries(CEntryList& entries, Mode mode) const
{
    // A group without words leaves the selection alone, even with `Mode::Replace`, which otherwise
    // also deselects the entries that are not members.
    if (!m_words.empty())
        for (CEntry& entry : entries)
            if (const bool member = IsSet(entry.GetId()); member || mode == Mode::Replace)
                entry.SetSelected(member);
    return entries.CountSelected();
}

void CSelectGroup::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    std::size_t count = m_words.size();
    ar(AsWord(count));
    ar.RequireBytes(count * sizeof(std::uint16_t));
    m_words.resize(count);
    ar.Numbers(std::span(m_words));
    ar(m_sport);
    ar.Require(IsSport(m_sport));
    if (ar.Version() >= 20)
        ar(m_flags);
}

void CSelectGroup::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(m_sport);
    out.Array(m_words);
    out(m_flags);
}

const CSelectGroup* CSelectList::FindGroup(std::string_view name, Sport sport) const
{
    return FindIf([=](const CSelectGroup& group) { return group.GetSport() == sport && group.GetName() == name; });
}

CSelectGroup* CSelectList::FindGroup(std::string_view name, Sport sport)
{
    return const_cast<CSelectGroup*>(std::as_const(*this).FindGroup(name, sport));
}

void CSelectList::RemoveEntry(Id entryId, Sport sport)
{
    for (CSelectGroup& group : *this)
        if (group.GetSport() == sport)
            group.Clear(entryId);
}

void CSelectList::Serialize(CArchive& ar)
{
    CBaseNameList::Serialize(ar);
    // Ids from before the load must not carry over.
    if (ar.IsLoading())
        m_currentIds = {};
    SerializeCounted(ar, m_currentIds.values);
}

void CSelectList::ExportHeader(CExportWriter& out) const
{
    CBaseNameList::ExportHeader(out);
    out(m_currentIds.values);
}
