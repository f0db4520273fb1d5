#pragma once

// The pages of the "Erase All Data" model by their index in its stack. The model takes
// them as its own names; its pages send them in their navigation signals without
// including the model.
struct EraseAllDataPages
{
    enum PageIndex {
        StartPage = 0,
        LevelPage = 1,
        ProgressPage = 2,
        StoppedPage = 3,
        ErrorPage = 4,
        RestorePage = 5,
        RestartStoppedPage = 6,
        RestartPage = 7,
        FillPage = 8,
        FillFailedPage = 9,
        FillStoppedPage = 10,
        FinishedPage = 11,
    };
};
