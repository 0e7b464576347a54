/*
 * Reads, writes and exports the calendar's view options and keeps the ids of the default and
 * current ones. One Serialize serves both directions, so its statements are the file layout: their
 * order is fixed, and parts added later stand behind a version test. What an older file lacks
 * keeps the value that the object already had. The list resolves its current option through
 * GetCurrentId, which falls back from the current id to the default and then to the first option.
 */
#include "model/settings/view_option.h"

namespace {

/// The count before an array that a file may hold only the start of.
std::size_t SerializeCount(CArchive& ar, std::size_t arraySize)
{
    // Writing stores the full array size. Reading replaces it with the file's count, which may be
    // smaller but not larger, as `first(count)` would then run past the array.
    std::size_t count = arraySize;
    ar(AsWord(count));
    ar.Require(count <= arraySize);
    return count;
}

template <class T, std::size_t N>
void SerializeFirst(CArchive& ar, std::size_t count, std::array<T, N>& elements)
{
    // With a count of 3 for five sports, the last two elements keep their earlier values.
    for (T& element : std::span(elements).first(count))
        ar(element);
}

} // namespace

ViewFonts CViewOption::DefaultFonts()
{
    using Face = ViewFont::FaceName;
    // The order must follow `ViewArea`, because GetFont uses the enumerator as the index.
    return {{{.height = -20, .faceName = Face("Times New Roman")},
             {.height = -16, .weight = ViewFont::kBold, .faceName = Face("Times")},
             {.height = -16, .italic = 1, .faceName = Face("Ariel")},
             {.height = -10, .faceName = Face("Times")}}};
}

PerSport<ViewColor> CViewOption::DefaultColors()
{
    constexpr ViewColor kBlue{0, 0, 255};
    constexpr ViewColor kGreen{0, 128, 0};
    constexpr ViewColor kPurple{128, 0, 128};
    constexpr ViewColor kBlack{0, 0, 0};
    constexpr ViewColor kOlive{128, 128, 0};
    return {{kBlue, kGreen, kPurple, kBlack, kOlive}};
}

void CViewOption::SetFlag(ViewFlag flag, bool on)
{
    const auto mask = static_cast<std::uint32_t>(flag);
    // Other bits stay as they are: 0x1 with ShowEaster set becomes 0x5, and clearing RedHolidays
    // then leaves 0x4.
    m_flags = on ? m_flags | mask : m_flags & ~mask;
}

void CViewOption::Serialize(CArchive& ar)
{
    CBaseName::Serialize(ar);
    if (ar.Version() < 18)
        ar.Reserved(sizeof(std::uint16_t));
    ar(m_flags, m_viewDate, m_showAccountings, m_showFitness, m_showMaintenances, m_showTrainings, m_showSelectedOnly);
    if (ar.Version() < 19) {
        ViewDataKind forAllSports{};
        ar(forAllSports);
        // Files before version 19 hold a single kind, which is spread over all five sports.
        m_dataKinds.values.fill(forAllSports);
    }

    // This count also governs the data kinds and colours further down, which have none of their
    // own.
    const std::size_t sportCount = SerializeCount(ar, kSports.size());
    SerializeFirst(ar, sportCount, m_selectGroupIds.values);
    if (ar.Version() >= 19)
        SerializeFirst(ar, sportCount, m_dataKinds.values);
    if (ar.Version() >= 18) {
        SerializeFirst(ar, SerializeCount(ar, m_fonts.size()), m_fonts);
        ar(m_showEvents);
    }
    if (ar.Version() >= 19)
        ar(m_description, m_showNotes);
    if (ar.Version() >= 21) {
        SerializeDurationFormats(ar);
        SerializeFirst(ar, sportCount, m_colors.values);
    }
    if (ar.Version() >= 22)
        ar(m_showGoals);
}

void CViewOption::SerializeDurationFormats(CArchive& ar)
{
    for (CDuration& duration : m_durationFormats.values) {
        // The packed format goes through a local so that the same lines serve reading and writing.
        std::uint16_t packed = duration.GetPackedFormat();
        ar(packed);
        duration.SetPackedFormat(packed);
    }
}

void CViewOption::Export(CExportWriter& out) const
{
    CBaseName::Export(out);
    out(m_flags, m_viewDate, m_dataKinds.values);
    out(m_showAccountings, m_showFitness, m_showMaintenances, m_showTrainings, m_showEvents, m_showNotes, m_showGoals,
        m_showSelectedOnly);
    out(m_selectGroupIds.values, m_description, m_colors.values);
}

Id CViewOptionList::GetCurrentId() const
{
    if (m_currentId != 0)
        return m_currentId;
    if (m_defaultViewId != 0)
        return m_defaultViewId;
    return empty() ? 0 : front().GetId();
}

void CViewOptionList::RemoveOption(const CViewOption& option)
{
    // The ids are compared before Delete, which destroys the option that the reference names.
    if (option.GetId() == m_defaultViewId)
        m_defaultViewId = 0;
    if (option.GetId() == m_defaultPrintId)
        m_defaultPrintId = 0;
    Delete(option);
}

int CViewOptionList::CountUsingSelectGroup(Id groupId, Sport sport) const
{
    return CountIf([=](const CViewOption& option) { return option.GetSelectGroupId(sport) == groupId; });
}

int CViewOptionList::ClearSelectGroup(Id groupId, Sport sport)
{
    // Counted before the loop, since options set to 0 no longer match a nonzero group id.
    const int count = CountUsingSelectGroup(groupId, sport);
    for (CViewOption& option : *this)
        if (option.GetSelectGroupId(sport) == groupId)
            option.SetSelectGroupId(sport, 0);
    return count;
}

void CViewOptionList::Serialize(CArchive& ar)
{
    CBaseNameList::Serialize(ar);
    ar(m_defaultViewId, m_defaultPrintId);
    // Only on loading, so that saving does not move the user away from the current option.
    if (ar.IsLoading())
        m_currentId = m_defaultViewId;
}

void CViewOptionList::ExportHeader(CExportWriter& out) const
{
    CBaseNameList::ExportHeader(out);
    out(m_defaultViewId, m_defaultPrintId);
}
