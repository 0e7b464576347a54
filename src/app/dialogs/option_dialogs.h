#pragma once

#include "app/settings/option_forms.h"
#include "ui/dialog/dialog.h"

// These edit a form, which is for their caller to store.

class CGeneralOptionsDlg : public CDialog
{
public:
    CGeneralOptionsDlg(QWidget* parent, GeneralOptionsForm& form);

private:
    bool OnOK() override { return Passes(CheckGeneralOptions(m_form)); }

    GeneralOptionsForm& m_form;
};

class CMeasuringDlg : public CDialog
{
public:
    CMeasuringDlg(QWidget* parent, CMeasuringForm& form);
};

struct GuideChoices
{
    Unit units = Unit::Metric;
    bool defaultRatings = false;
    bool defaultMaintTypes = false;
    bool defaultOptions = false;
    bool heartRateMonitor = false;
    bool withoutHelp = false;
};

/// The first page of the setup guide.
class CDocSetupDlg : public CDialog
{
public:
    CDocSetupDlg(QWidget* parent, GuideChoices& choices);
};
