/*
 * Gives the tests of one feature a host that serves a real diary and fixed answers from plain
 * fields, while calls that lead to other features are mocks. The fixture declares the diary first,
 * as both the builder and the host are made from it.
 */
#pragma once

#include "support/diary_builder.h"
#include "support/ui/ui_test.h"
#include "ui/diary_host.h"

/// A document for one feature's dialogs: a real diary, and the other features' windows as mocks.
class CMockHost : public CDiaryHost
{
public:
    explicit CMockHost(CDiary& diary);
    ~CMockHost() override;

    CDiary& GetDiary() override { return m_diary; }
    std::string GetDocumentTitle() const override { return "TRAINING.KDZ"; }
    bool IsOpenDiaryFile(const QString& path) const override { return path == diaryFile; }
    CDate GetCurrentDate() const override { return currentDate; }
    bool IsSetupGuideRunning() const override { return setupGuideRunning; }
    void MarkModified() override { modified = true; }

    MOCK_METHOD(bool, SelectEntries, (Sport, Sports), (override));
    MOCK_METHOD(int, SelectEquipment, (), (override));

    MOCK_METHOD(bool, EditObjects, (ObjectKind, Sport), (override));

    MOCK_METHOD(void, ViewObjectUsage, (const CKadzObject&, Sport), (override));

    MOCK_METHOD(bool, CheckScheduledMaintenance, (Id, WhenNoneIsDue, CDate), (override));
    MOCK_METHOD(void, AddAutomaticMaintenanceEntry, (MaintObjectType, Id), (override));

    MOCK_METHOD(bool, SelectAccountClasses, (), (override));

    QString diaryFile;
    // Taken once when the host is made; moving the test's clock later does not change it.
    CDate currentDate = CDate::Today();
    bool setupGuideRunning = false;
    bool modified = false;

private:
    CDiary& m_diary;
};

/// The fixture for a feature's dialogs.
class CFeatureTest : public CUiTest
{
protected:
    CFeatureTest();
    ~CFeatureTest() override;

    CDiary diary;
    CDiaryBuilder build{diary};
    // NiceMock keeps gmock silent about calls without an expectation, which return false or 0.
    testing::NiceMock<CMockHost> host{diary};
};
