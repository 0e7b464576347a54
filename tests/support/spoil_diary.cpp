/*
 * Damages diaries in ways that can still be read, to test how the program copes with absurd but
 * well-formed files. Records are stored to bytes, likely fields are overwritten one after another,
 * and a change is kept only if the record still loads to the same size. Other functions drop
 * records, fill settings with odd values and look for non-numbers in shown text. Choices come from
 * the caller's generator, so the same seed and diary repeat the same damage.
 */
#include "support/spoil_diary.h"

#include "support/files.h"

#include <cfloat>
#include <cmath>

namespace {

constexpr std::array kAbsurdFloats = {NAN, INFINITY, -INFINITY, FLT_MAX, -FLT_MAX, 1e12f, 3e9f, -5.0f, 1e-40f, 0.0f};
/// Missing, the ends of the range, and the days either side of the years 1 to 9999.
constexpr std::array<std::uint32_t, 7> kAbsurdDays = {0xFFFFFFFF, 0xFFFFFFFE, 0x80000000, 0x7FFFFFFF,
                                                      0,          1721425,    5373485};
constexpr std::array<std::uint16_t, 6> kAbsurdWords = {0, 9, 200, 0x7FFF, 0x8000, 0xFFFF};

auto AnyOf(const auto& values, std::minstd_rand& random)
{
    return values[random() % values.size()];
}

// Near the end, only the bytes that are left are copied and the rest of the number stays zero.
// `at` must lie inside the bytes.
template <class Number>
Number NumberAt(const Bytes& bytes, std::size_t at)
{
    Number number{};
    std::memcpy(&number, &bytes[at], std::min(sizeof number, bytes.size() - at));
    return number;
}

// Changes a copy and never lengthens it: a four-byte number with two bytes left writes only two.
template <class Number>
Bytes WithNumberAt(Bytes bytes, std::size_t at, Number number)
{
    std::memcpy(&bytes[at], &number, std::min(sizeof number, bytes.size() - at));
    return bytes;
}

/// A stored record does not say where its fields are, so they are told by their looks.
std::optional<Bytes> WithAbsurdField(const Bytes& record, std::size_t at, std::minstd_rand& random)
{
    const auto day = CDate(NumberAt<std::uint32_t>(record, at));
    const auto amount = NumberAt<float>(record, at);
    // Letters can pass for a plausible amount: "ABCD" read as a little-endian float is about 781.
    const bool isText = std::ranges::all_of(ByteView(record).substr(at, 4), [](char c) { return c >= ' '; });
    // What looks like a date is settled here, even when it is left alone, and is not tried as an
    // amount or a word.
    if (day > CDate(1, 1, 1900) && day < CDate(1, 1, 2100))
        return random() % 4 == 0 ? std::optional(WithNumberAt(record, at, AnyOf(kAbsurdDays, random))) : std::nullopt;
    if (amount > 0.01f && amount < 1e7f && !isText)
        return random() % 2 == 0 ? std::optional(WithNumberAt(record, at, AnyOf(kAbsurdFloats, random))) : std::nullopt;
    // Zero words are plentiful, so they are changed once in 32 times rather than once in 4.
    if (const auto word = NumberAt<std::uint16_t>(record, at); word < 256 && random() % (word == 0 ? 32 : 4) == 0)
        return WithNumberAt(record, at, AnyOf(kAbsurdWords, random));
    return std::nullopt;
}

/// Whether the record read these bytes, and all of them.
bool TryToLoad(auto& record, const Bytes& bytes)
{
    try {
        Load(record, bytes);
    } catch (const CArchiveError&) {
        return false;
    }
    // A changed length or count may load without an error yet leave bytes unread, which shows as a
    // different size when stored again.
    return Stored(record).size() == bytes.size();
}

void Spoil(auto& record, std::minstd_rand& random, std::size_t firstByte = 0)
{
    Bytes readable = Stored(record);
    // Tries every byte offset, as fields may start anywhere. Accepted changes build on each other,
    // and as they keep the size, the loop's bound holds.
    for (std::size_t at = firstByte; at < readable.size(); ++at)
        if (const std::optional<Bytes> spoilt = WithAbsurdField(readable, at, random))
            if (TryToLoad(record, *spoilt))
                readable = *spoilt;
    // The last attempt may have failed halfway and left the record in pieces, so the last good
    // bytes are loaded again.
    Load(record, readable);
}

void ForEachList(CDiary& d, const auto& use)
{
    // The fold over the comma runs from left to right, which keeps the order of the lists, and so
    // of the random draws, fixed.
    const auto useAll = [&use](auto&... lists) { (use(lists), ...); };
    useAll(d.computers, d.monitors, d.wheels, d.tireTypes, d.tires, d.equipmentTypes, d.equipment, d.maintTypes,
           d.maintEntries, d.schedules, d.accountClasses, d.accounts, d.goals, d.events, d.notes, d.selectGroups,
           d.fitness, d.viewOptions);
    for (const Sport sport : kSports)
        use(d.Entries(sport));
    for (const ObjectKind kind : kObjectKinds)
        use(d.Objects(kind));
}

} // namespace

std::vector<CBaseList*> RecordListsOf(CDiary& diary)
{
    // The pointers lead into `diary` and are good only while it lives.
    std::vector<CBaseList*> lists;
    ForEachList(diary, [&lists](CBaseList& list) { lists.push_back(&list); });
    return lists;
}

void DropRecords(CDiary& diary, std::minstd_rand& random, unsigned oneIn)
{
    ForEachList(diary, [&](auto& list) {
        std::vector<Id> ids;
        for (const CBase& record : list)
            if (random() % oneIn == 0)
                ids.push_back(record.GetId());
        // A file without a view option is refused, and would try nothing more.
        if (&list == static_cast<CBaseList*>(&diary.viewOptions) && ids.size() == list.size())
            ids.pop_back();
        // Done after the loop, so that the list does not change while it is walked.
        list.DeleteByIds(ids);
    });
}

// Takes the diary as an rvalue because its own records are spoilt, not a copy. With `oneIn` at 1
// every record is tried; 0 is not allowed, as it is a divisor.
Bytes StoreSpoilt(CDiary&& diary, std::minstd_rand& random, unsigned oneIn)
{
    // The size of what `CBase` stores alone. Spoil skips that many bytes at the start of a record,
    // which leaves its identity as it was.
    const std::size_t identityBytes = StoredRecord<CBase>().size();
    ForEachList(diary, [&](auto& list) {
        for (CBase& record : list)
            if (random() % oneIn == 0)
                Spoil(record, random, identityBytes);
    });
    if (random() % oneIn == 0)
        Spoil(diary.setup, random);
    if (diary.personal && random() % oneIn == 0)
        Spoil(*diary.personal, random);
    return diary.Store();
}

void SpoilSettings(CValueList& settings, std::minstd_rand& random)
{
    constexpr std::uint16_t kItemsOfAGroup = 24;
    constexpr unsigned kMostChoices = 6;
    // Steps through the groups by number, so the enumerators between these two must have
    // consecutive values.
    for (auto group = SettingsGroup::YearlyView; group <= SettingsGroup::GoalPanel;
         group = static_cast<SettingsGroup>(static_cast<int>(group) + 1)) {
        for (std::uint16_t item = 0; item < kItemsOfAGroup; ++item) {
            CValue::Data data;
            std::ranges::generate(data, [&random] { return random() % 2 == 0 ? 0xFF : 0x7F; });
            // Half of the items get a small number from 0 to 5 instead, which can pass for a
            // choice in a list.
            if (random() % 2 == 0)
                data = {static_cast<std::uint8_t>(random() % kMostChoices)};
            settings.SetData({group, item}, data);
            settings.SetData({SettingsGroup::Miscellaneous, item}, data);
        }
    }
}

bool ShowsNonNumber(std::string_view text)
{
    // For a word at the very start, `at - 1` wraps round to the largest value and fails the range
    // check, so it counts as no letter. The mask keeps negative characters away from `isalpha`.
    const auto isLetter = [text](std::size_t at) { return at < text.size() && std::isalpha(text[at] & 0xFF) != 0; };
    // Only whole words count: "inf km" and "-nan" are found, but "info" and "finance" are not.
    for (const std::string_view word : {"nan", "inf"})
        for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1))
            if (!isLetter(at - 1) && !isLetter(at + word.size()))
                return true;
    return false;
}
