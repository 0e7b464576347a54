#pragma once

#include "platform/seam.h"
#include "util/message_box.h"

#include <deque>
#include <iosfwd>

/// While it lives, every message box must be expected, in order, and every expected one must come.
class CMessageQueue : public CMessageBoxes
{
public:
    ~CMessageQueue() override;

    /// A message of the string table, whatever its insertions.
    void ExpectMessage(Msg id, Answer answer = Answer::Ok);
    /// A message of exactly this text, such as `{Msg::NameRequired, "bike"}`.
    void ExpectMessage(const Message& message, Answer answer = Answer::Ok);
    /// The type of the box that was shown last.
    const BoxType& LastBoxType() const { return m_lastType; }

    Answer Show(const Message& message, const BoxType& type) override;

private:
    struct Expected
    {
        Message message;
        bool byIdOnly;
        Answer answer;
    };

    std::deque<Expected> m_expected;
    BoxType m_lastType;
    Seam<CMessageBoxes>::Override m_override{*this};
};

void PrintTo(const Message& message, std::ostream* out);
