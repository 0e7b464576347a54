#pragma once

#include "app/files/diary_lock.h"
#include "platform/clock.h"
#include "ui/diary_host.h"

#include <QString>

#include <memory>

class CDialog;
class CKadzApp;
enum class Report;

/// An open diary: its life from new or open to closed, and the handlers of the commands that work on it.
///
/// The main window brings its status panes and commands up to date after every command. A handler only has to say
/// what it changed.
class CKadzDoc : public CDiary, public CDiaryHost
{
public:
    explicit CKadzDoc(CKadzApp& app);

    // Its state: kadz_doc.cpp
    CDiary& GetDiary() override { return *this; }
    /// Empty until the document has been saved.
    const QString& GetPathName() const { return m_path; }
    const QString& GetTitle() const { return m_title; }
    bool IsModified() const { return m_modified; }
    bool IsReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }
    /// Whether a save to its file would be refused for want of permission. A new document can always be saved.
    bool IsFileReadOnly() const;
    /// Whether it holds nothing that the user has entered.
    bool IsEmpty() const;
    bool IsSetupGuideRunning() const override { return m_setupGuideRunning; }
    CDate GetCurrentDate() const override { return m_currentDate; }
    /// The current view option remembers it as its view date.
    void SetCurrentDate(CDate date);

    /// After a change that the calendar does not show.
    void MarkModified() override;
    /// After a change that the calendar may show.
    void MarkModifiedAndRefresh();
    /// After a dialog that may have stored its settings, which count as a change only if the profile says so.
    void MarkSettingsModified();
    void UpdateAllViews();

    // Its life: doc_life.cpp
    void OnNewDocument(const QString& title);
    /// False, after a message, leaves the document only fit to be destroyed.
    bool OnOpenDocument(const QString& path);
    /// When its last window closes: lets other programs have its file.
    void OnCloseDocument() { m_lock.reset(); }
    /// Gives the reminders that come with each new window.
    void OnFirstActivation();
    /// Offers to save the changes; false when the document must stay open.
    bool SaveModified();
    /// Both are false when the user cancelled or was told of a failure.
    bool OnFileSave();
    bool OnFileSaveAs();
    /// Saves quietly if the document has rested for long enough after a change.
    void CheckAutosave();
    void OnExportData();

    // Its settings: doc_settings.cpp
    void OnPersonalInfo();
    void OnDocumentInfo();
    void OnGeneralOptions();
    void OnMeasuring();
    void OnClearResourceSettings();

    // Training entries: doc_entries.cpp
    void OnTrainingEntries();
    void OnAddBikeEntry();
    void OnEntryDataOptions();

    // Selection: doc_selection.cpp
    void OnSelectEntries();
    bool SelectEntries(Sport sport, Sports sports) override;
    int SelectEquipment() override;

    // Objects and tools: doc_objects.cpp
    void OnObjects();
    bool EditObjects(ObjectKind kind, Sport sport) override;
    void OnHeartRateAdvisor();

    // Equipment and its calculators: doc_equipment.cpp
    void OnHeartRateMonitors();
    void OnCycloComputers();
    void OnWheels();
    void OnTires();
    void OnAttachments();
    void OnEquipments();
    void OnEquipmentAttachments();
    void OnGearingChart();
    void OnSpokeLength();
    void OnTrailseek();

    // Statistics: doc_stats.cpp
    void OnViewYearly();
    void OnViewMonthly();
    void OnViewWeekly();
    void OnViewWeekday();
    void OnViewTotal();
    void OnViewAverageSpeed();
    void OnViewSummaryByBike();
    void OnViewTrainingTime();
    void OnViewRatings();
    void OnViewHrmData();
    void OnViewFitnessData();
    void OnViewCorrelation();
    void OnViewLastMaintenance();
    void OnViewEquipmentUsage();
    void ViewObjectUsage(const CKadzObject& object, Sport sport) override;

    // Reports: doc_reports.cpp
    void OnReport(Report report);
    std::string GetDocumentTitle() const override;
    bool IsOpenDiaryFile(const QString& path) const override;

    // Maintenance and events: doc_maintenance.cpp
    void OnMaintenanceTypes();
    void OnMaintenanceLog();
    void OnMaintenanceScheduling();
    void OnEvents();
    void OnGeneralNotes();
    bool CheckScheduledMaintenance(Id bike, WhenNoneIsDue whenNone, CDate date) override;
    void AddAutomaticMaintenanceEntry(MaintObjectType type, Id object) override;
    /// Each new window runs this, after the maintenance reminder.
    void RemindOfComingEvents();

    // Goals, fitness and accounting: doc_records.cpp
    void OnDefineGoals();
    void OnAnalyseGoals();
    void OnFitnessEntries();
    void OnFitnessOptions();
    void OnAddAccountRecords();
    void OnAccountClasses();
    void OnAccountBrowser();
    void OnAccountFilter();
    void OnAccountClassFilter();
    bool SelectAccountClasses() override;

    // Merging: doc_merge.cpp
    void OnMergeDocument();

private:
    bool OnSaveDocument(const QString& path);
    /// The document now is what that file holds.
    void SetPathName(const QString& path);
    /// Runs a dialog that edits the diary, and marks the document modified if it did. Returns whether it did.
    bool RunEditor(CDialog& editor);
    bool RunEditor(CDialog&& editor) { return RunEditor(editor); }
    /// As `RunEditor`, for records that the calendar shows.
    void RunEditorAndRefresh(CDialog&& editor);
    template <class Panel>
    void RunUsagePanel();
    void RunSetupGuide();
    void OnEntriesChanged();

    CKadzApp& m_app;
    /// Held while the document has a file.
    std::unique_ptr<CDiaryLock> m_lock;
    QString m_path;
    QString m_title;
    CDate m_currentDate = CDate::Today();
    CClock::Instant m_lastChange = Clock().Now();
    std::size_t m_builtinMaintTypeCount = 0;
    bool m_modified = false;
    bool m_changedSinceAutosave = false;
    /// Whether an autosave has kept as a backup the version that the user opened or saved last.
    bool m_autosaveKeptBackup = false;
    bool m_readOnly = false;
    bool m_setupGuideRunning = false;
    bool m_settingsCountAsChanges;
    bool m_schedulesJustCounted = false; ///< By opening the file, which the first window follows at once.
};
