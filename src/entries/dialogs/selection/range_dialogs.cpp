/*
 * Builds the dialogs that ask for a range of time, distance, speed or altitude. The constructors
 * describe their fields and hand them to SetRangeBody, the numeric ones by way of SetNumberBody,
 * which adds the unit and the upper limit from their Quantity. The fields are bound to members,
 * from which GetCriterion makes the criterion after the dialog has closed.
 */
#include "entries/dialogs/selection/range_dialogs.h"

void CRangeDlg::SetRangeBody(const Form::Line& min, const Form::Line& max, const Item& options)
{
    SetBody(Column{Form{min, max}, options, OkCancel()});
}

void CRangeDlg::ProposeMinimumAsMaximum()
{
    // The two fields are looked up here and now, so the body must have been set before this call.
    OnEnter({"max"}, [&min = Find<CLineField>("min"), &max = Find<CLineField>("max")] {
        if (min.IsEmpty())
            return;
        // Inserting over a full selection replaces the old text. The second selection leaves the
        // proposal marked, so that typing overwrites it: with a minimum of 20 the maximum becomes
        // 20, and typing 35 gives 35, not 2035.
        max.selectAll();
        max.insert(min.text());
        max.selectAll();
    });
}

CSelectOnTimeDlg::CSelectOnTimeDlg(QWidget* parent) : CRangeDlg(parent, "Select on training time")
{
    const Choices measures = {{"Use exercise time", TimeMeasure::Exercise}, {"Use elapsed time", TimeMeasure::Elapsed}};
    SetRangeBody({"M&ininum time:", TimeTextField("min", m_form.min, m_format), Hint({}, m_format.GetFormatText())},
                 {"Ma&ximum time:", TimeTextField("max", m_form.max, m_format), Hint({}, m_format.GetFormatText())},
                 Group{"&Time field", RadioField("measure", m_measure, measures)});
    ProposeMinimumAsMaximum();
}

// The quantity is moved from last: the title and the unit kind are read first, because the base
// and m_unit are initialized before m_quantity. Keep m_quantity declared after m_unit.
CNumberRangeDlg::CNumberRangeDlg(QWidget* parent, const CSetup& setup, Quantity quantity)
    : CRangeDlg(parent, quantity.title), m_unit(setup.GetUnit(quantity.unitKind)), m_quantity(std::move(quantity))
{}

void CNumberRangeDlg::SetNumberBody(const Item& options)
{
    const std::string unit = GetUnitName(m_quantity.unitKind, m_unit);
    SetRangeBody({m_quantity.minLabel, FloatField("min", m_range.min, 0.0f, m_quantity.highest), unit},
                 {m_quantity.maxLabel, FloatField("max", m_range.max, 0.0f, m_quantity.highest), unit}, options);
}

bool CNumberRangeDlg::BeforeFieldChecks()
{
    return Passes(m_range.CheckOrder(m_quantity.subject, "max", BoxIcon::Information));
}

CSelectOnDistanceDlg::CSelectOnDistanceDlg(QWidget* parent, const CSetup& setup, Sport sport)
    : CNumberRangeDlg(parent, setup,
                      {.title = "Select on training distance",
                       .subject = "Distance",
                       .minLabel = "M&inimum distance:",
                       .maxLabel = "Ma&ximum distance:",
                       .unitKind = UnitKind::Distance,
                       .highest = 999999.9f})
{
    const Choices measures = {{"Use distance field", DistanceMeasure::Trip},
                              {"Use difference in ODO values", DistanceMeasure::Odo}};
    SetNumberBody(Group{"&Distance field", RadioField("measure", m_measure, measures)}.Named("measures"));
    // Only cyclists can choose the measure. For other sports the group is disabled and m_measure
    // keeps its initial value, Trip.
    Enable({"measures"}, sport == Sport::Bicycle);
    ProposeMinimumAsMaximum();
}

CSelectOnSpeedDlg::CSelectOnSpeedDlg(QWidget* parent, const CSetup& setup)
    : CNumberRangeDlg(parent, setup,
                      {.title = "Select on average speed",
                       .subject = "Avg. speed",
                       .minLabel = "M&inimum avg. speed:",
                       .maxLabel = "Ma&ximum avg. speed:",
                       .unitKind = UnitKind::Speed,
                       .highest = 999.9f})
{
    SetNumberBody();
    ProposeMinimumAsMaximum();
}

CSelectOnAltitudeDlg::CSelectOnAltitudeDlg(QWidget* parent, const CSetup& setup)
    : CNumberRangeDlg(parent, setup,
                      {.title = "Select on accumulated altitude",
                       .subject = "Accumulated altitude",
                       .minLabel = "M&inimum acc. altitude:",
                       .maxLabel = "Ma&ximum acc.altitude:",
                       .unitKind = UnitKind::Height,
                       .highest = 999999.0f})
{
    // No ProposeMinimumAsMaximum here, so entering the maximum leaves its text alone.
    SetNumberBody();
}
