#pragma once

#include "model/diary.h"

class QString;

/// What a feature's windows need of the open document: its diary, and the windows of the other features.
class CDiaryHost
{
public:
    enum class Sports { Any, OnlyThis };
    enum class WhenNoneIsDue { SayNothing, SaySo };

    virtual ~CDiaryHost() = default;

    virtual CDiary& GetDiary() = 0;
    /// What the document's window is called.
    virtual std::string GetDocumentTitle() const = 0;
    /// Whether the path leads, by whatever name, to the file of this or another open diary.
    virtual bool IsOpenDiaryFile(const QString& path) const = 0;
    /// The day that is selected in the calendar.
    virtual CDate GetCurrentDate() const = 0;
    virtual bool IsSetupGuideRunning() const = 0;
    virtual void MarkModified() = 0;

    /// Runs the entry selection, starting on that sport; true when the user confirmed a selection.
    virtual bool SelectEntries(Sport sport, Sports sports) = 0;
    /// Lets the user mark equipment as selected, and returns how many pieces were chosen.
    virtual int SelectEquipment() = 0;

    /// Runs the object control panel on that kind and sport; true when it changed the diary.
    virtual bool EditObjects(ObjectKind kind, Sport sport) = 0;

    /// Shows how the selected entries of that sport have used the object.
    virtual void ViewObjectUsage(const CKadzObject& object, Sport sport) = 0;

    /// Reminds the user of the maintenance that is due for one bike, or with 0 for all. What is done gets logged on
    /// `date`. True when it changed the diary.
    virtual bool CheckScheduledMaintenance(Id bike, WhenNoneIsDue whenNone, CDate date) = 0;
    /// Logs that a bike's or a wheel's gearing or a cyclo-computer's data was changed, if the user wants such a log.
    virtual void AddAutomaticMaintenanceEntry(MaintObjectType type, Id object) = 0;

    /// Lets the user mark account classes as selected; true when the user confirmed.
    virtual bool SelectAccountClasses() = 0;
};
