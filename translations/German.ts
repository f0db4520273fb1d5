<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation>     Zurück</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>Die ausgewählten Apps entfernen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The device is not ready, so the apps could not be removed. Please connect your device and try again.</source>
        <translation>Das Gerät ist nicht bereit, daher konnten die Apps nicht entfernt werden. Bitte schließen Sie das Gerät an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>AppRemovalRun</name>
    <message>
        <source>%1 app(s) could not be removed. Please try it again.</source>
        <translation>%1 App(s) konnte(n) nicht entfernt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>BookMarkView</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>CDecodingCheckDig</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </source>
        <translation>Ihre iTunes-Sicherung ist mit einem Passwort verschlüsselt. Geben Sie hier das Passwort ein, um sie zu entschlüsseln. </translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  Passwort</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>CEraseDataWid</name>
    <message>
        <source>Warning:To avoid damage to thie device,please don&apos;t disconnect the device while erasing. </source>
        <translation>Warnung: Trennen Sie das Gerät während des Löschens nicht, um Schäden zu vermeiden. </translation>
    </message>
    <message>
        <source>The erase deleted data:</source>
        <translation>Gelöschte Daten, die gelöscht werden:</translation>
    </message>
    <message>
        <source>Calendar , Reminder</source>
        <translation>Kalender , Erinnerungen</translation>
    </message>
    <message>
        <source>Photo &amp; Videos</source>
        <translation>Fotos &amp; Videos</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari-Verlauf</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sprachmemos</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>The App fragment erased:</source>
        <translation>Gelöschte App-Fragmente:</translation>
    </message>
    <message>
        <source>The erase private data:</source>
        <translation>Private Daten, die gelöscht werden:</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>CPhotoTimeCheckBar</name>
    <message>
        <source>photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>Foto</translation>
    </message>
</context>
<context>
    <name>CacheCleanProcessView</name>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>Temporäre Dateien werden bereinigt. Bitte verwenden Sie das Gerät währenddessen nicht.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Etwa %1 Minute(n)</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Wenn Sie die Bereinigung stoppen, werden einige Daten nicht gelöscht. Möchten Sie wirklich stoppen?</translation>
    </message>
</context>
<context>
    <name>CallLogView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>eingehend</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>ausgehend</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>ausgehend FaceTime</translation>
    </message>
    <message>
        <source>imcoming facetime missed</source>
        <translation>eingehend FaceTime verpasst</translation>
    </message>
    <message>
        <source>imcoming missed</source>
        <translation>eingehend verpasst</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>CallendarView</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notiz: </translation>
    </message>
</context>
<context>
    <name>CompleteEraseView</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch des unwiderruflichen Löschvorgangs kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing               </source>
        <translation>Unwiderrufliches Löschen starten               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Auf dem Gerät erscheint eventuell die Meldung &amp;quot;Speicher fast voll&amp;quot;. Keine Sorge, tippen Sie auf &amp;quot;Fertig&amp;quot;, um fortzufahren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Trennen Sie das Gerät nicht.</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Das Überschreiben ist leider fehlgeschlagen! (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>CompressionRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>Das Gerät ist nicht bereit, daher konnte die Bereinigung nicht starten. Bitte schließen Sie das Gerät an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>Glückwunsch! Erfolgreich komprimiert.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>wurden freigegeben!</translation>
    </message>
    <message>
        <source>estimated; no released space could be measured.</source>
        <translation>geschätzt; es konnte kein freigegebener Speicher gemessen werden.</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Komprimierung gestoppt!</translation>
    </message>
    <message>
        <source>The compression did not finish. Please connect the device and try again.</source>
        <translation>Die Komprimierung wurde nicht abgeschlossen. Bitte verbinden Sie das Gerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>ConversationPage</name>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
</context>
<context>
    <name>DevConnectNullView</name>
    <message>
        <source>DevConnectNullView</source>
        <translation>DevConnectNullView</translation>
    </message>
    <message>
        <source>Please Connect Your iOS Device to PC</source>
        <translation>Bitte verbinden Sie Ihr iOS-Gerät mit dem PC</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Wird Ihr Gerät nicht erkannt?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DevConnectView</name>
    <message>
        <source>DevConnectView</source>
        <translation>DevConnectView</translation>
    </message>
    <message>
        <source>Connecting the device, please wait for a moment...</source>
        <translation>Das Gerät wird verbunden, bitte warten Sie einen Moment...</translation>
    </message>
</context>
<context>
    <name>DeviceConnectNullTipDialog</name>
    <message>
        <source>Your device is connected but unrecognized? Please try the following methods:</source>
        <translation>Ihr Gerät ist verbunden, wird aber nicht erkannt? Versuchen Sie Folgendes:</translation>
    </message>
    <message>
        <source>If your device boots up and is plugged via USB in PC</source>
        <translation>Wenn Ihr Gerät eingeschaltet und per USB mit dem PC verbunden ist</translation>
    </message>
    <message>
        <source>1. Ensure the latest version of iTunes is installed. Check if iTunes could recognize your device. Try to uninstall and reinstall iTunes. </source>
        <translation>1. Stellen Sie sicher, dass die neueste Version von iTunes installiert ist. Prüfen Sie, ob iTunes Ihr Gerät erkennt. Deinstallieren Sie iTunes und installieren Sie es neu. </translation>
    </message>
    <message>
        <source>2. Unplug and re-plug in the device. Reboot the device and plug in again.</source>
        <translation>2. Trennen Sie das Gerät und schließen Sie es wieder an. Starten Sie das Gerät neu und schließen Sie es erneut an.</translation>
    </message>
    <message>
        <source>3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the back of your computer.</source>
        <translation>3. Verwenden Sie das mitgelieferte USB-Kabel Ihres Geräts. Nutzen Sie einen USB-Anschluss an der Rückseite Ihres Computers.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;More Methods&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;Weitere Methoden&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolve Connection Issues&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Verbindungsprobleme lösen&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceConnectTipDialog</name>
    <message>
        <source>Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the following alternative methods:</source>
        <translation>Ihr Gerät wird von Tekmaro Vesto Pro nicht erkannt. Bitte versuchen Sie eine der folgenden Methoden:</translation>
    </message>
    <message>
        <source>Method 1:</source>
        <translation>Methode 1:</translation>
    </message>
    <message>
        <source>Method 2:</source>
        <translation>Methode 2:</translation>
    </message>
    <message>
        <source>Method 3:</source>
        <translation>Methode 3:</translation>
    </message>
    <message>
        <source>Reconnect your device or try another computer&apos;s USB port.</source>
        <translation>Schließen Sie Ihr Gerät erneut an oder verwenden Sie einen anderen USB-Anschluss.</translation>
    </message>
    <message>
        <source>For Desktop computer, please use the USB ports on the back of your computer case.</source>
        <translation>Verwenden Sie an einem Desktop-Computer die USB-Anschlüsse an der Rückseite des Gehäuses.</translation>
    </message>
    <message>
        <source>Use another USB cable (the original is best, if available).</source>
        <translation>Verwenden Sie ein anderes USB-Kabel (am besten das Originalkabel).</translation>
    </message>
</context>
<context>
    <name>DeviceInfoWidget</name>
    <message>
        <source>DeviceInfoWidget</source>
        <translation>DeviceInfoWidget</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>Erase data, please wait...</source>
        <translation>Daten werden gelöscht, bitte warten...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>Daten werden gelöscht, bitte warten...</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Daten werden gelöscht...</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Löschen der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>Some of the selected data could not be erased. Please reconnect your device and try it again. (error code: %1)</source>
        <translation>Einige der ausgewählten Daten konnten nicht gelöscht werden. Schließen Sie Ihr Gerät erneut an und versuchen Sie es noch einmal. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Analying data,please wait...</source>
        <translation>Daten werden analysiert, bitte warten...</translation>
    </message>
    <message>
        <source>Restarting device,please wait...</source>
        <translation>Gerät wird neu gestartet, bitte warten...</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (error code: %1)</source>
        <translation>Ihr iDevice hat nicht genug Speicher, um die Daten zu verarbeiten. Geben Sie Speicher auf dem Gerät frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Möglicherweise liegt ein unbekannter Fehler mit iTunes vor. Bitte deinstallieren Sie iTunes und installieren Sie es neu. Stellen Sie sicher, dass Sie die neueste Version von iTunes haben, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly wait for it to continue.</source>
        <translation>Zeitüberschreitung der Verbindung! Bitte trennen Sie Ihr Gerät und schließen Sie es wieder an. Der Vorgang wird dann fortgesetzt.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch des Neustarts kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
    </message>
    <message>
        <source>The ID of your device could not be read. The erase restarts the device and must recognize it by its ID when it comes back, so it cannot start. Nothing was erased. Please reconnect your device and try it again.</source>
        <translation>Die ID Ihres Geräts konnte nicht gelesen werden. Das Löschen startet das Gerät neu und muss es an seiner ID wiedererkennen, wenn es zurückkommt; daher kann es nicht beginnen. Es wurde nichts gelöscht. Bitte schließen Sie Ihr Gerät erneut an und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The connected device is not the one being erased. Please connect the device that is being erased; the erase goes on when it is back.</source>
        <translation>Das angeschlossene Gerät ist nicht das Gerät, das gerade gelöscht wird. Bitte schließen Sie das Gerät an, das gelöscht wird; das Löschen wird fortgesetzt, sobald es wieder da ist.</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation>Fehler bei der Ausführung</translation>
    </message>
    <message>
        <source>Why failed?</source>
        <translation>Warum fehlgeschlagen?</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Daten endgültig löschen</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        Einige Daten konnten nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Private Daten und Systemeinstellungen löschen</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Freien Speicher des Geräts überschreiben</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   Start</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Vom Benutzer gestoppt</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation>Alle Daten wurden gelöscht.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Mit Freunden teilen:</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scan läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Restarting device, please wait...</source>
        <translation>Gerät wird neu gestartet, bitte warten...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Löschen läuft, bitte warten...</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch des Neustarts kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation>Alle Daten löschen</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Bitte schließen Sie alle Hintergrund-Apps wie Musik, Navigation usw.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Falls auf dem Gerät Apps aktualisiert werden, warten Sie bitte, bis dies abgeschlossen ist.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Stellen Sie sicher, dass Sie alle benötigten Daten gesichert haben.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Sicherheitsstufe:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Bitte geben Sie</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>„delete“</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>zur Bestätigung ein.</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     Start</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Die Eingabe ist leider nicht korrekt. Bitte geben Sie „delete“ erneut ein.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Dadurch werden alle Daten Ihres Geräts vollständig gelöscht. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EraseDataView</name>
    <message>
        <source>Erasing data...</source>
        <translation>Daten werden gelöscht...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch des Löschens kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie wirklich jetzt abbrechen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Gelöschte Dateien löschen</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Bitte schließen Sie alle Hintergrund-Apps wie Musik, Navigation usw.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Falls auf dem Gerät Apps aktualisiert werden, warten Sie bitte, bis dies abgeschlossen ist.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Stellen Sie sicher, dass Sie alle benötigten Daten gesichert haben.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Sicherheitsstufe:</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Bitte geben Sie</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>„delete“</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>zur Bestätigung ein.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Zurück</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Niedrig&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Hoch&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Mittel&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Die Eingabe ist leider nicht korrekt. Bitte geben Sie „delete“ erneut ein.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>Das Löschen der Daten dauert etwa %1 Minuten. Wenn Sie es abbrechen, kann Ihr Gerät beschädigt werden.  Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is nothing to erase in the selected items. Please select the data you want to erase.</source>
        <translation>Die ausgewählten Elemente enthalten nichts zum Löschen. Wählen Sie die Daten aus, die Sie löschen möchten.</translation>
    </message>
</context>
<context>
    <name>EraseScanFlowModel</name>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Die ausgewählten Dateien wurden vollständig gelöscht.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;Not erased: %2</source>
        <translation>Das Gerät wurde getrennt, bevor das Löschen abgeschlossen war.&lt;br&gt;Gelöscht: %1&lt;br&gt;Nicht gelöscht: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2</source>
        <translation>Das Gerät wurde getrennt, bevor das angehaltene Löschen endete.&lt;br&gt;Gelöscht: %1&lt;br&gt;Möglicherweise gelöscht: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>Das Gerät wurde getrennt, bevor das angehaltene Löschen endete.&lt;br&gt;Gelöscht: %1&lt;br&gt;Möglicherweise gelöscht: %2&lt;br&gt;Nicht gelöscht: %3</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>Das Gerät wurde getrennt, bevor das Löschen abgeschlossen war.&lt;br&gt;Gelöscht: %1&lt;br&gt;Möglicherweise gelöscht: %2&lt;br&gt;Nicht gelöscht: %3</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Password is not correct!</source>
        <translation>Das Passwort ist nicht korrekt!</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Richten Sie Ihr Gerät ein und aktivieren Sie es, bevor Sie eine andere Funktion nutzen.</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>Ihr Gerät ist nicht aktiviert, bitte richten Sie es ein!</translation>
    </message>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>Das Gerät ist nicht bereit, daher konnte der Scan nicht starten. Bitte verbinden Sie Ihr Gerät und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Deaktivieren Sie „Mein iPhone suchen“ auf Ihrem Gerät, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>How do I turn off &quot;Find My iPhone&quot;?</source>
        <translation>Wie deaktiviere ich „Mein iPhone suchen“?</translation>
    </message>
    <message>
        <source>This popup still appears even when &quot;Find My iPhone&quot; has been disabled?</source>
        <translation>Erscheint dieser Hinweis, obwohl „Mein iPhone suchen“ deaktiviert ist?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro.</source>
        <translation>Sie müssen Ihren Code eingeben, um Ihr Gerät zu entsperren, bevor Sie mit Tekmaro Vesto Pro fortfahren.</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation>Vom Benutzer gestoppt</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Daten löschen</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Daten endgültig löschen</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Start</translation>
    </message>
    <message>
        <source>Erased: %1</source>
        <translation>Gelöscht: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>May be erased: %1</source>
        <translation>Möglicherweise gelöscht: %1</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Overwriting all personal data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alle persönlichen Daten werden überschrieben&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. Auf dem Gerät erscheint eventuell die Meldung „Speicher fast voll“. Keine Sorge, tippen Sie auf „Fertig“, um fortzufahren.</translation>
    </message>
    <message>
        <source>2. Please don’t disconnect the device.</source>
        <translation>2. Bitte trennen Sie das Gerät nicht.</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Ein Abbruch des unwiderruflichen Löschvorgangs kann Ihre Daten oder Ihr Gerät beschädigen. Möchten Sie wirklich jetzt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Mit Freunden teilen:</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Glückwunsch! Bereinigung abgeschlossen.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>wurden freigegeben!</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>wurden freigegeben.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>Glückwunsch! Export erfolgreich.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>Glückwunsch! Erfolgreich gelöscht.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Bereinigung gestoppt!</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Sicherungsordner öffnen</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Komprimierung gestoppt!</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Exportordner öffnen</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>Auf Ihrem Gerät gibt es keine großen Dateien zum Löschen.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Alle ausgewählten Apps wurden entfernt.</translation>
    </message>
    <message>
        <source>Not all selected apps have been removed.</source>
        <translation>Nicht alle ausgewählten Apps wurden entfernt.</translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>Before (26MB)</source>
        <translation>Vorher (26MB)</translation>
    </message>
    <message>
        <source>After (1.2MB)</source>
        <translation>Nachher (1.2MB)</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera’s photo space.</source>
        <translation>Verlustfreie Komprimierung gibt etwa 75 % des Speichers Ihrer Kamerafotos frei.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Sichern &amp; komprimieren</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Exportieren Sie ausgewählte Fotos auf den PC und löschen Sie sie vom iOS-Gerät, um mehr Speicher zu gewinnen.</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Exportieren &amp; löschen</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Zurück</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; Speicher lassen sich durch verlustfreie Fotokomprimierung sparen.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Durch Exportieren und Löschen von Fotos sparen Sie bis zu &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>Durch Exportieren und Löschen aller Fotos sparen Sie bis zu</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>Fotos zum Sparen ausgewählt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Zurück</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Nur exportieren</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Sichern &amp; löschen</translation>
    </message>
    <message>
        <source>Please select at least one photo.</source>
        <translation>Bitte wählen Sie mindestens ein Foto aus.</translation>
    </message>
    <message>
        <source>The photos could not be exported. Please make sure your device is connected and try again.</source>
        <translation>Die Fotos konnten nicht exportiert werden. Stellen Sie sicher, dass Ihr Gerät verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImagePreviewControls</name>
    <message>
        <source>%1 photos</source>
        <translation>%1 Fotos</translation>
    </message>
    <message>
        <source>1 photo</source>
        <translation>1 Foto</translation>
    </message>
</context>
<context>
    <name>JunkCleanRun</name>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Die Bereinigung ist wegen eines unbekannten Fehlers fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>can be released.</source>
        <translation>können freigegeben werden.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Zurück</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Absturzprotokolle</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and application crash logs which are generated by iOS.</source>
        <translation>Entfernt überflüssige Systemnutzungsberichte und App-Absturzprotokolle, die iOS erstellt.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Foto-Caches</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.</source>
        <translation>Löscht Cache-Dateien von Aufnahmen, Fotostream und Fotomediathek, die Apps von Drittanbietern anlegen.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>Heruntergeladene temporäre Dateien</translation>
    </message>
    <message>
        <source>Remove those corrupted files which are produced due to the interruption whilst downloading and still remain in the temp file folder.</source>
        <translation>Entfernt beschädigte Dateien, die ein abgebrochener Download im Ordner für temporäre Dateien hinterlassen hat.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>Benutzerspeicherdateien</translation>
    </message>
    <message>
        <source>Eliminate the temp files in User Storage Directory which were generated by third-party apps.</source>
        <translation>Entfernt temporäre Dateien, die Apps von Drittanbietern im Benutzerspeicher angelegt haben.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>iTunes-Caches</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Bereinigt unvollständige Dateien und Spuren einer fehlgeschlagenen iTunes-Synchronisierung.</translation>
    </message>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>Das Gerät ist nicht bereit, daher konnte die Bereinigung nicht starten. Bitte schließen Sie das Gerät an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LanguageSelectView</name>
    <message>
        <source>LanguageSelectView</source>
        <translation>LanguageSelectView</translation>
    </message>
    <message>
        <source>Please select a language</source>
        <translation>Bitte wählen Sie eine Sprache</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>Das Programm wird neu gestartet, um Ihre Änderungen zu übernehmen. Bitte warten.</translation>
    </message>
    <message>
        <source>The language could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>Die Sprache konnte nicht gespeichert werden. Stellen Sie sicher, dass der Programmordner beschreibbar ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The language could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>Die Sprache konnte nicht gespeichert werden, weil der Datenträger voll ist. Geben Sie Speicherplatz auf dem Datenträger frei und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>LargeFilesCleanView</name>
    <message>
        <source>Select</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>Dateien über</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Nur exportieren</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Sichern &amp; löschen</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Zurück</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Bitte wählen Sie mindestens eine Datei aus.</translation>
    </message>
    <message>
        <source>The files could not be exported. Please make sure your device is connected and try again.</source>
        <translation>Die Dateien konnten nicht exportiert werden. Stellen Sie sicher, dass Ihr Gerät verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The files could not be deleted. Please make sure your device is connected and try again.</source>
        <translation>Die Dateien konnten nicht gelöscht werden. Stellen Sie sicher, dass Ihr Gerät verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>Große Dateien werden gelöscht. Bitte verwenden Sie das Gerät währenddessen nicht.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Fotos werden exportiert. Bitte verwenden Sie das Gerät währenddessen nicht.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Fotos werden gelöscht. Bitte verwenden Sie das Gerät währenddessen nicht.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Große Dateien werden exportiert. Bitte verwenden Sie das Gerät währenddessen nicht.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Große Dateien werden gelöscht. Bitte verwenden Sie das Gerät währenddessen nicht.</translation>
    </message>
    <message>
        <source>If you stop deleting, some files won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Wenn Sie das Löschen stoppen, werden einige Dateien nicht gelöscht. Möchten Sie wirklich stoppen?</translation>
    </message>
    <message>
        <source>If you stop exporting, some files won&apos;t be exported. Are you sure you want to stop?</source>
        <translation>Wenn Sie den Export stoppen, werden einige Dateien nicht exportiert. Möchten Sie wirklich stoppen?</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Tekmaro Vesto Pro</source>
        <translation>Tekmaro Vesto Pro</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>Speicher mit
 1 Klick freigeben</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Alle Daten löschen</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Gelöschte Dateien löschen</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Private Daten löschen</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Private Fragmente löschen</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Wenn Sie die Seite verlassen, wird das Scanergebnis nicht gespeichert. Möchten Sie sie wirklich verlassen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please unlock the device and trust the connection if needed. Then click Continue.</source>
        <translation>Bitte entsperren Sie das Gerät und vertrauen Sie bei Bedarf der Verbindung. Klicken Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>Starten Sie iTunes nicht und synchronisieren Sie keine Dateien, solange das Programm läuft, damit keine Daten überschrieben werden.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Write a Product Review</source>
        <translation>Produktbewertung schreiben</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>View Facebook Fan Page</source>
        <translation>Facebook-Fanseite besuchen</translation>
    </message>
    <message>
        <source>Follow Us on Twitter</source>
        <translation>Folgen Sie uns auf Twitter</translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation>Sicherheitsstufe festlegen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun, but its free space will not be overwritten.</source>
        <translation>Ihr Gerät wird gerade gelöscht. Wenn das Programm jetzt beendet wird, kann das Gerät das begonnene Löschen noch abschließen, sein freier Speicher wird aber nicht überschrieben.</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun.</source>
        <translation>Ihr Gerät wird gerade gelöscht. Wenn das Programm jetzt beendet wird, kann das Gerät das begonnene Löschen noch abschließen.</translation>
    </message>
    <message>
        <source>The free space of your device has not been overwritten yet. If the program ends now, it will not be overwritten.</source>
        <translation>Der freie Speicher Ihres Geräts wurde noch nicht überschrieben. Wenn das Programm jetzt beendet wird, wird er nicht überschrieben.</translation>
    </message>
    <message>
        <source>The program restarts to apply the new language. Restart now? Otherwise the new language applies the next time the program starts.</source>
        <translation>Das Programm wird neu gestartet, um die neue Sprache zu übernehmen. Jetzt neu starten? Andernfalls gilt die neue Sprache beim nächsten Programmstart.</translation>
    </message>
    <message>
        <source>A job is running on your device. If the program ends now, the device may still finish the item it has begun; the space freed so far is counted.</source>
        <translation>Auf Ihrem Gerät läuft ein Vorgang. Wenn das Programm jetzt beendet wird, kann das Gerät das begonnene Element noch abschließen; der bisher freigegebene Speicher wird gezählt.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet, and the free space of your device has not been overwritten. If the program ends now, neither will be done.</source>
        <translation>Die ausgewählten Daten wurden noch nicht gelöscht, und der freie Speicher Ihres Geräts wurde nicht überschrieben. Wenn das Programm jetzt beendet wird, geschieht beides nicht.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet. If the program ends now, it will not be erased.</source>
        <translation>Die ausgewählten Daten wurden noch nicht gelöscht. Wenn das Programm jetzt beendet wird, werden sie nicht gelöscht.</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>Text Message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Textnachrichten</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Zeit: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notiz: </translation>
    </message>
</context>
<context>
    <name>OneKeyCleanResultView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut scannen</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> mehr kann freigegeben werden.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> wurden freigegeben!</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>Junk-Dateien:</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>Temporäre Dateien:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>Große Dateien:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>Apps:</translation>
    </message>
    <message>
        <source>Scan failed</source>
        <translation>Scan fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>Frischen Sie Ihr Gerät auf!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Geben Sie ganz einfach Speicher auf Ihrem iOS-Gerät frei.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Schnellscan</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Insgesamt freigegeben</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Junk-Dateien</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>Temp. Dateien</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>Scan abgeschlossen! Keine weitere Bereinigung nötig.</translation>
    </message>
</context>
<context>
    <name>OneKeyExportRun</name>
    <message>
        <source>Deletion stopped!</source>
        <translation>Löschen gestoppt!</translation>
    </message>
    <message>
        <source>Export stopped!</source>
        <translation>Export gestoppt!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>wurden freigegeben!</translation>
    </message>
    <message>
        <source>The job did not finish. Please connect the device and try again.</source>
        <translation>Der Vorgang wurde nicht abgeschlossen. Bitte verbinden Sie das Gerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>OneKeyScanRun</name>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>Das Gerät ist nicht bereit, daher konnte der Scan nicht starten. Bitte verbinden Sie Ihr Gerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The scan did not finish. Please connect the device and try again.</source>
        <translation>Der Scan wurde nicht abgeschlossen. Bitte verbinden Sie das Gerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Junk-Dateien</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Temporäre Dateien</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again. The lists of the last complete scan are kept.</source>
        <translation>Der Scan ist fehlgeschlagen für: %1. Bitte verbinden Sie Ihr Gerät und scannen Sie erneut. Die Listen des letzten vollständigen Scans bleiben erhalten.</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again.</source>
        <translation>Der Scan ist fehlgeschlagen für: %1. Bitte verbinden Sie Ihr Gerät und scannen Sie erneut.</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation>Etwa</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>Mögliche Einsparung: bis zu </translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Zu wenige temporäre Dateien auf Ihrem iPhone für eine Bereinigung.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message>
        <source>PhotoView</source>
        <translation>PhotoView</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Byte</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Segoe UI</source>
        <translation>Segoe UI</translation>
    </message>
</context>
<context>
    <name>RunStopBox</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SafariCache</name>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>SafariCookie</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>SafariHistory</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>SafeLevelSettingDialog</name>
    <message>
        <source>Set security level</source>
        <translation>Sicherheitsstufe festlegen</translation>
    </message>
    <message>
        <source>SafeLevelSettingDialog</source>
        <translation>SafeLevelSettingDialog</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Hohe Stufe (2 Durchgänge)</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Mittlere Stufe (1 Durchgang, empfohlen)</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>Niedrige Stufe (schnelles Löschen)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Diese Option wird dringend empfohlen, wenn Sie private Dateien (z. B. Bankdaten, Passwörter, Finanzdaten usw.) auf Ihrem Gerät gespeichert haben. Der angewandte Sicherheitsstandard entspricht U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro will totally overwrite your private data to make sure that the files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro überschreibt Ihre privaten Daten vollständig, sodass die Dateien zu 100 % nicht wiederherstellbar sind.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The fastest channel to permanently delete your data, it&apos;s twice faster than the others. It will destroy your data to make sure that the files are not recoverable.</source>
        <translation>Der schnellste Weg, Ihre Daten dauerhaft zu löschen – doppelt so schnell wie die anderen. Ihre Daten werden zerstört, sodass die Dateien nicht wiederherstellbar sind.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The security level could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>Die Sicherheitsstufe konnte nicht gespeichert werden, weil der Datenträger voll ist. Geben Sie Speicherplatz auf dem Datenträger frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The security level could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>Die Sicherheitsstufe konnte nicht gespeichert werden. Stellen Sie sicher, dass der Programmordner beschreibbar ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Datenanalyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data will be scanned. Are you sure to stop?</source>
        <translation>Wenn Sie die Analyse abbrechen, werden keine Daten gescannt. Möchten Sie wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Wird abgebrochen, bitte einen Moment warten ...</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Daten werden geladen, bitte warten...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>ScanProcessWidget</name>
    <message>
        <source>You can save</source>
        <translation>Mögliche Einsparung:</translation>
    </message>
</context>
<context>
    <name>ScanResultLeaveBox</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScanningData</name>
    <message>
        <source>ScanningData</source>
        <translation>ScanningData</translation>
    </message>
    <message>
        <source>No data scanned</source>
        <translation>Keine Daten gefunden</translation>
    </message>
    <message>
        <source>No data scanned?Please confirm your device can be backed up	</source>
        <translation>Keine Daten gefunden? Bitte prüfen Sie, ob sich Ihr Gerät sichern lässt	</translation>
    </message>
    <message>
        <source>via itunes.if so,please</source>
        <translation>mit iTunes. Falls ja, bitte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;click here&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;hier klicken&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>to help us improve.</source>
        <translation>, um uns bei Verbesserungen zu helfen.</translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Junk-Dateien werden bereinigt. Bitte warten. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Fotos werden exportiert </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>Sie sparen </translation>
    </message>
</context>
<context>
    <name>TempCleanRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>Das Gerät ist nicht bereit, daher konnte die Bereinigung nicht starten. Bitte schließen Sie das Gerät an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The clean did not finish. Please connect the device and try again.</source>
        <translation>Die Bereinigung wurde nicht abgeschlossen. Bitte verbinden Sie das Gerät und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Bereinigung gestoppt!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>wurden freigegeben!</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Glückwunsch! Bereinigung abgeschlossen.</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Die Bereinigung ist wegen eines unbekannten Fehlers fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckReport</name>
    <message>
        <source>The check for updates failed. Please check your Internet connection and try again later.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Sie verwenden die neueste Version (%1).</translation>
    </message>
    <message>
        <source>A new version (%1) is available. You can download it from %2</source>
        <translation>Eine neue Version (%1) ist verfügbar. Sie können sie hier herunterladen: %2</translation>
    </message>
</context>
<context>
    <name>VoiceMemos</name>
    <message>
        <source>VoiceMemos</source>
        <translation>VoiceMemos</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
</context>
<context>
    <name>ZuAbout</name>
    <message>
        <source>ZuAbout</source>
        <translation>ZuAbout</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Permanently Erase Your Private Data from iPhone/iPad/iPod!</source>
        <translation>Löschen Sie Ihre privaten Daten dauerhaft von iPhone/iPad/iPod!</translation>
    </message>
</context>
<context>
    <name>ZuEraseAllDataModel</name>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (error code: %1)</source>
        <translation>Ihr Gerät konnte nicht analysiert werden. Bitte richten Sie Ihr Gerät zuerst ein. Stellen Sie sicher, dass Sie den Home-Bildschirm erreichen, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (error code: %1)</source>
        <translation>Ihr PC hat nicht genug Speicher für die Datenverarbeitung. Bitte geben Sie auf dem Laufwerk mit dem meisten freien Speicher Platz frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (error code: %1)</source>
        <translation>Bitte entsperren Sie Ihr Gerät und tippen Sie in der Meldung auf dem Gerät auf „Vertrauen“, bevor Sie fortfahren. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Your iDevice storage is almost full. Please free up your iPhone space and try it again. (error code: %1)</source>
        <translation>Der Speicher Ihres Geräts ist fast voll. Bitte geben Sie Speicher auf Ihrem iPhone frei und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Möglicherweise liegt ein unbekannter Fehler mit iTunes vor. Bitte deinstallieren Sie iTunes und installieren Sie es neu. Stellen Sie sicher, dass Sie die neueste Version von iTunes haben, und versuchen Sie es erneut. (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Alle Daten wurden gelöscht.</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scan läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Datenanalyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Löschen der Daten fehlgeschlagen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Das Überschreiben ist leider fehlgeschlagen! (Fehlercode: %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Alle Daten löschen </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Löschen Sie alle Daten endgültig, damit Ihre privaten Daten vollständig verschwinden.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase began. Nothing was erased.</source>
        <translation>Das Gerät wurde getrennt, bevor das Löschen begann. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished. Some of its data may be erased; its free space was not overwritten.</source>
        <translation>Das Gerät wurde getrennt, bevor das Löschen abgeschlossen war. Ein Teil der Daten ist möglicherweise gelöscht; der freie Speicher wurde nicht überschrieben.</translation>
    </message>
    <message>
        <source>The device was disconnected after its data was erased. The overwrite of its free space did not finish.</source>
        <translation>Das Gerät wurde getrennt, nachdem seine Daten gelöscht waren. Das Überschreiben des freien Speichers wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The device was disconnected while it restarted. Its data was erased.</source>
        <translation>Das Gerät wurde während des Neustarts getrennt. Seine Daten wurden gelöscht.</translation>
    </message>
    <message>
        <source>Data Erasing Stopped</source>
        <translation>Datenlöschung angehalten</translation>
    </message>
    <message>
        <source>The data on your device has been erased, but the device did not come back from its restart, so its free space was not overwritten. Connect the device to run the erase again if you want its free space overwritten.</source>
        <translation>Die Daten auf Ihrem Gerät wurden gelöscht, aber das Gerät ist nach dem Neustart nicht zurückgekehrt, daher wurde sein freier Speicher nicht überschrieben. Verbinden Sie das Gerät und starten Sie das Löschen erneut, wenn sein freier Speicher überschrieben werden soll.</translation>
    </message>
    <message>
        <source>The data on your device has been erased. The device did not come back from its restart.</source>
        <translation>Die Daten auf Ihrem Gerät wurden gelöscht. Das Gerät ist nach dem Neustart nicht zurückgekehrt.</translation>
    </message>
    <message>
        <source>The device was disconnected as the erase ended. Its data was erased and its free space was overwritten.</source>
        <translation>Das Gerät wurde getrennt, als das Löschen endete. Seine Daten wurden gelöscht und sein freier Speicher überschrieben.</translation>
    </message>
</context>
<context>
    <name>ZuEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Gelöschte Dateien löschen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Gelöschte Dateien löschen </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Löschen Sie gelöschte Dateien restlos, und Ihre Geheimnisse sind für immer fort.</translation>
    </message>
</context>
<context>
    <name>ZuEraseFragmentDataModel</name>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Snapchat</source>
        <translation>Snapchat</translation>
    </message>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
    <message>
        <source>Spotify</source>
        <translation>Spotify</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>Skype</source>
        <translation>Skype</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>LINE</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Private Fragmente löschen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Unvollständige private Fragmente löschen</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party Apps!</source>
        <translation>Die vollständigste und gründlichste Löschung für Apps von Drittanbietern!</translation>
    </message>
    <message>
        <source>Erase Private Fragments  </source>
        <translation>Private Fragmente löschen  </translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>Die ausgewählten Daten wurden vollständig gelöscht.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Datenanalyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Löschen der Daten fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ZuErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation>Private Daten löschen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Private Daten löschen </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Löschen Sie private Daten sicher, ohne Sorge vor Datenlecks.</translation>
    </message>
</context>
<context>
    <name>ZuFeedback</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send us your comments or technical problems about %1.</source>
        <translation>Senden Sie uns Ihre Kommentare oder technischen Probleme zu %1.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>If you have any comments or suggestions, please write directly to us.</source>
        <translation>Wenn Sie Kommentare oder Vorschläge haben, schreiben Sie uns direkt.</translation>
    </message>
    <message>
        <source>Attach the log file (check the box to send automatically).</source>
        <translation>Protokolldatei anhängen (wird automatisch mitgesendet).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Submitted successfully.</source>
        <translation>Erfolgreich gesendet.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>No mail server is set up for feedback.</source>
        <translation>Für Feedback ist kein Mailserver eingerichtet.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>Der Mailserver ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server could be made.</source>
        <translation>Keine sichere Verbindung zum Mailserver möglich.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Der Mailserver hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Der Mailserver hat die Mail abgelehnt.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Der Mailserver hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>An attached file could not be read.</source>
        <translation>Eine angehängte Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer was not understood.</source>
        <translation>Die Antwort des Mailservers war unverständlich.</translation>
    </message>
    <message>
        <source>No log file was found to attach.</source>
        <translation>Keine Protokolldatei zum Anhängen gefunden.</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Angehängt: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message>
        <source>The text has been copied.</source>
        <translation>Der Text wurde kopiert.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost; the mail may not have been sent.</source>
        <translation>Die Verbindung zum Mailserver ist abgebrochen; die Mail wurde möglicherweise nicht gesendet.</translation>
    </message>
</context>
<context>
    <name>ZuFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays private and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Private Fragmente dauerhaft löschen – damit Ihre privaten Daten privat bleiben und nicht nach außen gelangen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     Zurück</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ZuMessageBox</name>
    <message>
        <source>ZuMessageBox</source>
        <translation>ZuMessageBox</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tekmaro Vesto Free</source>
        <translation>Tekmaro Vesto Free</translation>
    </message>
</context>
<context>
    <name>ZuOneKeyClearModel</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The folder %1 could not be written: it is full or you have no permission to write there. Please free some space or check its permissions, then try again.</source>
        <translation>In den Ordner %1 konnte nicht geschrieben werden: Er ist voll oder Sie haben keine Schreibberechtigung. Bitte geben Sie Speicher frei oder prüfen Sie die Berechtigungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The ID of your device could not be read, so its backup copies have no folder. Nothing was changed on the device.</source>
        <translation>Die ID Ihres Geräts konnte nicht gelesen werden, daher haben seine Sicherungskopien keinen Ordner. Auf dem Gerät wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The ID of your device cannot be used as a folder name, so its backup copies could not be written. Nothing was changed on the device.</source>
        <translation>Die ID Ihres Geräts kann nicht als Ordnername verwendet werden, daher konnten seine Sicherungskopien nicht geschrieben werden. Auf dem Gerät wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>ZuProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Etwa %1 Minute(n)</translation>
    </message>
</context>
<context>
    <name>ZuScanResultView</name>
    <message>
        <source>Message</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Nachrichten-
Anhänge</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Photos &amp;
Videos</source>
        <translation>Fotos &amp;
Videos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Notiz-
Anhänge</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Kalender,
Erinnerungen</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari-Verlauf</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari-Cache</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Safari-Cookies</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sprachmemos</translation>
    </message>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
    <message>
        <source>Kik 
Attachment</source>
        <translation>Kik-
Anhänge</translation>
    </message>
    <message>
        <source>WhatsApp
Attachments</source>
        <translation>WhatsApp-
Anhänge</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>    Private Data</source>
        <translation>    Private Daten</translation>
    </message>
    <message>
        <source>ZuScanResultView</source>
        <translation>ZuScanResultView</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Gelöschte Daten</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scan läuft, bitte warten...</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Stopp</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   Zurück</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>WeChat_%1</source>
        <translation>WeChat_%1</translation>
    </message>
    <message>
        <source>records detected.</source>
        <translation>Einträge gefunden.</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Wenn Sie den Scan stoppen, werden einige Daten nicht erkannt. Wirklich stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Wenn Sie zurückgehen, wird das Scanergebnis nicht gespeichert. Möchten Sie wirklich zurückgehen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>ZuStyleScanProcessView</name>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Ihr Gerät wird gescannt. Bitte verwenden Sie das Gerät währenddessen nicht.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Wenn Sie den Scan stoppen, werden einige Daten nicht erkannt. Möchten Sie wirklich stoppen?</translation>
    </message>
</context>
<context>
    <name>ZuStyleWidgetTitle</name>
    <message>
        <source>Tekmaro Vesto Free</source>
        <translation>Tekmaro Vesto Free</translation>
    </message>
</context>
<context>
    <name>ZuTableSubWidget</name>
    <message>
        <source>Segoe UI</source>
        <translation>Segoe UI</translation>
    </message>
</context>
<context>
    <name>ZuWechatView</name>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
</context>
<context>
    <name>ZuWhatsappView</name>
    <message>
        <source>WhatsApp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>Viber</source>
        <translation>Viber</translation>
    </message>
    <message>
        <source>Kik</source>
        <translation>Kik</translation>
    </message>
</context>
</TS>
