#pragma once

#include "model/diary.h"

/// In the diary's units, and with the default attributes of that kind and sport.
std::unique_ptr<CKadzObject> NewObject(const CDiary& diary, ObjectKind kind, Sport sport);
std::unique_ptr<CKadzObject> CopyObject(const CKadzObject& source);

/// If the profile asks for it, makes a new object's attributes the default ones of a kind and sport that has none.
void LearnDefaultAttributes(CDiary& diary, const CKadzObject& object, Sport sport);
