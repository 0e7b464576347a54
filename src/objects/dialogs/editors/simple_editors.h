/*
 * Declares the editors of the simpler kinds of object, on top of the shared object editor. They
 * hold a reference to the object, which must outlive the dialog, and a copy of its values in a
 * form or plain floats. StoreValues() is the step that carries that copy back, and the base calls
 * it only after its checks have passed.
 */
#pragma once

#include "model/objects/rating.h"
#include "model/objects/weather.h"
#include "objects/dialogs/editors/object_editor.h"
#include "objects/editors/value_forms.h"

class CBikeInfoDlg : public CObjectEditorDlg
{
public:
    /// The gearing is the exception to storing on OK: its dialog writes into the bike at once.
    CBikeInfoDlg(QWidget* parent, CBike& bike);

private:
    void StoreValues() override { m_form.StoreTo(m_bike); }
    void OnGearing();

    CBike& m_bike;
    BikeForm m_form;
};

class CRatingInfoDlg : public CObjectEditorDlg
{
public:
    CRatingInfoDlg(QWidget* parent, CRating& rating);

private:
    void StoreValues() override { m_rating.SetValue(m_value); }

    CRating& m_rating;
    // Holds the edited value until StoreValues(), so Cancel leaves the rating as it was.
    float m_value;
};

class CRoadConditionInfoDlg : public CObjectEditorDlg
{
public:
    CRoadConditionInfoDlg(QWidget* parent, CRoadCondition& road);

private:
    void StoreValues() override { m_form.StoreTo(m_road); }

    CRoadCondition& m_road;
    RoadConditionForm m_form;
};

class CWeatherInfoDlg : public CObjectEditorDlg
{
public:
    CWeatherInfoDlg(QWidget* parent, CWeather& weather);

private:
    void StoreValues() override;

    CWeather& m_weather;
    float m_rain;
    float m_wind;
};

// The protected constructor means that it can be opened only through a derived editor, such as the
// one for shoes.
class CFootGearInfoDlg : public CObjectEditorDlg
{
protected:
    CFootGearInfoDlg(QWidget* parent, const std::string& title, CFootGear& gear, std::string noun, float maxSize);

private:
    void StoreValues() override { m_form.StoreTo(m_gear); }

    CFootGear& m_gear;
    FootGearForm m_form;
};

class CShoeInfoDlg : public CFootGearInfoDlg
{
public:
    CShoeInfoDlg(QWidget* parent, CShoe& shoe);
};

class CSkiInfoDlg : public CFootGearInfoDlg
{
public:
    CSkiInfoDlg(QWidget* parent, CSki& ski);
};

class CWeightTrainingInfoDlg : public CObjectEditorDlg
{
public:
    CWeightTrainingInfoDlg(QWidget* parent, CWeightTraining& type);

private:
    // Puts off the name check, which OnOK() makes anyway, so faults in the fields are reported
    // first.
    bool BeforeFieldChecks() override { return true; }
    Verdict CheckValues() override { return CheckWeightTraining(m_form); }
    void StoreValues() override { m_form.StoreTo(m_type); }

    CWeightTraining& m_type;
    WeightTrainingForm m_form;
};
