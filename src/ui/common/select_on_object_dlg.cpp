/*
 * Offers the objects that pass the tests of sport, attribute and selection, sorted by name, in the
 * pick list of the base class. The optional check box is bound to `m_filtered`, and a change of it
 * fills the list again. The object list is held by reference, so it must outlive the dialog.
 */
#include "ui/common/select_on_object_dlg.h"

#include "platform/code_page.h"
#include "util/text.h"

CSelectOnObjectDlg::CSelectOnObjectDlg(QWidget* parent, const CKadzObjectList& objects, const Options& options)
    : CPickListDlg(parent, (options.selectOnCaption ? "Select on " : "Select ") + options.noun,
                   {{"Name"}, {"Created", 18}}),
      m_objects(objects), m_options(options), m_filtered(options.filter.value_or(false))
{
    std::string plural = options.noun + "s";
    plural.front() = ToUpper(plural.front());
    // The noun "bike" gives the label "&Bikes:", with its first letter as the shortcut.
    SetListBody("&" + plural + ":",
                options.filter ? CheckField("filter", "Use attribute &filters", m_filtered) : nullptr);
    if (options.filter)
        OnChange({"filter"}, [this] { Refill(); });
}

bool CSelectOnObjectDlg::IsOffered(const CKadzObject& object) const
{
    return object.GetSport() == m_options.sport && object.TestAttribute(m_options.attribute) &&
           (!m_options.selectedOnly || object.IsSelected()) &&
           (!m_filtered || object.TestAttribute(AttributeFlag::ActiveToday));
}

void CSelectOnObjectDlg::FillList()
{
    std::vector<ListRow> rows;
    for (const CKadzObject& object : m_objects)
        if (IsOffered(object))
            rows.push_back({object.GetId(), {object.GetName(), FormatDate(object.GetCreatedDate())}});
    // A stable sort, so objects whose names differ only in case keep their order in the object
    // list.
    std::ranges::stable_sort(rows, LessIgnoringCase, [](const ListRow& row) { return std::string_view(row.cells[0]); });
    // Put in after the sort, so that it stays on top whatever the names are.
    if (m_options.undefinedLine)
        rows.insert(rows.begin(), {0, {"<Undefined ref.>", ""}});
    List().SetRows(std::move(rows));
}

std::string CSelectOnObjectDlg::GetCountText(int picked) const
{
    const int count = picked > 0 ? static_cast<int>(m_objects.size()) : List().GetCount();
    // Both 0 and 1 take the singular. Twelve bikes with two picked read "Defined bikes: 12
    // objects, 2 selected".
    const std::string text = Printf("Defined %ss: %d object%s", m_options.noun.c_str(), count, count < 2 ? "" : "s");
    return picked > 0 ? text + ", " + CPickListDlg::GetCountText(picked) : text;
}
