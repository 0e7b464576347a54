/*
 * Asks for leave to delete an object that trainings use, and lets the user pick another to take
 * over their references. The dialog changes no references itself: it keeps the chosen id for its
 * caller.
 */
#include "objects/dialogs/panel/delete_object_dlg.h"

#include "ui/common/select_on_object_dlg.h"
#include "util/text.h"

CDeleteObjectDlg::CDeleteObjectDlg(QWidget* parent, CKadzObjectList& objects, CKadzObject& object, int uses)
    : CDialog(parent, "Delete object"), m_objects(objects), m_object(object)
{
    SetBody(Column{Paragraph("question", "The object '" + object.GetName() + "'\nis in use by " +
                                             CountOf(uses, "training") + ".\nIs it OK to delete it?"),
                   Gap(),
                   Row{Button("&Replace object references with...", [this] { OnReplace(); }),
                       NameLabel("replacement", "(no object selected)")},
                   Gap(), OkCancel(HelpTopic::ObjectPanel)});
}

void CDeleteObjectDlg::OnReplace()
{
    m_objects.SetAllSelected(true);
    // The chooser lists selected objects only, so this keeps the object from becoming its own
    // replacement.
    m_object.SetSelected(false);
    CSelectOnObjectDlg choice(this, m_objects,
                              {.noun = m_objects.GetItemName(),
                               .sport = m_object.GetSport(),
                               .attribute = AttributeFlag::Selectable,
                               .selectedOnly = true,
                               .selectOnCaption = false});
    // Cancelling, or choosing nothing, keeps an earlier replacement. Of several chosen ids the
    // first is used.
    if (choice.Run() && !choice.GetChosenIds().empty()) {
        m_replacementId = choice.GetChosenIds().front();
        SetText("replacement", m_objects.FindById(m_replacementId)->GetName());
    }
    // The object rejoins the others, so every object in the list is selected afterwards.
    m_object.SetSelected(true);
}
