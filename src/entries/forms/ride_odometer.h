#pragma once

#include "entries/forms/ride_form.h"

/// Fills in a new ride's odometer readings from the earlier rides, as far as the entry options ask for it. A reading
/// that the user has given stays.
void ProposeOdoValues(RideForm& form);

/// Ends the proposals for the reading after the ride when it is no longer what it was.
void NoteOdoAfterChange(RideForm& form, float previous);

/// "ODO diff.:  20.5", or empty when the readings tell no distance.
std::string DescribeOdoDifference(const RideForm& form);
