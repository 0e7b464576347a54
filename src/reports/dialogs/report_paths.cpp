/*
 * Keeps the report directory and the file name of each report in one section of the profile and
 * turns them into paths. Reports are looked up in a fixed table that gives their profile keys.
 * Reading and writing both normalise the value: directories end in a slash and file names are in
 * capitals. An unset or empty value means the default, which is worked out on reading and not
 * stored by the getters.
 */
#include "reports/dialogs/report_paths.h"

#include "platform/profile.h"
#include "ui/desktop.h"
#include "util/app_options.h"

#include <QDir>
#include <QStandardPaths>

namespace {

constexpr std::string_view kDirectoryKey = "Report-Directory";

// The middle column is the key under which a name is stored, so changing one loses the names that
// users have already set. The order of the rows is the order in which ReportNames() hands them to
// the setup dialog.
constexpr ReportName kReportNames[] = {
    {Report::Summary, "Summary-report", "Summary report"},
    {Report::Monthly, "Monthly-report", "Monthly report"},
    {Report::Weekly, "Weekly-report", "Weekly report"},
    {Report::BikeEntryFull, "Bike-Entry-Full-report", "Full bicycle entry report"},
    {Report::BikeEntryShort, "Bike-Entry-Short-report", "Short bicycle entry report"},
    {Report::BikeEntryText, "Bike-Entry-Text-report", "Text bicycle entry report"},
    {Report::Hrm, "HRM-report", "Heart rate monitor report"},
    {Report::Maintenance, "Maintenance-report", "General maintenance report"},
    {Report::WheelUsage, "Wheel-Usage-report", "Wheel usage report"},
    {Report::TireUsage, "Tire-Usage-report", "Tire usage report"},
    {Report::Objects, "Objects-report", "Object report"},
    {Report::GoalAnalysis, "Goal-Analyse-report", "Goal analyze report"},
    {Report::Accounting, "Accounting-report", "Accounting report"},
    {Report::Fitness, "Fitness-report", "Fitness report"},
    {Report::Yearly, "Yearly-report", "Yearly report"},
    {Report::Weekday, "Weekday-report", "Weekday report"},
    {Report::RunningEntryShort, "Running-Entry-Short-report", "Running report"},
    {Report::SkiingEntryShort, "Skiing-Entry-Short-report", "Skiing report"},
    {Report::SwimmingEntryShort, "Swimming-Entry-Short-report", "Swimming report"},
    {Report::ScheduleMaintenance, "Schedule-Maintenance-report", "Schedule maintenance report"},
    {Report::TrainingFitness, "Training-Fitness-report", "Training/fitness report"},
    {Report::EquipmentUsage, "Equipment-usage-report", "Equipment usage report"},
    {Report::TrailData, "Trail-data-report", "Trail report"},
    {Report::TrainingTypesData, "Training-Types-data-report", "Training type report"},
    {Report::WeightTraining, "Weight-training-report", "Weight training report"},
    {Report::GeneralNotes, "General-Notes-report", "General note report"},
    {Report::Event, "Event-report", "Event report"},
    {Report::Race, "Race-report", "Race report"},
    {Report::EntryEquipment, "Entry-Equipment-report", "Training equipment report"},
    {Report::Checkpoint, "Checkpoint-report", "Checkpoint report"},
    {Report::RunningEntryFull, "Running-Entry-Full-report", "Full running report"},
    {Report::SkiingEntryFull, "Skiing-Entry-Full-report", "Full skiing report"},
    {Report::SwimmingEntryFull, "Swimming-Entry-Full-report", "Full swimming report"},
    {Report::LastMaintenance, "Last-Maintenance-report", "Last maintenance report"},
    {Report::CycloComputerUsage, "Cyclo-Computer-Usage-report", "Cyclo-computer usage report"},
};

std::string_view KeyOf(Report report)
{
    // The result of the search is used without a test, so a report passed here must have a row in
    // the table.
    return std::ranges::find(kReportNames, report, &ReportName::report)->profileKey;
}

QString ReadSetting(std::string_view key)
{
    return QString::fromStdString(Profile().GetString(Section::kReportFiles, key));
}

/// Where the user keeps documents; the program's own folder is no place for them.
QString DefaultDirectory()
{
    // Qt may return an empty string, or a folder that does not exist yet. The home directory
    // stands in for both.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// An empty string would become "/", the root, so an empty directory has to be dealt with before
// this call, as GetReportDirectory does.
QString WithFinalSlash(const QString& directory)
{
    return directory.endsWith(u'/') ? directory : directory + u'/';
}

QString WithFileNameInCapitals(const QString& path)
{
    // Without a slash lastIndexOf gives -1, so start is 0 and the whole text is the file name.
    // Folders keep their case, since it can matter to the file system: "trips/july.txt" becomes
    // "trips/JULY.TXT".
    const qsizetype start = path.lastIndexOf(u'/') + 1;
    return path.left(start) + path.mid(start).toUpper();
}

} // namespace

std::span<const ReportName> ReportNames()
{
    return kReportNames;
}

QString GetReportDirectory()
{
    const QString directory = ReadSetting(kDirectoryKey);
    // The slash is added on reading too, so a directory that was stored without one still works.
    return WithFinalSlash(directory.isEmpty() ? DefaultDirectory() : directory);
}

void SetReportDirectory(const QString& directory)
{
    Profile().WriteString(Section::kReportFiles, kDirectoryKey, WithFinalSlash(directory).toStdString());
}

bool CheckReportDirectory(const QString& directory)
{
    // With the slash left on, a plain file could be taken for a missing path and the user would
    // get the wrong message. The size test keeps the root "/" from becoming empty.
    const QString path = directory.size() > 1 && directory.endsWith(u'/') ? directory.chopped(1) : directory;
    const QFileInfo status(path);
    if (!status.isDir())
        ShowMessageBox1(status.exists() ? Msg::PathNotDirectory : Msg::PathDoesNotExist, Displayed(path));
    return status.isDir();
}

QString GetGivenReportFileName(Report report)
{
    return WithFileNameInCapitals(ReadSetting(KeyOf(report)));
}

QString GetReportFileName(Report report)
{
    const QString name = GetGivenReportFileName(report);
    return name.isEmpty() ? kDefaultReportFileName : name;
}

void SetReportFileName(Report report, const QString& name)
{
    // An empty name is stored as an empty string, which GetReportFileName reads as no name at all.
    Profile().WriteString(Section::kReportFiles, KeyOf(report), WithFileNameInCapitals(name).toStdString());
}

QString InReportDirectory(const QString& name)
{
    // An absolute name passes through unchanged, while "A.TXT" is put into the report directory.
    // The empty name is caught first because QDir would make the directory itself out of it.
    return name.isEmpty() ? name : QDir(GetReportDirectory()).absoluteFilePath(name);
}
