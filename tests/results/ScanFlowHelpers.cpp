/*
 * Replays a scan's record loads against the controller singleton. startScan() calls the view's
 * StartScan first, then posts one load task per kind that scanLoadsOfMode() lists for the view's
 * load mode, in the order it lists them.
 */
#include "ScanFlowHelpers.h"

#include "ScanKinds.h"
#include "ZuScanResultView.h"

#include <Controller.h>

void postScanLoads(int loadMode)
{
    CController *c = CController::GetInstance();
    for (ScanLoad load : scanLoadsOfMode(loadMode)) {
        switch (load) {
        case ScanLoad::Message: c->PostLoadSMSDataTask(); break;
        case ScanLoad::Photo: c->PostLoadPhotoAndVideoDataTask(); break;
        case ScanLoad::Note: c->PostLoadNoteDataTask(); break;
        case ScanLoad::CallLog: c->PostLoadCallLogDataTask(); break;
        case ScanLoad::WhatsApp: c->PostLoadWhatsAppDataTask(); break;
        case ScanLoad::SafariHistory: c->PostLoadSafariHistoryDataTask(); break;
        case ScanLoad::SafariCookie: c->PostLoadSafariCookieDataTask(); break;
        case ScanLoad::SafariCache: c->PostLoadSafariCacheDataTask(); break;
        case ScanLoad::Viber: c->PostLoadViberDataTask(); break;
        case ScanLoad::Kik: c->PostLoadKikDataTask(); break;
        case ScanLoad::WeChat: c->PostLoadWeChatDataTask(); break;
        case ScanLoad::Calendar: c->PostLoadCallendarDataTask(); break;
        case ScanLoad::Bookmark: c->PostLoadBookMarkDataTask(); break;
        case ScanLoad::VoiceMemo: c->PostLoadVoiceMemosDataTask(); break;
        // Count only closes the enumeration and posts nothing; listing it keeps the switch
        // exhaustive.
        case ScanLoad::Count: break;
        }
    }
}

void startScan(ZuScanResultView *view)
{
    view->StartScan();
    postScanLoads(view->loadMode());
}
