#pragma once

#include "model/date_order.h"
#include "ui/dialog/choice_fields.h"

/// Two radio buttons, named "order". The texts are for a dialog that gives them mnemonics.
inline CRadioField* DateOrderField(DateOrder& order, Qt::Orientation direction,
                                   const std::string& ascending = "Ascending",
                                   const std::string& descending = "Descending")
{
    return RadioField("order", order, {{ascending, DateOrder::Ascending}, {descending, DateOrder::Descending}},
                      direction);
}
