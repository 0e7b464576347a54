/*
 * Supplies what the entry dialogs of the sports share: sections for their bodies, rules that
 * enable fields, and the way from entry to form and back. A derived constructor sets a body made
 * of these sections and then calls ConnectCommonFields. OnInitDialog fills the lists and shows the
 * form's values; from then on the fields write to m_form, and ShowProposals brings back what the
 * form worked out. The entry itself is written in OnOK, after the form has passed its check.
 */
#include "entries/dialogs/sports/entry_dlg.h"

#include "entries/dialogs/passing_times_dlg.h"
#include "entries/dialogs/race_results_dlg.h"
#include "entries/dialogs/select_group_dialogs.h"

#include <QShortcut>

namespace {

constexpr int kHighestRate = 250;
constexpr int kLongestRecovery = 600;
constexpr int kHighestRecoveryValue = 200;
constexpr float kLowestTemperature = -99.9f;
constexpr float kHighestTemperature = 200.0f;
constexpr int kObjectNameCharacters = 20;
constexpr int kNoteCharacters = 40;

// The labels stand in the order of the ObjectKind values, so a new kind needs its label at the
// same position. at() throws for a kind beyond the eight.
std::string LabelOf(ObjectKind kind)
{
    constexpr std::array kLabels = {
        "&Bike:", "&Trail:", "Tr&aining type:", "&Rating:", "Weather t&ype:", "Road co&ndition:", "S&hoe:", "S&ki:"};
    return kLabels.at(static_cast<std::size_t>(kind));
}

// Names the hint beside a time field, so that "exerciseTime" has its format in
// "exerciseTimeFormat".
std::string FormatHintOf(std::string_view field)
{
    return std::string(field) + "Format";
}

} // namespace

// An id of 0 marks an entry that is new. The form is a member of the derived dialog and not yet
// constructed at this point, so the constructor takes its reference and reads the sport from the
// entry instead.
CEntryDlg::CEntryDlg(QWidget* parent, CDiaryHost& host, CEntry& entry, EntryForm& form, const std::string& caption)
    : CDialog(parent, (entry.GetId() == 0 ? "New " : "Edit ") + caption), m_host(host), m_entry(entry), m_form(form),
      m_focusedKind(GetEntryObjectKinds(entry.GetSport()).front())
{}

Item CEntryDlg::DateSection(const std::string& sleepLabel)
{
    CDateField* date = DateField("date", m_form.date)->Optional(); // an empty one is refused in its turn
    Form::Line start = TimeLine("Time:", "startTime", m_form.startTime.Time());
    if (!m_form.startTime.Uses24Hours()) {
        // The button goes before the last item of the line, the hint, which gives label, time,
        // AM/PM, format. With a 24-hour clock there is no such button, so other code must test
        // Uses24Hours() before it names "halfOfDay".
        start.insert(start.end() - 1, Button("halfOfDay", "AM", [this] {
                         m_form.startTime.ToggleAm();
                         ShowStartTime();
                     }));
    }
    return Group{
        "Day",
        Form{{"&Date:", date, WeekdayLabel("weekday", *date)}, start, TimeLine(sleepLabel, "sleep", m_form.sleep)}}
        .Named("day");
}

void CEntryDlg::MakeDayAsHighAs(std::string_view group)
{
    // Both groups get the larger of the two preferred heights: 120 and 150 make 150 for both. The
    // groups must already be in the body.
    const int height = std::max(Find("day").sizeHint().height(), Find(group).sizeHint().height());
    Find("day").setFixedHeight(height);
    Find(group).setFixedHeight(height);
}

Form CEntryDlg::ObjectLines()
{
    std::vector<Form::Line> lines;
    for (const ObjectKind kind : GetEntryObjectKinds(m_form.sport)) {
        // Each field is bound to its id in the form but has no choices yet; FillObjectCombos
        // supplies them when the dialog opens.
        CChoiceField* field = ChoiceField(FieldOf(kind), m_form.IdOf(kind));
        field->setMinimumContentsLength(kObjectNameCharacters);
        lines.push_back({LabelOf(kind), field});
    }
    return Form(lines);
}

CNumberField* CEntryDlg::MeasureField(const std::string& name, float& value, float lowest, float highest) const
{
    return FloatField(name, value, lowest, highest)->AllowComma(m_form.options.allowComma);
}

Form::Line CEntryDlg::DistanceLine(float longest)
{
    return {"Di&stance:", MeasureField("distance", m_form.distance, 0.0f, longest), UnitOf(UnitKind::Distance)};
}

Form::Line CEntryDlg::TimeLine(const std::string& label, const std::string& name, CTimeInput& time)
{
    // The hint gets a name because the format can change while the dialog is open, and
    // ShowProposals then replaces its text.
    return {label, TimeTextField(name, time.Text(), time.GetFormat()),
            Hint(FormatHintOf(name), time.GetFormat().GetFormatText())};
}

// The lowest recovery value is left to the caller; the bicycle dialog, for one, passes 0.
Item CEntryDlg::HeartRateSection(int lowestRecoveryValue)
{
    HeartRateForm& rates = m_form.heartRate;
    const auto rate = [](const char* label, const char* name, int& value) {
        return Form::Line{label, IntField(name, value, 0, kHighestRate), "bpm"};
    };
    return Group{
        "Heart rate &monitor data",
        Form{{CheckField("noHeartRate", "HRM data not available", rates.notAvailable)},
             rate("Target zone high:", "zoneHigh", rates.zoneHigh),
             rate("Target zone low:", "zoneLow", rates.zoneLow),
             TimeLine("Time over:", "timeOver", rates.timeOver),
             TimeLine("Time within:", "timeWithin", rates.timeWithin),
             TimeLine("Time under:", "timeUnder", rates.timeUnder),
             {"Recovery time:", IntField("recoveryTime", rates.recoveryTime, 0, kLongestRecovery), "seconds"},
             {"Recovery value:",
              IntField("recoveryValue", rates.recoveryValue, lowestRecoveryValue, kHighestRecoveryValue), "bpm"},
             rate("Average rate:", "averageRate", rates.averageRate),
             rate("Max HRM:", "maxRate", rates.maxRate),
             rate("HRM at end:", "endRate", rates.endRate),
             {CheckField("irregularities", "Irregularities during training", rates.irregularities)}}}
        .Named("heartRate");
}

Item CEntryDlg::TemperatureSection()
{
    TemperatureForm& temperature = m_form.temperature;
    const auto degrees = [this](const char* label, const char* name, float& value) {
        return Form::Line{label, MeasureField(name, value, kLowestTemperature, kHighestTemperature),
                          UnitOf(UnitKind::Temperature)};
    };
    return Group{"Temperat&ure", Form{{CheckField("noTemperature", "Not available", temperature.notAvailable)},
                                      degrees("Max:", "maxTemperature", temperature.max),
                                      degrees("Min:", "minTemperature", temperature.min)}}
        .Named("temperature");
}

Item CEntryDlg::NotesSection()
{
    QPlainTextEdit* notes = NotesField("notes", m_form.note, 3);
    SetLeastWidth(*notes, kNoteCharacters);
    return Labelled("Not&es:", notes);
}

QPushButton* CEntryDlg::SelectGroupsButton()
{
    // The nested dialog gets the groups of the form, not those of the entry.
    return Button("Add to select &groups...",
                  [this] { RunNested(CAddToSelectGroupDlg(this, m_host.GetDiary(), m_form.sport, m_form.groups)); });
}

Item CEntryDlg::Foot(HelpTopic help, const std::string& raceText)
{
    const std::string checkpointsText = std::string(m_form.isNew ? "Add " : "Edit ") + "chec&kpoint times...";
    // Sports without trails get null in place of the checkpoints button. ConnectObjects makes the
    // same test before it refers to that button.
    return OkCancel(help, {Button("&Objects...", [this] { OnObjects(); }), SelectGroupsButton(),
                           m_form.HasKind(ObjectKind::Trail)
                               ? Button("checkpoints", checkpointsText, [this] { OnCheckpoints(); })
                               : nullptr,
                           Button("race", raceText, [this] { OnRaceResult(); })});
}

// Call this once the body is set. The temperatures are not included: a dialog with that section
// calls ConnectTemperatures itself.
void CEntryDlg::ConnectCommonFields()
{
    ConnectDate();
    ConnectObjects();
    ConnectHeartRate();
    OnEnter({"totalTime"}, [this] { ProposeTotalTime(); });
    // In the notes Enter starts a new line.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        new QShortcut(Qt::CTRL | key, this, [this] { accept(); });
}

void CEntryDlg::ConnectDate()
{
    OnLeave({"date"}, [this] {
        if (const std::optional<Message> fault = Find<CField>("date").FindFault())
            Refuse({"date", fault});
    });
    OnLeave({"startTime"}, [this] {
        // The form tidies the time first; showing it then brings both the text and the AM/PM
        // button up to date.
        m_form.startTime.Tidy();
        ShowStartTime();
    });
    EnableWhen({"startTime"}, [this] { return !m_form.IsOff(EntryData::StartTime); });
    if (!m_form.startTime.Uses24Hours())
        EnableWhen({"halfOfDay"}, [this] { return !m_form.IsOff(EntryData::StartTime); });
    EnableWhen({"sleep"}, [this] { return !m_form.IsOff(EntryData::Sleep); });
}

void CEntryDlg::ConnectObjects()
{
    for (const ObjectKind kind : GetEntryObjectKinds(m_form.sport)) {
        const std::string field = FieldOf(kind);
        // Remembered on entering, because a click on "Objects..." can take the focus away from the
        // field before OnObjects asks which kind to open.
        OnEnter({field}, [this, kind] { m_focusedKind = kind; });
        OnChange({field}, [this, kind] { OnObjectChosen(kind); });
        EnableWhen({field}, [this, kind] { return CanChoose(kind); });
    }
    if (m_form.HasKind(ObjectKind::Trail))
        EnableWhen({"checkpoints"}, [this] { return !m_form.GetCheckPointsToEdit().empty(); });
}

void CEntryDlg::ConnectHeartRate()
{
    // Turns a question to the monitor into a rule for enabling fields. std::invoke lets it take
    // both the member functions and the free function HasEntryFunctions. Without a monitor the
    // fields are disabled.
    const auto recorded = [this](auto hasFunction) {
        return [this, hasFunction] {
            const CMonitor* monitor = m_form.GetRecordingMonitor();
            return monitor && std::invoke(hasFunction, *monitor);
        };
    };
    EnableWhen({"heartRate"}, [this] { return !m_form.IsOff(EntryData::HeartRate); });
    EnableWhen({"noHeartRate"}, [this] {
        const CMonitor* monitor = m_form.GetRecordingMonitor();
        // Unlike the other fields, this box is also enabled when there is no monitor.
        return !monitor || HasEntryFunctions(*monitor);
    });
    EnableWhen({"zoneHigh", "zoneLow"}, recorded(&CMonitor::HasTargetZone));
    EnableWhen({"timeOver", "timeWithin", "timeUnder"}, recorded(&CMonitor::HasZoneTimers));
    EnableWhen({"recoveryTime", "recoveryValue"}, recorded(&CMonitor::HasRecoveryTimer));
    EnableWhen({"averageRate"}, recorded(&CMonitor::HasAverageRate));
    EnableWhen({"maxRate"}, recorded(&CMonitor::HasRecordMaxHrm));
    EnableWhen({"endRate"}, recorded(&CMonitor::HasRecordEndHrm));
    EnableWhen({"irregularities"}, recorded(HasEntryFunctions));
}

void CEntryDlg::ConnectTemperatures()
{
    EnableWhen({"temperature"}, [this] { return !m_form.IsOff(EntryData::Temperature); });
    EnableWhen({"maxTemperature", "minTemperature"}, [this] { return !m_form.temperature.notAvailable; });
    OnEnter({"minTemperature"}, [this] {
        // The field's text is tested, not the number, as 0 degrees is a real temperature and
        // cannot stand for an empty field.
        if (!Find<CLineField>("maxTemperature").IsEmpty() && m_form.ProposeMinTemperature())
            ShowValues({"minTemperature"});
    });
}

void CEntryDlg::OnInitDialog()
{
    // The choices come first, since a field can show an object only if it has it among its
    // choices. ShowProposals is virtual, so a derived dialog adds its own values; that is why this
    // happens here and not in the constructor, where the derived part does not exist yet.
    FillObjectCombos();
    m_form.Begin();
    ShowValues();
    ShowStartTime();
    ShowProposals();
    FocusControl("date");
}

void CEntryDlg::FillObjectCombo(ObjectKind kind)
{
    Choices choices;
    // The name is what the user sees, the id what the form receives.
    for (const CKadzObject* object : m_form.OfferObjects(kind))
        choices.emplace_back(object->GetName(), object->GetId());
    Find<CChoiceField>(FieldOf(kind)).SetChoices(choices);
}

void CEntryDlg::FillObjectCombos()
{
    for (const ObjectKind kind : GetEntryObjectKinds(m_form.sport))
        FillObjectCombo(kind);
}

void CEntryDlg::OnObjectChosen(ObjectKind kind)
{
    // The form reacts first, and the fields follow. For a new entry a training type also refreshes
    // the target zone and the recovery time; in an existing entry those fields are not rewritten.
    m_form.OnChosen(kind);
    if (kind == ObjectKind::TrainingType && m_form.isNew)
        ShowValues({"zoneHigh", "zoneLow", "recoveryTime"});
    ShowProposals();
}

void CEntryDlg::ShowProposals()
{
    for (const ObjectKind kind : GetEntryObjectKinds(m_form.sport))
        ShowValues({FieldOf(kind)});
    // Once the user has dealt with the distance, its flag is off and the field is left alone.
    if (m_form.HasKind(ObjectKind::Trail) && m_form.proposeDistance)
        ShowValues({"distance"});
    ShowValues({"exerciseTime", "timeOver", "timeWithin", "timeUnder"});
    SetText(FormatHintOf("exerciseTime"), m_form.exerciseTime.GetFormat().GetFormatText());
    // The three zone times share one format, so that of "timeOver" serves for each of them.
    for (const char* field : {"timeOver", "timeWithin", "timeUnder"})
        SetText(FormatHintOf(field), m_form.heartRate.timeOver.GetFormat().GetFormatText());
}

void CEntryDlg::ShowStartTime()
{
    ShowValues({"startTime"});
    // ShowValues does not cover the button's text, so it is set separately.
    if (!m_form.startTime.Uses24Hours())
        SetText("halfOfDay", m_form.startTime.IsAm() ? "AM" : "PM");
}

void CEntryDlg::ProposeTotalTime()
{
    if (m_form.ProposeTotalTime())
        ShowValues({"totalTime"});
}

void CEntryDlg::OnCheckpoints()
{
    // The passing times are edited in a copy, which reaches the form only when the nested dialog
    // ends with OK.
    std::vector<CTrailCheckPoint> checkPoints = m_form.GetCheckPointsToEdit();
    if (CPassingTimesDlg(this, checkPoints, m_form.options).Run())
        m_form.SetCheckPoints(std::move(checkPoints));
}

void CEntryDlg::OnRaceResult()
{
    // The results dialog needs the user's own time. Without a readable exercise time it does not
    // open, and the message leads to that field.
    if (const std::optional<float> ownTime = m_form.exerciseTime.ReadRequired())
        RunNested(CRaceResultsDlg(this, m_entry, *ownTime));
    else
        Refuse({"exerciseTime", Message(Msg::ErrorReadingTime, "exercise")});
}

void CEntryDlg::OnObjects()
{
    if (!m_host.EditObjects(m_focusedKind, m_form.sport))
        return;
    SetChanged();
    // Copied before the lists are refilled, so that the loop below can tell a newly filled kind
    // from one that was chosen before.
    const auto before = m_form.objectIds;
    // New or renamed objects must be in the lists before ShowProposals selects among them.
    FillObjectCombos();
    m_form.UpdateTimeFormats();
    ShowProposals();
    // A default that was created just now counts as chosen.
    for (const ObjectKind kind : {ObjectKind::Bike, ObjectKind::Trail, ObjectKind::TrainingType})
        if (before.at(static_cast<std::size_t>(kind)) == 0 && m_form.GetChosen(kind))
            OnObjectChosen(kind);
}

bool CEntryDlg::OnOK()
{
    // The form is checked as a whole before anything is stored, so a refused entry stays
    // unchanged. The verdict has a field to look at only if the check failed.
    const Verdict verdict = m_form.Check();
    if (Passes(verdict)) {
        m_form.StoreTo(m_entry);
        return true;
    }
    OnLedTo(verdict->field);
    return false;
}

// Does for a field that the check leads to what the OnEnter handlers do when the user goes there:
// it proposes a total time or notes the kind of object.
void CEntryDlg::OnLedTo(std::string_view field)
{
    if (field == "totalTime")
        ProposeTotalTime();
    for (const ObjectKind kind : GetEntryObjectKinds(m_form.sport))
        if (field == FieldOf(kind))
            m_focusedKind = kind;
}
