#pragma once

#include "model/diary.h"
#include "ui/dialog/dialog.h"
#include "ui/lists/list_view.h"

/// Works spoke lengths out from measures that the user types, takes from a wheel, or stores in one.
class CSpokeLengthDlg : public CDialog
{
public:
    CSpokeLengthDlg(QWidget* parent, CDiary& diary);

private:
    /// The one button first takes the highlighted wheel's measures, and from then on stores them.
    enum class Mode { Select, Update };

    Item WheelsGroup();
    Item MeasuresGroup();
    Item LengthsGroup();
    void FollowMeasures();

    CWheel* GetWheel() const { return m_diary.wheels.FindById(m_wheels->GetSelectedId()); }
    void SetMode(Mode mode);
    void FillList();
    void ShowLengths();
    /// Has the lengths follow what was typed. False when a field cannot be read.
    bool TakeMeasures();
    void OnSelectOrUpdate();
    void OnNewWheel();
    void OnWheelInformation();
    void OnDelete();

    CDiary& m_diary;
    CListView* m_wheels = nullptr;
    Mode m_mode = Mode::Select;
    SpokeGeometry m_measures;
    SpokeGeometry m_lastChecked;
};
