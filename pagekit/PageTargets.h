#pragma once

// The pages a page shared between flows asks for, as page indices of the flow that built
// it: the same button leads to different pages in different flows, so the page names no
// index itself. The model that builds the page fills in the targets the page uses there;
// one it leaves out stays kNone. The flow's first page needs no target: it is
// ZuModel::kFirstPage in every flow.
struct PageTargets
{
    static constexpr int kNone = -1;

    int next = kNone;     // the step after this page's
    int cancel = kNone;   // Cancel: back to the step before
    int stopped = kNone;  // a confirmed Stop
    int failed = kNone;   // a failed job
    int finished = kNone; // the run's last step done

    PageTargets withNext(int page) const { return with(&PageTargets::next, page); }
    PageTargets withCancel(int page) const { return with(&PageTargets::cancel, page); }
    PageTargets withStopped(int page) const { return with(&PageTargets::stopped, page); }
    PageTargets withFailed(int page) const { return with(&PageTargets::failed, page); }
    PageTargets withFinished(int page) const { return with(&PageTargets::finished, page); }

private:
    PageTargets with(int PageTargets::*target, int page) const
    {
        PageTargets copy = *this;
        copy.*target = page;
        return copy;
    }
};
