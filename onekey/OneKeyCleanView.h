#pragma once

#include "DeviceSpaceInfo.h"

#include <QWidget>

class DeviceInfoWidget;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ZuStyleButton;

// The start page of the one-key model (OneKeyPage::Start): "Quick Scan", the five category
// buttons, the device's storage panel and the device's last clean ("CleanSizeConfig.ini").
// It does no device work: each button emits a signal that the model turns into tasks. Every
// show reads the store and the settings file again. GUI thread only.
class OneKeyCleanView : public QWidget
{
    Q_OBJECT

public:
    explicit OneKeyCleanView(QWidget *parent = nullptr);
    ~OneKeyCleanView() override;

    // Reads the device's figures (from the device while one is connected) and the saved
    // total again.
    void refresh();
    // The device's figures the storage panel shows.
    DeviceSpaceInfo shownSpace() const { return m_space; }

signals:
    void ShowNextView(int page);
    void onScanJunk(int value);
    void onScanCache(int page);
    void onScanImage(int value);
    void onScanLargeFile(int value);
    void onScanApps(int value);

private slots:
    void slotScanJunk();
    void slotScanCache();
    void slotScanImage();
    void slotScanLargeFile();
    void slotScanApps();
    void ClickedNextButton();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupForm();
    QVBoxLayout *buildTitle(QWidget *layoutWidget);
    QHBoxLayout *buildCategories(QWidget *layoutWidget);
    QVBoxLayout *buildLastClean(QWidget *layoutWidget);

    QLabel *m_labelTitle = nullptr;
    QLabel *m_labelText = nullptr;
    ZuStyleButton *m_pushButton = nullptr; // Quick Scan
    ZuStyleButton *m_pushButtonJunk = nullptr;
    ZuStyleButton *m_pushButtonTemporary = nullptr;
    ZuStyleButton *m_pushButtonPhotos = nullptr;
    ZuStyleButton *m_pushButtonLarge = nullptr;
    ZuStyleButton *m_pushButtonApps = nullptr;
    QLabel *m_categoryLabels[5] = {};
    QLabel *m_labelDateImage = nullptr;
    QLabel *m_labelDate1 = nullptr;
    QLabel *m_labelDate2 = nullptr;
    QLabel *m_labelSizeImage = nullptr;
    QLabel *m_labelSize = nullptr;
    QLabel *m_labelSize2 = nullptr;
    DeviceInfoWidget *m_widget11 = nullptr;
    DeviceSpaceInfo m_space;
};
