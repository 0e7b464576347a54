/*
 * Merges a second diary file into the open one and checks what arrives, what a cancel leaves alone
 * and which files are refused. The fixture opens a diary with one ride. WriteOtherDiary makes the
 * file to merge, and Merge answers the file picker before it scripts the options dialog.
 */
#include "app/app_test.h"
#include "support/files.h"

#include <QDir>

using testing::ElementsAre;

namespace {

class MergeCommand : public CAppTest
{
protected:
    MergeCommand()
    {
        OpenDiary([](CDiary& diary) { CDiaryBuilder(diary).Ride(); });
    }

    /// A ride with heart rates in 2001, a weight training and a note.
    QString WriteOtherDiary()
    {
        const CDate day(5, 3, 2001);
        // While this clock lives, today is the day in 2001, which dates the ride and the weight
        // training that are built without a date.
        const CTestClock then(day);
        CDiary other;
        CDiaryBuilder build(other);
        build.Ride({.gear = "Tandem"}).SetHrmTimeWithin(600.0f);
        build.Lift();
        build.Note(day, "Spring is here");
        WriteBytes(TempPath("OTHER.KDZ").toStdString(), other.Store());
        return TempPath("OTHER.KDZ");
    }

    void Merge(const QString& path, Driver::Script script = Accept)
    {
        desktop.ExpectPicker(path);
        Menu("File/Merge document", std::move(script));
    }
};

} // namespace

TEST_F(MergeCommand, BringsWhatWasChosenIntoTheWholeProgram)
{
    EXPECT_FALSE(IsEnabled(CommandId::HrmReport));

    Merge(WriteOtherDiary(), [](Driver& ui) { ui.Check("notes").Click("OK"); });

    EXPECT_EQ(desktop.lastRequest.title, "Merge Kadenzo file");
    EXPECT_THAT(desktop.lastRequest.filters, ElementsAre("Kadenzo Files (*.KDZ)"));
    // The ride from 2001 stands before the diary's own, so front() is the merged one. Its bike id
    // must lead to Tandem in this diary's list.
    EXPECT_EQ(Doc().bikes.FindById(Doc().bikeEntries.front().GetBikeId())->GetName(), "Tandem");
    EXPECT_EQ(Doc().notes.size(), 1U);
    EXPECT_TRUE(Doc().weightEntries.empty());
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(IsEnabled(CommandId::HrmReport));
    Run(CommandId::Goto, [](Driver& ui) {
        EXPECT_THAT(ui.Items("year"), testing::Contains("2001"));
        ui.Click("Cancel");
    });
}

// Cancels at both places: first in the file picker, then in the options dialog.
TEST_F(MergeCommand, CancelChangesNothing)
{
    desktop.ExpectPicker(std::nullopt);
    Menu("File/Merge document");
    Merge(WriteOtherDiary(), Cancel);

    EXPECT_EQ(Doc().bikeEntries.size(), 1U);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(MergeCommand, RefusesItsOwnFileADamagedOneAndAFullList)
{
    CBikeEntryList& rides = Doc().bikeEntries;
    // Uses up the ids by adding and deleting one ride at a time. The list stays short, yet no id
    // is left for a merged ride.
    while (rides.GetLastId() < std::numeric_limits<Id>::max())
        rides.Delete(rides.Append(std::make_unique<CBikeEntry>()));
    const Bytes before = Doc().Store();

    QDir(TempPath()).mkdir("folder");
    QFile::link(TempPath("DIARY.KDZ"), TempPath("LINK.KDZ"));
    // Three ways to reach the open diary: its plain name, a detour through a folder and a symbolic
    // link.
    for (const char* spelling : {"DIARY.KDZ", "folder/../DIARY.KDZ", "LINK.KDZ"}) {
        ExpectMessage(Msg::MergeWithItself);
        Merge(TempPath(spelling));
    }

    const Bytes other = ReadBytes(WriteOtherDiary().toStdString());
    WriteBytes(TempPath("CUT.KDZ").toStdString(), ByteView(other).substr(0, other.size() - 1));
    ExpectMessage("Error: unkown reason.");
    Merge(TempPath("CUT.KDZ"));

    ExpectMessage(Msg::ListFull);
    Merge(TempPath("OTHER.KDZ"));

    EXPECT_TRUE(Doc().Store() == before);
}
