#pragma once

#include "util/messages.h"

#include <optional>
#include <string>
#include <string_view>

/// A text on its way into a message: a diary's text, or a Unicode one such as a file name.
struct DisplayText
{
    DisplayText() = default;
    DisplayText(std::string_view diaryText);
    DisplayText(const std::string& diaryText) : DisplayText(std::string_view(diaryText)) {}
    DisplayText(const char* diaryText) : DisplayText(std::string_view(diaryText)) {}
    DisplayText(std::u16string unicodeText) : characters(std::move(unicodeText)) {}

    bool operator==(const DisplayText&) const = default;

    std::u16string characters;
};

struct Message
{
    /// A text of the string table, with the insertions in place of "%1" and "%2".
    Message(Msg id, const DisplayText& first = {}, const DisplayText& second = {});
    Message(DisplayText text) : text(std::move(text)) {}
    Message(const std::string& text) : text(text) {}
    Message(const char* text) : text(text) {}

    bool operator==(const Message& other) const { return text == other.text; }

    std::optional<Msg> id;
    DisplayText text;
};

enum class BoxIcon { None, Information, Question, Exclamation, Stop };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct BoxType
{
    BoxType(BoxIcon icon = BoxIcon::Exclamation, BoxButtons buttons = BoxButtons::Ok,
            std::optional<Answer> defaultAnswer = {})
        : icon(icon), buttons(buttons), defaultAnswer(defaultAnswer)
    {}

    BoxIcon icon;
    BoxButtons buttons;
    std::optional<Answer> defaultAnswer; ///< The first button when there is none.
};

/// Shows message boxes. The program and the tests put theirs in force with a `Seam<CMessageBoxes>::Override`.
class CMessageBoxes
{
public:
    virtual ~CMessageBoxes() = default;
    /// With nobody to ask, the answer is the one that changes least.
    virtual Answer Show(const Message& message, const BoxType& type);
};

Answer ShowMessageBox(const Message& message, const BoxType& type = {});
Answer ShowMessageBox1(Msg id, const DisplayText& insertion, const BoxType& type = {});
Answer ShowMessageBox2(Msg id, const DisplayText& first, const DisplayText& second, const BoxType& type = {});
bool AskYesNo(const Message& question, Answer defaultAnswer = Answer::Yes, BoxIcon icon = BoxIcon::Question);
/// Reports an inconsistency that the program can carry on from.
void InternalError(std::string_view routine, std::string_view label);

/// Why a dialog's OK is refused. A rule returns it; the dialog shows the message and focuses the field of that name.
struct Refusal
{
    std::string field;
    std::optional<Message> message; ///< None when the user has just answered a question with No.
    BoxIcon icon = BoxIcon::Exclamation;
};

/// The outcome of a check: empty when all is well.
using Verdict = std::optional<Refusal>;

/// Refuses an empty name, or one of blanks only, with "You must identify the `noun` with a name."
Verdict CheckName(std::string_view name, std::string_view noun, std::string field = "name");
