/*
 * Supplies the translated texts that erase pages and models show for backup failures, disconnects,
 * stops and cancelling. Each function calls QCoreApplication::translate with a fixed context, so
 * each string stays under the catalogue context it was filed in. Several texts keep a %1
 * placeholder left for the caller. deviceLeftMidErase picks one of four shapes by whether the
 * erase was stopped and which lists are empty. deviceLeftAfterErase chooses between fill and
 * restart wording by the pass counts.
 */
#include "EraseTexts.h"

#include "ZuMessageBox.h"

#include <QCoreApplication>

// The contexts are written out in every call: lupdate reads only literal ones.

QString EraseTexts::backupFailure(int code)
{
    // Only the four listed codes get texts of their own; any other code, 0 included, falls back to
    // unknownError. Every result still contains %1, left for the caller to fill.
    switch (code) {
    case -38:
        return QCoreApplication::translate("ZuEraseAllDataModel",
                                           "It failed to analyze your device. Please set up your iDevice first. Make "
                                           "sure you can access the Home screen and try it again. (error code: %1)");
    case -36:
        return QCoreApplication::translate("ZuEraseAllDataModel",
                                           "Your PC doesn't have enough storage for data processing. Please free up "
                                           "space in the disk which has the most available space and try it again. "
                                           "(error code: %1)");
    case -19:
        return QCoreApplication::translate("ZuEraseAllDataModel",
                                           "Please unlock your device and tap \"Trust\" from the pop-up alert on your "
                                           "device before you continue. (error code: %1)");
    case -10:
        return QCoreApplication::translate("ZuEraseAllDataModel",
                                           "Your iDevice storage is almost full. Please free up your iPhone space and "
                                           "try it again. (error code: %1)");
    default: return unknownError();
    }
}

QString EraseTexts::unknownError()
{
    return QCoreApplication::translate("ZuEraseAllDataModel",
                                       "There may be unknown error with your iTunes. Please uninstall and reinstall "
                                       "iTunes to fix. Make sure you have the latest version of iTunes and try it "
                                       "again. (error code: %1)");
}

QString EraseTexts::deviceLeftBeforeErase()
{
    // Unlike the failure texts, this one has no placeholder.
    return QCoreApplication::translate("ZuEraseAllDataModel",
                                       "The device was disconnected before the erase began. Nothing was erased.");
}

namespace {
// Names as the user knows them, as plain text, or "none".
QString nameList(const QStringList &shown)
{
    // Each name goes through ZuMessageBox::plain because the joined result lands in texts that use
    // <br> line breaks. Example: "Photos" and "Notes" give "Photos, Notes", and an empty list
    // gives the translated "none".
    QStringList escaped;
    for (const QString &name : shown)
        escaped << ZuMessageBox::plain(name);
    return escaped.isEmpty() ? QCoreApplication::translate("EraseScanFlowModel", "none")
                             : escaped.join(QStringLiteral(", "));
}
} // namespace

QString EraseTexts::deviceLeftMidErase(const QStringList &erased, const QStringList &mayBeErased,
                                       const QStringList &notErased, bool afterStop)
{
    // The two-line texts where one list is empty, as they were first translated.
    if (afterStop && notErased.isEmpty())
        return QCoreApplication::translate("EraseScanFlowModel", "The device was disconnected before the stopped "
                                                                 "erase ended.<br>Erased: %1<br>May be erased: %2")
            .arg(nameList(erased), nameList(mayBeErased));
    // Not stopped and nothing in doubt: the two-line text with Erased and Not erased.
    if (!afterStop && mayBeErased.isEmpty())
        return QCoreApplication::translate("EraseScanFlowModel", "The device was disconnected before the erase "
                                                                 "finished.<br>Erased: %1<br>Not erased: %2")
            .arg(nameList(erased), nameList(notErased));
    // Every other case gets three lines: a stopped erase with something not erased, or an
    // unstopped one with something in doubt. A multi-argument arg replaces all the placeholders in
    // one pass, so a name that contains "%2" is not substituted again.
    const QString text =
        afterStop
            ? QCoreApplication::translate("EraseScanFlowModel",
                                          "The device was disconnected before the stopped erase ended.<br>Erased: "
                                          "%1<br>May be erased: %2<br>Not erased: %3")
            : QCoreApplication::translate("EraseScanFlowModel",
                                          "The device was disconnected before the erase finished.<br>Erased: "
                                          "%1<br>May be erased: %2<br>Not erased: %3");
    return text.arg(nameList(erased), nameList(mayBeErased), nameList(notErased));
}

QString EraseTexts::cancelling()
{
    // Filed under the DeviceRestartView context, so it shares that view's translation.
    return QCoreApplication::translate("DeviceRestartView", "Cancelling, please wait a moment ...");
}

QString EraseTexts::deviceLeftInFill(bool complete)
{
    return complete ? QCoreApplication::translate("ZuEraseAllDataModel",
                                                  "The device was disconnected as the erase ended. Its data was "
                                                  "erased and its free space was overwritten.")
                    : QCoreApplication::translate("ZuEraseAllDataModel",
                                                  "The device was disconnected after its data was erased. The "
                                                  "overwrite of its free space did not finish.");
}

QString EraseTexts::deviceLeftAfterErase(int fillPasses, int fillPassesLeft)
{
    // With fill passes planned, the passes left decide the text: 2 planned and 0 left give the
    // complete text, and 2 and 1 the unfinished one; any count of 0 or below counts as complete.
    // With fillPasses of 0 or less, the restart text is used.
    if (fillPasses > 0)
        return deviceLeftInFill(fillPassesLeft <= 0);
    return QCoreApplication::translate("ZuEraseAllDataModel",
                                       "The device was disconnected while it restarted. Its data was erased.");
}

QString EraseTexts::stopErasingQuestion()
{
    // The three EraseDataView texts give the stop question and its No and OK labels, all
    // translated in that one context.
    return QCoreApplication::translate("EraseDataView", "It may damage your data or device if you stop erasing. Are "
                                                        "you sure you want to stop now?");
}

QString EraseTexts::stopErasingNo()
{
    return QCoreApplication::translate("EraseDataView", "No");
}

QString EraseTexts::stopErasingOk()
{
    return QCoreApplication::translate("EraseDataView", "OK");
}
