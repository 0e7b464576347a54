/*
 * Maps message ids to their English texts, in one switch that returns views of string literals. A
 * text may hold "%1" and "%2"; they leave here unfilled, and the Message constructor puts the
 * insertions in their place while it decodes the other bytes one at a time. The texts carry
 * neither icon nor buttons, so a caller that uses one ending in a question has to pass a BoxType
 * with matching buttons. Nothing is stored or changed here, so calls may come in any order.
 */
#include "util/messages.h"

// The view points at a literal, which lives as long as the program, so it may be kept without a
// copy. The Message constructor shortens only its own view as it walks through the text; the
// literal stays whole for the next call.
std::string_view LoadString(Msg message)
{
    // Without a default label, compilers that check switches over enums can warn when an
    // enumerator has no case. A default label would silence that hint, and a new id could go out
    // with an empty text unnoticed.
    switch (message) {
    // This text and those below it, up to the first "%1", have no placeholder. Insertions passed
    // with them are dropped, since the constructor copies an insertion only where it meets its
    // placeholder.
    case Msg::MustSelectObject: return "You must select an object.";
    case Msg::MustSelectBike: return "You must select a bike.";
    case Msg::MustSelectTrail: return "You must select a trail.";
    case Msg::MustSelectTrainingType: return "You must select a training type.";
    case Msg::MustSelectRating: return "You must select a rating.";
    case Msg::MustSelectShoe: return "You must select a shoe.";
    case Msg::MustSelectSki: return "You must select a ski.";
    case Msg::MustSelectServiceType: return "You must select a service type.";
    case Msg::MustSelectBikes: return "You must select one or more bikes.";
    case Msg::MustSelectMaintenanceType: return "You must select a maintenance type.";
    case Msg::MustSelectTireType: return "You must select a tire type.";
    case Msg::MustSelectYear: return "You must select a year.";
    case Msg::MustSelectMaintenanceTypes: return "You must select one or more maintenance types.";
    case Msg::MustSelectReference: return "You must select at least one reference.";
    case Msg::InvalidDate: return "Invalid date.";
    case Msg::FromToDateMismatch: return "From/To date mismatch.";
    case Msg::ErrorReadingDate: return "Error reading date.";
    // This text asks something, but the default BoxType has only an OK button. The caller has to
    // name buttons that let the user decline.
    case Msg::DateInFuture: return "Date is in the future\nOK to continue?";
    // The insertion follows "the", so it has to be a bare noun: "bike" gives "Do you want to
    // delete the bike?". An insertion with its own article would show two.
    case Msg::ConfirmDelete: return "Do you want to delete the %1?";
    case Msg::ConfirmDeleteSelected: return "Do you want to delete\nthe selected %1?";
    // CheckName fills this one with its noun: "trail" gives "You must identify the trail with a
    // name."
    case Msg::NameRequired: return "You must identify the %1 with a name.";
    case Msg::ErrorReadingTime: return "Error reading %1 time.";
    case Msg::LowZoneAboveHighZone: return "Low target zone is higher that High target zone.";
    // MonitorZoneOutOfRange has the same text. Messages compare by text alone, so two built from
    // these ids with equal insertions are equal; only their `id` tells them apart.
    case Msg::TargetZoneOutOfRange: return "%1 target zone is out of range.";
    case Msg::ErrorReadingZoneTime: return "Error reading time %1 target zone.";
    case Msg::DistanceNotPositive: return "The distance field is less or equival to zero\nOK to continue?";
    case Msg::SwapTemperatures:
        // Adjacent literals are joined with nothing between them, so each piece has to end in its
        // own "\n" or space, or two words run together. The same holds for the other texts that
        // span several lines.
        return "Maximum temperature lower than minimum temperature.\n"
               "OK to swap values?";
    case Msg::FailedToOpenFile: return "Failed to open the file.";
    // The insertion opens the sentence and its case is left alone, so the caller supplies the
    // capital letter: "Distance" gives "Distance must be higher than 0."
    case Msg::MustBeAboveZero: return "%1 must be higher than 0.";
    case Msg::EmptyTextNotAllowed: return "Null-string not allowed.";
    case Msg::AlreadyExists: return "%1 already exist.";
    case Msg::MustSelectAtLeastOne: return "At least one %1 must be selected.";
    case Msg::InvalidValue: return "Invalid value given.";
    case Msg::HighLimitVeryLow: return "High value limit is very low.\nOK to continue?";
    case Msg::ObjectWillBeLocked:
        // The text names a Cancel and an OK button, so it belongs in a box with
        // BoxButtons::OkCancel; the default type would offer no Cancel to click. With nobody to
        // ask, CMessageBoxes answers Cancel for that type.
        return "The current object is protected and not deletable.\n"
               "You will not be able to modify or delete it later.\n"
               "Click on the Cancel button to change the objects attribute\n"
               "or the OK button to continue.";
    case Msg::BikeHasComputer:
        // The quotes belong to the text, so the insertion is the bare name. The "\n" at the end is
        // kept in the Message too, and counts when texts are compared.
        return "Bike '%1' already have an\n"
               "attached cyclo-computer. Clear this attachment first?\n";
    case Msg::NewTrailDeletesCheckpoints:
        return "The training entry have a checkpoint list.\n"
               "Selecting a new trail will cause the current checkpoint\n"
               "list to be incorrect.\n"
               "Do you want to delete the current checkpoint list?";
    case Msg::ExerciseTimeAboveElapsed: return "Exercise training time is greater that\nElapsed training time.";
    case Msg::ComputedSpeedVeryHigh:
        return "The average speed is very high. You should check\n"
               "the value in the field Exercise training time and/or in the Distance field.\n"
               "Do you want to continue?";
    case Msg::OdoBeforeAboveAfter:
        return "ODO value before training is higher that the\n"
               "ODO value after training.\n"
               "Do you want to continue?";
    case Msg::OverlappingOdo: return "Possible overlapping ODO values specified.\nDo you want to continue?";
    case Msg::PossibleDuplicateEntry: return "Possible duplicate training entry.\nDo you want to continue?";
    case Msg::CancelTrailEntryUpdate:
        // Yes means cancel here, and No means stay in the operation. A caller that uses AskYesNo
        // has to read true as giving up; with nobody to ask it gets false, so the operation is not
        // cancelled.
        return "Note: If you cancel this operation, the trail will be updated,\n"
               "but no training entries will be updated.\n"
               "Do you really want to cancel this operation?";
    case Msg::GoalDatesNotInSameYear: return "From and to date must be within the same year\nfor this goal type.";
    case Msg::GoalDatesEqual: return "The two dates cannot be the same for this goal type.";
    case Msg::ErrorReadingRestingRate: return "Error reading resting rate.";
    // The article is fixed as "a", so the insertion has to suit it: "name" gives "The monitor must
    // have a name."
    case Msg::MonitorMustHave: return "The monitor must have a %1.";
    case Msg::MaxHeartRateBelowMin: return "Maximum heart rate is lower than\nminimum heart rate.";
    case Msg::MaxRecoveryTimeBelowMin: return "Maximum recovery time is lower than\nminimum recovery time.";
    case Msg::CancelSetupGuideObject:
        // As in CancelTrailEntryUpdate, Yes confirms the cancelling and No goes on with the work.
        return "You are using the setup guide.\n"
               "Are you sure you want to cancel creating this object?";
    case Msg::DeleteSelectedNotes:
        return "Do you want to delete the text note\n"
               "for all selected training entries?";
    case Msg::DeleteSelectedCheckpoints:
        return "Do you want to delete the checkpoint list\n"
               "for all selected training entries?";
    case Msg::UpdateSelectGroupFirst:
        return "Current select group has been changed.\n"
               "Do you want to update the old group first?";
    case Msg::MarkScheduleUndone: return "Do you want to mark this scheduled maintenance\nevent as undone?";
    case Msg::UnknownType: return "Unknown type specified.\nPlease select a type.";
    case Msg::OfferSetupGuide: return "Do you want Kadenzo to guide you through\nthe setup of this document?";
    case Msg::BackupFailed: return "Could not back up old document file.";
    case Msg::ProgramTooOld:
        return "The program is too old to handle %1.\n"
               "You should update your version of Kadenzo (tm).";
    case Msg::DocumentTooOld:
        return "This program cannot handle old documents.\n"
               "More information follows...";
    case Msg::BadIndexInDocument: return "Bad index found in the document file.";
    case Msg::BadClassInDocument: return "Bad class found in the document file.";
    case Msg::BadSchemaInDocument: return "Bad schema number found in the document file.";
    case Msg::TrailAltitudeChanged:
        return "The trail accumulated altitude has been changed.\n"
               "Do you want to update old training entries\n"
               "with the new altitude value?";
    case Msg::TrailDistanceChanged:
        return "The trail distance has been changed.\n"
               "Do you want to update old training entries\n"
               "with the new distance value?";
    case Msg::UpdateRunningTrailLength:
        return "Do you want to update all relevant running training entries\n"
               "with the new trail length?";
    case Msg::UpdateSkiTrailLength:
        return "Do you want to update all relevant ski training entries\n"
               "with the new trail length?";
    // The insertion is a label before the colon and not part of the sentence, so it can be a
    // field's caption: "Speed" gives "Speed: Maximum value lower than minimum value."
    case Msg::MaxBelowMin: return "%1: Maximum value lower than minimum value.";
    case Msg::RebuildingList: return "Rebuilding list, please wait...";
    case Msg::RecoveryTimeOutOfRange: return "Recovery time is out of range.";
    // This one leaves the deletion to the user and needs an answer, whereas RefusedInUse states a
    // refusal and needs no more than OK. The insertion is the kind of object: "shoe" gives "This
    // shoe is in use in the document."
    case Msg::DeleteInUse: return "This %1 is in use in the document.\nDo you still want to delete it?";
    case Msg::UpdateAccountRecord: return "Do you want to update the assosiated account record?";
    case Msg::MustSelectListItem: return "You must select at least one item in the list.";
    case Msg::DeleteSelectedRaceResults:
        return "Do you want to delete the race result data\n"
               "for all selected training entries?";
    case Msg::UpdateBikeAttachmentFirst:
        return "Attachment data for bike '%1' has changed.\n"
               "Do you want to update this bike first?";
    case Msg::UpdateWheelAttachmentFirst:
        return "Attachment data for wheel '%1' has changed.\n"
               "Do you want to update this wheel first?";
    case Msg::WheelAlreadyAttached:
        // The name inserted is that of the bike that holds the wheel now, not that of the wheel or
        // of the bike it is meant for.
        return "Wheel already attached to bike '%1'\n"
               "OK to clear this attachment first?";
    case Msg::TireAlreadyAttached:
        return "Tire already attached to wheel '%1'\n"
               "OK to clear this attachment first?";
    case Msg::NoRecordsFound: return "No %1 records found.";
    case Msg::ErrorInRegularExpression: return "Error in regular expression.";
    case Msg::NoObjectsFound: return "Warning: No %1 objects found in the document.";
    case Msg::NoObjectsEnabled:
        return "Warning: No %1 objects currently enabled.\n"
               "Check the attribute settings for your objects.";
    case Msg::MonitorLowZoneAboveHighZone: return "Low target zone higher than High target zone.";
    case Msg::MonitorZoneOutOfRange: return "%1 target zone is out of range.";
    case Msg::ErrorReadingMonitorZoneTime: return "Error reading time %1 target zone,";
    // Word for word the text of RecoveryTimeOutOfRange, so comparing Messages with == cannot show
    // which of the two ids was used.
    case Msg::MonitorRecoveryTimeOutOfRange: return "Recovery time is out of range.";
    case Msg::ErrorReadingMaxHeartRate: return "Error reading maximum heart rate.";
    case Msg::BikeHasNoBackWheel: return "Bike '%1' does not have a back wheel attachment.";
    case Msg::PositionAboveFinishers: return "Your position is higher than the number of finishers.";
    case Msg::CircumferenceCorrectionSet:
        return "Note: Correct for circumference is set.\n"
               "If your front/rear wheel circumference does not match the current setting,\n"
               " the speed and distance values you enter in the training entry will be\n"
               "transparently corrected before use in Select, Views and Reports.";
    case Msg::WheelCircumferenceZero:
        return "Note: The circumference is zero.\n"
               "If a cyclo-computer sensor is mounted on this wheel,\n"
               "Kadenzo cannot correct for circumference until\n"
               "the wheel's circumference is set.";
    case Msg::AttachedWheelCircumferenceNotSet:
        // The roles of the insertions are fixed: the wheel comes first, then the bike. The last
        // word is broken at its own hyphen, so the line break adds no character to it.
        return "Note: Circumference for wheel %1 attached to bike %2\n"
               "is not set. Correction for difference circumference between wheel and cyclo-\n"
               "computer cannot be set.";
    case Msg::ComputerCircumferenceZero:
        return "Note: The cyclo-computer circumference setting is zero.\n"
               "Kadenzo cannot correct distance, ODO distance and/or speed as long\n"
               "as the setting is zero.\n"
               "Do you want to continue?";
    case Msg::CrossPatternMismatch:
        return "The number of cross patterns and the number of\n"
               "spokes does not match. Please check the values";
    // Insertions are text, and nothing here formats a date, so the caller passes it as it is to be
    // read.
    case Msg::DuplicateFitnessRecords: return "Two or more fitness records exsist for date '%1'.";
    case Msg::CancelModifiedEvents:
        // DisplayText has no constructor for numbers, so the count has to be turned into text
        // first. The "(s)" lets the wording serve "1" and "3" alike.
        return "Note: %1 event(s) has been modified.\n"
               "If you cancel this operation, non of the events will be updated.\n"
               "Do you want to continue?";
    case Msg::ZoneTimesAboveExerciseTime:
        return "The sum of heart rate times are greater than exercise training time.\n"
               "Do you want to continue?";
    case Msg::DuplicateMaintenanceEntry:
        return "A duplicate maintenance log entry is to be added.\n"
               "Do you want to add it or not?";
    case Msg::StationaryTrailHasCheckpoints:
        return "You cannot have checkpoints for \"stationary\" trails.\n"
               "OK to delete all checkpoints?";
    case Msg::UpdateBikeOrWheelFirst:
        return "Do you want to update the bike and/or the wheel\n"
               "with the modified data first?";
    case Msg::ScheduleCheckingNotEnabled:
        return "Note: Automatic checking of scheduled maintenances is not enabled.\n"
               "If you want Kadenzo to do this for you, you have to\n"
               "turn this function on in the General options.";
    case Msg::AccountRecordAdded: return "A new accounting record has been added.";
    case Msg::DeleteAttachedWheel:
        return "The wheel is attached to bike %1\n"
               "This attachment will be cleared if you delete the wheel.\n"
               "Do you want to delete the wheel?";
    case Msg::DeleteAttachedTire:
        return "The tire is attached to wheel %1\n"
               "This attachment will be cleared if you delete the tire.\n"
               "Do you want to delete the tire?";
    case Msg::IsAttachedTo: return "Note: %1 is attached to %2.";
    // The range arrives ready-made as the second insertion: "Weight" and "30-200" give "Weight
    // value is out of range." and, on the next line, "Value must be within 30-200."
    case Msg::ValueOutOfRange: return "%1 value is out of range.\nValue must be within %2.";
    case Msg::RefusedInUse:
        // The first insertion is the kind of object and the second its name: "shoe" and "Old pair"
        // give "The shoe 'Old pair' is in use in the document." Both are plain DisplayText, so the
        // compiler does not notice when they are swapped.
        return "I'm sorry, I'm afraid I can't do this.\n"
               "The %1 '%2' is in use in the document.";
    case Msg::EquipmentAlreadyAttached:
        return "Equipment '%1' is already attached to a different object.\n"
               "Clear this attachment first?\n";
    case Msg::ConfirmClearAttachment: return "OK to clear attachment between %1 and %2?";
    // The first insertion is the limit, the second the object. No article stands before "%2", so
    // the caller supplies it: "2" and "the bike" end the text with "more than 2 of this equipment
    // type" and "to the bike."
    case Msg::TooManyAttachments: return "Cannot attach more than %1 of this equipment type\nto %2.";
    case Msg::EquipmentDisabledWhileAttached:
        return "Warning: Equipment disabled while connected to an object.\n"
               "OK to continue?";
    case Msg::TrailNowStationary:
        return "Trail has been redefined to be a \"stationary trail\".\n"
               "Shall altitude and distance data be cleared?";
    case Msg::WinningTimeAboveOwnTime: return "Winning time higher than your time.";
    case Msg::ResourceSettingsCleared: return "Resource settings cleared.";
    case Msg::CheckpointDistanceRequired: return "You must enter the checkpoints distance from start.";
    case Msg::CheckpointBeyondTrail:
        return "The checkpoints distance from start is higher than\n"
               "the trails distance.";
    case Msg::NoDefaultMonitor:
        return "No default heart rate monitor is defined.\n"
               "You should define one montior as default.\n"
               "Do you want to do so?";
    case Msg::ListEmpty: return "%1 list is empty.";
    case Msg::SingleTimesAboveExerciseTime: return "Sum of single-training times is greater than exercise time.";
    case Msg::BothZoneLimitsZero: return "Both high and low target zone limits are 0.";
    case Msg::CorrectionOutOfRange:
        // The wheel's value comes first and the cyclo-computer's second. The unit is already in
        // the text, so both are passed as bare numbers in millimetres, such as "2100" and "2050";
        // a unit of their own would show twice.
        return "Warning: Wheel circumference is : %1 mm.\n"
               "Cyclo-computer circumreference is : %2 mm.\n"
               "The correction value calculated from these values is out of reasonable range.\n"
               "You should check your definitions.\n"
               "Do you want to continue?";
    case Msg::NoEntriesInReferenceYear: return "No selected entries found from the reference year.";
    case Msg::SchedulesNotChecked:
        return "Note: No scheduled maintenance entries will be checked\n"
               "automatically due to the current option setting.";
    case Msg::ToDateBeforeDate: return "\"To date\" must be after \"Date\"";
    // The second insertion touches the word "record", so it can carry the plural ending: "3" and
    // "s" give "add 3 event records?", while "1" and an empty one give "add 1 event record?".
    case Msg::ConfirmAddEvents: return "Do you want to add %1 event record%2?";
    case Msg::MergingDocuments: return "Merging documents...";
    // The brackets are part of the text, so without an insertion an empty pair "()" stays on the
    // second line.
    case Msg::NoAssociatedProgram: return "Could not find associated program.\n(%1)";
    case Msg::DateInPast: return "Date is in the past.\nDo you want to continue?";
    case Msg::UpdateViewOptionFirst:
        return "You have changed the view option.\n"
               "Do you want to update the old view option first?";
    case Msg::NoDefaultViewOption: return "No default view option defined.";
    case Msg::NoDefaultPrinterViewOption: return "No default printer view option defined.";
    case Msg::ErrorOpeningReportFile: return "Error opening report file %1.";
    // The limit is written into the text and not inserted, so a different minimum needs a new
    // wording here.
    case Msg::SaveIntervalTooShort: return "Save interval must be at least 1.";
    case Msg::SuggestionValuesZero:
        return "One or more of the following values are zero: speed, endurance, power.\n"
               "These values influence on the suggested limits.\n"
               "You should check the values before clicking the Suggest-button again.";
    case Msg::DataCollectionFailed: return "Data collection failed during analyse.";
    case Msg::NoGoalsAnalysed: return "No goals analysed.";
    case Msg::AverageSpeedVeryHigh:
        return "Average speed is very high.\n"
               "Please check your average speed.\n"
               "Do you want to continue?";
    case Msg::NoTextGiven: return "No text given. OK to continue?";
    case Msg::EndRateAboveMaxRate: return "Heart rate at end of training is higher than maximum heart rate.";
    // The program comes first and the error code second, the code already turned into text:
    // "viewer" and "2" give "Error starting program viewer" and "Error code 2".
    case Msg::ErrorStartingProgram: return "Error starting program %1\nError code %2";
    case Msg::ObjectNeverUsed: return "The object has never been used.\nThe usage can not be viewed.";
    case Msg::NoComingEvents: return "No comming events found for the near future.";
    case Msg::MergeWithItself: return "You cannot merge the document with itself!";
    case Msg::InvalidProfileArgument: return "Invalid argument found in the INI-file\n'%1'.";
    case Msg::PathDoesNotExist: return "Path does not exsist.\n(%1)";
    case Msg::PathNotDirectory: return "Path is not a directory.\n(%1)";
    case Msg::OfferTrainingTip: return "Do you want a training tip?";
    case Msg::TrainingTip:
        // The name lands inside a sentence, so without an insertion a gap would stay before the
        // full stop. The two "\n" in a row leave an empty line before the last sentence.
        return "Why don't you just give up!\n"
               "After all, you can never be like %1.\n\n"
               "By the way, have you checked the calendar today...";
    case Msg::ListFull:
        // The count is fixed in the text, so it has to follow any change in the range of record
        // numbers. The last sentence is a promise that the caller has to keep: the list must be
        // unchanged when this is shown.
        return "The list is full: all of its 65535 record numbers have been used.\n"
               "Nothing was added.";
    case Msg::ExportTooLong:
        // There is no placeholder, so the message cannot say which list or text was too long; an
        // insertion passed with this id would be dropped.
        return "The document cannot be exported.\n"
               "A list or a text in it is too long for the export format.";
    }
    // Reached for a value that has no case above. The empty view ends the loop of the Message
    // constructor before its first turn, so the Message keeps its `id` but has an empty text, and
    // no error is raised.
    return {};
}
