/*
 * Declares the complete check that RideForm::Check runs on OK.
 */
#pragma once

#include "entries/forms/ride_form.h"

Verdict CheckRide(RideForm& form);
