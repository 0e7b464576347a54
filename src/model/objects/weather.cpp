/*
 * Stores and exports a weather type, with the common object part ahead of its own three numbers.
 */
#include "model/objects/weather.h"

void CWeather::Serialize(CArchive& ar)
{
    CKadzObject::Serialize(ar);
    ar(m_rain, m_wind, m_spare);
}

void CWeather::Export(CExportWriter& out) const
{
    CKadzObject::Export(out);
    out(m_rain, m_wind, m_spare);
}
