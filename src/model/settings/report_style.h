#pragma once

#include "model/record_list.h"

/// Nothing makes or applies report styles, but a diary that holds some keeps them.
class CReportStyle : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CReportStyle";

    using CBaseName::CBaseName;

    void Serialize(CArchive& ar) override;

private:
    std::array<std::uint16_t, 5> m_layout = {64, 80, 4, 2, 2};
    std::array<std::uint8_t, 2> m_flags = {1, 0};
};

class CReportStyleList : public CRecordList<CReportStyle, CBaseNameList>
{
public:
    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override { ExportHeader(out); }

private:
    std::uint16_t m_listValue = 0;
};
