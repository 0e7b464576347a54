#include "model/any_object.h"

#include "model/entries/bike_entry.h"
#include "model/entries/distance_entry.h"
#include "model/entries/select_group.h"
#include "model/entries/weight_entry.h"

namespace {

struct KnownClass
{
    std::string_view name;
    void (*skip)(CArchive&);
};

template <class T>
constexpr KnownClass Known(std::string_view name = T::kClassName)
{
    return {name, [](CArchive& ar) { ar(T()); }};
}

constexpr std::array kKnownClasses = {
    Known<CBikeEntry>(),     Known<CRunningEntry>(), Known<CSkiEntry>(),
    Known<CSwimmingEntry>(), Known<CWeightEntry>(),  Known<CWTypeEntry>(),
    Known<CEntryResult>(),   Known<CSelectGroup>(),  Known<CTrailCheckPoint>(),
};

/// A skipped object may hold a list to skip in its turn: a damaged file must not be able to exhaust the stack.
class CNesting
{
public:
    CNesting() { ++m_depth; }
    CNesting(const CNesting&) = delete;
    CNesting& operator=(const CNesting&) = delete;
    ~CNesting() { --m_depth; }

    bool IsTooDeep() const { return m_depth > kMaxDepth; }

private:
    static constexpr int kMaxDepth = 8;
    static inline thread_local int m_depth = 0;
};

} // namespace

void SkipObjectList(CArchive& ar)
{
    const CNesting nesting;
    ar.Require(!nesting.IsTooDeep());
    for (std::size_t left = ar.Count(0); left > 0; --left) {
        const auto known = std::ranges::find(kKnownClasses, ar.ReadObjectTag(), &KnownClass::name);
        if (known == kKnownClasses.end())
            throw CArchiveError(CArchiveError::Cause::BadClass);
        known->skip(ar);
    }
}
