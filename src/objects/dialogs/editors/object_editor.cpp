/*
 * Supplies the common rows, buttons and OK handling from which the object editors build their
 * bodies. Fields and nested dialogs change m_common, a working copy, while m_object is read for
 * its sport and creation date and written only in OnOK(). Attachment() is optional: an editor that
 * leaves it out has null file controls, and then SetAttachedFile() must not run.
 */
#include "objects/dialogs/editors/object_editor.h"

#include "objects/dialogs/editors/attribute_dialogs.h"
#include "ui/desktop.h"
#include "ui/qt_text.h"

CObjectEditorDlg::CObjectEditorDlg(QWidget* parent, const std::string& title, CKadzObject& object, std::string noun)
    : CDialog(parent, title), m_object(object), m_noun(std::move(noun)), m_common(object)
{}

std::string CObjectEditorDlg::TitleWithSport(const std::string& title, const CKadzObject& object)
{
    return title + " (" + object.GetSportName() + ")";
}

Form::Line CObjectEditorDlg::NameLine(int maxLength)
{
    return {"&Name:", TextField("name", m_common.name, maxLength)};
}

Form::Line CObjectEditorDlg::CreatedLine() const
{
    return {"Created:", Label("created", FormatDate(m_object.GetCreatedDate()))};
}

Item CObjectEditorDlg::Description(int lines, const char* label)
{
    return Labelled(label, NotesField("description", m_common.description, lines));
}

Item CObjectEditorDlg::Attachment()
{
    m_fileLabel = NameLabel("attachedFile");
    QPushButton* attach = Button("attachFile", "Atta&ch external file...", [this] { OnAttachFile(); });
    m_viewFile =
        Button("viewFile", "&View attached file...", [this] { OpenAttachedFile(ToQt(m_common.attachedFile)); });
    m_clearFile = Button("clearFile", "C&lear attachemnt", [this] { SetAttachedFile({}); });
    // Comes after the three controls are made, since SetAttachedFile() writes to each of them; it
    // sets the first label text and greys View and Clear if there is no file.
    SetAttachedFile(m_common.attachedFile);
    return Group{"Attached file", m_fileLabel, Row{attach, m_viewFile, m_clearFile}};
}

void CObjectEditorDlg::OnAttachFile()
{
    const std::optional<QString> path = Desktop().PickFile(
        {.title = "Attach file",
         .start = ToQt(m_common.attachedFile),
         .filters = {"Gif files (*.GIF)", "JPEG files (*.JPG)", "Word files (*.DOC)", "Excel files (*.XLS)",
                     "Web files (*.HTM *.HTML)", "Text files (*.TXT)", "All files (*.*)"}});
    // A cancelled picker leaves the old attachment in place.
    if (!path)
        return;
    if (const std::optional<Message> fault = FindForeignCharacterFault(*path))
        ShowMessageBox(*fault);
    else
        SetAttachedFile(FromQt(*path));
}

void CObjectEditorDlg::SetAttachedFile(std::string path)
{
    m_fileLabel->setText(path.empty() ? "(none)" : ToQt(path));
    m_viewFile->setEnabled(!path.empty());
    m_clearFile->setEnabled(!path.empty());
    // The move comes last because the lines above still read path.
    m_common.attachedFile = std::move(path);
}

QPushButton* CObjectEditorDlg::AttributesButton()
{
    return Button("A&ttributes...", [this] {
        // The dialog gets the attributes of m_common, so its OK reaches the object only if this
        // editor is also closed with OK.
        RunNested(CObjectAttributesDlg(this, m_common.attributes, CObjectAttributesDlg::Owner::Object));
    });
}

QPushButton* CObjectEditorDlg::PropertyButton()
{
    return Button("&Property...",
                  [this] { RunNested(CObjectPropertyDlg(this, m_common.property, m_object.GetSport())); });
}

Item CObjectEditorDlg::Foot(const std::vector<Item>& more)
{
    std::vector<Item> buttons{AttributesButton(), PropertyButton()};
    buttons.insert(buttons.end(), more.begin(), more.end());
    buttons.emplace_back(Gap());
    return OkCancel(HelpTopic::ObjectEditors, buttons);
}

bool CObjectEditorDlg::HasName()
{
    return Passes(CheckName(m_common.name, m_noun));
}

bool CObjectEditorDlg::OnOK()
{
    // HasName() runs here even for editors that override BeforeFieldChecks(), and a missing name
    // stops before CheckValues().
    if (!HasName() || !Passes(CheckValues()))
        return false;
    m_common.StoreTo(m_object);
    StoreValues();
    return true;
}
