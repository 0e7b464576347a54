/*
 * Makes the controls that statistics views share, each bound by reference to a variable of the
 * view, which must outlive the control. Some controls depend on others: the sport decides which
 * quantities can be chosen, and the graph type whether a mean is offered. Each such rule is a
 * lambda run once at creation and again at each change.
 */
#include "stats/dialogs/view_controls.h"

#include "ui/common/generic_dialogs.h"
#include "ui/common/sport_bar.h"

CRadioField* QuantityField(Quantity& quantity, const std::string& totalTime, std::span<const Quantity> order)
{
    const Choices names = ChoicesOf({"Distance", "ODO dst.", "Exercise time", totalTime, "Altitude", "No. of train."});
    Choices choices;
    // The number of the quantity is its index in the names, so the texts above must stay in the
    // order of the enumeration.
    for (const Quantity offered : order)
        choices.push_back(names.at(static_cast<std::size_t>(offered)));
    return RadioField("quantity", quantity, choices);
}

QWidget* SportField(const CDiary& diary, Sport& sport, CRadioField& quantities, Quantity& quantity)
{
    CSportBar* bar = SportBar("sport", sport);
    for (const Sport offered : kSports)
        bar->EnableSport(offered, !diary.Entries(offered).empty());
    const auto offerQuantities = [&] {
        for (const Quantity offered : kQuantities)
            quantities.ButtonOf(offered).setEnabled(IsMeasuredIn(sport, offered));
        // The quantity chosen before may not be measured in the new sport. It is moved to one that
        // is before the buttons show it.
        quantity = NearestMeasuredIn(sport, quantity);
        quantities.ShowValue();
    };
    offerQuantities();
    bar->OnChange(offerQuantities);
    return bar;
}

Item GraphTypeGroup(GraphType& type, bool& showMean, const std::string& meanText)
{
    CRadioField* types = RadioField("graphType", type,
                                    {{"2D Bar", GraphType::Bars},
                                     {"3D Bar", GraphType::Bars3D},
                                     {"Line", GraphType::Line},
                                     {"Line/Log", GraphType::LogLine}});
    QCheckBox* mean = CheckField("mean", meanText, showMean);
    // Disabling the box leaves showMean as it was, so the tick is still there on return to Line.
    const auto offerMean = [mean, &type] { mean->setEnabled(type == GraphType::Line); };
    offerMean();
    types->OnChange(offerMean);
    return Group{"&Graphtype", types, mean};
}

CYearField::CYearField(int& year, std::function<YearSpan()> years, const std::string& previous, const std::string& next)
    : m_year(year), m_years(std::move(years)), m_goto(Button("&Goto year...", [this] { AskForYear(); }))
{
    setObjectName("year");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    // Without a text both step buttons stay null, which ShowValue takes as the sign that there is
    // just the goto button.
    if (!previous.empty()) {
        grid->addWidget(m_previous = Button("previous", previous, [this] { MoveTo(m_year - 1); }), 0, 0);
        grid->addWidget(m_next = Button("next", next, [this] { MoveTo(m_year + 1); }), 0, 1);
    }
    grid->addWidget(m_goto, 1, 0, 1, -1);
}

void CYearField::ShowValue()
{
    const YearSpan years = m_years();
    m_goto->setEnabled(years.first < years.last);
    if (!m_previous)
        return;
    // Read before the buttons change, because disabling a button takes the focus from it. With
    // years 2001 to 2004, stepping to 2004 disables Next and the focus goes to Previous.
    const bool isStepping = m_previous->hasFocus() || m_next->hasFocus();
    m_previous->setEnabled(m_year > years.first);
    m_next->setEnabled(m_year < years.last);
    if (isStepping && m_previous->isEnabled() != m_next->isEnabled())
        (m_next->isEnabled() ? m_next : m_previous)->setFocus();
}

// Does not check the range: the step buttons are disabled at the ends, and the goto dialog is
// given the limits. The year is set before the change is notified, so handlers see the new one.
void CYearField::MoveTo(int year)
{
    m_year = year;
    ShowValue();
    NotifyChange();
}

void CYearField::AskForYear()
{
    const YearSpan years = m_years();
    CGotoYearDlg dialog(window(), CGotoYearDlg::YearRange(years.first, years.last), m_year);
    if (dialog.Run() && dialog.GetYear() != m_year)
        MoveTo(dialog.GetYear());
}

QWidget* Compact(QWidget* control)
{
    control->setSizePolicy(QSizePolicy::Fixed, control->sizePolicy().verticalPolicy());
    return control;
}

Choices ChoicesForYear(TextList list, int year)
{
    Choices choices;
    for (int item = 0; item < CStringTableList(list).GetCount(); ++item)
        choices.emplace_back(ItemForYear(list, item, year), item);
    return choices;
}
