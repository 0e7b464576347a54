/*
 * Plays the user in front of message boxes: a test queues the messages it expects with their
 * answers, and each box shown takes the front one. Differences are reported as test failures
 * without stopping the code under test.
 */
#include "support/message_queue.h"

#include <gtest/gtest.h>

#include <filesystem>

CMessageQueue::~CMessageQueue()
{
    for (const Expected& expected : m_expected)
        ADD_FAILURE() << "This message never came: " << testing::PrintToString(expected.message);
}

void CMessageQueue::ExpectMessage(Msg id, Answer answer)
{
    m_expected.push_back({id, true, answer});
}

void CMessageQueue::ExpectMessage(const Message& message, Answer answer)
{
    m_expected.push_back({message, false, answer});
}

Answer CMessageQueue::Show(const Message& message, const BoxType& type)
{
    m_lastType = type;
    if (m_expected.empty()) {
        ADD_FAILURE() << "Unexpected message: " << testing::PrintToString(message);
        // With nothing queued there is no answer to give, so the base class decides.
        return CMessageBoxes::Show(message, type);
    }
    // Copied, since a reference would dangle after the pop.
    const Expected expected = m_expected.front();
    m_expected.pop_front();
    // A wrong message still uses up its expectation.
    if (expected.byIdOnly ? message.id != expected.message.id : message != expected.message)
        ADD_FAILURE() << "Expected " << testing::PrintToString(expected.message) << " but got "
                      << testing::PrintToString(message);
    return expected.answer;
}

// GoogleTest finds this by its name and argument type when it prints a message.
void PrintTo(const Message& message, std::ostream* out)
{
    *out << std::filesystem::path(message.text.characters); // converts to UTF-8
}
