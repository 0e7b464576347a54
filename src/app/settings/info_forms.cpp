/*
 * Copies personal and document information into plain forms that can be edited freely, and writes
 * them back to the model when StoreTo is called.
 */
#include "app/settings/info_forms.h"

PersonalForm::PersonalForm(const CPersonal& personal)
    : name(personal.GetName()), address(personal.GetAddress()), email(personal.GetEmail()), phone(personal.GetPhone()),
      birthDate(personal.GetBirthDate()), isMale(personal.IsMale())
{}

// Writes each field, changed or not. A new field needs a line both here and in the constructor, or
// its edits are lost.
void PersonalForm::StoreTo(CPersonal& personal) const
{
    personal.SetName(name);
    personal.SetAddress(address);
    personal.SetEmail(email);
    personal.SetPhone(phone);
    personal.SetBirthDate(birthDate);
    if (isMale)
        personal.SetMale();
    else
        personal.SetFemale();
}

DocInfoForm::DocInfoForm(const CDocInfo& info)
    : title(info.GetTitle()), subject(info.GetSubject()), owner(info.GetOwner()), keywords(info.GetKeywords()),
      comments(info.GetComments())
{}

void DocInfoForm::StoreTo(CDocInfo& info) const
{
    info.SetTitle(title);
    info.SetSubject(subject);
    info.SetOwner(owner);
    info.SetKeywords(keywords);
    info.SetComments(comments);
}
