#pragma once

#include "entries/selection/criteria.h"

class QWidget;

/// Runs the criterion's dialog. None for Cancel, and after the message about a bad pattern.
std::optional<Criterion> AskCriterion(QWidget* parent, CDiary& diary, Sport sport, CriterionKind kind);
/// Offers the years that the entries span.
std::optional<Criterion> AskYear(QWidget* parent, const CEntryList& entries);
