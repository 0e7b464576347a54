#include "records/dialogs/fitness/fitness_panel_dlg.h"

#include "records/dialogs/fitness/fitness_data_dlg.h"
#include "util/number_text.h"
#include "util/text.h"

CFitnessOptionsDlg::CFitnessOptionsDlg(QWidget* parent, FitnessDataTypes& types)
    : CDialog(parent, "Fitness data options"), m_types(types)
{
    std::ranges::copy(types, m_enabled.begin());
    std::vector<Item> boxes;
    for (const Choice& type : ChoicesOf(TextList::FitnessDataTypes))
        boxes.emplace_back(CheckField(type.text, type.text, m_enabled.at(type.value)));
    SetBody(Column{Paragraph("explanation",
                             "Select the data types that you want to enter in the fitness data dialog box. The data "
                             "types that are not selected will be disabled when adding new fitness data."),
                   Group{"&Data types", Column(boxes)}, OkCancel(HelpTopic::Fitness)});
}

bool CFitnessOptionsDlg::OnOK()
{
    std::ranges::copy(m_enabled, m_types.begin());
    SetChanged();
    return true;
}

CFitnessPanelDlg::CFitnessPanelDlg(QWidget* parent, CDiary& diary)
    : CRecordPanelDlg(parent, "Fitness control panel", diary.fitness), m_diary(diary)
{
    SetBody(Column{ListWithButtons({.listLabel = "&Fitness records:",
                                    .columns = {{"Date"},
                                                {"Weight", 9, Align::Right},
                                                {"R.rate", 8, Align::Right},
                                                {"AT", 7, Align::Right},
                                                {"VO2max", 10, Align::Right}},
                                    .selection = CListView::Selection::Multiple,
                                    .copy = "Co&py..."},
                                   {Action("&Options...", [this] { OnOptions(); })}),
                   CloseButton(HelpTopic::Fitness)});
}

void CFitnessPanelDlg::FillList()
{
    std::vector<int> ids;
    for (const CFitness& record : m_diary.fitness.Reversed())
        ids.push_back(record.GetId());
    List().SetKeys(std::move(ids), [this](int id) {
        const CFitness* record = m_diary.fitness.FindById(static_cast<Id>(id));
        return record ? Describe(*record) : Cells{};
    });
}

Cells CFitnessPanelDlg::Describe(const CFitness& record) const
{
    return {record.GetDateText(), FormatNumber(record.GetWeightInUnit(m_diary.setup.GetUnit(UnitKind::Weight)), -1),
            std::to_string(record.GetRestingRate()), std::to_string(record.GetAnaerobicThreshold()),
            FormatNumber(record.GetVO2Max(), -1)};
}

std::string CFitnessPanelDlg::GetCountText() const
{
    return CountOf(m_diary.fitness.size(), "record");
}

bool CFitnessPanelDlg::EditRecord(CFitness& record)
{
    const FitnessDataTypes offered = GetOfferedDataTypes(m_diary, record);
    bool stored = false;
    do {
        if (CFitnessDataDlg(this, record, offered).Run())
            stored = true;
        else if (record.GetId() == 0)
            return false;
    } while (WantsToMendDuplicate(m_diary, record));
    return stored;
}

bool CFitnessPanelDlg::PrepareDelete(CFitness&)
{
    return AskYesNo({Msg::ConfirmDeleteSelected, "fitness records"});
}

void CFitnessPanelDlg::OnDelete()
{
    if (CFitness* first = GetSelected(); first && PrepareDelete(*first)) {
        m_diary.fitness.DeleteByIds(List().GetSelectedIds());
        SetChanged();
    }
}

void CFitnessPanelDlg::OnOptions()
{
    CFitnessOptionsDlg options(this, m_diary.fitnessOptions);
    RunNested(options);
}
