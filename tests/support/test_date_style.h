#pragma once

#include "platform/seam.h"
#include "util/date_style.h"

/// The date style in force while it lives.
class CTestDateStyle : public CDateStyle
{
public:
    using CDateStyle::CDateStyle;

private:
    Seam<CDateStyle>::Override m_override{*this};
};
