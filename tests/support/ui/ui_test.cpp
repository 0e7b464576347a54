/*
 * Serves file pickers from the queued answers, notes program launches instead of making them, and
 * closes the help when a test ends.
 */
#include "support/ui/ui_test.h"

#include "ui/help/help.h"

CTestDesktop::~CTestDesktop()
{
    EXPECT_EQ(m_answers.size(), 0U) << "an expected file picker never opened";
}

std::optional<QString> CTestDesktop::PickFile(const FileRequest& request)
{
    lastRequest = request;
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unexpected file picker: " << request.title.toStdString();
        return std::nullopt;
    }
    std::optional<QString> answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

bool CTestDesktop::StartProgram(const QString& program, const QString& file)
{
    launches.push_back({program, file});
    return launchesSucceed;
}

CUiTest::~CUiTest()
{
    // Runs while the members still exist, so help closes with the test's desktop and profile in
    // place.
    CloseHelp();
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
