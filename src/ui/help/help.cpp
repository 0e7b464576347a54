/*
 * Keeps at most one help window, made on first need, and turns it to the page asked for. Each way
 * of showing a page goes through `OpenViewer`, which creates or presents the window, and topics
 * become paths by their page name. Closing the window by hand only hides it, so its history lasts
 * until `CloseHelp` destroys it.
 */
#include "ui/help/help.h"

#include "ui/help/help_beside_dialogs.h"
#include "ui/help/help_pages.h"
#include "ui/help/help_viewer.h"
#include "ui/qt_text.h"

#include <QCoreApplication>

#include <limits>
#include <memory>

namespace {

std::unique_ptr<CHelpViewer> s_viewer;
// Read only when a viewer is created, so a change of it has no effect on one that exists.
bool s_besideDialogs = false;

CHelpViewer& OpenViewer(bool takeKeyboard = true)
{
    if (!s_viewer) {
        s_viewer = std::make_unique<CHelpViewer>();
        if (s_besideDialogs)
            s_viewer->StandAside();
        // Registered anew with each viewer; the surplus calls at exit merely reset an empty
        // pointer.
        qAddPostRoutine(CloseHelp); // no widget may outlive the application
    }
    s_viewer->Present(takeKeyboard);
    return *s_viewer;
}

QString TopicPath(HelpTopic topic)
{
    // `GuideStart` gives ":/help/guide-start.md".
    return HelpPagePath(ToQt(HelpPageName(topic)) + ".md");
}

} // namespace

std::string_view HelpPageName(HelpTopic topic)
{
    switch (topic) {
    case HelpTopic::BicycleEntry: return "bicycle-entry";
    case HelpTopic::GoalAnalysis: return "goal-analysis";
    case HelpTopic::Selection: return "selection";
    case HelpTopic::Goals: return "goals";
    case HelpTopic::ObjectPanel: return "object-panel";
    case HelpTopic::Attributes: return "attributes";
    case HelpTopic::HighAverageSpeed: return "high-average-speed";
    case HelpTopic::OldDocuments: return "old-documents";
    case HelpTopic::TextSearch: return "text-search";
    case HelpTopic::GuideStart: return "guide-start";
    case HelpTopic::GuideDocumentInfo: return "guide-document-info";
    case HelpTopic::GuideGeneralOptions: return "guide-general-options";
    case HelpTopic::GuidePersonalInfo: return "guide-personal-info";
    case HelpTopic::GuideObjects: return "guide-objects";
    case HelpTopic::GuideHeartRateMonitors: return "guide-heart-rate-monitors";
    case HelpTopic::GuideDateFormat: return "guide-date-format";
    case HelpTopic::GuideEntryOptions: return "guide-entry-options";
    case HelpTopic::GuideViewEditor: return "guide-view-editor";
    case HelpTopic::GuideDone: return "guide-done";
    case HelpTopic::Index: return "index";
    case HelpTopic::UsingHelp: return "using-help";
    case HelpTopic::Faq: return "faq";
    case HelpTopic::Calendar: return "calendar";
    case HelpTopic::ViewOptions: return "view-options";
    case HelpTopic::Printing: return "printing";
    case HelpTopic::Saving: return "saving";
    case HelpTopic::MergeAndExport: return "merge-and-export";
    case HelpTopic::Options: return "options";
    case HelpTopic::Entries: return "entries";
    case HelpTopic::ObjectEditors: return "object-editors";
    case HelpTopic::Equipment: return "equipment";
    case HelpTopic::Maintenance: return "maintenance";
    case HelpTopic::Fitness: return "fitness";
    case HelpTopic::Accounting: return "accounting";
    case HelpTopic::EventsAndNotes: return "events-and-notes";
    case HelpTopic::Statistics: return "statistics";
    case HelpTopic::Reports: return "reports";
    case HelpTopic::Tools: return "tools";
    }
    // Reached by a number between the topics, such as 6, which `ShownHelpTopic` tries as well.
    return {};
}

void ShowHelp(HelpTopic topic)
{
    OpenViewer().ShowPage(TopicPath(topic));
}

void ShowHelpBeside(HelpTopic topic)
{
    OpenViewer(false).ShowPage(TopicPath(topic));
}

void ShowHelpIndex()
{
    ShowHelp(HelpTopic::Index);
}

void ShowHelpSearch()
{
    // A new viewer has no page yet, so it gets the index; an existing one keeps its page beside
    // the search.
    if (!s_viewer)
        ShowHelpIndex();
    OpenViewer().StartSearch();
}

void ShowFaq(const QString& path)
{
    OpenViewer().ShowPage(path);
}

std::optional<HelpTopic> ShownHelpTopic()
{
    if (!s_viewer || !s_viewer->isVisible())
        return std::nullopt;
    // Tries each value the enum's byte can hold. The counter is an `int` because a byte would wrap
    // from 255 to 0 and never end the loop. The built-in FAQ is found as `Faq`, even when
    // `ShowFaq` opened it.
    for (int number = 0; number <= std::numeric_limits<std::uint8_t>::max(); ++number) {
        const auto topic = static_cast<HelpTopic>(number);
        if (TopicPath(topic) == s_viewer->CurrentPath())
            return topic;
    }
    return std::nullopt;
}

void CloseHelp()
{
    s_viewer.reset();
}

CHelpBesideDialogs::CHelpBesideDialogs()
{
    // An open viewer would keep its ordinary shape, so it has to go before the flag can count.
    CloseHelp();
    s_besideDialogs = true;
}

CHelpBesideDialogs::~CHelpBesideDialogs()
{
    // The next call for help then builds an ordinary window. Two of these objects must not
    // overlap, as the end of either clears the flag.
    CloseHelp();
    s_besideDialogs = false;
}
