/*
 * Builds the two dialogs that edit an optional record by way of a form. The constructor fills the
 * form from the record, or from a default one where there is none, and the fields work on the
 * form. OnOK stores the form in the record, so until then the caller's optional stays as it was,
 * unless OnDelete empties it.
 */
#include "app/dialogs/info_dialogs.h"

#include "util/date_style.h"

namespace {

constexpr int kNameLength = 60;
constexpr int kAddressLength = 90;
constexpr int kBirthDateLength = 30;
constexpr int kKeywordsLength = 80;

} // namespace

CPersonalInfoDlg::CPersonalInfoDlg(QWidget* parent, std::optional<CPersonal>& personal)
    : CDialog(parent, "Personal Information"), m_personal(personal), m_form(personal.value_or(CPersonal()))
{
    // The birth date is the one field here that is marked optional, so a person can be recorded
    // without it.
    CDateField* birthDate = DateField("birthDate", m_form.birthDate)->Optional();
    birthDate->setPlaceholderText({}); // the picture stands beside it
    birthDate->setMaxLength(kBirthDateLength);
    SetBody(
        Column{Form{{"&Name:", TextField("name", m_form.name, kNameLength)},
                    {"Address line &1:", TextField("address1", m_form.address[0], kAddressLength)},
                    {"Address line &2:", TextField("address2", m_form.address[1], kAddressLength)},
                    {"Address line &3:", TextField("address3", m_form.address[2], kAddressLength)},
                    {"&E-mail:", TextField("email", m_form.email)},
                    {"&Phone:", TextField("phone", m_form.phone)},
                    {"&Birth date:", birthDate, Hint("picture", DateStyle().GetDatePicture())}},
               Group{"&Sex", RadioField("sex", m_form.isMale, {{"&Male", true}, {"&Female", false}}, Qt::Horizontal)},
               OkCancel(HelpTopic::GuidePersonalInfo, {Button("Delete", [this] { OnDelete(); })})});
}

bool CPersonalInfoDlg::OnOK()
{
    // The record is created only here, by emplace, so opening the dialog on an empty optional and
    // leaving it again creates nothing.
    m_form.StoreTo(m_personal ? *m_personal : m_personal.emplace());
    // The document runs this dialog through RunEditorAndRefresh, which goes by HasChanged and not
    // by the result of Run. Without this call the diary would not count as modified.
    SetChanged();
    return true;
}

void CPersonalInfoDlg::OnDelete()
{
    if (!AskYesNo({Msg::ConfirmDelete, "personal information?"}))
        return;
    m_personal.reset();
    SetChanged();
    // Closing with reject leaves OnOK out, which would create the record again from the form that
    // still holds the old values.
    reject();
}

CDocInfoDlg::CDocInfoDlg(QWidget* parent, std::optional<CDocInfo>& info, const CRevision& stamp)
    : CDialog(parent, "Document information"), m_info(info), m_form(info.value_or(CDocInfo()))
{
    constexpr int kTitleCharacters = 48;
    CLineField* title = TextField("title", m_form.title, kNameLength);
    // The least width is 48 average characters while up to 60 can be typed, so a long title may
    // have to scroll.
    title->setMinimumWidth(fontMetrics().averageCharWidth() * kTitleCharacters);
    SetBody(Column{Form{{"&Title:", title},
                        {"&Subject:", TextField("subject", m_form.subject, kNameLength)},
                        {"&Owner:", TextField("owner", m_form.owner, kNameLength)},
                        {"&Keywords:", TextField("keywords", m_form.keywords, kKeywordsLength)},
                        {"&Comments:", NotesField("comments", m_form.comments, 5)}},
                   Gap(),
                   Form{{"Created:", Label("created", FormatDate(stamp.GetCreatedDate()))},
                        {"Last modified:", Label("modified", FormatDate(stamp.GetModifiedDate()))},
                        {"Revision count:", Label("revision", std::to_string(stamp.GetRevision()))}},
                   OkCancel(HelpTopic::GuideDocumentInfo)});
}

// SetChanged is not needed here, since CKadzDoc::OnDocumentInfo takes the result of Run as the
// sign of a change.
bool CDocInfoDlg::OnOK()
{
    m_form.StoreTo(m_info ? *m_info : m_info.emplace());
    return true;
}
