#pragma once

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;
class ZuCustomNOButton;
class ZuProgressBarGif;
class ZuStyleTreeWidget;

// The form of the scan results window: the header (device picture, record count, status
// text, progress, Stop), the kind column, the page host and the button bar (Back, Erase
// Now), with their looks and texts. Object names are those the designers gave.
//
// setupUi builds it into the window once; the widgets are Qt children of the window,
// which owns them. The window keeps the scan's state and fills the tree and the host.
// GUI thread only.
class ScanResultForm
{
public:
    // View mode 1 titles the kind column "Private Data", any other "Deleted Data".
    void setupUi(QWidget *view, int viewMode);

    QLabel *labelScanType = nullptr;
    ZuStyleTreeWidget *tree = nullptr;
    QWidget *pageHost = nullptr;
    QHBoxLayout *pageLayout = nullptr; // the host's layout: each kind page is added to it
    QLabel *deviceImage = nullptr;
    QLabel *labelSizeCount = nullptr;
    QLabel *labelInfo = nullptr;
    ZuProgressBarGif *progress = nullptr;
    ZuCustomNOButton *btnStop = nullptr;
    ZuCustomNOButton *btnBack = nullptr;
    ZuCustomNOButton *btnEraseNow = nullptr;

private:
    void build(QWidget *view);
    void buildBody(QWidget *view, QWidget *body, QGridLayout *bodyGrid, QVBoxLayout *column);
    void style(QWidget *view);
};
