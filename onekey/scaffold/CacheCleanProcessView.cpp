// SCAFFOLD: replaced when this feature is built
#include "CacheCleanProcessView.h"

#include "Controller.h"

#include <QPushButton>

CacheCleanProcessView::CacheCleanProcessView(QWidget *parent)
    : OneKeyScaffoldPage(parent, 8, tr("Temporary-file clean"))
{
    // Stop: the clean ends without its end notification.
    m_backButton->setText(tr("Stop"));
    m_backButton->disconnect();
    connect(m_backButton, &QPushButton::clicked, this, [this] {
        CController::GetInstance()->StopAll();
        emit onClickedCancel(10);
    });
}
