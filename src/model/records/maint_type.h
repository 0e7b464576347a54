#pragma once

#include "model/maint_object_type.h"
#include "model/record_list.h"

/// A kind of service for one kind of object.
class CMaintType : public CBaseName
{
public:
    static constexpr std::string_view kClassName = "CMaintType";

    enum class Protection { None, BuiltIn };

    CMaintType() = default;
    CMaintType(std::string name, Protection protection, MaintObjectType objectType);

    /// A built-in type, which cannot be deleted.
    bool IsProtected() const { return m_protected; }
    /// Whether reports show the distance since the last service of this type.
    bool GetShowDistance() const { return m_showDistance; }
    void SetShowDistance(bool on) { m_showDistance = on; }
    Id GetAccountClassId() const { return m_accountClassId; }
    void SetAccountClassId(Id id) { m_accountClassId = id; }
    MaintObjectType GetObjectType() const { return m_objectType; }
    void SetObjectType(MaintObjectType type) { m_objectType = type; }
    /// A general type applies to every kind of object.
    bool AppliesTo(MaintObjectType kind) const
    {
        return m_objectType == kind || m_objectType == MaintObjectType::General;
    }
    const std::string& GetDescription() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    bool m_protected = false;
    bool m_showDistance = true;
    Id m_accountClassId = 0;
    MaintObjectType m_objectType = MaintObjectType::General;
    std::string m_description;
};

class CMaintTypeList : public CRecordList<CMaintType, CBaseNameList>
{
public:
    int CountOfObjectType(MaintObjectType objectType) const;
    /// Detaches and touches the types of an account class, and returns their number.
    int ClearAccountClass(Id classId);
};
