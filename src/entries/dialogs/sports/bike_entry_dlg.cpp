/*
 * Edits a bicycle ride: the common sections of CEntryDlg, plus speed, cyclo-computer readings,
 * wheels and tires. The fields are bound to m_ride, which also does the calculating; the handlers
 * connected here tell it what the user did and then show the values that it changed. The propose
 * flags in m_ride decide which values may still be filled in, and editing the distance, the
 * altitude or the first odometer value clears its flag. The body must be set before the Connect
 * methods, which refer to its fields by name.
 */
#include "entries/dialogs/sports/bike_entry_dlg.h"

#include "entries/forms/ride_odometer.h"

namespace {

constexpr float kLongestRide = 9999.9f;
constexpr float kHighestAverageSpeed = 100.0f;
constexpr float kHighestSpeed = 99.9f;
constexpr float kHighestOdo = 99999.9f;
constexpr float kHighestAltitude = 99999.0f;
constexpr int kHighestCadence = 300;

} // namespace

// The base receives m_ride before that member is constructed. This works because the base
// constructor only keeps the reference; it must not read the form.
CBikeEntryDlg::CBikeEntryDlg(QWidget* parent, CDiaryHost& host, CBikeEntry& ride)
    : CEntryDlg(parent, host, ride, m_ride, "bicycle training data"), m_ride(host.GetDiary(), ride)
{
    SetBody(Column{Grid{{Column{DateSection(), Group{"Training", ObjectLines()}},
                         Column{TripSection(), ComputerSection()}, HeartRateSection(0)},
                        {TemperatureSection(), PartsSection(), NotesSection()}},
                   Foot(HelpTopic::BicycleEntry, "Add/Edit race result...")});
    // Needs the name that TripSection gives its group.
    MakeDayAsHighAs("trip");
    ConnectCommonFields();
    ConnectTemperatures();
    ConnectTrip();
    ConnectComputer();
    ConnectParts(ride);
}

// The total time comes last, so that it can be proposed also where the exercise time follows from the speed.
Item CBikeEntryDlg::TripSection()
{
    return Group{"Distance and time",
                 Form{DistanceLine(kLongestRide),
                      TimeLine("E&xercise:", "exerciseTime", m_ride.exerciseTime),
                      {"A&verage speed:",
                       MeasureField("averageSpeed", m_ride.averageSpeed, 0.0f, kHighestAverageSpeed)->Decimals(2),
                       UnitOf(UnitKind::Speed)},
                      TimeLine("Total:", "totalTime", m_ride.totalTime)}}
        .Named("trip");
}

Item CBikeEntryDlg::ComputerSection()
{
    const std::string distanceUnit = UnitOf(UnitKind::Distance);
    return Group{
        "&Cyclo-computer data",
        Form{{"Max speed:", MeasureField("maxSpeed", m_ride.maxSpeed, 0.0f, kHighestSpeed), UnitOf(UnitKind::Speed)},
             {"Acc. altitude:", MeasureField("altitude", m_ride.altitude, 0.0f, kHighestAltitude),
              UnitOf(UnitKind::Height)},
             {"Average cadence:", IntField("cadence", m_ride.cadence, 0, kHighestCadence), "rpm"},
             {"ODO before:", MeasureField("odoBefore", m_ride.odoBefore, 0.0f, kHighestOdo), distanceUnit},
             {"ODO after:", MeasureField("odoAfter", m_ride.odoAfter, 0.0f, kHighestOdo), distanceUnit},
             {nullptr, Hint("odoDifference")}}}
        .Named("computer");
}

Item CBikeEntryDlg::PartsSection()
{
    return Group{"Wheels and tires",
                 Grid{{CheckField("updateWheels", "Update &wheellist", m_ride.wheels.update),
                       CheckField("clearWheels", "Clear wheellist ref.", m_ride.wheels.clear)},
                      {CheckField("updateTires", "Update tire&list", m_ride.tires.update),
                       CheckField("clearTires", "Clear tirelist ref.", m_ride.tires.clear)}},
                 CheckField("setCorrection", "Set correction value", m_ride.setCorrection)};
}

void CBikeEntryDlg::ConnectTrip()
{
    EnableWhen({"distance"}, [this] { return m_ride.HasDistance(); });
    // A time that follows from distance and speed is not open to typing.
    EnableWhen({"exerciseTime"}, [this] { return !m_ride.ComputesExerciseTime(); });
    // A distance typed by the user must not be replaced by a proposed one.
    OnChange({"distance"}, [this] { m_ride.proposeDistance = false; });
    OnLeave({"distance", "exerciseTime", "averageSpeed"}, [this] { UpdateTimeOrSpeed(); });
    OnLeave({"distance"}, [this] {
        if (m_ride.proposeOdoAfter)
            ProposeOdoValues();
    });
}

void CBikeEntryDlg::ConnectComputer()
{
    using enum ComputerFunction;
    // Makes a rule that holds if the computer gives at least one of the listed readings. The
    // functions are captured by value, as the rule is called long after this method has returned.
    const auto hasReading = [this](auto... functions) {
        return [this, functions...] { return (m_ride.HasReading(functions) || ...); };
    };
    // The group as a whole is enabled by any one of five readings; the rules below then decide on
    // each field.
    EnableWhen({"computer"}, hasReading(AverageSpeed, MaxSpeed, Odometer, Altimeter, AverageCadence));
    EnableWhen({"averageSpeed"}, hasReading(AverageSpeed));
    EnableWhen({"maxSpeed"}, hasReading(MaxSpeed));
    EnableWhen({"odoBefore", "odoAfter"}, hasReading(Odometer));
    EnableWhen({"altitude"}, hasReading(Altimeter));
    EnableWhen({"cadence"}, hasReading(AverageCadence));

    OnChange({"altitude"}, [this] { m_ride.proposeAltitude = false; });
    OnChange({"odoBefore"}, [this] { m_ride.proposeOdoBefore = false; });
    OnEnter({"odoBefore"}, [this] { ProposeOdoValues(); });
    // Kept until the field is left, so that NoteOdoAfterChange can compare the value with the one
    // before the visit.
    OnEnter({"odoAfter"}, [this] { m_odoAfterOnEntering = m_ride.odoAfter; });
    OnLeave({"odoAfter"}, [this] { NoteOdoAfterChange(m_ride, m_odoAfterOnEntering); });
    OnLeave({"odoBefore", "odoAfter"}, [this] { ShowOdoDifference(); });
}

void CBikeEntryDlg::ConnectParts(const CBikeEntry& ride)
{
    using enum WheelPosition;
    // These conditions are evaluated once, from the ride as it was opened: an id of 0 means that
    // no wheel or tire is recorded, and then there is no reference to clear.
    SetShown({"clearWheels"}, ride.GetWheelId(Front) != 0 || ride.GetWheelId(Back) != 0);
    SetShown({"clearTires"}, ride.GetTireId(Front) != 0 || ride.GetTireId(Back) != 0);
    // Offered for an existing ride with a computer, not for a new one.
    SetShown({"setCorrection"}, !m_ride.isNew && m_ride.GetComputer());
    // Clearing the reference rules out updating the list, so a tick in "clearWheels" disables this
    // box; the tires work alike.
    EnableWhen({"updateWheels"}, [this] { return m_ride.BikeHasWheels() && !m_ride.wheels.clear; });
    EnableWhen({"updateTires"}, [this] { return m_ride.BikeHasTires() && !m_ride.tires.clear; });
    EnableWhen({"setCorrection"}, [this] { return m_ride.HasDistance() && m_ride.GetComputer(); });
}

bool CBikeEntryDlg::CanChoose(ObjectKind kind) const
{
    const bool isOutdoors = kind == ObjectKind::Weather || kind == ObjectKind::RoadCondition;
    // The base's rules still apply; a stationary ride merely loses weather and road condition as
    // well.
    return CEntryDlg::CanChoose(kind) && !(isOutdoors && m_ride.IsStationary());
}

void CBikeEntryDlg::OnObjectChosen(ObjectKind kind)
{
    // The base must go first, as it passes the choice to the form; the question about the
    // correction then concerns the new bike.
    CEntryDlg::OnObjectChosen(kind);
    if (kind == ObjectKind::Bike)
        ConfirmCorrection();
}

void CBikeEntryDlg::ConfirmCorrection()
{
    // A refusal closes the whole dialog as Cancel does, so nothing is stored. This runs when the
    // dialog opens and after each choice of a bike.
    if (!m_ride.ConfirmCorrection())
        reject();
}

void CBikeEntryDlg::ShowProposals()
{
    // Runs after each choice of an object, so an altitude that the user has edited, which clears
    // proposeAltitude, is left out.
    CEntryDlg::ShowProposals();
    if (m_ride.proposeAltitude)
        ShowValues({"altitude"});
    ShowValues({"updateWheels", "updateTires"});
    ShowTimeOrSpeed();
    ShowOdoDifference();
}

void CBikeEntryDlg::UpdateTimeOrSpeed()
{
    m_ride.UpdateTimeOrSpeed();
    ShowTimeOrSpeed();
}

void CBikeEntryDlg::ShowTimeOrSpeed()
{
    // Shows the one value that was calculated from the others. If the computer has an average
    // speed and the exercise time is not computed, both are the user's input and neither field is
    // touched.
    if (m_ride.ComputesExerciseTime())
        ShowValues({"exerciseTime"});
    else if (!m_ride.ComputerHas(ComputerFunction::AverageSpeed))
        ShowValues({"averageSpeed"});
}

void CBikeEntryDlg::ProposeOdoValues()
{
    // The free function of the same name changes the form only. Comparing with the old values
    // tells which fields need showing; an exact comparison will do, because an untouched float
    // stays identical.
    const float before = m_ride.odoBefore;
    const float after = m_ride.odoAfter;
    ::ProposeOdoValues(m_ride);
    if (m_ride.odoBefore != before)
        ShowValues({"odoBefore"});
    if (m_ride.odoAfter != after)
        ShowValues({"odoAfter"});
    ShowOdoDifference();
}

void CBikeEntryDlg::ShowOdoDifference()
{
    SetText("odoDifference", DescribeOdoDifference(m_ride));
}
