/*
 * Runs the dialogs for the diary's information and options, and the setup guide that chains them
 * for a new diary. The option dialogs edit a copy in a form, which is stored in the document only
 * after OK.
 */
#include "app/document/kadz_doc.h"

#include "app/dialogs/info_dialogs.h"
#include "app/dialogs/option_dialogs.h"
#include "app/files/diary_files.h"
#include "app/frame/main_frame.h"
#include "app/kadz_app.h"
#include "ui/help/help_beside_dialogs.h"

void CKadzDoc::OnPersonalInfo()
{
    // The calendar marks the birthday.
    RunEditorAndRefresh(CPersonalInfoDlg(nullptr, personal));
}

void CKadzDoc::OnDocumentInfo()
{
    if (CDocInfoDlg(nullptr, docInfo, stamp).Run())
        MarkModifiedAndRefresh();
}

void CKadzDoc::OnGeneralOptions()
{
    GeneralOptionsForm form(setup);
    // The form is compared with a fresh one made from the setup, so pressing OK without changing
    // anything does not mark the diary modified.
    if (!CGeneralOptionsDlg(nullptr, form).Run() || form == GeneralOptionsForm(setup))
        return;
    form.StoreTo(setup);
    if (!form.ChecksSchedules())
        ShowMessageBox(Msg::SchedulesNotChecked, BoxIcon::None);
    MarkModified();
}

void CKadzDoc::OnMeasuring()
{
    CMeasuringForm form(*this);
    if (!CMeasuringDlg(nullptr, form).Run())
        return;
    form.StoreTo(*this);
    MarkModified();
    if (form.ChangesCalendar())
        UpdateAllViews();
}

void CKadzDoc::OnClearResourceSettings()
{
    if (!AskYesNo({Msg::ConfirmDelete, "resource settings"}))
        return;
    settings.RemoveAll();
    ShowMessageBox(Msg::ResourceSettingsCleared, BoxIcon::Information);
    MarkModified();
}

void CKadzDoc::RunSetupGuide()
{
    // Exists for as long as help is to stand beside the dialogs. It is optional so that it can be
    // ended early, and a cancelled guide ends it by returning.
    std::optional<CHelpBesideDialogs> helpBeside(std::in_place);
    ShowHelp(HelpTopic::GuideStart);
    GuideChoices choices;
    if (!CDocSetupDlg(nullptr, choices).Run())
        return;

    if (choices.defaultRatings)
        LoadDefaultList(ratings, GetDefaultListPath(DefaultList::Ratings));
    if (choices.defaultMaintTypes)
        LoadDefaultList(maintTypes, GetDefaultListPath(DefaultList::MaintTypes));
    // The units are set before the steps run, so that the dialogs that follow already find them.
    setup.SetAllUnits(choices.units);
    MarkModified();

    if (choices.withoutHelp)
        helpBeside.reset();
    // Shows the help page first, because the command's dialog holds up the guide until it is
    // closed. The commands are the ordinary ones, with this document passed explicitly.
    const auto step = [&](HelpTopic topic, CommandId id) {
        if (!choices.withoutHelp)
            ShowHelp(topic);
        // The document has no window yet, so it is not the active one.
        FindCommand(id).handler.Run({m_app, m_app.GetMainFrame(), this});
    };
    m_setupGuideRunning = true;
    step(HelpTopic::GuideDateFormat, CommandId::SetDateFormat);
    step(HelpTopic::GuideDocumentInfo, CommandId::DocumentInfo);
    step(HelpTopic::GuidePersonalInfo, CommandId::PersonalInfo);
    // Taking the default options skips both option pages; the other steps do not depend on that
    // choice.
    if (!choices.defaultOptions) {
        step(HelpTopic::GuideGeneralOptions, CommandId::GeneralOptions);
        step(HelpTopic::GuideEntryOptions, CommandId::EntryDataOptions);
    }
    if (choices.heartRateMonitor)
        step(HelpTopic::GuideHeartRateMonitors, CommandId::HeartRateMonitors);
    step(HelpTopic::GuideObjects, CommandId::Objects);
    step(HelpTopic::GuideViewEditor, CommandId::SetViewEditor);
    m_setupGuideRunning = false;
    helpBeside.reset();
    // The diary's window opens next, and its calendar has the keyboard.
    if (!choices.withoutHelp)
        ShowHelpBeside(HelpTopic::GuideDone);
}
