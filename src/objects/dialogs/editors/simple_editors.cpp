/*
 * Lays out the editors for bikes, ratings, road conditions, weather types, shoes, skis and weight
 * training. The constructors copy the object's values into a form or plain members and then build
 * fields bound to them, so these members must be ready before SetBody(). On OK the base class
 * checks and stores the common values and calls StoreValues(), which writes the edited ones back
 * to the object. Bike gearing takes another path, through a dialog of its own.
 */
#include "objects/dialogs/editors/simple_editors.h"

#include "objects/dialogs/editors/gearing_dialogs.h"

namespace {

constexpr int kTextLength = 40;
constexpr float kMaxShoeSize = 60.0f;
constexpr float kMaxSkiSize = 999.0f;
constexpr float kMaxWeight = 10000.0f;
constexpr int kMaxRepetitions = 32000;

// The field is bound to percent by reference, so the caller must pass a member that lives as long
// as the dialog, not a local.
Form::Line ShareLine(const char* label, const std::string& name, float& percent)
{
    return {label, FloatField(name, percent, 0.0f, 100.0f), "(%)"};
}

Form::Line FactorLine(const char* label, const std::string& name, float& factor)
{
    // Unlike a share, a factor may be negative, down to -1.
    return {label, FloatField(name, factor, -1.0f, 1.0f), "(-1 to 1)"};
}

} // namespace

// The sensor choice is stored as a bool: Front wheel sets sensorOnFrontWheel to true, Back wheel
// to false.
CBikeInfoDlg::CBikeInfoDlg(QWidget* parent, CBike& bike)
    : CObjectEditorDlg(parent, "Bike information", bike, "bike"), m_bike(bike), m_form(bike)
{
    SetBody(
        Column{Form{NameLine(kTextLength),
                    {"&Brand:", TextField("brand", m_form.brand, kTextLength)},
                    {"&Model:", TextField("model", m_form.model, kTextLength)},
                    {"&Serial number:", TextField("serialNumber", m_form.serialNumber, kTextLength)},
                    {"Bike t&ype:", ChoiceField("type", m_form.type, ChoicesOf(TextList::BikeTypes))},
                    {"Speed sensor on:", RadioField("sensor", m_form.sensorOnFrontWheel,
                                                    {{"&Front wheel", true}, {"Back &wheel", false}}, Qt::Horizontal)},
                    CreatedLine()},
               Description(), Attachment(), Foot({Button("&Gearing...", [this] { OnGearing(); })})});
}

void CBikeInfoDlg::OnGearing()
{
    // The gearing dialog has already changed m_bike when Run() succeeds, so SetChanged() is called
    // now; cancelling this editor later does not undo the gearing.
    if (CBikeGearingDlg(this, m_bike).Run())
        SetChanged();
}

CRatingInfoDlg::CRatingInfoDlg(QWidget* parent, CRating& rating)
    : CObjectEditorDlg(parent, "Rating information", rating, "rating"), m_rating(rating), m_value(rating.GetValue())
{
    SetBody(Column{Form{NameLine(kTextLength),
                        {"&Value:", FloatField("value", m_value, 1.0f, 10.0f), "(1.0 - 10.0)"},
                        CreatedLine()},
                   Description(), Foot()});
}

CRoadConditionInfoDlg::CRoadConditionInfoDlg(QWidget* parent, CRoadCondition& road)
    : CObjectEditorDlg(parent, TitleWithSport("Road Condition information", road), road, "road condition"),
      m_road(road), m_form(road)
{
    // The name has no kTextLength here, so NameLine() passes on its default of 0.
    SetBody(Column{Form{NameLine(), ShareLine("&Asphalt:", "asphalt", m_form.asphalt),
                        ShareLine("&Gravel:", "gravel", m_form.gravel), ShareLine("&Rock:", "rock", m_form.rock),
                        ShareLine("D&irt:", "dirt", m_form.dirt),
                        FactorLine("&Surface factor:", "surfaceFactor", m_form.surfaceFactor), CreatedLine()},
                   Description(), Foot()});
}

CWeatherInfoDlg::CWeatherInfoDlg(QWidget* parent, CWeather& weather)
    : CObjectEditorDlg(parent, "Weather type information", weather, "weather type"), m_weather(weather),
      m_rain(weather.GetRain()), m_wind(weather.GetWind())
{
    SetBody(Column{
        Form{NameLine(), ShareLine("&Rain:", "rain", m_rain), FactorLine("&Wind:", "wind", m_wind), CreatedLine()},
        Description(), Foot()});
}

void CWeatherInfoDlg::StoreValues()
{
    m_weather.SetRain(m_rain);
    m_weather.SetWind(m_wind);
}

// Shoes and skis share this body and differ in title, noun and largest size: 60 for a shoe, 999
// for a ski. No creation date is shown.
CFootGearInfoDlg::CFootGearInfoDlg(QWidget* parent, const std::string& title, CFootGear& gear, std::string noun,
                                   float maxSize)
    : CObjectEditorDlg(parent, title, gear, std::move(noun)), m_gear(gear), m_form(gear)
{
    SetBody(Column{Form{NameLine(),
                        {"&Brand:", TextField("brand", m_form.brand)},
                        {"&Model:", TextField("model", m_form.model)},
                        {"&Size:", FloatField("size", m_form.size, 0.0f, maxSize)}},
                   Description(), Foot()});
}

CShoeInfoDlg::CShoeInfoDlg(QWidget* parent, CShoe& shoe)
    : CFootGearInfoDlg(parent, "Running shoe information", shoe, "shoe", kMaxShoeSize)
{}

CSkiInfoDlg::CSkiInfoDlg(QWidget* parent, CSki& ski)
    : CFootGearInfoDlg(parent, "Ski information", ski, "ski", kMaxSkiSize)
{}

CWeightTrainingInfoDlg::CWeightTrainingInfoDlg(QWidget* parent, CWeightTraining& type)
    : CObjectEditorDlg(parent, "Weight training type information", type, "training type"), m_type(type), m_form(type)
{
    // The limits are labelled in the weight unit of this training type, read once as the dialog
    // opens.
    const std::string unit = GetUnitName(UnitKind::Weight, type.GetWeightUnit());
    // Uses OkCancel() directly in place of Foot(), so there is an Attributes button but no
    // Property button. The two Maximum labels, and the two Minimum ones, mark different letters so
    // that their mnemonics do not clash.
    SetBody(
        Column{Form{NameLine()},
               Row{Group{"Weight", CheckField("weightsNotInUse", "Weights not in &use", m_form.weightsNotInUse),
                         Form{{"Ma&ximum:", FloatField("maxWeight", m_form.maxWeight, 0.0f, kMaxWeight), unit},
                              {"&Minimum:", FloatField("minWeight", m_form.minWeight, 0.0f, kMaxWeight), unit}}},
                   Group{"Repetitions",
                         Form{{"M&aximum:", IntField("maxRepetitions", m_form.maxRepetitions, 0, kMaxRepetitions)},
                              {"M&inimum:", IntField("minRepetitions", m_form.minRepetitions, 0, kMaxRepetitions)}}}},
               Description(), OkCancel(HelpTopic::ObjectEditors, {AttributesButton()})});
    // Ticking the box greys both weight limits but leaves the repetitions open.
    EnableWhen({"maxWeight", "minWeight"}, [this] { return !m_form.weightsNotInUse; });
}
