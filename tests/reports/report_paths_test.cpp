/*
 * Checks how the report directory is chosen: a directory that was set wins, then the documents
 * folder, then the home folder. The single test changes the environment and adds folders step by
 * step, asking again after each change, so the order of the steps matters.
 */
#include "reports/dialogs/report_paths.h"

#include "support/ui/ui_test.h"

#include <QDir>

namespace {

/// Puts an environment variable in force for the test's duration.
class CEnvironmentValue
{
public:
    // Keeps the pointer and not a copy of the name, so the name must outlive the object, as a
    // string literal does.
    CEnvironmentValue(const char* name, const QString& value) : m_name(name), m_old(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~CEnvironmentValue() { qputenv(m_name, m_old); }
    // A copy would put the old value back a second time, at the end of its own life.
    CEnvironmentValue(const CEnvironmentValue&) = delete;
    CEnvironmentValue& operator=(const CEnvironmentValue&) = delete;

private:
    const char* m_name;
    QByteArray m_old;
};

using ReportPaths = CUiTest;

TEST_F(ReportPaths, ReportsGoToTheDocumentsFolderOrElseHome)
{
    const QString home = TempPath("home");
    ASSERT_TRUE(QDir().mkpath(home));
    const CEnvironmentValue homeValue("HOME", home);
    const CEnvironmentValue config("XDG_CONFIG_HOME", home + "/.config");
    EXPECT_EQ(GetReportDirectory(), home + "/");

    ASSERT_TRUE(QDir().mkpath(home + "/Documents"));
    EXPECT_EQ(GetReportDirectory(), home + "/Documents/");
    EXPECT_EQ(InReportDirectory("KADZ.TXT"), home + "/Documents/KADZ.TXT");

    // A folder named in the desktop's own list of folders counts as the documents folder.
    ASSERT_TRUE(QDir().mkpath(home + "/.config") && QDir().mkpath(home + "/Papers"));
    QFile dirs(home + "/.config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // $HOME stands for the home folder set above, so the entry leads to Papers although Documents
    // still exists.
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    dirs.close();
    EXPECT_EQ(GetReportDirectory(), home + "/Papers/");

    SetReportDirectory(TempPath());
    EXPECT_EQ(GetReportDirectory(), TempPath() + "/");
}

} // namespace
