#pragma once

// The pages of the "Erase Private Fragments" model by their index in its stack. The model
// takes them as its own names; its pages send them in their navigation signals without
// including the model.
struct EraseFragmentPages
{
    enum Page {
        StartPage = 0,
        AnalysisPage = 1,
        AppPage = 2,
        ConfirmPage = 3,
        ErasePage = 4,
        RestartPage = 5,
        ReturnPage = 6,
        FillPage = 7,
        ResultPage = 8,
        FinishedPage = 9,
    };
};
