/*
 * Edits one maintenance entry through a form, from which OnOK fills the entry once the check has
 * passed. The chosen object type decides which objects and services are listed, and the selected
 * services in turn enable the remaining fields. Until the user takes over, the dialog proposes an
 * odometer reading and whether to book the cost. Booking itself is left to the caller.
 */
#include "records/dialogs/maintenance/maint_entry_dlg.h"

#include "records/dialogs/maintenance/maint_type_dialogs.h"
#include "records/maintenance/serviceable_objects.h"
#include "util/currency.h"
#include "util/number_text.h"
#include "util/text.h"

namespace {

constexpr float kHighestCost = 100000.0f;
constexpr std::size_t kCurrencyLength = 7;

Choices ObjectTypes()
{
    Choices choices = ChoicesOf(TextList::MaintenanceObjectTypes);
    choices.erase(choices.begin()); // nothing is serviced in general
    return choices;
}

} // namespace

// The order matters: the fill methods look up controls that SetBody creates, and OfferOdo needs
// the object and date of the form. The picked types are copied from the form, so m_form must be
// initialised before them.
CMaintEntryDlg::CMaintEntryDlg(QWidget* parent, CDiary& diary, CMaintEntry& entry)
    : CDialog(parent, "Maintenance entry"), m_diary(diary), m_entry(entry), m_form(entry, diary),
      m_services(ListView("services", {}, CListView::Selection::Multiple)->Sorted()),
      m_pickedTypes(m_form.typeIds.begin(), m_form.typeIds.end())
{
    m_services->setSelectionMode(QAbstractItemView::MultiSelection); // a plain click adds a service
    SetBody(MakeBody());
    ConnectFields();
    FillObjects();
    FillServices();
    OfferOdo();
    Find<CLineField>("cost").setText(ToQt(FormatNumber(m_form.cost, -GetCurrencyDigits())));
    // Focus begins at the reading only if a new entry has one above 0 and its field is enabled,
    // which takes a bike and at least one service selected in advance.
    FocusControl(m_form.isNew && m_form.odo > 0.0f && Find("odo").isEnabled() ? "odo" : "object");
}

Item CMaintEntryDlg::MakeBody()
{
    const Form object{{"Object t&ype:", ChoiceField("objectType", m_form.objectType, ObjectTypes())},
                      {"&Bike:", ChoiceField("object", m_form.objectId)}};
    const Group services{"Ser&vice types", m_services,
                         Row{Hint("count"), Stretch(), Button("&New...", [this] { OnNewType(); })}};
    CDateField* date = DateField("date", m_form.date);
    const Group details{
        "Details",
        Form{{"&Date:", date, WeekdayLabel("weekday", *date)},
             {"&ODO:", FloatField("odo", m_form.odo)->Decimals(2), GetUnitName(UnitKind::Distance, m_form.unit)},
             {"Co&st:", FloatField("cost", m_form.cost, 0.0f, kHighestCost),
              Cut(GetCurrencySymbol("?"), kCurrencyLength)},
             {"", CheckField("addAccountRecord", "&Add account record", m_addAccountRecord)},
             {"&Used time:", DurationField("usedTime", m_form.usedTime, "hms", "used"), Hint({}, "h:m:s")}},
        Labelled("D&escription:", NotesField("description", m_form.description))};
    return Column{object, Row{services, details}, OkCancel(HelpTopic::Maintenance)};
}

void CMaintEntryDlg::ConnectFields()
{
    OnChange({"objectType"}, [this] { OnObjectTypeChanged(); });
    OnChange({"object"}, [this] { OfferOdo(); });
    OnChange({"services"}, [this] { OnServicesChanged(); });
    OnChange({"cost"}, [this] { OfferAccountRecord(); });
    OnLeave({"date"}, [this] { OnDateLeft(); });
    OnLeave({"cost"}, [this] { TidyCost(); });
    OnLeave({"odo"}, [this] {
        if (Find<CLineField>("odo").IsEmpty())
            Find<CLineField>("odo").setText("0");
    });
    // These rules read typeIds, which is no bound field, so OnServicesChanged has to apply them
    // again itself.
    EnableWhen({"date", "description", "cost"}, [this] { return !m_form.typeIds.empty(); });
    EnableWhen({"odo"}, [this] { return !m_form.typeIds.empty() && m_form.objectType == MaintObjectType::Bike; });
    EnableWhen({"addAccountRecord"}, [this] { return m_canBookCost; });
}

void CMaintEntryDlg::FillObjects()
{
    Choices objects;
    for (const ServiceableObject& object : ListServiceableObjects(m_diary, m_form.objectType, m_form.objectId))
        objects.emplace_back(object.text, object.id);
    Find<CChoiceField>("object").SetChoices(objects);

    const std::string name = ListItem(TextList::MaintenanceObjectTypes, m_form.objectType);
    // The label follows the object type: the name "Bike" becomes "&Bike:", with its first letter
    // as the shortcut.
    SetLabelOf("object", name.empty() ? "?" : "&" + name + ":");
}

void CMaintEntryDlg::FillServices()
{
    m_services->SetChoices(
        NamesOf(m_diary.maintTypes, [this](const CMaintType& type) { return type.AppliesTo(m_form.objectType); }));
    // Picked types that this object type does not list cannot be selected here; OnServicesChanged
    // then leaves them out of the form but keeps them picked.
    m_services->SelectKeys({m_pickedTypes.begin(), m_pickedTypes.end()});
    OnServicesChanged();
}

// The entry is still unchanged, so a fresh form from it tells the type and object it was opened
// with. Going back to that type brings its object back; any other type starts with object 0. The
// reading is dropped because it belonged to the former object. The object id must be set before
// FillObjects, which passes it on.
void CMaintEntryDlg::OnObjectTypeChanged()
{
    const MaintEntryForm opened(m_entry, m_diary);
    m_form.objectId = m_form.objectType == opened.objectType ? opened.objectId : 0;
    m_form.odo = 0.0f;
    ShowValues({"odo"});
    FillObjects();
    FillServices();
    OfferOdo();
}

void CMaintEntryDlg::OnServicesChanged()
{
    m_form.typeIds = m_services->GetSelectedIds();
    // Only listed types are replaced, so picks for another object type survive a switch. With 3
    // and 7 picked, 3 and 5 listed and 5 selected, the loop leaves 7 and the insert makes it 5 and
    // 7.
    for (const int listed : m_services->GetKeys())
        m_pickedTypes.erase(listed);
    m_pickedTypes.insert(m_form.typeIds.begin(), m_form.typeIds.end());
    SetText("count", std::to_string(m_form.typeIds.size()) + " selected");
    OfferAccountRecord();
    ApplyEnableRules();
}

// An unset date with text in the field is unreadable and refused; an empty field is let go here.
void CMaintEntryDlg::OnDateLeft()
{
    if (m_form.date.IsSet())
        OfferOdo();
    else if (!Find<CLineField>("date").IsEmpty())
        Refuse({"date", Msg::ErrorReadingDate});
}

void CMaintEntryDlg::OnNewType()
{
    // Asked before the dialog opens, so that the user does not fill in a type for which there is
    // no id.
    m_diary.maintTypes.RequireFreeIds();
    auto type = std::make_unique<CMaintType>("", CMaintType::Protection::None, m_form.objectType);
    if (CMaintTypeInfoDlg(this, *type, m_diary.accountClasses).Run()) {
        // The list takes over the type and gives it its place; its id is picked before
        // FillServices, so the new service shows up selected if it applies to the present object
        // type.
        m_pickedTypes.insert(m_diary.maintTypes.AddSorted(std::move(type)).GetId());
        SetChanged();
        FillServices();
    }
    FocusControl("services");
}

// A new entry's reading follows its object and date until the user types one.
void CMaintEntryDlg::OfferOdo()
{
    if (!m_form.isNew || !m_form.date.IsSet() || Find<CLineField>("odo").IsEdited())
        return;
    m_form.odo = SuggestOdo(m_form, m_diary.bikeEntries);
    ShowValues({"odo"});
}

// The box is ticked when booking becomes possible; the user's own choice then stands.
void CMaintEntryDlg::OfferAccountRecord()
{
    // Acts only when the answer changes. If booking stays possible while the cost goes from 20 to
    // 30, a box the user has cleared stays cleared; once it becomes impossible, the tick is
    // removed too.
    if (const bool canBook = CanBookCost(m_form, m_diary); canBook != m_canBookCost) {
        m_addAccountRecord = m_canBookCost = canBook;
        ShowValues({"addAccountRecord"});
    }
}

// Rewrites an edited cost in the currency's format and leaves faulty input as typed. The text is
// then parsed back, so that the form holds the amount shown: if 12.346 is displayed as 12.35, then
// 12.35 is stored.
void CMaintEntryDlg::TidyCost()
{
    CLineField& field = Find<CLineField>("cost");
    if (!field.IsEdited() || (!field.IsEmpty() && field.FindFault()))
        return;
    const std::string text = FormatNumber(m_form.cost, -GetCurrencyDigits());
    field.setText(ToQt(text));
    m_form.cost = static_cast<float>(ParseNumber(text).value_or(0.0));
    OfferAccountRecord();
}

bool CMaintEntryDlg::OnOK()
{
    if (!Passes(CheckMaintEntry(m_form)))
        return false;
    m_form.StoreTo(m_entry);
    return true;
}
