#pragma once

#include "ui/dialog/choice_fields.h"

/// In the order of their names.
Choices GoalTypeChoices();
/// They stand for a `GoalFilter`.
Choices GoalFilterChoices();
