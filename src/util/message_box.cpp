/*
 * Builds the text of a message and hands it to the message box in force. Texts from a diary or the
 * string table are decoded byte by byte while the Message is made, so Show receives finished
 * UTF-16 characters. The helpers that show a box all end in ShowMessageBox, while CheckName only
 * returns its message for a dialog to show.
 */
#include "util/message_box.h"

#include "platform/code_page.h"
#include "platform/seam.h"
#include "util/text.h"

DisplayText::DisplayText(std::string_view diaryText)
{
    for (const char byte : diaryText)
        characters += DecodeChar(byte);
}

// In one pass, so that a "%2" in the user's own text stays as it is.
Message::Message(Msg id, const DisplayText& first, const DisplayText& second) : id(id)
{
    // An insertion left out is empty, so its placeholder just vanishes; any other "%" is copied as
    // it stands.
    for (std::string_view rest = LoadString(id); !rest.empty();) {
        if (rest.starts_with("%1") || rest.starts_with("%2")) {
            text.characters += (rest[1] == '1' ? first : second).characters;
            rest.remove_prefix(2);
        } else {
            text.characters += DecodeChar(rest.front());
            rest.remove_prefix(1);
        }
    }
}

Answer CMessageBoxes::Show(const Message&, const BoxType& type)
{
    if (type.buttons == BoxButtons::Ok)
        return Answer::Ok;
    // Cancel covers both OkCancel and YesNoCancel.
    return type.buttons == BoxButtons::YesNo ? Answer::No : Answer::Cancel;
}

Answer ShowMessageBox(const Message& message, const BoxType& type)
{
    static CMessageBoxes nobody;
    return Seam<CMessageBoxes>::Or(nobody).Show(message, type);
}

Answer ShowMessageBox1(Msg id, const DisplayText& insertion, const BoxType& type)
{
    return ShowMessageBox({id, insertion}, type);
}

Answer ShowMessageBox2(Msg id, const DisplayText& first, const DisplayText& second, const BoxType& type)
{
    return ShowMessageBox({id, first, second}, type);
}

bool AskYesNo(const Message& question, Answer defaultAnswer, BoxIcon icon)
{
    // With nobody to ask, the answer is No, hence false, whatever `defaultAnswer` says.
    return ShowMessageBox(question, {icon, BoxButtons::YesNo, defaultAnswer}) == Answer::Yes;
}

void InternalError(std::string_view routine, std::string_view label)
{
    ShowMessageBox("Internal error in routine:" + std::string(routine) + "\nLabel:" + std::string(label) +
                       "\nKadenzo will try to continue!\n",
                   BoxIcon::Stop);
}

Verdict CheckName(std::string_view name, std::string_view noun, std::string field)
{
    if (Trim(name).empty())
        return Refusal{std::move(field), Message(Msg::NameRequired, noun)};
    return {};
}
