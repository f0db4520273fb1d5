#pragma once
// What every erase page test sets up before each test function, in one place: a
// temporary application folder, a recording main window that shows the feature, the
// source language, the default security level, the time scale and no queued box
// answers. The destructor undoes it; delete the pages under test first.
//
//     std::unique_ptr<ErasePageSetup> m_setup;           // in the test class
//     m_setup = std::make_unique<ErasePageSetup>(FeatureModel::EraseAllData);   // init()
//     QVERIFY(m_setup->isValid());
//     m_setup.reset();                                    // cleanup()
//
// The device's id in the store is a phone's, as the erase runs need it (a test may set its
// own).
//
// Header only, since the security level lives in the erase library the test links.
// GUI thread; one at a time.
#include "GlobalData.h"
#include "PageTestFolder.h"
#include "RecordingShellServices.h"
#include "SecurityLevel.h"
#include "ShellServices.h"
#include "TimeScale.h"
#include "ZuMessageBox.h"

class ErasePageSetup
{
public:
    explicit ErasePageSetup(FeatureModel feature, double timeScale = 0.001)
        : m_timeScale(timeScale)
    {
        if (m_timeScale > 0)
            TimeScale::setFactor(m_timeScale);
        securityLevel = 1;
        m_shell.modelIndex = int(feature);
        ::currentLanguage = QStringLiteral("English");
        ZuMessageBox::clearNextAnswers();
        QString &deviceId = CGlobalData::GetInstance()->m_deviceInfo.m_deviceId;
        m_deviceId = deviceId;
        deviceId = QStringLiteral("page-test-phone");
    }
    ~ErasePageSetup()
    {
        CGlobalData::GetInstance()->m_deviceInfo.m_deviceId = m_deviceId;
        ZuMessageBox::clearNextAnswers();
        if (m_timeScale > 0)
            TimeScale::setFactor(0);
    }
    ErasePageSetup(const ErasePageSetup &) = delete;
    ErasePageSetup &operator=(const ErasePageSetup &) = delete;

    bool isValid() const { return m_folder.isValid(); }
    PageTestFolder &folder() { return m_folder; }
    RecordingShellServices &shell() { return m_shell; }

private:
    double m_timeScale;
    QString m_deviceId;      // the store's, put back at the end
    PageTestFolder m_folder; // first made, last gone
    RecordingShellServices m_shell;
};
