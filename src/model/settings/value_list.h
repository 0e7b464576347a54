#pragma once

#include "platform/archive.h"

#include <optional>

/// The dialog that a saved setting belongs to.
enum class SettingsGroup : std::uint16_t {
    YearlyView = 1,
    WeeklyView = 3,
    AverageSpeedView = 4,
    BikeSummaryView = 5,
    GearingChart = 6,
    MonthlyView = 7,
    ObjectPanel = 8,
    EntryPanel = 9,
    WheelPanel = 10,
    EntryOptions = 11,
    TrainingTimeView = 12,
    AccountFilter = 13,
    HeartRateCriteria = 14,
    EntrySelection = 15,
    Attachments = 15, ///< Files have always shared this group between the two dialogs.
    LastMaintenanceView = 16,
    FitnessView = 17,
    ScheduleViewer = 18,
    EquipmentUsageView = 19,
    EquipmentPanel = 20,
    WeightEntry = 21,
    RatingsView = 22,
    HeartRateView = 23,
    ObjectUsageView = 24,
    GoalPanel = 25,
    Miscellaneous = 999 ///< Item 1 is Trailseek's, 2 the heart-rate advisor's, 3 and 4 the general notes'.
};

struct SettingKey
{
    SettingsGroup group;
    std::uint16_t item;

    bool operator==(const SettingKey&) const = default;
};

/// One saved setting. Its value lies in the first bytes of the data.
struct CValue
{
    static constexpr std::string_view kClassName = "CValue";

    enum class Type : std::uint16_t { Bool = 1, Int, Word, DWord, Float, Double, Block, Long };
    using Data = std::array<std::uint8_t, 32>;

    void Serialize(CArchive& ar) { ar(key.group, key.item, type, data); }

    SettingKey key{};
    Type type = Type::Block;
    Data data{};
};

/// How the user last left the dialogs of a diary.
///
/// A getter answers with its fallback for a key that was never set, and reads the bytes whatever type they were set as.
/// They come from a file: check the range before using a value as an index.
class CValueList
{
public:
    std::size_t size() const { return m_values.size(); }
    bool HasValue(SettingKey key) const { return Find(key) != nullptr; }
    /// Whether a value was created, changed or removed since the list was last read or written.
    bool IsDirty() const { return m_dirty; }

    bool GetBool(SettingKey key, bool fallback) const { return Get<std::uint16_t>(key, fallback) != 0; }
    /// 16 bits, signed; `GetLong` has 32.
    int GetInt(SettingKey key, int fallback) const { return HasValue(key) ? Get<std::int16_t>(key, 0) : fallback; }
    std::uint16_t GetWord(SettingKey key, std::uint16_t fallback) const { return Get(key, fallback); }
    std::uint32_t GetDWord(SettingKey key, std::uint32_t fallback) const { return Get(key, fallback); }
    std::int32_t GetLong(SettingKey key, std::int32_t fallback) const { return Get(key, fallback); }
    float GetFloat(SettingKey key, float fallback) const { return Get(key, fallback); }
    double GetDouble(SettingKey key, double fallback) const { return Get(key, fallback); }
    /// Empty for a key that was never set.
    std::string GetString(SettingKey key) const;
    /// A block whose layout is the dialog's own.
    std::optional<CValue::Data> GetData(SettingKey key) const;

    void SetBool(SettingKey key, bool value) { Set<std::uint16_t>(key, Type::Bool, value); }
    void SetInt(SettingKey key, int value) { Set(key, Type::Int, static_cast<std::int16_t>(value)); }
    void SetWord(SettingKey key, std::uint16_t value) { Set(key, Type::Word, value); }
    void SetDWord(SettingKey key, std::uint32_t value) { Set(key, Type::DWord, value); }
    void SetLong(SettingKey key, std::int32_t value) { Set(key, Type::Long, value); }
    void SetFloat(SettingKey key, float value) { Set(key, Type::Float, value); }
    void SetDouble(SettingKey key, double value) { Set(key, Type::Double, value); }
    /// Keeps the first 31 characters.
    void SetString(SettingKey key, std::string_view text);
    void SetData(SettingKey key, const CValue::Data& data) { Set(key, Type::Block, data); }

    void RemoveAll() { m_values.clear(); }

    void Serialize(CArchive& ar);

private:
    using Type = CValue::Type;

    template <class T>
    T Get(SettingKey key, T value) const
    {
        if (const CValue* found = Find(key))
            std::memcpy(&value, found->data.data(), sizeof value);
        return value;
    }

    template <class T>
    void Set(SettingKey key, Type type, const T& value)
    {
        SetBytes(key, type, {reinterpret_cast<const char*>(&value), sizeof value});
    }

    const CValue* Find(SettingKey key) const;
    void SetBytes(SettingKey key, Type type, ByteView bytes);

    std::vector<CValue> m_values;
    bool m_dirty = false;
};
