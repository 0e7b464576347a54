/*
 * Lets the user enter a weight training with its times, heart rate, notes and list of sets. The
 * form holds the values and the sets, and the dialog only shows them. A set button makes the form
 * act first and then has the grid filled from it again, which drops the selection. A chosen row
 * goes the other way, through the grid's change event into the form, where the rules that grey the
 * buttons read it. Controls are addressed by name, so the body is laid out before anything is
 * connected.
 */
#include "entries/dialogs/sports/weight_entry_dlg.h"

namespace {

using End = WeightForm::End;
using Step = WeightForm::Step;

/// However wide the user has drawn the columns, the dialog still fits a small screen.
constexpr QSize kLargestGrid(600, 200);
constexpr int kSetFieldWidth = 8;

} // namespace

CWeightEntryDlg::CWeightEntryDlg(QWidget* parent, CDiaryHost& host, CWeightEntry& entry)
    : CEntryDlg(parent, host, entry, m_lifting, "weight training entry data"), m_lifting(host.GetDiary(), entry),
      m_grid(GridCtrl("sets")->Lines(6))
{
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    SetBody(Column{Row{Column{DateSection("Amount of sleep:"), SetsSection()},
                       Column{Group{"Training", ObjectLines(),
                                    Form{TimeLine("Exerc&ise:", "exerciseTime", m_lifting.exerciseTime),
                                         TimeLine("Ela&psed:", "totalTime", m_lifting.totalTime)}}
                                  .Named("training"),
                              HeartRateSection()}},
                   NotesSection(), OkCancel(HelpTopic::Entries, {SelectGroupsButton()})});
    // The name is the one given to the group above, so the two have to change together.
    MakeDayAsHighAs("training");
    ConnectCommonFields();
    ConnectSets();
    // This covers a user who moves to the field, while OnLedTo covers a refusal that puts the
    // focus there.
    OnEnter({"exerciseTime"}, [this] { ProposeExerciseTime(); });
}

// The set fields are read by their own buttons, and so are texts that OK does not look at.
Item CWeightEntryDlg::SetsSection()
{
    return Group{
        "Sets",
        Form{{"Tr&aining type:", ChoiceField("trainingType", m_lifting.IdOf(ObjectKind::TrainingType))},
             {"&Weight:", NumberTextField("weight", m_lifting.weight, kSetFieldWidth), UnitOf(UnitKind::Weight)},
             {"Repetition&s:", NumberTextField("repetitions", m_lifting.repetitions, kSetFieldWidth)},
             TimeLine("Set &time:", "setTime", m_lifting.setTime)},
        Row{Button("Add to e&nd", [this] { TakeSetFields(m_lifting.AddSet(End::Bottom)); }),
            Button("Add to t&op", [this] { TakeSetFields(m_lifting.AddSet(End::Top)); }),
            Button("Rep&lace", [this] { TakeSetFields(m_lifting.ReplaceSet()); })},
        Row{m_grid, Column{Button("Up", [this] { MoveSet(Step::Up); }), Button("Down", [this] { MoveSet(Step::Down); }),
                           Button("Edit", [this] { OnEditSet(); }), Button("Delete", [this] { OnDeleteSet(); })}}};
}

void CWeightEntryDlg::ConnectSets()
{
    OnChange({"sets"}, [this] { OnRowChanged(); });
    // The form may rewrite the text once the user leaves the field, so the control is shown the
    // result.
    OnLeave({"weight"}, [this] {
        m_lifting.TidyWeight();
        ShowValues({"weight"});
    });
    // Another exercise can change the weight in the form, so that field is shown again.
    OnChange({"trainingType"}, [this] {
        m_lifting.OnExerciseChosen();
        ShowValues({"weight"});
    });
    EnableWhen({"weight"}, [this] { return m_lifting.UsesWeights(); });
    // Buttons go by their caption without the ampersand, so "Add to e&nd" is "Add to end" here.
    // Adding and replacing exclude each other, depending on whether a set is being edited.
    EnableWhen({"Add to end", "Add to top"}, [this] { return m_lifting.GetExercise() && !m_lifting.IsEditing(); });
    EnableWhen({"Replace"}, [this] { return m_lifting.GetExercise() && m_lifting.IsEditing(); });
    EnableWhen({"Up"}, [this] { return m_lifting.CanMove(Step::Up); });
    EnableWhen({"Down"}, [this] { return m_lifting.CanMove(Step::Down); });
    EnableWhen({"Edit", "Delete"}, [this] { return m_lifting.selected.has_value(); });
}

void CWeightEntryDlg::OnInitDialog()
{
    FillObjectCombo(ObjectKind::TrainingType);
    FillSetsGrid();
    m_grid->LoadColumnWidths(m_host.GetDiary().settings, SettingsGroup::WeightEntry);
    // The size hint follows the columns, so the widths are loaded before it is taken. A hint of
    // 800 by 150 gives a minimum of 600 by 150.
    m_grid->setMinimumSize(m_grid->sizeHint().boundedTo(kLargestGrid));
    CEntryDlg::OnInitDialog();
}

void CWeightEntryDlg::OnLedTo(std::string_view field)
{
    CEntryDlg::OnLedTo(field);
    if (field == "exerciseTime")
        ProposeExerciseTime();
}

void CWeightEntryDlg::ProposeExerciseTime()
{
    if (m_lifting.ProposeExerciseTime())
        ShowValues({"exerciseTime"});
}

void CWeightEntryDlg::FillSetsGrid()
{
    m_grid->SetTable(m_lifting.GetSetTable());
    // No row stays current, so even a set that has just been moved must be chosen again before the
    // next step.
    m_grid->SetCurrentRow(-1);
    ApplyEnableRules();
}

void CWeightEntryDlg::OnRowChanged()
{
    const std::optional<int> row = m_grid->GetCurrentRow();
    // Cleared first, so that no row, or a row below the last set, leaves nothing selected. With
    // three sets, row 2 selects the last one and row 3 selects none.
    m_lifting.selected.reset();
    if (row && std::cmp_less(*row, m_lifting.sets.size())) {
        m_lifting.selected = *row;
        m_grid->selectRow(*row); // Tab makes a row current without marking it
    }
}

// The form has already tried to add or replace the set, as its verdict is the argument. After a
// refusal the grid is not filled again and the selection stays.
void CWeightEntryDlg::TakeSetFields(const Verdict& verdict)
{
    if (!Passes(verdict))
        return;
    FocusControl("trainingType");
    FillSetsGrid();
}

void CWeightEntryDlg::OnEditSet()
{
    // The grid is not filled again here, so the row stays selected while its values are in the
    // fields.
    m_lifting.EditSet();
    FocusControl("trainingType");
    ShowValues({"trainingType", "weight", "repetitions", "setTime"});
}

void CWeightEntryDlg::OnDeleteSet()
{
    if (!AskYesNo({Msg::ConfirmDeleteSelected, "training"}, Answer::No))
        return;
    FocusControl("sets"); // the button is about to be greyed
    m_lifting.DeleteSet();
    FillSetsGrid();
}

void CWeightEntryDlg::MoveSet(Step step)
{
    FocusControl("sets"); // the button is about to be greyed
    m_lifting.MoveSet(step);
    FillSetsGrid();
}

bool CWeightEntryDlg::OnOK()
{
    // The column widths are stored only after the base class has accepted, so a refused OK leaves
    // the settings alone.
    if (!CEntryDlg::OnOK())
        return false;
    m_grid->SaveColumnWidths(m_host.GetDiary().settings, SettingsGroup::WeightEntry);
    return true;
}
