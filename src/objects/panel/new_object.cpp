/*
 * Creates objects of the kinds that the panel handles, either blank or as copies. NewObject makes
 * a blank one, sets its units where it has them, and then applies the stored default attributes
 * for the kind and sport. LearnDefaultAttributes works the other way round, storing an object's
 * attributes as such a default for later calls of NewObject.
 */
#include "objects/panel/new_object.h"

#include "platform/profile.h"
#include "util/app_options.h"

#include <stdexcept>

namespace {

std::unique_ptr<CKadzObject> NewTrail(const CSetup& setup, Sport sport)
{
    auto trail = std::make_unique<CTrail>(sport);
    trail->SetDistanceUnit(setup.GetUnit(UnitKind::Distance));
    trail->SetAltitudeUnit(setup.GetUnit(UnitKind::Height));
    return trail;
}

std::unique_ptr<CKadzObject> NewTrainingType(const CSetup& setup, Sport sport)
{
    // Weight training has a class of its own, which takes a unit and no sport.
    if (sport != Sport::Weight)
        return std::make_unique<CTraining>(sport);
    auto type = std::make_unique<CWeightTraining>();
    type->SetWeightUnit(setup.GetUnit(UnitKind::Weight));
    return type;
}

std::unique_ptr<CKadzObject> NewBlankObject(const CSetup& setup, ObjectKind kind, Sport sport)
{
    switch (kind) {
    case ObjectKind::Bike: return std::make_unique<CBike>();
    case ObjectKind::Trail: return NewTrail(setup, sport);
    case ObjectKind::TrainingType: return NewTrainingType(setup, sport);
    case ObjectKind::Rating: return std::make_unique<CRating>();
    case ObjectKind::Weather: return std::make_unique<CWeather>();
    case ObjectKind::RoadCondition: return std::make_unique<CRoadCondition>(sport);
    case ObjectKind::Shoe: return std::make_unique<CShoe>();
    case ObjectKind::Ski: return std::make_unique<CSki>();
    case ObjectKind::None: break;
    }
    // None, and a value that matches no case, end up here, so the caller does not get a null
    // pointer.
    throw std::invalid_argument("no kind of object");
}

template <class Object, class... Others>
std::unique_ptr<CKadzObject> CopyAsOneOf(const CKadzObject& source)
{
    // Tries the classes in turn and copies as the first that matches. A cast also matches derived
    // classes, so a base class listed ahead of its derived class would copy only the base part.
    // The constexpr test ends the recursion; at the last class the reference cast throws
    // std::bad_cast if that does not match either.
    if constexpr (sizeof...(Others) > 0)
        if (!dynamic_cast<const Object*>(&source))
            return CopyAsOneOf<Others...>(source);
    return std::make_unique<Object>(dynamic_cast<const Object&>(source));
}

} // namespace

std::unique_ptr<CKadzObject> NewObject(const CDiary& diary, ObjectKind kind, Sport sport)
{
    std::unique_ptr<CKadzObject> object = NewBlankObject(diary.setup, kind, sport);
    // Without a default for this kind and sport the object keeps the attributes it was constructed
    // with.
    if (const CDefaultAttribute* defaults = diary.attributeTemplates.Find(kind, sport))
        object->SetAttributes(*defaults);
    return object;
}

std::unique_ptr<CKadzObject> CopyObject(const CKadzObject& source)
{
    return CopyAsOneOf<CBike, CTrail, CTraining, CWeightTraining, CRating, CWeather, CRoadCondition, CShoe, CSki>(
        source);
}

void LearnDefaultAttributes(CDiary& diary, const CKadzObject& object, Sport sport)
{
    // A missing entry reads as "0", so nothing is learned until the profile has a value that
    // starts with 1.
    if (!Profile().GetString(Section::kOptions, "AutoSetAttributes", "0").starts_with('1'))
        return;
    CDefaultAttribute defaults(object.GetKind(), sport);
    // Calling the base class's assignment copies the attributes alone, and leaves what
    // CDefaultAttribute adds as the constructor set it.
    defaults.CAttribute::operator=(object.GetAttributes());
    diary.attributeTemplates.AddIfNew(defaults);
}
