#pragma once

#include "model/record_list.h"

class CTireType : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CTireType";

    using CBaseName::CBaseName;
};

class CTireTypeList : public CRecordList<CTireType, CBaseNameList>
{
public:
    /// For an id that is not in the list, a stand-in of id 0 named "unknown tiretype".
    const CTireType& FindByIdOrUnknown(Id id) const;
};

class CTire : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CTire";

    using CBaseName::CBaseName;

    Id GetTireTypeId() const { return m_tireTypeId; }
    void SetTireTypeId(Id id) { m_tireTypeId = id; }
    const std::string& GetInformation() const { return m_information; }
    void SetInformation(std::string information) { m_information = std::move(information); }
    bool IsDisabled() const { return m_disabled; }
    void SetDisabled(bool disabled) { m_disabled = disabled; }
    bool IsActive() const { return !m_disabled; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    Id m_tireTypeId = 0;
    std::string m_information;
    bool m_disabled = false;
};

class CTireList : public CRecordList<CTire, CBaseNameList>
{
public:
    /// For an id that is not in the list, a stand-in of id 0 named "unknown tire".
    const CTire& FindByIdOrUnknown(Id id) const;
};
