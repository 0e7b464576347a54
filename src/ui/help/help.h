#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

/// The help pages that the program opens by itself. Any other page is reached by the contents, a search or a link.
enum class HelpTopic : std::uint8_t {
    BicycleEntry = 1,
    GoalAnalysis = 2,
    Selection = 3,
    Goals = 4,
    ObjectPanel = 5,
    Attributes = 7,
    HighAverageSpeed = 8,
    OldDocuments = 11,
    TextSearch = 12,

    GuideStart = 96,
    GuideDocumentInfo = 97,
    GuideGeneralOptions = 98,
    GuidePersonalInfo = 99,
    GuideObjects = 100,
    GuideHeartRateMonitors = 101,
    GuideDateFormat = 103,
    GuideEntryOptions = 104,
    GuideViewEditor = 105,
    GuideDone = 111,

    Index = 200,
    UsingHelp,
    Faq,
    Calendar,
    ViewOptions,
    Printing,
    Saving,
    MergeAndExport,
    Options,
    Entries,
    ObjectEditors,
    Equipment,
    Maintenance,
    Fitness,
    Accounting,
    EventsAndNotes,
    Statistics,
    Reports,
    Tools,
};

/// The topic's page is res/help/NAME.md. Empty for a number that is no topic.
std::string_view HelpPageName(HelpTopic topic);

/// Opens the help window, or turns the open one, to the topic. Returns at once; the window stays usable beside any
/// modal dialog, even one that opens later.
void ShowHelp(HelpTopic topic);
/// As `ShowHelp`, but the keyboard stays where it is: for a page to read beside a window that opens at the same time.
void ShowHelpBeside(HelpTopic topic);
void ShowHelpIndex();
/// Opens the help window with the cursor in its search field.
void ShowHelpSearch();

/// The FAQ that comes with the program, under a path that `QFile` and `QFileInfo` take like any other.
inline constexpr char kBuiltInFaqPath[] = ":/help/faq.md";
/// Shows the FAQ in the Markdown file at `path`.
void ShowFaq(const QString& path = kBuiltInFaqPath);

/// The topic on show; none while the help window is closed or at a page that is no topic.
std::optional<HelpTopic> ShownHelpTopic();
/// Closes the help window and forgets the pages visited.
void CloseHelp();
