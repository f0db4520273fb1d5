/*
 * The scanning page shows a centred image label that plays the scan animation or a still no-data
 * picture. Beneath it sits a text box of three centred lines saying nothing was found, whose link
 * opens the feedback dialog. SetMovie starts a movie on the label and, with flag 1, hides the
 * text. ReplaceMovie stops and deletes the current movie before starting the next. ShowNoDataImage
 * stops the movie and puts a pixmap on the label, showing the text only for flag 1. m_movie is
 * stopped and deleted in the destructor.
 */
#include "ScanningData.h"
#include "ZuMovieGate.h"

#include <AppStyle.h>
#include <ShellServices.h>
#include <ZuFeedback.h>

#include <QCoreApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>

namespace {
// Each line gets its own font at the given point size, and the object name lets style sheets
// address it.
QLabel *textLabel(QWidget *parent, const char *name, int pointSize)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}
} // namespace

ScanningData::ScanningData(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ScanningData"));
    resize(683, 488);
    setWindowTitle(QCoreApplication::translate("ScanningData", "ScanningData"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    // The top margin is zeroed while the other three keep the style's defaults, so the content
    // starts at the page's top edge.
    grid->setContentsMargins(grid->contentsMargins().left(), 0, grid->contentsMargins().right(),
                             grid->contentsMargins().bottom());
    auto *inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("widget_2"));
    grid->addWidget(inner, 0, 0);
    auto *innerGrid = new QGridLayout(inner);
    innerGrid->setObjectName(QStringLiteral("gridLayout_2"));
    innerGrid->setSpacing(6);
    innerGrid->setVerticalSpacing(0);
    innerGrid->setContentsMargins(innerGrid->contentsMargins().left(), 0, innerGrid->contentsMargins().right(),
                                  innerGrid->contentsMargins().bottom());
    // The spacers give a fixed 105-pixel gap above the image, expanding columns either side to
    // centre it, and an expanding row below the text box that pushes everything up.
    innerGrid->addItem(new QSpacerItem(20, 105, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 1);
    innerGrid->addItem(new QSpacerItem(427, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_image = new QLabel(inner);
    m_image->setObjectName(QStringLiteral("labelImageMax"));
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setFont(QFont(QStringLiteral("Tahoma")));
    innerGrid->addWidget(m_image, 1, 1);
    innerGrid->addItem(new QSpacerItem(411, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    auto *rb = new QWidget(inner);
    rb->setObjectName(QStringLiteral("widgetRB"));
    innerGrid->addWidget(rb, 1, 3);

    m_textBox = new QWidget(inner);
    m_textBox->setObjectName(QStringLiteral("widget"));
    // The minimum size keeps room for all three lines even when the host is small.
    m_textBox->setMinimumSize(440, 120);
    innerGrid->addWidget(m_textBox, 2, 1);
    innerGrid->addItem(new QSpacerItem(20, 222, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

    // The three lines are laid out rather than placed: translated and substituted fonts
    // are wider than the designer's, and no line may be cut.
    auto *lines = new QVBoxLayout(m_textBox);
    lines->setContentsMargins(10, 20, 10, 10);
    lines->setSpacing(12);
    QLabel *title = textLabel(m_textBox, "label", 14);
    title->setAlignment(Qt::AlignCenter);
    title->setText(QCoreApplication::translate("ScanningData", "No data scanned"));
    lines->addWidget(title);
    QLabel *line2 = textLabel(m_textBox, "label_2", 11);
    line2->setAlignment(Qt::AlignCenter);
    line2->setWordWrap(true);
    line2->setText(
        QCoreApplication::translate("ScanningData", "No data scanned?Please confirm your device can be backed up\t")
            .trimmed());
    lines->addWidget(line2);
    auto *third = new QHBoxLayout();
    third->setSpacing(4);
    // Stretches on both sides centre the three pieces of the last line as one row.
    third->addStretch(1);
    QLabel *via = textLabel(m_textBox, "label_5", 11);
    via->setText(QCoreApplication::translate("ScanningData", "via itunes.if so,please"));
    third->addWidget(via);
    QLabel *link = textLabel(m_textBox, "label_3", 11);
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(false); // the link only opens the feedback dialog
    link->setText(QCoreApplication::translate(
        "ScanningData", "<html><head/><body><p><a href=\"vesto_help\"><span style=\" text-decoration: underline; "
                        "color:#2990ff;\">click here</span></a></p></body></html>"));
    third->addWidget(link);
    QLabel *improve = textLabel(m_textBox, "label_4", 11);
    improve->setText(QCoreApplication::translate("ScanningData", "to help us improve."));
    third->addWidget(improve);
    third->addStretch(1);
    lines->addLayout(third);
    // linkActivated passes the href, which the slot ignores.
    connect(link, &QLabel::linkActivated, this, &ScanningData::slotClickedHere);
}

ScanningData::~ScanningData()
{
    if (m_movie)
        m_movie->stop();
    delete m_movie;
}

void ScanningData::SetMovie(const QString &path, int flag)
{
    // Flag 1 is the scanning state, in which only the animation shows. Any other flag leaves the
    // text box as it was.
    m_movie = ZuMovieGate::playOnLabel(m_image, path);
    if (flag == 1)
        m_textBox->hide();
}

void ScanningData::ReplaceMovie(const QString &path)
{
    // The old movie is stopped and deleted before a new one is made, so two never play on the
    // label. Flag 0 leaves the text box as it is.
    if (m_movie) {
        m_movie->stop();
        delete m_movie;
        m_movie = nullptr;
    }
    SetMovie(path, 0);
}

void ScanningData::StopMovie()
{
    if (m_movie)
        m_movie->stop();
}

void ScanningData::ShowNoDataImage(const QString &path, int flag)
{
    StopMovie();
    // The movie is stopped first. Flag 1 shows the no-data lines; any other value hides them.
    m_textBox->setVisible(flag == 1);
    m_image->setPixmap(QPixmap(path));
}

void ScanningData::slotClickedHere(const QString &)
{
    // The dialog belongs to the main window, not to this page: the page is deleted when
    // the results window resets (a device removal, for one) and the dialog must outlive
    // it. It opens from the event loop, so that nothing of this page or its label is on
    // the stack while it runs.
    QPointer<QWidget> owner = Shell::services()->window();
    // The page's own top-level window serves as owner when the shell gives no main window.
    if (!owner)
        owner = window();
    QTimer::singleShot(0, qApp, [owner] {
        // exec runs a nested event loop in which the owner may delete the dialog. The QPointer
        // check keeps deleteLater from being called on a dialog that is already gone.
        QPointer<ZuFeedback> dialog = new ZuFeedback(owner);
        dialog->exec();
        if (dialog)
            dialog->deleteLater();
    });
}
