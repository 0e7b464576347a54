/*
 * Builds the table that ties each command id to its texts, enabling rule, handler, help topic,
 * icon and shortcut. One function for each menu returns its groups, MakeTable joins them in order,
 * and CommandTable keeps the result for the whole run. Handlers are given as member pointers or
 * lambdas, and CCommandHandler works out from their type whether they act on the application, the
 * frame, the document or the view. The rule and the handler's need of a document are separate
 * conditions: CCommandHandler::Run checks the second and does not look at the first.
 */
#include "app/commands/command.h"

#include "app/calendar/kadz_view.h"
#include "app/commands/enabling_rules.h"
#include "app/document/kadz_doc.h"
#include "app/frame/main_frame.h"
#include "app/kadz_app.h"
#include "reports/report_table.h"

namespace {

using enum CommandId;
using Groups = std::vector<CommandGroup>;

// Lets all report commands share CKadzDoc::OnReport, each with its own report captured by value.
// The parameter type decides the target: CKadzDoc& leads CCommandHandler to its document branch,
// which also marks the command as needing a document. With auto& instead, the constructor's first
// test, for the application, would already succeed.
CCommandHandler Writes(Report report)
{
    return [report](CKadzDoc& doc) { doc.OnReport(report); };
}

// A row is:  {id, menu text, prompt,
//             enabling rule, handler, help topic, icon, shortcut}

// clang-format off
Groups FileMenu()
{
    // Groups that repeat a menu's text belong to the same menu, with a separator between them. New
    // and Open act on the application and Exit on the frame, so they run without a document. Close
    // acts on the frame too, which is why it needs the HasDocument rule. Save As has the rule
    // Always, yet CanRunOn still refuses it without a document, because its handler is a member of
    // CKadzDoc. The bool that close returns is dropped.
    return {
        {.menu = "&File", .commands = {
            {FileNew, "&New", "Create a new document.",
             Always, &CKadzApp::OnFileNew, HelpTopic::GuideStart, "new", "Ctrl+N"},
            {FileOpen, "&Open...", "Open an existing document.",
             Always, &CKadzApp::OnFileOpen, HelpTopic::Saving, "open", "Ctrl+O"},
            {FileClose, "&Close", "Close the active document.",
             HasDocument, &CMainFrame::OnFileClose, HelpTopic::Saving},
            {FileSave, "&Save", "Save the active document.",
             IsModified, &CKadzDoc::OnFileSave, HelpTopic::Saving, "save", "Ctrl+S"},
            {FileSaveAs, "Save &As...", "Save the active document under a new name.",
             Always, &CKadzDoc::OnFileSaveAs, HelpTopic::Saving},
        }},
        {.menu = "&File", .commands = {
            {ExportData, "E&xport data", "Export the document to Kadenzo 4.0",
             HasUserData, &CKadzDoc::OnExportData, HelpTopic::MergeAndExport},
            {PersonalInfo, "&Personal information...", "Enter your name, address and birth date.",
             Always, &CKadzDoc::OnPersonalInfo, HelpTopic::GuidePersonalInfo},
            {DocumentInfo, "&Document info...", "Give the document a title and a description.",
             Always, &CKadzDoc::OnDocumentInfo, HelpTopic::GuideDocumentInfo},
            {MergeDocument, "&Merge document...", "Add the contents of another document to this one.",
             CanMerge, &CKadzDoc::OnMergeDocument, HelpTopic::MergeAndExport},
        }},
        {.menu = "&File", .commands = {
            {Print, "P&rint...", "Print the calendar, one month on each page.",
             Always, &CKadzView::OnFilePrint, HelpTopic::Printing, "print", "Ctrl+P"},
            {PrintPreview, "Print pre&view...", "See how the month will look on paper.",
             Always, &CKadzView::OnFilePrintPreview, HelpTopic::Printing},
            {PrintSetup, "Print se&tup...", "Choose the paper and its margins.",
             Always, &CKadzView::OnFilePrintSetup, HelpTopic::Printing},
        }},
        {.menu = "&File", .commands = {
            {Exit, "E&xit", "Quit Kadenzo, with a question about each unsaved document.",
             Always, &CMainFrame::close, HelpTopic::Saving},
        }},
    };
}

// Most rules here are Always, so that a new document, which has no objects yet, can be given its
// first ones. Only the two attachment commands have conditions, as they join things that must
// exist already.
Groups ObjectsMenu()
{
    // The doubled ampersand in the text of Attachments shows as a single one; the one before Bike
    // marks the mnemonic. Mnemonics are unique across all groups of this menu, since separators do
    // not divide them: a new row needs a letter other than O, C, H, W, T, B, M, E and A. A row
    // with a shortcut but no icon passes an empty string to keep the shortcut in its place.
    return {
        {.menu = "&Objects", .commands = {
            {Objects, "&Objects...", "Define, edit and delete bikes, trails, training types and other objects.",
             Always, &CKadzDoc::OnObjects, HelpTopic::ObjectPanel, "objects", "F5"},
            {CycloComputers, "&Cyclo-computers...", "Define, edit and delete cyclo-computers",
             Always, &CKadzDoc::OnCycloComputers, HelpTopic::Equipment, "", "F6"},
            {HeartRateMonitors, "&Heart rate monitors...", "Define, edit and delete heart rate monitors.",
             Always, &CKadzDoc::OnHeartRateMonitors, HelpTopic::GuideHeartRateMonitors, "heart-rate", "F7"},
        }},
        {.menu = "&Objects", .commands = {
            {Wheels, "&Wheels...", "Create, rename or delete wheels.",
             Always, &CKadzDoc::OnWheels, HelpTopic::Equipment, "wheel"},
            {Tires, "&Tires...", "Define, edit and delete tires.",
             Always, &CKadzDoc::OnTires, HelpTopic::Equipment, "tire"},
            {Attachments, "&Bike, wheel && tire attachments...", "Define/edit bike, wheel and tire attachments.",
             CanAttachWheels, &CKadzDoc::OnAttachments, HelpTopic::Equipment, "wheel-attachments", "Alt+Shift+A"},
        }},
        {.menu = "&Objects", .commands = {
            {MaintenanceTypes, "&Maintenance types...", "Add, edit or delete maintenance types.",
             Always, &CKadzDoc::OnMaintenanceTypes, HelpTopic::Maintenance},
        }},
        {.menu = "&Objects", .commands = {
            {Equipments, "&Equipments...", "Add, edit or delete equipments.",
             Always, &CKadzDoc::OnEquipments, HelpTopic::Equipment, "equipment", "F8"},
            {EquipmentAttachments, "Equipment &attachments...", "Edit equipment attachments.",
             CanAttachEquipment, &CKadzDoc::OnEquipmentAttachments, HelpTopic::Equipment, "equipment-attachments", "Ctrl+F8"},
        }},
    };
}

// Shortcuts must be unique in the whole table and not just in one menu, as Qt treats a key
// sequence shared by two active actions as ambiguous and triggers neither. Here E serves twice
// with different modifiers: Alt+Shift+E opens the training entries and Ctrl+Shift+E the events.
Groups EntryMenu()
{
    // Has takes a pointer to a member of CDiary as a template argument. That makes each use a
    // plain function, which is all that Command::rule can hold: a lambda that captured the member
    // would not convert to the function pointer. A schedule refers to a maintenance type, so
    // scheduling waits until maintTypes has something in it.
    return {
        {.menu = "&Entry", .commands = {
            {TrainingEntries, "&Training entries...", "Create, edit and delete training entries.",
             Always, &CKadzDoc::OnTrainingEntries, HelpTopic::Entries, "entries", "Alt+Shift+E"},
            {SelectEntries, "&Select entries...", "Choose the entries that graphs and reports work on.",
             HasDistanceEntries, &CKadzDoc::OnSelectEntries, HelpTopic::Selection, "select", "Alt+Shift+S"},
        }},
        {.menu = "&Entry", .commands = {
            {Events, "&Events...", "Create, edit and delete events.",
             Always, &CKadzDoc::OnEvents, HelpTopic::EventsAndNotes, "events", "Ctrl+Shift+E"},
            {MaintenanceLog, "&Maintenance entries...", "Create, edit or delete maintenance entries.",
             Always, &CKadzDoc::OnMaintenanceLog, HelpTopic::Maintenance, "maintenance", "Alt+Shift+M"},
            {MaintenanceScheduling, "Maintenance s&cheduling...",
             "Create, edit and delete maintenance scheduling entries.",
             Has<&CDiary::maintTypes>, &CKadzDoc::OnMaintenanceScheduling, HelpTopic::Maintenance, "schedule",
             "Alt+Shift+C"},
            {FitnessEntries, "&Fitness entries...", "Create, edit or delete fitness entries.",
             Always, &CKadzDoc::OnFitnessEntries, HelpTopic::Fitness, "fitness", "Alt+Shift+F"},
            {GeneralNotes, "&General notes...", "Create, edit and delete general notes.",
             Always, &CKadzDoc::OnGeneralNotes, HelpTopic::EventsAndNotes, "notes", "Alt+Shift+N"},
        }},
    };
}

// Adding records has a rule of its own, IsWritable, whereas the account classes can be opened in
// any document.
Groups AccountingMenu()
{
    // The browser and both filters share the rule HasAccounts with the accounting report in
    // ReportMenu, so a change to that rule affects four commands in two menus.
    return {
        {.menu = "&Accounting", .commands = {
            {AddAccountRecords, "&Add records...", "Add new accounting records to the document.",
             IsWritable, &CKadzDoc::OnAddAccountRecords, HelpTopic::Accounting, "add-account", "Ctrl+Shift+A"},
            {AccountClasses, "A&ccount classes...", "Add, edit and delete account classes.",
             Always, &CKadzDoc::OnAccountClasses, HelpTopic::Accounting},
        }},
        {.menu = "&Accounting", .commands = {
            {AccountBrowser, "&Browser...", "Enter the account browser.",
             HasAccounts, &CKadzDoc::OnAccountBrowser, HelpTopic::Accounting, "accounts", "Ctrl+Shift+B"},
            {AccountFilter, "&Filter...", "Set accounting filter paramters.",
             HasAccounts, &CKadzDoc::OnAccountFilter, HelpTopic::Accounting},
            {AccountClassFilter, "&Class filter...", "Set account class filter.",
             HasAccounts, &CKadzDoc::OnAccountClassFilter, HelpTopic::Accounting},
        }},
    };
}

// Mixes three kinds of target. The month commands and the view options act on the view, the
// statistics and usage commands on the document, and the two bars on the frame, so that these last
// can be shown or hidden even while no document is open.
Groups ViewMenu()
{
    // N and P appear after the tab as labels only: the shortcut fields of these rows are empty, so
    // the table itself binds no key to them. A view handler dereferences target.view, while
    // CanRunOn tests target.doc, so the two must be set or null together. The rules differ by what
    // a command reads: the period views take selected entries of any sport, while average speed,
    // ratings and correlation ask for selected rides.
    return {
        {.menu = "&View", .commands = {
            {NextMonth, "Next month\tN", "View next month.",
             Always, &CKadzView::OnNextMonth, HelpTopic::Calendar, "next-month"},
            {PreviousMonth, "Previous month\tP", "View previous month.",
             Always, &CKadzView::OnPreviousMonth, HelpTopic::Calendar, "previous-month"},
            {ViewOptions, "View &options...", "Set view options.",
             Always, &CKadzView::OnViewOptions, HelpTopic::ViewOptions},
        }},
        {.menu = "&View", .commands = {
            {ViewYearly, "&Yearly", "View the selected entries year by year.",
             HasSelectedEntries, &CKadzDoc::OnViewYearly, HelpTopic::Statistics},
            {ViewMonthly, "&Monthly", "View the selected entries month by month.",
             HasSelectedEntries, &CKadzDoc::OnViewMonthly, HelpTopic::Statistics},
            {ViewWeekly, "&Weekly", "View the selected entries week by week.",
             HasSelectedEntries, &CKadzDoc::OnViewWeekly, HelpTopic::Statistics},
            {ViewWeekday, "W&eekday", "View the selected entries by the day of the week.",
             HasSelectedEntries, &CKadzDoc::OnViewWeekday, HelpTopic::Statistics},
            {ViewTotal, "&Total", "View the totals of the selected entries.",
             HasSelectedEntries, &CKadzDoc::OnViewTotal, HelpTopic::Statistics},
        }},
        {.menu = "&View", .commands = {
            {ViewAverageSpeed, "&Average speed", "View the average speed of the selected rides.",
             HasSelectedRides, &CKadzDoc::OnViewAverageSpeed, HelpTopic::Statistics},
            {ViewSummaryByBike, "Summary by &bike", "Compare how much each bike was ridden.",
             CanCompareBikes, &CKadzDoc::OnViewSummaryByBike, HelpTopic::Statistics},
            {ViewTrainingTime, "T&raining time", "View the time spent on each sport.",
             HasEntries, &CKadzDoc::OnViewTrainingTime, HelpTopic::Statistics},
            {ViewRatings, "Rat&ings", "View how the selected rides were rated.",
             HasSelectedRides, &CKadzDoc::OnViewRatings, HelpTopic::Statistics},
            {ViewHrmData, "&HRM data", "View the heart rate monitor's readings.",
             CanShowHeartRates, &CKadzDoc::OnViewHrmData, HelpTopic::Statistics},
            {ViewFitnessData, "&Fitness data", "View how your fitness has developed.",
             Has<&CDiary::fitness>, &CKadzDoc::OnViewFitnessData, HelpTopic::Statistics},
            {ViewCorrelation, "&Correlation", "View how two figures of the selected rides go together.",
             HasSelectedRides, &CKadzDoc::OnViewCorrelation, HelpTopic::Statistics},
        }},
        {.menu = "&View", .commands = {
            {ViewLastMaintenance, "&Last maintenance", "View when each kind of maintenance was last done.",
             Has<&CDiary::maintEntries>, &CKadzDoc::OnViewLastMaintenance, HelpTopic::Maintenance},
            {ViewEquipmentUsage, "E&quipment usage", "View equipment usage.",
             Has<&CDiary::equipment>, &CKadzDoc::OnViewEquipmentUsage, HelpTopic::Equipment},
        }},
        {.menu = "&View", .commands = {
            {Toolbar, "&Toolbar", "Show or hide the toolbar.",
             Always, &CMainFrame::OnToggleToolbar, HelpTopic::Index},
            {StatusBar, "&Status Bar", "Show or hide the status bar.",
             Always, &CMainFrame::OnToggleStatusBar, HelpTopic::Index},
        }},
    };
}

// The only menu with submenus. A group names both its menu and its submenu, and the commands all
// go through Writes, so a new report needs a value of Report and a row here but no new method in
// CKadzDoc. HasSelectedRidesAnd combines the test for selected rides with one for the given
// collection, as tire usage needs both tires and rides.
Groups ReportMenu()
{
    // The groups for training entries are two, so that a separator parts bicycling and races from
    // the other sports, but they form a single submenu. Its thirteen commands therefore need
    // thirteen different mnemonics, which is why the ampersand often stands inside a word: running
    // takes N and R, skiing G and K, swimming M and W. The same holds for the two groups under
    // Objects. The designated initialisers must keep the order of the fields in CommandGroup:
    // menu, submenu, commands.
    return {
        {.menu = "&Report", .submenu = "&Periods", .commands = {
            {SummaryReport, "&Summary report...", "Write a summary of the selected rides.",
             HasSelectedRides, Writes(Report::Summary), HelpTopic::Reports},
            {YearlyReport, "&Yearly report...", "Write the totals year by year.",
             CanCompareYears, Writes(Report::Yearly), HelpTopic::Reports},
            {MonthlyReport, "&Monthly report...", "Write the totals month by month.",
             HasSelectedRides, Writes(Report::Monthly), HelpTopic::Reports},
            {WeeklyReport, "&Weekly report...", "Write the totals week by week.",
             HasSelectedRides, Writes(Report::Weekly), HelpTopic::Reports},
            {WeekdayReport, "W&eekday report...", "Write the totals for each day of the week.",
             HasSelectedRides, Writes(Report::Weekday), HelpTopic::Reports},
        }},
        {.menu = "&Report", .submenu = "&Training entries", .commands = {
            {BikeEntryFullReport, "&Full bicycling report...", "Write everything about each selected ride.",
             HasSelectedRides, Writes(Report::BikeEntryFull), HelpTopic::Reports},
            {BikeEntryShortReport, "&Short bicycling report...", "Write one line for each selected ride.",
             HasSelectedRides, Writes(Report::BikeEntryShort), HelpTopic::Reports},
            {BikeEntryTextReport, "&Text bicycling report...", "Write the descriptions of the selected rides.",
             HasSelectedRides, Writes(Report::BikeEntryText), HelpTopic::Reports},
            {RaceReport, "R&ace report...", "Write the results of your races.",
             CanShowRaces, Writes(Report::Race), HelpTopic::Reports},
            {EntryEquipmentReport, "Eq&uipment usage...", "Write the equipment used on each selected ride.",
             HasSelectedRidesAnd<&CDiary::equipment>, Writes(Report::EntryEquipment), HelpTopic::Reports},
            {CheckpointReport, "&Checkpoint report...", "Write the times at a trail's checkpoints.",
             HasTrailsAndRides, Writes(Report::Checkpoint), HelpTopic::Reports},
        }},
        {.menu = "&Report", .submenu = "&Training entries", .commands = {
            {RunningEntryFullReport, "Full ru&nning report...", "Write everything about each selected run.",
             Has<&CDiary::runningEntries>, Writes(Report::RunningEntryFull), HelpTopic::Reports},
            {RunningEntryShortReport, "Short &running report...", "Write one line for each selected run.",
             Has<&CDiary::runningEntries>, Writes(Report::RunningEntryShort), HelpTopic::Reports},
            {SkiingEntryFullReport, "Full skiin&g report...", "Write everything about each selected ski entry.",
             Has<&CDiary::skiEntries>, Writes(Report::SkiingEntryFull), HelpTopic::Reports},
            {SkiingEntryShortReport, "Short s&kiing report...", "Write one line for each selected ski entry.",
             Has<&CDiary::skiEntries>, Writes(Report::SkiingEntryShort), HelpTopic::Reports},
            {SwimmingEntryFullReport, "Full swi&mming report...", "Write everything about each selected swim.",
             Has<&CDiary::swimmingEntries>, Writes(Report::SwimmingEntryFull), HelpTopic::Reports},
            {SwimmingEntryShortReport, "Short s&wimming report...", "Write one line for each selected swim.",
             Has<&CDiary::swimmingEntries>, Writes(Report::SwimmingEntryShort), HelpTopic::Reports},
            {WeightTrainingReport, "W&eight training report...", "Write the sets of each selected weight training.",
             Has<&CDiary::weightEntries>, Writes(Report::WeightTraining), HelpTopic::Reports},
        }},
        {.menu = "&Report", .submenu = "&Fitness", .commands = {
            {TrainingFitnessReport, "Training/f&itness report...", "Write your training beside your fitness records.",
             HasFitnessAndTraining, Writes(Report::TrainingFitness), HelpTopic::Reports},
            {HrmReport, "&Heart rate monitor report...", "Write the heart rate monitor's readings.",
             CanShowHeartRates, Writes(Report::Hrm), HelpTopic::Reports},
            {FitnessReport, "&Fitness report...", "Write the fitness records.",
             Has<&CDiary::fitness>, Writes(Report::Fitness), HelpTopic::Reports},
        }},
        {.menu = "&Report", .submenu = "&Maintenance", .commands = {
            {MaintenanceReport, "&General report...", "Write the maintenance log.",
             Has<&CDiary::maintEntries>, Writes(Report::Maintenance), HelpTopic::Reports},
            {LastMaintenanceReport, "&Last maintenances...", "Write when each kind of maintenance was last done.",
             Has<&CDiary::maintEntries>, Writes(Report::LastMaintenance), HelpTopic::Reports},
            {ScheduleMaintenanceReport, "&Schedule maintenance report...", "Write the maintenance schedules.",
             Has<&CDiary::schedules>, Writes(Report::ScheduleMaintenance), HelpTopic::Reports},
        }},
        {.menu = "&Report", .submenu = "&Objects", .commands = {
            {ObjectsReport, "&Object report...", "Write a list of your bikes, trails and other objects.",
             HasObjects, Writes(Report::Objects), HelpTopic::Reports},
            {TrailDataReport, "&Trail report...", "Write what is known of each trail.",
             Has<&CDiary::trails>, Writes(Report::TrailData), HelpTopic::Reports},
            {TrainingTypesDataReport, "T&raining types report...", "Write what is known of each training type.",
             Has<&CDiary::trainingTypes>, Writes(Report::TrainingTypesData), HelpTopic::Reports},
        }},
        {.menu = "&Report", .submenu = "&Objects", .commands = {
            {CycloComputerUsageReport, "&Cyclo-computer usage report...",
             "Write how much each cyclo-computer was used.",
             Has<&CDiary::computers>, Writes(Report::CycloComputerUsage), HelpTopic::Reports},
            {EquipmentUsageReport, "E&quipment usage report...", "Write how much each piece of equipment was used.",
             Has<&CDiary::equipment>, Writes(Report::EquipmentUsage), HelpTopic::Reports},
            {TireUsageReport, "T&ire usage report...", "Write how far each tire has run.",
             HasSelectedRidesAnd<&CDiary::tires>, Writes(Report::TireUsage), HelpTopic::Reports},
            {WheelUsageReport, "W&heel usage report...", "Write how far each wheel has run.",
             HasSelectedRidesAnd<&CDiary::wheels>, Writes(Report::WheelUsage), HelpTopic::Reports},
        }},
        {.menu = "&Report", .submenu = "Other &records", .commands = {
            {AccountingReport, "A&ccounting report...", "Write the accounting records and their totals.",
             HasAccounts, Writes(Report::Accounting), HelpTopic::Reports},
            {EventReport, "E&vent report...", "Write the events.",
             Has<&CDiary::events>, Writes(Report::Event), HelpTopic::Reports},
            {GeneralNotesReport, "&General notes report...", "Write the general notes.",
             Has<&CDiary::notes>, Writes(Report::GeneralNotes), HelpTopic::Reports},
        }},
    };
}

// Defining and analysing have separate rules, because an analysis needs goals that are defined
// already and selected rides to measure them by.
Groups GoalsMenu()
{
    // The empty string in the second row fills the place of the icon; without it Ctrl+G would be
    // taken for the icon's name.
    return {
        {.menu = "&Goals", .commands = {
            {DefineGoals, "&Define/edit goals...", "Define or edit goal definitions.",
             CanDefineGoals, &CKadzDoc::OnDefineGoals, HelpTopic::Goals, "goals", "Alt+Shift+G"},
            {AnalyseGoals, "&Analyse goals...", "Analyse one ore more goals.",
             HasSelectedRidesAnd<&CDiary::goals>, &CKadzDoc::OnAnalyseGoals, HelpTopic::GoalAnalysis, "", "Ctrl+G"},
        }},
    };
}

// The first group changes settings through the document, the second through the application. All
// rules are Always, yet without an open document only the second group can run, since the handlers
// of the first are members of CKadzDoc.
Groups OptionsMenu()
{
    // The mnemonic of the title is P because O belongs to Objects. The titles of the menus share
    // one row of letters, F, O, E, A, V, R, G, P, T, W and H, so a new menu has to find another.
    // Every group must also spell its title alike, ampersand included.
    return {
        {.menu = "O&ptions", .commands = {
            {GeneralOptions, "&General options...", "Set the options for backups, reminders and more.",
             Always, &CKadzDoc::OnGeneralOptions, HelpTopic::Options},
            {EntryDataOptions, "&Training entry data options...",
             "Set the checks and defaults for new training entries.",
             Always, &CKadzDoc::OnEntryDataOptions, HelpTopic::GuideEntryOptions},
            {FitnessOptions, "Fitness entry data options...", "Change/set fitness entry options.",
             Always, &CKadzDoc::OnFitnessOptions, HelpTopic::Fitness},
            {Measuring, "&Measuring...", "Choose metric or non-metric units.",
             Always, &CKadzDoc::OnMeasuring, HelpTopic::Options},
            {ClearResourceSettings, "Clear resource settings", "Forget the choices that the dialogs remember.",
             Always, &CKadzDoc::OnClearResourceSettings, HelpTopic::Options},
        }},
        {.menu = "O&ptions", .commands = {
            {SetViewEditor, "Set &view editor...", "Choose the program that shows reports.",
             Always, &CKadzApp::OnSetViewEditor, HelpTopic::GuideViewEditor},
            {SetReportFiles, "Set default &report files...", "Choose the folder and the file names for reports.",
             Always, &CKadzApp::OnSetReportFiles, HelpTopic::Reports},
            {SetDateFormat, "Set &date format...", "Choose how dates are written and when a week starts.",
             Always, &CKadzApp::OnSetDateFormat, HelpTopic::GuideDateFormat},
        }},
    };
}

// The tools share F9 and differ by modifier: alone it starts Trailseek, with Ctrl the gearing
// chart, with Shift the heart rate advisor and with Alt the spoke calculator.
Groups ToolsMenu()
{
    // Each rule asks for what the tool starts from, such as bikes for the gearing chart. The spoke
    // calculator asks for nothing, but as a member of CKadzDoc it still needs an open document.
    return {
        {.menu = "&Tools", .commands = {
            {GearingChart, "&Gearing chart calculator...", "Run the gearing chart calculator tool",
             Has<&CDiary::bikes>, &CKadzDoc::OnGearingChart, HelpTopic::Tools, "", "Ctrl+F9"},
            {HeartRateAdvisor, "&Heart rate advisor...", "Run the heart rate advisor tool.",
             HasPersonalInfo, &CKadzDoc::OnHeartRateAdvisor, HelpTopic::Tools, "", "Shift+F9"},
            {SpokeLength, "&Spoke length calculator...", "Run the spoke length calculator tool.",
             Always, &CKadzDoc::OnSpokeLength, HelpTopic::Tools, "", "Alt+F9"},
            {Trailseek, "&Trailseek...", "Run the Trailseek tools.",
             HasTrailsAndRides, &CKadzDoc::OnTrailseek, HelpTopic::Tools, "", "F9"},
        }},
    };
}

// These handlers are members of the frame, for which CCommandHandler does not demand a document.
// The rule HasDocument is thus the only thing that ties them to one, and a new window command
// needs it too.
Groups WindowMenu()
{
    return {
        {.menu = "&Window", .commands = {
            {NewWindow, "&New Window", "Open another window on the active document.",
             HasDocument, &CMainFrame::OnNewWindow, HelpTopic::Calendar},
            {Cascade, "&Cascade", "Arrange the windows so that they overlap.",
             HasDocument, &CMainFrame::OnCascade, HelpTopic::Calendar},
            {Tile, "&Tile", "Arrange the windows side by side.",
             HasDocument, &CMainFrame::OnTile, HelpTopic::Calendar},
        }},
    };
}

// Help works without a document, so every handler here acts on the application. The lambdas wrap
// free functions and ignore their parameter, which is there to select the application branch in
// CCommandHandler. A lambda without parameters would fit none of the tests, fall through to the
// view branch and fail to compile.
Groups HelpMenu()
{
    return {
        {.menu = "&Help", .commands = {
            {HelpIndex, "&Index", "Show the contents of the help.",
             Always, [](CKadzApp&) { ShowHelpIndex(); }, HelpTopic::UsingHelp, "help"},
            {HelpSearch, "&Search...", "Search the help for a word.",
             Always, [](CKadzApp&) { ShowHelpSearch(); }, HelpTopic::UsingHelp, "search"},
            {UsingHelp, "&Using Help", "Show how to use the help.",
             Always, [](CKadzApp&) { ShowHelp(HelpTopic::UsingHelp); }, HelpTopic::UsingHelp},
            {Faq, "&FAQ", "Show the answers to frequently asked questions.",
             HasFaq, &CKadzApp::OnFaq, HelpTopic::Faq, "faq", "Ctrl+F1"},
        }},
        {.menu = "&Help", .commands = {
            {About, "&About KADZ...", "Show the program's version.",
             Always, &CKadzApp::OnAppAbout, HelpTopic::Index, "about"},
        }},
    };
}

// Commands that no menu shows are still listed, because FindCommand searches only the table and
// throws for an id that is not in it. They need their prompt, rule and help topic like any other.
Groups OutsideTheMenus()
{
    // The empty menu text is what keeps this group out of the menus. Help and context help act on
    // the frame under the rule Always, so F1 and Shift+F1 also serve while no document is open.
    return {
        {.menu = "", .commands = {
            {AddBikeEntry, "Add a bicycle entry", "Add a bicycle training entry directly.",
             CanAddRide, &CKadzDoc::OnAddBikeEntry, HelpTopic::BicycleEntry, "add-ride"},
            {Goto, "&Goto...", "Goto year and month.",
             Always, &CKadzView::OnGoto, HelpTopic::Calendar},
            {NextWindow, "Next window", "Switch to the next window.",
             HasDocument, &CMainFrame::OnNextWindow, HelpTopic::Calendar, "", "Ctrl+F6"},
            {PreviousWindow, "Previous window", "Switch to the previous window.",
             HasDocument, &CMainFrame::OnPreviousWindow, HelpTopic::Calendar, "", "Shift+F6"},
            {Help, "Help", "Show help on what you are doing.",
             Always, &CMainFrame::OnHelp, HelpTopic::UsingHelp, "", "F1"},
            {ContextHelp, "Context help", "Show help on the button, menu item or window that you click next.",
             Always, &CMainFrame::OnContextHelp, HelpTopic::UsingHelp, "context-help", "Shift+F1"},
        }},
    };
}
// clang-format on

Groups MakeTable()
{
    Groups table;
    // The order of this list is the order of the menus, and a function left out of it would leave
    // its commands unknown to FindCommand. An id that occurred in two rows would be found in the
    // first only. The elements of a braced list are const, so the groups are copied into the table
    // and not moved; this happens just once.
    for (const Groups& menu : {FileMenu(), ObjectsMenu(), EntryMenu(), AccountingMenu(), ViewMenu(), ReportMenu(),
                               GoalsMenu(), OptionsMenu(), ToolsMenu(), WindowMenu(), HelpMenu(), OutsideTheMenus()})
        table.insert(table.end(), menu.begin(), menu.end());
    return table;
}

} // namespace

const std::vector<CommandGroup>& CommandTable()
{
    // Built on the first call and never changed afterwards, so the references and pointers that
    // callers take from it, such as the result of FindCommand, hold until the program ends. The
    // texts are kept as bare pointers and string views, which is sound because the rows use string
    // literals; a text put together at run time would need an owner that lives as long.
    static const Groups table = MakeTable();
    return table;
}
