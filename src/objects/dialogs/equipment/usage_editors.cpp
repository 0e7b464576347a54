/*
 * Shows the rides made with a part as a list and edits them as sets of marks, one bit for each
 * ride id. Adding, deleting and clearing change the marks and then rebuild the list from them; the
 * rides themselves stay untouched until OnOK() calls Store(). The derived dialogs choose the
 * columns, load the marks and decide where they are stored. The one for tires keeps two sets,
 * front and back, and its view decides which set is listed and edited.
 */
#include "objects/dialogs/equipment/usage_editors.h"

#include "ui/common/date_order_field.h"
#include "util/text.h"

namespace {

const ListColumn kDateColumn{"Date", 12};

} // namespace

CUsageEditorDlg::CUsageEditorDlg(QWidget* parent, CDiaryHost& host, const std::string& title, const RideMarks& marks)
    : CDialog(parent, title), m_diary(host.GetDiary()), m_marks(marks), m_host(host)
{}

// Derived constructors have to call this, as it creates m_list, which Refill() and the button
// handlers use without a check.
void CUsageEditorDlg::SetUsageBody(const std::string& label, std::vector<ListColumn> columns, const Item& options)
{
    m_list = ListView("rides", std::move(columns), CListView::Selection::Multiple)->Lines(14);
    SetBody(Column{
        Grid{{LabelFor(label, *m_list)},
             {m_list, Column{Button("&Add entries...", [this] { OnAdd(); }), Button("&Delete", [this] { OnDelete(); }),
                             Button("&Clear all", [this] { OnClearAll(); }), Gap(),
                             Group{"Order", DateOrderField(m_order, Qt::Vertical, "Asce&nding", "De&scending")},
                             options, Stretch()}},
             {Row{Hint({}, "Training dates in list:"), Hint("count")}}},
        OkCancel(HelpTopic::Equipment)});
    OnChange({"order"}, [this] { Refill(); });
    // GetEditedMarks() is asked anew each time the rule is applied, because changing the view can
    // turn it to null.
    EnableWhen({"Add entries"}, [this] { return GetEditedMarks() && !m_diary.bikeEntries.empty(); });
    EnableWhen({"Delete"}, [this] { return GetEditedMarks() && m_list->HasSelection(); });
    // Clearing does not go through GetEditedMarks(), so it also works in a view where that is
    // null.
    EnableWhen({"Clear all"}, [this] { return m_list->GetCount() > 0; });
}

void CUsageEditorDlg::Refill()
{
    const CWaitCursor busy;
    // One copy is taken for the whole pass, so that a joined set is not built again for each ride.
    const RideMarks marks = GetListedMarks();
    const auto isMarked = [&marks](const CBikeEntry& ride) { return marks[ride.GetId()]; };
    m_list->SetRecords(m_diary.bikeEntries, RecordsInOrder(m_diary.bikeEntries, m_order, isMarked),
                       [this](const CBikeEntry& ride) { return Describe(ride); });
    // The count comes from the list, so this has to follow SetRecords().
    SetText("count", GetCountText(m_list->GetCount()));
    // The rules for deleting and clearing look at the list, which has just been replaced.
    ApplyEnableRules();
}

std::string CUsageEditorDlg::GetBikeName(const CBikeEntry& ride) const
{
    return m_diary.bikes.GetNameOf(ride.GetBikeId());
}

void CUsageEditorDlg::OnAdd()
{
    // Once rides are chosen, they are joined to the marks: rides 1 and 2 with a selection of 2 and
    // 5 become 1, 2 and 5.
    if (!m_host.SelectEntries(Sport::Bicycle, CDiaryHost::Sports::OnlyThis))
        return;
    *GetEditedMarks() |= MarkSelectedRides(m_diary.bikeEntries);
    Edited();
}

void CUsageEditorDlg::OnDelete()
{
    // The marks can be dereferenced here because the button is disabled while there are none to
    // edit.
    for (const Id id : m_list->GetSelectedIds())
        GetEditedMarks()->reset(id);
    Edited();
}

void CUsageEditorDlg::OnClearAll()
{
    ClearAll();
    Edited();
}

void CUsageEditorDlg::Edited()
{
    // This stays set even if later edits undo each other, so adding a ride and deleting it again
    // still leads to storing.
    m_edited = true;
    Refill();
}

bool CUsageEditorDlg::OnOK()
{
    if (NeedsStoring()) {
        Store();
        SetChanged();
    }
    return true;
}

// The marks are loaded through host because the base, with its m_diary, is not yet constructed
// when its arguments are evaluated.
CWheelUsageDlg::CWheelUsageDlg(QWidget* parent, CDiaryHost& host, const CWheel& wheel)
    : CUsageEditorDlg(parent, host, wheel.GetName(), GetWheelUsage(host.GetDiary().bikeEntries, wheel)), m_wheel(wheel)
{
    SetUsageBody("&Usage list (date and bike):", {kDateColumn, {"Bike"}});
}

Cells CWheelUsageDlg::Describe(const CBikeEntry& ride) const
{
    return {FormatDate(ride.GetDate()), GetBikeName(ride)};
}

// The initializers build on each other: m_backMarks needs m_tireId, and m_view needs both sets of
// marks. The members must stay declared in this order. The rear view comes first only for a tire
// with rear rides and no front rides; an unused tire opens in the front view.
CTireUsageDlg::CTireUsageDlg(QWidget* parent, CDiaryHost& host, const CTire& tire)
    : CUsageEditorDlg(parent, host, tire.GetName(),
                      GetTireUsage(host.GetDiary().bikeEntries, tire.GetId(), WheelPosition::Front)),
      m_tireId(tire.GetId()), m_backMarks(GetTireUsage(m_diary.bikeEntries, m_tireId, WheelPosition::Back)),
      m_view(m_marks.none() && m_backMarks.any() ? View::Back : View::Front)
{
    const Choices views{
        {"front usage only", View::Front}, {"rear usage only", View::Back}, {"both front and rear", View::Both}};
    QWidget* view = RadioField("view", m_view, views);
    SetUsageBody("&Usage list (date and bike):", {kDateColumn, {"Wheel", 6, Align::Centre}, {"Bike"}},
                 Group{"&View front/rear usage", view});
    OnChange({"view"}, [this] { Refill(); });
}

Cells CTireUsageDlg::Describe(const CBikeEntry& ride) const
{
    // A ride found in both sets is shown as "F".
    return {FormatDate(ride.GetDate()), m_marks[ride.GetId()] ? "F" : "B", GetBikeName(ride)};
}

void CTireUsageDlg::Store()
{
    // Both sets are stored whatever the view, since the user may have edited one and then switched
    // to the other.
    StoreTireUsage(m_diary.bikeEntries, m_tireId, WheelPosition::Front, m_marks);
    StoreTireUsage(m_diary.bikeEntries, m_tireId, WheelPosition::Back, m_backMarks);
}

RideMarks CTireUsageDlg::GetListedMarks() const
{
    if (m_view == View::Both)
        return m_marks | m_backMarks;
    return m_view == View::Front ? m_marks : m_backMarks;
}

RideMarks* CTireUsageDlg::GetEditedMarks()
{
    // With both sets listed together it would be unclear which one to change, so adding and
    // deleting are turned off.
    if (m_view == View::Both)
        return nullptr;
    return m_view == View::Front ? &m_marks : &m_backMarks;
}

void CTireUsageDlg::ClearAll()
{
    m_marks.reset();
    m_backMarks.reset();
}

std::string CTireUsageDlg::GetCountText(int listed) const
{
    // With 10 front rides and 8 other rear rides, the joint view lists 18 and shows "10/8"; the
    // front view shows "10/0".
    const int front = static_cast<int>((GetListedMarks() & m_marks).count());
    return Printf("%d/%d (front/back)", front, listed - front);
}

// The marks are a working copy; usage is held by reference and is what Store() passes on with
// them, so it must outlive the dialog.
CEquipmentUsageDlg::CEquipmentUsageDlg(QWidget* parent, CDiaryHost& host, const std::string& name, CIDBitArray& usage)
    : CUsageEditorDlg(parent, host, name.empty() ? "Edit equipment usage" : name,
                      GetUsage(host.GetDiary().bikeEntries, usage)),
      m_usage(usage)
{
    SetUsageBody("&Usage list:", {kDateColumn, {"Start", 7}, {"Bike", 16}, {"Trail"}});
}

Cells CEquipmentUsageDlg::Describe(const CBikeEntry& ride) const
{
    return {FormatDate(ride.GetDate()), ride.GetStartTimeText(), Cut(GetBikeName(ride), 15),
            m_diary.trails.GetNameOf(ride.GetTrailId())};
}
