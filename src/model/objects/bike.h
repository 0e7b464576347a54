/*
 * Describes a bike by its make, its type and the things mounted on it, and keeps the list of
 * bikes. Wheels and cyclo-computer are held as ids, with 0 for none, while the chainwheels are
 * stored in the bike itself. The inline setters only assign; a caller that wants the change
 * stamped calls Touch afterwards, as ClearAttachment does for wheels. The list's two attachment
 * methods work on those ids.
 */
#pragma once

#include "model/objects/kadz_object.h"
#include "model/tooth_counts.h"

// The value itself goes to the archive, so the order matters: a type inserted in the middle would
// shift the meaning of those after it in existing files.
enum class BikeType : std::uint16_t {
    Undefined,
    Racing,
    TimeTrial,
    Touring,
    Mountain,
    Hybrid,
    Recumbent,
    TandemRacing,
    TandemMountain,
    Mbx,
    Stationary
};

// Wheel covers both positions: a search for it looks at the front and the back.
enum class BikeAttachment { Computer, Wheel };

class CBike : public CKadzObject
{
public:
    static constexpr std::string_view kClassName = "CBike";
    static constexpr int kMaxChainwheels = 4;

    explicit CBike(Sport sport = Sport::Bicycle) : CKadzObject(ObjectKind::Bike, sport) {}
    explicit CBike(std::string name, Sport sport = Sport::Bicycle)
        : CKadzObject(ObjectKind::Bike, sport, std::move(name))
    {}
    /// The copy has no wheels, no cyclo-computer and no chainwheels; an assignment takes them.
    CBike(const CBike& other);
    // Unlike the copy constructor, this takes the ids and chainwheels as well, so after an
    // assignment two bikes can name the same wheel.
    CBike& operator=(const CBike&) = default;

    const std::string& GetBrand() const { return m_brand; }
    void SetBrand(std::string brand) { m_brand = std::move(brand); }
    const std::string& GetModel() const { return m_model; }
    void SetModel(std::string model) { m_model = std::move(model); }
    const std::string& GetSerialNumber() const { return m_serialNumber; }
    void SetSerialNumber(std::string serialNumber) { m_serialNumber = std::move(serialNumber); }
    BikeType GetBikeType() const { return m_bikeType; }
    void SetBikeType(BikeType type) { m_bikeType = type; }
    bool IsSensorOnFrontWheel() const { return m_sensorOnFrontWheel; }
    void SetSensorOnFrontWheel(bool onFront) { m_sensorOnFrontWheel = onFront; }

    Id GetFrontWheelId() const { return m_frontWheelId; }
    void SetFrontWheelId(Id id) { m_frontWheelId = id; }
    Id GetBackWheelId() const { return m_backWheelId; }
    void SetBackWheelId(Id id) { m_backWheelId = id; }
    Id GetComputerId() const { return m_computerId; }
    void SetComputerId(Id id) { m_computerId = id; }

    int GetChainwheelCount() const { return m_chainwheels.GetCount(); }
    void SetChainwheelCount(int count) { m_chainwheels.SetCount(count); }
    int GetChainwheelTeeth(std::size_t index) const { return m_chainwheels.GetTeeth(index); }
    void SetChainwheelTeeth(std::size_t index, std::uint16_t teeth) { m_chainwheels.SetTeeth(index, teeth); }
    /// Touches the bike.
    void CopyGearingFrom(const CBike& other);
    // Compares the chainwheels only; wheels and make play no part.
    bool IsSameGearing(const CBike& other) const { return m_chainwheels == other.m_chainwheels; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    void ReadOldFlags(CArchive& ar);

    std::string m_brand;
    std::string m_model;
    std::string m_serialNumber;
    BikeType m_bikeType = BikeType::Undefined;
    // Part of the flag word in files before the property version, and a field of its own since.
    bool m_sensorOnFrontWheel = true;
    Id m_frontWheelId = 0;
    Id m_backWheelId = 0;
    Id m_computerId = 0;
    CToothCounts<kMaxChainwheels> m_chainwheels;
};

// Passes no sports to the base, so a single default bike serves all sports, even though each bike
// has a sport of its own.
class CBikeList : public CRecordList<CBike, CKadzObjectList>
{
public:
    CBikeList() : CRecordList("bike") {}

    /// The first bike that carries the cyclo-computer or wheel; null for id 0.
    CBike* FindByAttachment(BikeAttachment kind, Id id);
    const CBike* FindByAttachment(BikeAttachment kind, Id id) const;
    /// Takes it off every bike. Losing a wheel touches a bike; losing a cyclo-computer does not.
    void ClearAttachment(BikeAttachment kind, Id id);
};
