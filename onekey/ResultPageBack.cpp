#include "ResultPageBack.h"

#include "OneKeyPage.h"
#include "QuickScanFlag.h"
#include "ZuMessageBox.h"

int resultPageBackTarget(QWidget *page, const BackConfirmTexts &texts)
{
    if (QuickScanFlag::isSet()) {
        QuickScanFlag::set(false);
        return OneKeyPage::OverallResult;
    }
    ZuMessageBox box(texts.text, texts.title, ZuMessageBox::Yes | ZuMessageBox::No, page);
    box.setIconImage(QStringLiteral("tip_warning.png"));
    box.setButtonTexts(texts.yes, texts.no, texts.ok, texts.cancel);
    box.exec();
    return box.getResult() == ZuMessageBox::Yes ? int(OneKeyPage::Start) : -1;
}
