#pragma once

#include "model/record_list.h"

enum class NoteType : std::uint16_t { General, Accident, Health };

/// A free text about a day.
class CGeneralNote : public CBaseDate
{
public:
    static constexpr std::string_view kClassName = "CGeneralNote";

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    NoteType GetType() const { return m_type; }
    void SetType(NoteType type) { m_type = type; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    std::string m_text;
    NoteType m_type = NoteType::General;
};

class CGeneralNoteList : public CRecordList<CGeneralNote, CBaseDateList>
{
public:
    /// Unlike every other list, this one has its count before its header.
    void Export(CExportWriter& out) const override;
};
