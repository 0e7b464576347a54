#pragma once

#include "model/objects/kadz_object.h"

/// A weather type: the share of rain, and a wind factor from -1 to 1.
class CWeather : public CKadzObject
{
public:
    static constexpr std::string_view kClassName = "CWeather";

    explicit CWeather(Sport sport = Sport::Bicycle) : CKadzObject(ObjectKind::Weather, sport) {}
    explicit CWeather(std::string name, Sport sport = Sport::Bicycle)
        : CKadzObject(ObjectKind::Weather, sport, std::move(name))
    {}

    float GetRain() const { return m_rain; }
    void SetRain(float percent) { m_rain = percent; }
    float GetWind() const { return m_wind; }
    void SetWind(float factor) { m_wind = factor; }

    void Serialize(CArchive& ar) override;
    void Export(CExportWriter& out) const override;

private:
    float m_rain = 0.0f;
    float m_wind = 0.0f;
    float m_spare = 0.0f; ///< Without effect, but part of the file.
};

class CWeatherList : public CRecordList<CWeather, CKadzObjectList>
{
public:
    CWeatherList() : CRecordList("weather type") {}
};
