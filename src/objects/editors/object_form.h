#pragma once

#include "model/objects/kadz_object.h"
#include "util/message_box.h"

/// What the editors of all kinds of object have in common.
struct ObjectForm
{
    explicit ObjectForm(const CKadzObject& object);
    void StoreTo(CKadzObject& object) const;

    std::string name;
    std::string description;
    std::string attachedFile;
    CAttribute attributes;
    CKadzProperty property;
};

/// An object's or a template's flags as the attributes dialog shows them.
struct AttributeFlagsForm
{
    explicit AttributeFlagsForm(const CAttribute& attributes);
    void StoreTo(CAttribute& attributes) const;

    bool disabled;
    bool selectable;
    bool printable;
    bool isProtected;
    bool deletable;
};

/// Asks before an object is made so that it can be neither edited nor deleted.
bool ConfirmLocking(const AttributeFlagsForm& form);

/// A date that could not be read is a missing one.
Verdict CheckPeriod(CDate from, CDate to);
