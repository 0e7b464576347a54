#pragma once

#include "util/date.h"
#include "util/message_box.h"

/// For the field "date" of something planned: refuses a missing date, and asks about one in the past.
Verdict CheckPlannedDate(CDate date);
