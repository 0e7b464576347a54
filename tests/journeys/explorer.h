#pragma once

#include "platform/seam.h"
#include "support/ui/driver.h"
#include "ui/desktop.h"

#include <QDir>

#include <map>
#include <set>

/// While it lives, it stands in for a user who tries everything: it agrees to every question, picks files in one
/// folder, and goes through the choices and buttons of every dialog. Any text that shows a non-number fails the test.
class CExplorer : public CMessageBoxes, public CDesktop
{
public:
    /// `fileToOpen` answers the pickers that want an existing file.
    CExplorer(const QString& folder, QString fileToOpen) : m_folder(folder), m_fileToOpen(std::move(fileToOpen)) {}

    /// Restores its patience: what keeps coming back during one command is cancelled in the end.
    void BeginCommand() { m_repeats.clear(); }
    /// Each kind of dialog is gone through once, and after that only looked at and closed, until this is called.
    void ForgetDialogs() { m_explored.clear(); }

    Answer Show(const Message& message, const BoxType& type) override;
    std::optional<QString> PickFile(const FileRequest& request) override;
    bool StartProgram(const QString&, const QString&) override { return true; }
    bool OpenFile(const QString&) override { return true; }

private:
    void Visit(Driver& ui);
    void TryChoices(Driver& ui);
    void TryButtons(Driver& ui);
    void Close(Driver& ui, bool withOk);

    QDir m_folder;
    QString m_fileToOpen;
    std::set<std::string> m_explored;
    std::map<std::string, int> m_repeats;
    Driver::Script m_script = [this](Driver& ui) { Visit(ui); };
    Seam<Driver::Script>::Override m_dialogs{m_script};
    Seam<CMessageBoxes>::Override m_messages{*this};
    Seam<CDesktop>::Override m_desktop{*this};
};
