#pragma once

#include "platform/clock.h"
#include "reports/frame/report_text.h"

#include <QDialog>

class QLabel;

/// Names the file that is being written, the time that it has taken so far and the step in hand.
class CReportProgressDlg : public QDialog, public CReportProgress
{
public:
    explicit CReportProgressDlg(const QString& path);

    void Start();
    void Tick() override;
    void SetStatus(std::string_view text) override;

    void reject() override {}

private:
    QLabel* m_elapsed;
    QLabel* m_status;
    CClock::Instant m_start;
    CClock::Instant m_nextRepaint;
};
