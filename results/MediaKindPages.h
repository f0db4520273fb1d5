#pragma once

class QWidget;
class ZuScanResultView;

// Makes the results window's media pages on their first opening: the photo grid of
// "Photos & Videos", the voice memo page and the picture pages of the four attachment
// kinds, wired to the window's check protocol (the page reports its state to the kind
// box; a click on the kind box reaches the page). The page is a child of host, which
// owns it. Null for any other kind. GUI thread only.
class MediaKindPages
{
public:
    static QWidget *make(ZuScanResultView *view, int kind, QWidget *host);
};
