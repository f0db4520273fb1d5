#pragma once

class ImagePreviewControls;

// What a date group tells the page that holds it: its date box may have changed after
// a tile click or a whole-day change. The page keeps its own boxes and totals in step.
// GUI thread only.
class PhotoGroupOwner
{
public:
    virtual ~PhotoGroupOwner() = default;
    virtual void OnGroupStateChanged(ImagePreviewControls *group) = 0;
};
