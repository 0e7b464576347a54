#include "records/maintenance/serviced_object.h"

namespace {

std::string Carrier(const CBaseName* carrier)
{
    return carrier ? "  @" + carrier->GetName() : std::string();
}

} // namespace

const CBaseName* FindServicedObject(const CDiary& diary, MaintObjectType type, Id id)
{
    switch (type) {
    case MaintObjectType::Bike: return diary.bikes.FindById(id);
    case MaintObjectType::Wheel: return diary.wheels.FindById(id);
    case MaintObjectType::Tire: return diary.tires.FindById(id);
    case MaintObjectType::Computer: return diary.computers.FindById(id);
    default: return nullptr;
    }
}

std::vector<ServiceableObject> ListServiceableObjects(const CDiary& diary, MaintObjectType type, Id also)
{
    std::vector<ServiceableObject> objects;
    const auto offer = [&](const CBaseName& object, bool disabled, const std::string& details) {
        if (!disabled || object.GetId() == also)
            objects.push_back({object.GetId(), object.GetName() + details});
    };
    const auto bikeWith = [&diary](BikeAttachment kind, const CBase& part) {
        return Carrier(diary.bikes.FindByAttachment(kind, part.GetId()));
    };

    switch (type) {
    case MaintObjectType::Bike:
        for (const CBike& bike : diary.bikes)
            offer(bike, bike.TestAttribute(AttributeFlag::Disabled), {});
        break;
    case MaintObjectType::Wheel:
        for (const CWheel& wheel : diary.wheels)
            offer(wheel, wheel.IsDisabled(),
                  bikeWith(BikeAttachment::Wheel, wheel) + "  (" + wheel.GetTypeName(false) + ")");
        break;
    case MaintObjectType::Tire:
        for (const CTire& tire : diary.tires)
            offer(tire, tire.IsDisabled(), Carrier(diary.wheels.FindByTireId(tire.GetId())));
        break;
    case MaintObjectType::Computer:
        for (const CComputer& computer : diary.computers)
            offer(computer, false, bikeWith(BikeAttachment::Computer, computer));
        break;
    default: break;
    }
    return objects;
}
