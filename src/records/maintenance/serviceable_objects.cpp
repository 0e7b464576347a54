#include "records/maintenance/serviceable_objects.h"

#include "model/equipment/carrier.h"

std::vector<ServiceableObject> ListServiceableObjects(const CDiary& diary, MaintObjectType type, Id also)
{
    std::vector<ServiceableObject> objects;
    const auto offer = [&](const CBaseName& object, bool disabled, const std::string& details) {
        if (!disabled || object.GetId() == also)
            objects.push_back({object.GetId(), object.GetName() + details});
    };
    const auto bikeWith = [&diary](BikeAttachment kind, const CBase& part) {
        return CarrierSuffix(diary.bikes.FindByAttachment(kind, part.GetId()));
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
            offer(tire, tire.IsDisabled(), CarrierSuffix(diary.wheels.FindByTireId(tire.GetId())));
        break;
    case MaintObjectType::Computer:
        for (const CComputer& computer : diary.computers)
            offer(computer, false, bikeWith(BikeAttachment::Computer, computer));
        break;
    default: break;
    }
    return objects;
}
