#pragma once

#include "model/objects/kadz_object.h"
#include "ui/dialog/dialog.h"

/// Asks whether an object that is in use may be deleted, and which other one is to take its place.
class CDeleteObjectDlg : public CDialog
{
public:
    CDeleteObjectDlg(QWidget* parent, CKadzObjectList& objects, CKadzObject& object, int uses);

    /// 0 for none.
    Id GetReplacementId() const { return m_replacementId; }

private:
    void OnReplace();

    CKadzObjectList& m_objects;
    CKadzObject& m_object;
    Id m_replacementId = 0;
};
