#pragma once

#include "objects/editors/object_form.h"
#include "ui/dialog/dialog.h"

/// The base of the editors of all kinds of object. It looks after the name, the description, the attached file, the
/// attributes and the property, and stores them, with the editor's own values, only on OK.
class CObjectEditorDlg : public CDialog
{
protected:
    /// The noun completes the message about a missing name.
    CObjectEditorDlg(QWidget* parent, const std::string& title, CKadzObject& object, std::string noun);

    static std::string TitleWithSport(const std::string& title, const CKadzObject& object);

    // The parts of an editor's body.
    Form::Line NameLine(int maxLength = 0);
    Form::Line CreatedLine() const;
    Item Description(int lines = 3, const char* label = "&Description:");
    Item Attachment();
    QPushButton* AttributesButton();
    QPushButton* PropertyButton();
    /// With the buttons for the attributes and the property, and then `more`.
    Item Foot(const std::vector<Item>& more = {});

    /// Runs once the name and the fields have passed.
    virtual Verdict CheckValues() { return {}; }
    virtual void StoreValues() = 0;

    bool HasName();
    bool BeforeFieldChecks() override { return HasName(); }
    bool OnOK() override;

private:
    void OnAttachFile();
    void SetAttachedFile(std::string path);

    CKadzObject& m_object;
    std::string m_noun;
    ObjectForm m_common;
    QLabel* m_fileLabel = nullptr;
    QPushButton* m_viewFile = nullptr;
    QPushButton* m_clearFile = nullptr;
};
