#pragma once

#include "model/objects/kadz_object.h"
#include "ui/common/pick_list_dlg.h"

/// Picks objects of one list and sport.
class CSelectOnObjectDlg : public CPickListDlg
{
public:
    struct Options
    {
        std::string noun; ///< "bike", "training type".
        Sport sport = Sport::Bicycle;
        AttributeFlag attribute = AttributeFlag::Always; ///< What must hold for an object to be offered.
        bool selectedOnly = false;
        bool undefinedLine = false;  ///< Offers "no object", as the id 0.
        bool selectOnCaption = true; ///< "Select on bike" rather than "Select bike".
        /// Shows a check box, in this state, that hides the objects that are not active today.
        std::optional<bool> filter;
    };

    CSelectOnObjectDlg(QWidget* parent, const CKadzObjectList& objects, const Options& options);

    bool IsFiltered() const { return m_filtered; }

private:
    bool IsOffered(const CKadzObject& object) const;
    void FillList() override;
    std::string GetCountText(int picked) const override;

    const CKadzObjectList& m_objects;
    Options m_options;
    bool m_filtered;
};
