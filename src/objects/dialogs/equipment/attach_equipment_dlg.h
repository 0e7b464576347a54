#pragma once

#include "model/diary.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// Puts items of equipment on bikes, wheels and tires, which are called their carriers.
class CAttachEquipmentDlg : public CDialog
{
public:
    CAttachEquipmentDlg(QWidget* parent, CDiary& diary);

private:
    Item ItemsGroup();
    Item CarriersGroup();

    CEquipment* GetItem() const { return m_diary.equipment.FindById(m_items->GetSelectedId()); }
    std::optional<AttachKind> GetKind() const;
    const CBaseName* GetCarrier() const;
    bool CanAttach() const;
    bool IsInView(Id wheelId) const;

    void FillItems();
    void ChooseItem();
    void FillCarriers();
    void ShowInformation();
    void ShowDetails(const std::string& prefix, const CRevision* record, int count);
    void OnEditItem();
    void OnAttach();
    void OnClearAttachment();

    CDiary& m_diary;
    CListView* m_items = nullptr;
    CListView* m_carriers = nullptr;
    Id m_carrierId = 0; ///< Also while it is a wheel that the view hides.
    WheelType m_view = WheelType::Front;
    bool m_activeOnly = true;
    bool m_conditional = false;
};
