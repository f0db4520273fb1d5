#pragma once

#include <QWidget>

class QStackedWidget;

// Page host of every page model of the main window: one widget that shows
// exactly one of its pages. Pages are owned by the stack (Qt children). It is also
// the contract between the main window and a feature: the window calls the hooks
// below and never asks which model it holds. GUI thread only.
class ZuModel : public QWidget
{
    Q_OBJECT

public:
    // The page every flow starts on and goes back to.
    static constexpr int kFirstPage = 0;

    explicit ZuModel(QWidget *parent = nullptr);
    ~ZuModel() override;

    // Adds the page at its index, which must be the next free one (count()): pages are
    // added in the order of their numbers. A gap, an index taken already or a null page
    // is a fault in the model and ends the program with a message naming the index.
    void addPage(int index, QWidget *page);

    QStackedWidget *stackedWidget() const { return m_stackedWidget; }
    int currentPage() const;

    // ---- What the main window asks of every feature model ----
    // True while a page holds a result the user would lose by leaving the feature.
    virtual bool IsResultPageShown() const { return false; }
    // The user confirmed leaving the feature while a result was shown.
    virtual void onLeaveConfirmed() { }
    // The connected device is ready and no restart is awaited: refresh what shows
    // device figures and start over. The window builds a model when it first shows it;
    // one built while a device is connected hears this right after its constructor.
    virtual void onDeviceConnected() { SwitchPage(kFirstPage); }
    // The device left or the window starts over: back to the first page, with the
    // model's runs and timers stopped.
    virtual void resetPages() { SwitchPage(kFirstPage); }
    // While this model's flow waits for its device to restart (the program state is
    // set): the device arrived again, its state changed (it left or failed), or it
    // reached "connected" and the flow goes on.
    virtual void onRestartDeviceArrived() { }
    virtual void onRestartDeviceStateChanged() { }
    virtual void resumeAfterRestart() { }
    // The user chose a security level (0 High, 1 Medium, 2 Low) in the window's menu while
    // this model is shown: a page that shows the level shows the new one.
    virtual void setSecurityLevel(int /*level*/) { }

    // What ending the program now would leave undone on the device: the window words its
    // exit and language-restart questions from the answers of every model built.
    enum DeviceWorkFlag {
        NoDeviceWork = 0,
        // The device runs part of an erase it will finish (or has begun to) whatever the
        // program does, and nobody will be told how far it got.
        ErasingOnDevice = 0x1,
        // Overwriting the free space is part of the run and has not been done.
        OverwriteDue = 0x2,
        // A job that changes the device (a clean, a deletion, a compression, an app
        // removal) runs: the device may still finish the item it has begun.
        CleaningOnDevice = 0x4,
        // The erase of the picked data has not begun: the run overwrites the free space
        // first (private fragments), and its erase would not run.
        EraseDue = 0x8,
    };
    Q_DECLARE_FLAGS(DeviceWork, DeviceWorkFlag)
    virtual DeviceWork unfinishedDeviceWork() const { return NoDeviceWork; }
    // The user let the program end (the exit question, the language change's restart):
    // what the model's runs freed so far and would count only at their end counts now.
    virtual void onProgramEnding() { }

public slots:
    // Shows page nIndex. Connected by name as SwitchPage(int).
    void SwitchPage(int nIndex);

protected:
    // Derived models read pages and the current index from here.
    QStackedWidget *m_stackedWidget;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZuModel::DeviceWork)
