#pragma once

#include "model/diary.h"
#include "util/message_box.h"

/// A wheel as its editor shows it.
struct WheelForm
{
    explicit WheelForm(const CWheel& wheel);
    void StoreTo(CWheel& wheel) const;

    std::string name;
    std::string description;
    float circumference;
    WheelType type;
};

/// A wheel to start editing from.
std::unique_ptr<CWheel> NewWheel();
/// Also has the user confirm a wheel without a circumference.
Verdict CheckWheel(const WheelForm& form);

/// A tire as its editor shows it.
struct TireForm
{
    explicit TireForm(const CTire& tire);
    void StoreTo(CTire& tire) const;

    std::string name;
    std::string information;
    Id typeId;
};

Verdict CheckTire(const TireForm& form);

/// An item of equipment as its editor shows it.
struct EquipmentForm
{
    explicit EquipmentForm(const CEquipment& item);
    /// A type that goes on another kind of object takes the item off the one that it is on.
    void StoreTo(CEquipment& item, const CEquipmentTypeList& types) const;

    std::string name;
    std::string description;
    Id typeId;
    bool disabled;
    bool attached;
};

/// Also has the user confirm disabling an item that is attached.
Verdict CheckEquipment(const EquipmentForm& form);

/// An equipment type as its editor shows it.
struct EquipmentTypeForm
{
    explicit EquipmentTypeForm(const CEquipmentType& type);
    /// Another kind takes the type's items off the objects that they are on.
    void StoreTo(CEquipmentType& type, CEquipmentList& equipment) const;

    std::string name;
    AttachKind kind;
    std::uint16_t maxAttached;
};

Verdict CheckEquipmentType(const EquipmentTypeForm& form);
