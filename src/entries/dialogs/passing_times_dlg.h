#pragma once

#include "model/objects/trail_check_point.h"
#include "model/settings/entry_options.h"
#include "ui/dialog/dialog.h"

/// Steps through an entry's checkpoints, of which there must be at least one. They change only on OK.
class CPassingTimesDlg : public CDialog
{
public:
    CPassingTimesDlg(QWidget* parent, std::vector<CTrailCheckPoint>& checkPoints, const CEntryOptions& options);

private:
    bool OnOK() override;

    void ShowCheckPoint(std::size_t index);
    void StoreCheckPoint();
    void GoTo(std::size_t index);

    std::vector<CTrailCheckPoint>& m_checkPoints;
    std::vector<CTrailCheckPoint> m_edited;
    std::size_t m_index = 0;
    std::string m_location;
    float m_distance = 0.0f;
    float m_altitude = 0.0f;
    float m_time = 0.0f;
};
