/*
 * Lists the diary's objects of one kind and sport and lets the user create, copy, edit and delete
 * them, choose a default and view their usage. The state of the fields lives in m_listing:
 * changing the kind or sport adjusts it, and FillList() builds the rows from it. New and copied
 * objects pass through EditAndAdd(), and every edit through EditObject(), which records the
 * change. In guided mode the panel itself leads the user through making a bike, a trail and a
 * training type.
 */
#include "objects/dialogs/panel/object_panel_dlg.h"

#include "model/selection_guard.h"
#include "objects/dialogs/editors/attribute_dialogs.h"
#include "objects/dialogs/editors/simple_editors.h"
#include "objects/dialogs/editors/training_dlg.h"
#include "objects/dialogs/panel/delete_object_dlg.h"
#include "objects/dialogs/trails/trail_dlg.h"
#include "objects/dialogs/trails/update_entries_dlg.h"
#include "objects/panel/new_object.h"
#include "objects/panel/object_usage.h"
#include "ui/common/progress_dlg.h"
#include "util/app_options.h"

#include <stdexcept>

namespace {

/// Room for the longest name that the list shows uncut.
constexpr int kListCharacters = 96;

// The kind decides the type that the object is cast to. A reference cast throws std::bad_cast if
// the two disagree, so a mismatch never opens a wrong editor.
std::unique_ptr<CDialog> MakeEditor(QWidget* parent, CDiary& diary, CKadzObject& object)
{
    switch (object.GetKind()) {
    case ObjectKind::Bike: return std::make_unique<CBikeInfoDlg>(parent, dynamic_cast<CBike&>(object));
    case ObjectKind::Trail:
        return std::make_unique<CTrailInfoDlg>(parent, dynamic_cast<CTrail&>(object), diary.roadConditions);
    case ObjectKind::TrainingType:
        // Weight trainings share this kind with other trainings, so they are tried first with a
        // pointer cast, which gives null instead of throwing.
        if (auto* exercise = dynamic_cast<CWeightTraining*>(&object))
            return std::make_unique<CWeightTrainingInfoDlg>(parent, *exercise);
        return std::make_unique<CTrainingInfoDlg>(parent, diary, dynamic_cast<CTraining&>(object));
    case ObjectKind::Rating: return std::make_unique<CRatingInfoDlg>(parent, dynamic_cast<CRating&>(object));
    case ObjectKind::Weather: return std::make_unique<CWeatherInfoDlg>(parent, dynamic_cast<CWeather&>(object));
    case ObjectKind::RoadCondition:
        return std::make_unique<CRoadConditionInfoDlg>(parent, dynamic_cast<CRoadCondition&>(object));
    case ObjectKind::Shoe: return std::make_unique<CShoeInfoDlg>(parent, dynamic_cast<CShoe&>(object));
    case ObjectKind::Ski: return std::make_unique<CSkiInfoDlg>(parent, dynamic_cast<CSki&>(object));
    case ObjectKind::None: break;
    }
    // Reached for None and for a value outside the enumeration.
    throw std::invalid_argument("no kind of object");
}

} // namespace

CObjectPanelDlg::CObjectPanelDlg(QWidget* parent, CDiaryHost& host)
    : CObjectPanelDlg(parent, host, ObjectListing::Load(host.GetDiary()), Start::AsLastClosed)
{}

CObjectPanelDlg::CObjectPanelDlg(QWidget* parent, CDiaryHost& host, ObjectKind kind, Sport sport)
    : CObjectPanelDlg(parent, host, ObjectListing::Preset(host.GetDiary(), kind, sport), Start::Preset)
{}

// Both public constructors end here. They differ in where the listing comes from and in start,
// which later decides whether OnOK() saves it.
CObjectPanelDlg::CObjectPanelDlg(QWidget* parent, CDiaryHost& host, const ObjectListing& listing, Start start)
    : CListPanelDlg(parent, "Object control panel"), m_host(host), m_diary(host.GetDiary()), m_listing(listing),
      m_start(start)
{
    const PanelStyle style{
        .columns = {
            {"Name"}, {"Inactive", 8, Align::Centre}, {"Used", 7, Align::Right}, {"Default", 8, Align::Centre}}};
    SetBody(Column{Row{"Object &type:", ChoiceField("kind", m_listing.kind, ChoicesOf(TextList::ObjectKinds)), Gap(),
                       "&Sub-type:", ChoiceField("sport", m_listing.sport)},
                   ListWithButtons(style, {Action("&Use as default", [this] { SetDefault(List().GetSelectedId()); }),
                                           Action("C&lear default", [this] { SetDefault(0); }), Gap(),
                                           Action("Default &attributes...", [this] { OnDefaultAttributes(); }),
                                           Action("&View usage...", [this] { OnViewUsage(); })}),
                   CloseButton(HelpTopic::ObjectPanel,
                               {CheckField("activeOnly", "Use attribute &filters", m_listing.activeOnly)})});

    EnableWhen({"View usage"}, [this] { return List().HasSelection(); });
    // Objects for weight training can be selected but not made the default.
    EnableWhen({"Use as default"}, [this] { return List().HasSelection() && m_listing.sport != Sport::Weight; });
    EnableWhen({"Clear default"}, [this] { return Objects().HasDefault(m_listing.sport); });
    OnChange({"kind", "sport"}, [this] { OnListingChanged(); });
    OnChange({"activeOnly"}, [this] { Refresh(); });
    SetLeastWidth(List(), kListCharacters);
    // The sport field was made without choices, because these depend on the kind.
    ShowSports();
    // The selection is given by id and takes effect once the list has been filled.
    SelectAfterRefresh(m_listing.selectedId);
}

void CObjectPanelDlg::ShowSports()
{
    Choices sports;
    for (const Sport sport : Objects().GetSports())
        sports.emplace_back(GetSportName(sport), sport);
    Find<CChoiceField>("sport").SetChoices(sports);
    // A kind that has no sports leaves the field empty and disabled.
    Enable({"sport"}, !sports.empty());
}

void CObjectPanelDlg::OnListingChanged()
{
    // The sport has to suit the new kind before the choices are rebuilt, or the field could hold a
    // sport that it does not offer.
    m_listing.FitSportToKind(m_diary);
    ShowSports();
    // The selected id belonged to the previous listing and could mean another object in the new
    // one.
    List().ClearSelection();
    Refresh();
}

void CObjectPanelDlg::SwitchTo(ObjectKind kind)
{
    m_listing.kind = kind;
    // Setting m_listing does not alter the field on screen, so the new kind is shown explicitly.
    ShowValues({"kind"});
    OnListingChanged();
}

void CObjectPanelDlg::FillList()
{
    // The progress display is held in a variable so that it lasts until the list is filled.
    const auto progress = ShowListProgress(CountListable(m_diary, m_listing), "ObjectWaitLimit");
    std::vector<ListRow> rows;
    for (ObjectRow& row : ListObjects(m_diary, m_listing))
        rows.push_back({row.id, std::move(row.cells)});
    List().SetRows(std::move(rows));
    if (HasOption(ExtraOption::RefocusList))
        FocusControl("list");
}

bool CObjectPanelDlg::CanEdit() const
{
    const CKadzObject* object = GetSelected();
    // Protection blocks editing unless the option overrides it. With nothing selected the result
    // is false.
    return object && (!object->TestAttribute(AttributeFlag::Protected) || HasOption(ExtraOption::OverrideProtection));
}

bool CObjectPanelDlg::CanDelete() const
{
    const CKadzObject* object = GetSelected();
    // Deleting needs a positive mark on the object, while editing is allowed until it is
    // forbidden.
    return object && (object->TestAttribute(AttributeFlag::Deletable) || HasOption(ExtraOption::OverrideProtection));
}

void CObjectPanelDlg::OnCreate()
{
    // Default attributes are learned from an object that was really added; a cancelled one gives
    // null and teaches nothing.
    if (const CKadzObject* added = EditAndAdd(NewObject(m_diary, m_listing.kind, m_listing.sport)))
        LearnDefaultAttributes(m_diary, *added, m_listing.sport);
}

void CObjectPanelDlg::OnCopy()
{
    EditAndAdd(CopyObject(*GetSelected()));
}

// Takes ownership of the object and passes it to the list after a successful edit. Returns the
// object in the list, or null when the user gives up, in which case the new object is destroyed.
const CKadzObject* CObjectPanelDlg::EditAndAdd(std::unique_ptr<CKadzObject> object)
{
    Objects().RequireFreeIds(); // before the user has typed anything
    // Outside the guide, cancelling the editor ends this at once. In the guide the user is asked
    // first, and answering No opens the editor again on the same object.
    while (!EditObject(*object))
        if (!IsGuided() || AskYesNo(Msg::CancelSetupGuideObject, Answer::No))
            return nullptr;
    const CKadzObject& added = Objects().AddSorted(std::move(object));
    SelectAfterRefresh(added.GetId());
    return &added;
}

void CObjectPanelDlg::OnEdit()
{
    CKadzObject& object = *GetSelected();
    // Null for anything but a trail, which then takes the ordinary path through EditObject().
    auto* trail = dynamic_cast<CTrail*>(&object);
    // An edit may change what the list is sorted by, so the object is put in its place again.
    if (trail ? EditTrail(*trail) : EditObject(object))
        Objects().Reinsert(object);
}

bool CObjectPanelDlg::EditObject(CKadzObject& object)
{
    // The editor is a temporary that lives until RunNested() returns, which is as long as it is
    // needed.
    if (!RunNested(*MakeEditor(this, m_diary, object)))
        return false;
    object.Touch();
    SetChanged();
    return true;
}

bool CObjectPanelDlg::EditTrail(CTrail& trail)
{
    // The editor writes into the trail, so the old values have to be taken before it opens.
    const float oldAltitude = trail.GetAccumAltitude();
    const float oldLength = trail.GetLength();
    if (!EditObject(trail))
        return false;
    // Altitude and length are compared separately, so entries are brought up only for a measure
    // that differs.
    if (!IsSameMeasure(trail.GetAccumAltitude(), oldAltitude))
        TrailAltitudeChanged(m_host, oldAltitude, trail);
    if (!IsSameMeasure(trail.GetLength(), oldLength))
        TrailLengthChanged(m_host, oldLength, trail);
    return true;
}

void CObjectPanelDlg::OnDelete()
{
    CKadzObject& object = *GetSelected();
    Id replacement = 0;
    // The dialog appears only for an object in use. Cancelling returns before anything is changed,
    // and an unused object goes on with replacement 0.
    if (const int uses = CountUses(m_diary, object); uses > 0) {
        CDeleteObjectDlg dialog(this, Objects(), object, uses);
        if (!dialog.Run())
            return;
        replacement = dialog.GetReplacementId();
    }
    DeleteObject(m_diary, object, replacement);
    SetChanged();
}

void CObjectPanelDlg::SetDefault(Id id)
{
    // An id of 0 clears the default, which is how the clear button uses this method.
    Objects().SetDefaultId(m_listing.sport, id);
    SetChanged();
}

void CObjectPanelDlg::OnDefaultAttributes()
{
    CAttributeList& templates = m_diary.attributeTemplates;
    // This makes sure that a template exists, so the result of Find() below can be dereferenced. A
    // newly added one counts as a change even if the dialog is cancelled.
    if (templates.AddIfNew(CDefaultAttribute(m_listing.kind, m_listing.sport)))
        SetChanged();
    RunNested(CObjectAttributesDlg(this, *templates.Find(m_listing.kind, m_listing.sport),
                                   CObjectAttributesDlg::Owner::Template));
}

void CObjectPanelDlg::OnViewUsage()
{
    const CKadzObject& object = *GetSelected();
    // Usage is shown for one sport, the first found to use the object, even if others use it too.
    const std::optional<Sport> sport = FindFirstSportUsing(m_diary, object);
    if (!sport) {
        ShowMessageBox(Msg::ObjectNeverUsed, BoxIcon::Information);
        return;
    }
    // The guard needs a name: it has to span both the selecting and the viewing, and a temporary
    // would end on this line.
    const CSelectionGuard selection(m_diary);
    SelectEntriesUsing(m_diary.Entries(*sport), object);
    m_host.ViewObjectUsage(object, *sport);
}

void CObjectPanelDlg::OnOpened()
{
    if (!IsGuided())
        return;
    for (const ObjectKind kind : {ObjectKind::Bike, ObjectKind::Trail, ObjectKind::TrainingType}) {
        // OnCreate() reads the kind and sport from m_listing, so the switch has to come first.
        SwitchTo(kind);
        Perform([this] { OnCreate(); });
    }
    // The loop ends on training types; this brings the panel back to the first kind.
    SwitchTo(ObjectKind::Bike);
}

bool CObjectPanelDlg::OnOK()
{
    m_listing.selectedId = List().GetSelectedId();
    // A panel opened on a preset kind and sport leaves the saved listing alone, so the next
    // ordinary opening still shows what the user last had.
    if (m_start == Start::AsLastClosed)
        m_listing.Save(m_diary);
    return true;
}
