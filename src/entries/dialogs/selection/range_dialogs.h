#pragma once

#include "entries/selection/criteria.h"
#include "entries/selection/time_range_form.h"
#include "ui/dialog/dialog.h"

/// The base of the dialogs that ask for a minimum and a maximum, in fields named "min" and "max".
class CRangeDlg : public CDialog
{
protected:
    using CDialog::CDialog;

    void SetRangeBody(const Form::Line& min, const Form::Line& max, const Item& options = nullptr);
    /// Has the maximum start from the minimum's text whenever the user moves to it.
    void ProposeMinimumAsMaximum();
};

class CSelectOnTimeDlg : public CRangeDlg
{
public:
    explicit CSelectOnTimeDlg(QWidget* parent);

    Criterion GetCriterion() const { return ByTime(m_form.GetSeconds(), m_measure); }

private:
    bool BeforeFieldChecks() override { return Passes(m_form.Check()); }

    CDuration m_format;
    TimeRangeForm m_form;
    TimeMeasure m_measure = TimeMeasure::Exercise;
};

/// A range of numbers in one of the diary's units.
class CNumberRangeDlg : public CRangeDlg
{
protected:
    struct Quantity
    {
        std::string title;
        std::string subject; ///< As a message names it.
        std::string minLabel;
        std::string maxLabel;
        UnitKind unitKind;
        float highest;
    };

    CNumberRangeDlg(QWidget* parent, const CSetup& setup, Quantity quantity);

    void SetNumberBody(const Item& options = nullptr);

    Range<float> m_range;
    Unit m_unit;

private:
    bool BeforeFieldChecks() override;

    Quantity m_quantity;
};

class CSelectOnDistanceDlg : public CNumberRangeDlg
{
public:
    CSelectOnDistanceDlg(QWidget* parent, const CSetup& setup, Sport sport);

    Criterion GetCriterion() const { return ByDistance(m_range, m_unit, m_measure); }

private:
    DistanceMeasure m_measure = DistanceMeasure::Trip;
};

class CSelectOnSpeedDlg : public CNumberRangeDlg
{
public:
    CSelectOnSpeedDlg(QWidget* parent, const CSetup& setup);

    Criterion GetCriterion() const { return BySpeed(m_range, m_unit); }
};

class CSelectOnAltitudeDlg : public CNumberRangeDlg
{
public:
    CSelectOnAltitudeDlg(QWidget* parent, const CSetup& setup);

    Criterion GetCriterion() const { return ByAltitude(m_range, m_unit); }
};
