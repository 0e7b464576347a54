/*
 * Stores settings as fixed-size blocks found by key. Writes go through `SetBytes`, which marks the
 * list dirty only when something changes.
 */
#include "model/settings/value_list.h"

#include "util/text.h"

#include <algorithm>

const CValue* CValueList::Find(SettingKey key) const
{
    const auto found = std::ranges::find(m_values, key, &CValue::key);
    return found == m_values.end() ? nullptr : &*found;
}

std::string CValueList::GetString(SettingKey key) const
{
    const CValue* value = Find(key);
    // The text ends at the first zero byte, or with the block if there is none.
    return value ? std::string(value->data.begin(), std::ranges::find(value->data, 0)) : std::string();
}

std::optional<CValue::Data> CValueList::GetData(SettingKey key) const
{
    const CValue* value = Find(key);
    return value ? std::optional(value->data) : std::nullopt;
}

void CValueList::SetString(SettingKey key, std::string_view text)
{
    SetBytes(key, Type::Block, Cut(text, sizeof(CValue::Data) - 1) + '\0');
}

// `bytes` must fit into the block. Bytes beyond them stay as they were: "abc" over "hello" leaves
// an "o" behind the terminator, which `GetString` never reaches.
void CValueList::SetBytes(SettingKey key, Type type, ByteView bytes)
{
    auto value = std::ranges::find(m_values, key, &CValue::key);
    if (value == m_values.end())
        value = m_values.insert(value, {key, type});
    else if (std::memcmp(value->data.data(), bytes.data(), bytes.size()) == 0)
        return;
    std::memcpy(value->data.data(), bytes.data(), bytes.size());
    m_dirty = true;
}

void CValueList::Serialize(CArchive& ar)
{
    ar.Objects(m_values);
    m_dirty = false;
}
