/*
 * Edits one fitness record by way of a form copied from it. The constructor binds the fields to
 * that form and switches off the data types that are not offered; the record is written only when
 * OnOK has accepted the date, so a cancelled dialog leaves it as it was.
 */
#include "records/dialogs/fitness/fitness_data_dlg.h"

namespace {

/// By `FitnessDataType`.
constexpr std::array<std::string_view, kFitnessDataTypeCount> kControlsOfTypes = {
    "restingRate", "anaerobicThreshold", "weight", "vo2Max", "bodyFat", "widths", "bloodPressure", "cholesterolLevels"};

} // namespace

// Control names link the layout to kControlsOfTypes. Five of the names there are single fields,
// while "widths", "bloodPressure" and "cholesterolLevels" are groups that get their name through
// Named, so a control must be renamed in both places. The record is kept by reference and has to
// outlive the dialog.
CFitnessDataDlg::CFitnessDataDlg(QWidget* parent, CFitness& record, const FitnessDataTypes& offered)
    : CDialog(parent, "Fitness data"), m_record(record), m_form(record)
{
    CDateField* date = DateField("date", m_form.date);
    SetBody(Column{
        Row{LabelFor("&Date:", *date), date, WeekdayLabel("weekday", *date), Stretch()},
        Grid{{Measurements(), Widths()},
             {Group{"Blood pressure", Form{{"Diastolic:", IntField("diastolic", m_form.diastolic, 0, 500), "mmHg"},
                                           {"Systolic:", IntField("systolic", m_form.systolic, 0, 500), "mmHg"}}}
                  .Named("bloodPressure"),
              Group{"Cholesterol", Form{{"Total level:", FloatField("cholesterol", m_form.cholesterol, 0.0f, 999.0f)},
                                        {"HDL level:", FloatField("hdl", m_form.hdl, 0.0f, 999.0f)}}}
                  .Named("cholesterolLevels")}},
        Labelled("&Note:", NotesField("note", m_form.note, 3)), OkCancel(HelpTopic::Fitness)});
    // The loop index is both the data type and the position in the table. With offered[5] at 0,
    // for example, "widths" is disabled, and that one name stands for the nine width fields.
    for (std::size_t type = 0; type < kFitnessDataTypeCount; ++type)
        Enable({kControlsOfTypes[type]}, offered[type] != 0);
}

Item CFitnessDataDlg::Measurements()
{
    return Group{"Measurements",
                 Form{{"&Resting rate:", IntField("restingRate", m_form.restingRate, 0, 200), "b.p.m."},
                      {"&Ana. threshold:", IntField("anaerobicThreshold", m_form.anaerobicThreshold, 0, 299), "b.p.m."},
                      {"&Weight:", FloatField("weight", m_form.weight, 0.0f, 2000.0f),
                       Label("weightUnit", UnitName(UnitKind::Weight))},
                      {"&VO2 Max:", FloatField("vo2Max", m_form.vo2Max, 0.0f, 200.0f), "ml/kg/min"},
                      {"% body &fat:", FloatField("bodyFat", m_form.bodyFat, 0.0f, 100.0f), "%"}}};
}

Item CFitnessDataDlg::Widths()
{
    using enum BodyPart;
    // The unit comes from the record, as for the weight, so the numbers are labelled in the unit
    // the record holds them in.
    const std::string unit = UnitName(UnitKind::Width);
    const auto width = [this](const char* name, BodyPart part, float highest) {
        return FloatField(name, m_form.Width(part), 0.0f, highest);
    };
    return Group{
        "Body width data",
        Grid{{"Chest:", width("chest", Chest, 2000.0f), unit},
             {"Waist:", width("waist", Waist, 3000.0f), unit},
             {"Hips:", width("hips", Hips, 3000.0f), unit},
             {"", Hint("left", "Left"), "", Hint("right", "Right")},
             {"Upper arm:", width("leftUpperArm", LeftUpperArm, 1000.0f), unit,
              width("rightUpperArm", RightUpperArm, 1000.0f), unit},
             {"Thight:", width("leftThigh", LeftThigh, 1500.0f), unit, width("rightThigh", RightThigh, 1500.0f), unit},
             {"Calf:", width("leftCalf", LeftCalf, 1000.0f), unit, width("rightCalf", RightCalf, 1000.0f), unit}}}
        .Named("widths");
}

bool CFitnessDataDlg::OnOK()
{
    // Today passes without a question, as only a later date is greater. If the user answers No,
    // the dialog points to the date field and nothing is stored.
    if (m_form.date > CDate::Today() && !AskYesNo(Msg::DateInFuture, Answer::Yes, BoxIcon::Exclamation))
        return Refuse({"date", {}});
    m_form.StoreTo(m_record);
    return true;
}
