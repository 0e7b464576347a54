/*
 * Asks for ranges of heart rates and of times in the target zones. The fields write into m_form,
 * which starts from the criteria in the settings. The zone bounds are kept as texts there, since
 * they can be times or percentages; they are tidied when the user leaves a field and checked at
 * OK, before the criteria are stored.
 */
#include "entries/dialogs/selection/select_on_hrm_dlg.h"

namespace {

constexpr int kBoundWidth = 8;

// The name is the stem of two field names: "average" gives "averageMax" and "averageMin".
Item RateGroup(const std::string& title, const std::string& name, Range<int>& rates)
{
    return Group{title, Form{{"Maximum:", IntField(name + "Max", rates.max, 1, HrmCriteria::kHighestRate), "bpm"},
                             {"Minimum:", IntField(name + "Min", rates.min, 0, HrmCriteria::kHighestRate), "bpm"}}};
}

/// Keeps its room while it is hidden, so that the fields stay where they are.
QWidget* PercentSign()
{
    QLabel* sign = Label("percentSign", "%");
    QSizePolicy policy = sign->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    sign->setSizePolicy(policy);
    return sign;
}

} // namespace

CSelectOnHrmDlg::CSelectOnHrmDlg(QWidget* parent, CValueList& settings)
    : CDialog(parent, "Select on HRM data"), m_settings(settings), m_form(HrmCriteria::Load(settings))
{
    HrmCriteria& values = m_form.values;
    SetBody(Column{
        Row{RateGroup("&Average heart rate", "average", values.averageRate),
            RateGroup("&Recovery rate", "recovery", values.recoveryRate)},
        Group{"Target zone times", CheckField("ignoreZones", "Don't check target zone times", values.ignoreZones),
              CheckField("percentages", "&Use percentage values", values.percentages), Panel("zones", MakeZoneGrid())},
        CheckField("includeIrregular", "&Include trainings with irregularities", values.includeIrregular),
        OkCancel(HelpTopic::Selection)});

    EnableWhen({"zones"}, [this] { return !m_form.values.ignoreZones; });
    OnChange({"percentages"}, [this] {
        // The form is changed first, then the fields are shown again, as ShowValues takes its
        // values from the form. The names listed must match those that MakeZoneGrid builds from
        // kHrmZoneNames.
        m_form.ClearZones();
        ShowValues({"overMax", "overMin", "withinMax", "withinMin", "underMax", "underMin"});
        ShowPercentSigns();
    });
    for (std::size_t zone = 0; zone < kHrmZoneNames.size(); ++zone) {
        TidyOnLeave(kHrmZoneNames[zone] + std::string("Max"), m_form.zoneTexts[zone].max);
        TidyOnLeave(kHrmZoneNames[zone] + std::string("Min"), m_form.zoneTexts[zone].min);
    }
    ShowPercentSigns();
}

Item CSelectOnHrmDlg::MakeZoneGrid()
{
    std::vector<Grid::Line> lines = {{nullptr, "Max.", nullptr, nullptr, "Min."}};
    for (std::size_t zone = 0; zone < kHrmZoneNames.size(); ++zone) {
        const std::string name = kHrmZoneNames[zone];
        Range<std::string>& bounds = m_form.zoneTexts[zone];
        lines.push_back({"Time " + name + ":", NumberTextField(name + "Max", bounds.max, kBoundWidth),
                         Row{PercentSign()}, Gap(), NumberTextField(name + "Min", bounds.min, kBoundWidth),
                         Row{PercentSign()}});
    }
    return Grid(lines);
}

void CSelectOnHrmDlg::TidyOnLeave(const std::string& field, std::string& bound)
{
    // The field name is captured by value, since the caller passes a temporary string. The bound
    // is captured by reference and must therefore be a part of m_form, which lives as long as the
    // dialog.
    OnLeave({field}, [this, field, &bound] {
        m_form.Tidy(bound);
        ShowValues({field});
    });
}

void CSelectOnHrmDlg::ShowPercentSigns()
{
    // The signs share one object name, so a single search finds them all.
    for (QLabel* sign : findChildren<QLabel*>("percentSign"))
        sign->setVisible(m_form.values.percentages);
}

bool CSelectOnHrmDlg::OnOK()
{
    // A failed check returns before Store, so the settings keep their former criteria and the
    // dialog stays open.
    if (!Passes(m_form.Check()))
        return false;
    m_form.GetCriteria().Store(m_settings);
    return true;
}
