#pragma once

#include "model/base_list.h"

#include <algorithm>
#include <iterator>
#include <utility>

/// Walks a list's records as references to their own class.
template <class Record>
class RecordIterator
{
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<Record>;
    using difference_type = std::ptrdiff_t;
    using pointer = Record*;
    using reference = Record&;

    RecordIterator() = default;
    explicit RecordIterator(const std::unique_ptr<CBase>* slot) : m_slot(slot) {}

    reference operator*() const { return static_cast<reference>(**m_slot); }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }

    RecordIterator& operator+=(difference_type n) { return *this = *this + n; }
    RecordIterator& operator-=(difference_type n) { return *this += -n; }
    RecordIterator& operator++() { return *this += 1; }
    RecordIterator& operator--() { return *this += -1; }
    RecordIterator operator++(int) { return RecordIterator(m_slot++); }
    RecordIterator operator--(int) { return RecordIterator(m_slot--); }
    RecordIterator operator+(difference_type n) const { return RecordIterator(m_slot + n); }
    RecordIterator operator-(difference_type n) const { return RecordIterator(m_slot - n); }
    friend RecordIterator operator+(difference_type n, RecordIterator it) { return it + n; }
    difference_type operator-(RecordIterator other) const { return m_slot - other.m_slot; }
    auto operator<=>(const RecordIterator&) const = default;

private:
    const std::unique_ptr<CBase>* m_slot = nullptr;
};

/// Two iterators that a range-for can walk.
template <class Iterator>
struct RecordRange
{
    Iterator first;
    Iterator last;

    Iterator begin() const { return first; }
    Iterator end() const { return last; }
    bool empty() const { return first == last; }
};

/// The list `Base`, seen as a range of `Record`. Layers stack: a bike list is an object list is a name list.
///
/// A record stays at its address for as long as it is in the list. Every add may throw `CListFullError`.
template <class Record, class Base = CBaseList>
class CRecordList : public Base
{
public:
    using value_type = Record;
    using iterator = RecordIterator<Record>;
    using const_iterator = RecordIterator<const Record>;

    using Base::Base;

    iterator begin() { return iterator(this->GetRecords().data()); }
    iterator end() { return begin() + std::ssize(*this); }
    const_iterator begin() const { return const_iterator(this->GetRecords().data()); }
    const_iterator end() const { return begin() + std::ssize(*this); }
    /// The records from the last to the first.
    auto Reversed() const
    {
        return RecordRange<std::reverse_iterator<const_iterator>>{std::reverse_iterator(end()),
                                                                  std::reverse_iterator(begin())};
    }

    Record& operator[](std::size_t index) { return static_cast<Record&>(*this->GetRecords()[index]); }
    const Record& operator[](std::size_t index) const { return static_cast<Record&>(*this->GetRecords()[index]); }
    const Record& front() const { return (*this)[0]; }
    const Record& back() const { return (*this)[this->size() - 1]; }

    Record* FindById(Id id) { return static_cast<Record*>(this->FindRecord(id)); }
    const Record* FindById(Id id) const { return static_cast<Record*>(this->FindRecord(id)); }

    /// The first record of exactly this name.
    Record* FindByName(std::string_view name) { return const_cast<Record*>(std::as_const(*this).FindByName(name)); }
    const Record* FindByName(std::string_view name) const
    {
        return FindIf([name](const Record& record) { return record.GetName() == name; });
    }

    /// The first record that passes the test.
    template <class Predicate>
    const Record* FindIf(Predicate test) const
    {
        const auto found = std::find_if(begin(), end(), test);
        return found == end() ? nullptr : &*found;
    }

    template <class Predicate>
    int CountIf(Predicate test) const
    {
        return static_cast<int>(std::count_if(begin(), end(), test));
    }

    /// The selected records, in order.
    std::vector<const Record*> GetSelected() const
    {
        std::vector<const Record*> selected;
        for (const Record& record : *this)
            if (record.IsSelected())
                selected.push_back(&record);
        return selected;
    }

    /// The records of a date list from one day to another, both included.
    RecordRange<const_iterator> Between(CDate from, CDate to) const
    {
        const auto first = std::partition_point(begin(), end(), [from](auto& r) { return r.GetDate() < from; });
        return {first, std::partition_point(first, end(), [to](auto& r) { return r.GetDate() <= to; })};
    }

    template <std::derived_from<Record> Added>
    Added& AddSorted(std::unique_ptr<Added> record)
    {
        const std::size_t position = this->FindPlace(*record);
        return static_cast<Added&>(this->AddRecord(std::move(record), position));
    }

    /// As `AddSorted` for each of the records in turn, but fast for thousands, and all or nothing.
    void AddAllSorted(std::vector<std::unique_ptr<Record>> records)
    {
        this->AddRecordsSorted({std::move_iterator(records.begin()), std::move_iterator(records.end())});
    }

    template <std::derived_from<Record> Added>
    Added& Append(std::unique_ptr<Added> record)
    {
        return static_cast<Added&>(this->AddRecord(std::move(record), this->size()));
    }

    /// Hands the record to the caller; null when it is not in the list.
    std::unique_ptr<Record> Remove(const Record& record) { return Downcast(this->RemoveRecord(record)); }

    /// Hands all records to the caller, in order.
    std::vector<std::unique_ptr<Record>> RemoveAll()
    {
        std::vector<std::unique_ptr<Record>> removed;
        for (auto& record : this->RemoveAllRecords())
            removed.push_back(Downcast(std::move(record)));
        return removed;
    }

protected:
    std::string_view GetClassNameOf(const CBase&) const override
    {
        if constexpr (kIsConcrete)
            return Record::kClassName;
        return {};
    }

    std::unique_ptr<CBase> CreateRecord([[maybe_unused]] std::string_view className) const override
    {
        if constexpr (kIsConcrete)
            if (className == Record::kClassName)
                return std::make_unique<Record>();
        return nullptr;
    }

private:
    static constexpr bool kIsConcrete = requires { Record::kClassName; };

    static std::unique_ptr<Record> Downcast(std::unique_ptr<CBase> record)
    {
        return std::unique_ptr<Record>(static_cast<Record*>(record.release()));
    }
};

/// In the byte order of the names, so capitals come first.
class CBaseNameList : public CRecordList<CBaseName>
{
public:
    /// The fallback is for an id that is not in the list.
    std::string GetNameOf(Id id, std::string_view fallback = {}) const
    {
        const CBaseName* record = FindById(id);
        return record ? record->GetName() : std::string(fallback);
    }

protected:
    bool Precedes(const CBase& a, const CBase& b) const override;
};

/// In the order of the dates, and within a day in that of the creation dates.
class CBaseDateList : public CRecordList<CBaseDate>
{
public:
    enum class End { First, Last };
    enum class Among { All, Selected };

    /// The selected record nearest to that end of the list; null when there is none.
    const CBaseDate* GetFirstSelected(End from = End::First) const;
    /// The earliest or latest date; today when there is no such record.
    CDate GetDateLimit(End limit, Among among = Among::All) const;
    /// The index of the first record dated on or after the date; `size()` when there is none.
    std::size_t FindFirstFrom(CDate date) const;
    /// The index of the first record of that date.
    std::optional<std::size_t> FindDate(CDate date) const;

protected:
    bool Precedes(const CBase& a, const CBase& b) const override;
    std::size_t FindPlace(const CBase& record) const override;
};
