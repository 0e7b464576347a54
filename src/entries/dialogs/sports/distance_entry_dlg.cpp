/*
 * Builds the dialogs for running, skiing and swimming on one shared layout, in which they differ
 * by caption and longest distance. The base constructor sets the body and then connects the
 * fields, so a derived constructor can add handlers of its own, as the ski dialog does for its
 * times.
 */
#include "entries/dialogs/sports/distance_entry_dlg.h"

namespace {

constexpr float kLongestOnLand = 9999.9f;
constexpr float kLongestSwim = 999.9f;

} // namespace

// The base gets a reference to m_training before that member exists, and may only store it.
CDistanceEntryDlg::CDistanceEntryDlg(QWidget* parent, CDiaryHost& host, CDistanceEntry& entry,
                                     const std::string& caption, float longestDistance)
    : CEntryDlg(parent, host, entry, m_training, caption), m_training(host.GetDiary(), entry)
{
    SetBody(Column{
        Row{Column{DateSection(), Group{"Training", ObjectLines()},
                   Group{"Distance and time", Form{DistanceLine(longestDistance),
                                                   TimeLine("E&xercise:", "exerciseTime", m_training.exerciseTime),
                                                   TimeLine("Total:", "totalTime", m_training.totalTime)}}},
            HeartRateSection(), Column{TemperatureSection(), NotesSection()}},
        Foot(HelpTopic::Entries, "Race data...")});
    ConnectCommonFields();
    ConnectTemperatures();
    // Leaving the field counts as well as changing it: a proposed distance that the user has
    // passed through is taken as accepted, and a later choice of trail no longer replaces it.
    const auto stopProposing = [this] { m_training.proposeDistance = false; };
    OnChange({"distance"}, stopProposing);
    OnLeave({"distance"}, stopProposing);
}

CRunningEntryDlg::CRunningEntryDlg(QWidget* parent, CDiaryHost& host, CRunningEntry& entry)
    : CDistanceEntryDlg(parent, host, entry, "running training data", kLongestOnLand)
{}

// Starts from the stored total time, so there is something to fall back on before a field has been
// read.
CSkiEntryDlg::CSkiEntryDlg(QWidget* parent, CDiaryHost& host, CSkiEntry& entry)
    : CDistanceEntryDlg(parent, host, entry, "ski training data", kLongestOnLand), m_lastTime(entry.GetTotalTime())
{
    // A text that gives no time leaves the last one in place.
    OnLeave({"exerciseTime"}, [this] { m_lastTime = m_training.exerciseTime.ReadRequired().value_or(m_lastTime); });
    OnLeave({"totalTime"}, [this] {
        // Read first, then fill in: after an exercise time of 1:10, a total time left empty
        // becomes 1:10.
        m_lastTime = m_training.totalTime.ReadRequired().value_or(m_lastTime);
        if (m_training.totalTime.IsBlank()) {
            m_training.totalTime.Load(m_lastTime);
            ShowValues({"totalTime"});
        }
    });
}

CSwimmingEntryDlg::CSwimmingEntryDlg(QWidget* parent, CDiaryHost& host, CSwimmingEntry& entry)
    : CDistanceEntryDlg(parent, host, entry, "swimming training data", kLongestSwim)
{}
