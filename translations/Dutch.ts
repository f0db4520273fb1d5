<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation>     Terug</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>De geselecteerde apps verwijderen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The device is not ready, so the apps could not be removed. Please connect your device and try again.</source>
        <translation>Het apparaat is niet gereed, dus de apps konden niet worden verwijderd. Sluit uw apparaat aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>AppRemovalRun</name>
    <message>
        <source>%1 app(s) could not be removed. Please try it again.</source>
        <translation>%1 app(s) kon(den) niet worden verwijderd. Probeer het opnieuw.</translation>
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
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </source>
        <translation>Uw iTunes-back-up is met een wachtwoord versleuteld. Voer hier het wachtwoord in om de back-up te ontsleutelen. </translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  Wachtwoord</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Het wachtwoord mag niet leeg zijn!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>waarschuwing</translation>
    </message>
</context>
<context>
    <name>CEraseDataWid</name>
    <message>
        <source>Warning:To avoid damage to thie device,please don&apos;t disconnect the device while erasing. </source>
        <translation>Waarschuwing: koppel het apparaat tijdens het wissen niet los, om schade te voorkomen. </translation>
    </message>
    <message>
        <source>The erase deleted data:</source>
        <translation>Verwijderde gegevens die worden gewist:</translation>
    </message>
    <message>
        <source>Calendar , Reminder</source>
        <translation>Agenda , Herinneringen</translation>
    </message>
    <message>
        <source>Photo &amp; Videos</source>
        <translation>Foto&apos;s en video&apos;s</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari-geschiedenis</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Spraakmemo&apos;s</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>The App fragment erased:</source>
        <translation>Gewiste app-fragmenten:</translation>
    </message>
    <message>
        <source>The erase private data:</source>
        <translation>Privégegevens die worden gewist:</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>CPhotoTimeCheckBar</name>
    <message>
        <source>photos</source>
        <translation>foto&apos;s</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>foto</translation>
    </message>
</context>
<context>
    <name>CacheCleanProcessView</name>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>Tijdelijke bestanden worden opgeschoond. Gebruik het apparaat niet om problemen te voorkomen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Ongeveer %1 minuut/minuten</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Als u het opschonen stopt, worden sommige gegevens niet verwijderd. Weet u zeker dat u wilt stoppen?</translation>
    </message>
</context>
<context>
    <name>CallLogView</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefoonnummer</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>inkomend</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>uitgaand</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime uitgaand</translation>
    </message>
    <message>
        <source>imcoming facetime missed</source>
        <translation>FaceTime inkomend gemist</translation>
    </message>
    <message>
        <source>imcoming missed</source>
        <translation>inkomend gemist</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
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
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notitie: </translation>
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
        <translation>Het stoppen van het onherstelbare wissen kan uw gegevens of apparaat beschadigen. Weet u zeker dat u nu wilt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing               </source>
        <translation>Onherstelbaar wissen starten               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Mogelijk ziet u de melding &amp;quot;Opslag bijna vol&amp;quot; op het apparaat. Geen zorgen, tik op &amp;quot;Gereed&amp;quot; om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Koppel het apparaat niet los.</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Helaas, overschrijven mislukt! (foutcode: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>waarschuwing</translation>
    </message>
</context>
<context>
    <name>CompressionRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>Het apparaat is niet gereed, dus het opschonen kon niet beginnen. Sluit uw apparaat aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>Gefeliciteerd! Comprimeren gelukt.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>vrijgemaakt!</translation>
    </message>
    <message>
        <source>estimated; no released space could be measured.</source>
        <translation>geschat; er kon geen vrijgekomen ruimte worden gemeten.</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Comprimeren gestopt!</translation>
    </message>
    <message>
        <source>The compression did not finish. Please connect the device and try again.</source>
        <translation>De compressie is niet voltooid. Sluit het apparaat aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mededeling</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>ConversationPage</name>
    <message>
        <source>To:</source>
        <translation>Aan:</translation>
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
        <translation>Verbind uw iOS-apparaat met de pc</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Wordt uw apparaat niet herkend?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Het apparaat wordt verbonden, een ogenblik geduld...</translation>
    </message>
</context>
<context>
    <name>DeviceConnectNullTipDialog</name>
    <message>
        <source>Your device is connected but unrecognized? Please try the following methods:</source>
        <translation>Is uw apparaat verbonden maar wordt het niet herkend? Probeer het volgende:</translation>
    </message>
    <message>
        <source>If your device boots up and is plugged via USB in PC</source>
        <translation>Als uw apparaat aan staat en via USB met de pc is verbonden</translation>
    </message>
    <message>
        <source>1. Ensure the latest version of iTunes is installed. Check if iTunes could recognize your device. Try to uninstall and reinstall iTunes. </source>
        <translation>1. Zorg dat de nieuwste versie van iTunes is geïnstalleerd. Controleer of iTunes uw apparaat herkent. Verwijder iTunes en installeer het opnieuw. </translation>
    </message>
    <message>
        <source>2. Unplug and re-plug in the device. Reboot the device and plug in again.</source>
        <translation>2. Koppel het apparaat los en sluit het opnieuw aan. Start het apparaat opnieuw op en sluit het weer aan.</translation>
    </message>
    <message>
        <source>3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the back of your computer.</source>
        <translation>3. Gebruik de USB-kabel die bij uw apparaat is geleverd. Probeer een USB-poort aan de achterkant van uw computer.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;More Methods&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;Meer methoden&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolve Connection Issues&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Verbindingsproblemen oplossen&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceConnectTipDialog</name>
    <message>
        <source>Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the following alternative methods:</source>
        <translation>Uw apparaat wordt niet herkend door Tekmaro Vesto Pro. Probeer een van de volgende methoden:</translation>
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
        <translation>Sluit uw apparaat opnieuw aan of probeer een andere USB-poort van de computer.</translation>
    </message>
    <message>
        <source>For Desktop computer, please use the USB ports on the back of your computer case.</source>
        <translation>Gebruik bij een desktopcomputer de USB-poorten aan de achterkant van de behuizing.</translation>
    </message>
    <message>
        <source>Use another USB cable (the original is best, if available).</source>
        <translation>Gebruik een andere USB-kabel (bij voorkeur de originele).</translation>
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
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Gebruikt</translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>Erase data, please wait...</source>
        <translation>Gegevens wissen, even geduld...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>Gegevens worden gewist, even geduld...</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Gegevens worden gewist...</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Gegevens wissen mislukt</translation>
    </message>
    <message>
        <source>Some of the selected data could not be erased. Please reconnect your device and try it again. (error code: %1)</source>
        <translation>Een deel van de gekozen gegevens kon niet worden gewist. Sluit uw apparaat opnieuw aan en probeer het nog eens. (foutcode: %1)</translation>
    </message>
    <message>
        <source>Analying data,please wait...</source>
        <translation>Gegevens analyseren, even geduld...</translation>
    </message>
    <message>
        <source>Restarting device,please wait...</source>
        <translation>Apparaat wordt herstart, even geduld...</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (error code: %1)</source>
        <translation>Uw iDevice heeft niet genoeg opslagruimte om de gegevens te verwerken. Maak ruimte vrij op uw apparaat en probeer het opnieuw. (foutcode: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Er is mogelijk een onbekende fout met iTunes. Verwijder iTunes en installeer het opnieuw. Zorg dat u de nieuwste versie van iTunes hebt en probeer het opnieuw. (foutcode: %1)</translation>
    </message>
    <message>
        <source>Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly wait for it to continue.</source>
        <translation>Time-out van de verbinding! Koppel uw apparaat los en sluit het opnieuw aan. Wacht tot het verdergaat.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Het herstarten stoppen kan uw gegevens of apparaat beschadigen. Weet u zeker dat u nu wilt stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Bezig met annuleren, een ogenblik geduld...</translation>
    </message>
    <message>
        <source>The ID of your device could not be read. The erase restarts the device and must recognize it by its ID when it comes back, so it cannot start. Nothing was erased. Please reconnect your device and try it again.</source>
        <translation>De ID van uw apparaat kon niet worden gelezen. Het wissen start het apparaat opnieuw op en moet het aan zijn ID herkennen wanneer het terugkomt, dus het kan niet beginnen. Er is niets gewist. Sluit uw apparaat opnieuw aan en probeer het nog eens.</translation>
    </message>
    <message>
        <source>The connected device is not the one being erased. Please connect the device that is being erased; the erase goes on when it is back.</source>
        <translation>Het aangesloten apparaat is niet het apparaat dat wordt gewist. Sluit het apparaat aan dat wordt gewist; het wissen gaat verder zodra het terug is.</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation>Fout bij bewerking</translation>
    </message>
    <message>
        <source>Why failed?</source>
        <translation>Waarom mislukt?</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Gegevens verwijderen</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Gegevens wissen</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        Sommige gegevens konden niet worden gewist: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Privégegevens en systeeminstellingen wissen</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Vrije ruimte van het apparaat overschrijven</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   Start</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Bewerking gestopt door gebruiker</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation>Alle gegevens zijn gewist.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Deel het met uw vrienden:</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Bezig met scannen, even geduld...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Restarting device, please wait...</source>
        <translation>Apparaat wordt opnieuw opgestart, even geduld...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Bezig met wissen, even geduld...</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Stoppen kan uw gegevens of apparaat beschadigen. Weet u zeker dat u nu wilt stoppen?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Het herstarten stoppen kan uw gegevens of apparaat beschadigen. Weet u zeker dat u nu wilt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Bezig met annuleren, een ogenblik geduld...</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation>Alle gegevens wissen</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Sluit alle apps op de achtergrond, zoals Muziek, Navigatie, enz.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Als er apps op het apparaat worden bijgewerkt, wacht dan tot dat klaar is.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Zorg dat u een back-up hebt van alle gegevens die u nodig hebt.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Beveiligingsniveau:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;delete&apos;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>om te bevestigen.</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     Start</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Nu wissen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>De invoer is helaas niet juist. Typ &quot;delete&quot; opnieuw.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Hiermee worden alle gegevens op uw apparaat volledig gewist. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Gegevens wissen...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>Stoppen met wissen kan uw gegevens of apparaat beschadigen. Weet u zeker dat u nu wilt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Verwijderde bestanden wissen</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Sluit alle apps op de achtergrond, zoals Muziek, Navigatie, enz.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Als er apps op het apparaat worden bijgewerkt, wacht dan tot dat klaar is.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Zorg dat u een back-up hebt van alle gegevens die u nodig hebt.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Beveiligingsniveau:</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;delete&apos;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>om te bevestigen.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Terug</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Nu wissen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Laag&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Hoog&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Gemiddeld&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>De invoer is helaas niet juist. Typ &quot;delete&quot; opnieuw.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>Het wissen van de gegevens duurt ongeveer %1 minuten. Als u het wissen onderbreekt, kan uw apparaat beschadigd raken.  Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is nothing to erase in the selected items. Please select the data you want to erase.</source>
        <translation>De gekozen onderdelen bevatten niets om te wissen. Kies de gegevens die u wilt wissen.</translation>
    </message>
</context>
<context>
    <name>EraseScanFlowModel</name>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>De gekozen bestanden zijn volledig gewist.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;Not erased: %2</source>
        <translation>Het apparaat werd losgekoppeld voordat het wissen klaar was.&lt;br&gt;Gewist: %1&lt;br&gt;Niet gewist: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2</source>
        <translation>Het apparaat werd losgekoppeld voordat het gestopte wissen klaar was.&lt;br&gt;Gewist: %1&lt;br&gt;Mogelijk gewist: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>Het apparaat werd losgekoppeld voordat het gestopte wissen klaar was.&lt;br&gt;Gewist: %1&lt;br&gt;Mogelijk gewist: %2&lt;br&gt;Niet gewist: %3</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>Het apparaat werd losgekoppeld voordat het wissen klaar was.&lt;br&gt;Gewist: %1&lt;br&gt;Mogelijk gewist: %2&lt;br&gt;Niet gewist: %3</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Password is not correct!</source>
        <translation>Het wachtwoord is onjuist!</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Stel uw apparaat eerst in en activeer het voordat u een andere functie gebruikt.</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>Uw apparaat is niet geactiveerd, stel het in!</translation>
    </message>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>Het apparaat is niet gereed, daarom kon de scan niet starten. Verbind uw apparaat en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Schakel &quot;Zoek mijn iPhone&quot; op uw apparaat uit voordat u doorgaat.</translation>
    </message>
    <message>
        <source>How do I turn off &quot;Find My iPhone&quot;?</source>
        <translation>Hoe schakel ik &quot;Zoek mijn iPhone&quot; uit?</translation>
    </message>
    <message>
        <source>This popup still appears even when &quot;Find My iPhone&quot; has been disabled?</source>
        <translation>Verschijnt deze melding nog terwijl &quot;Zoek mijn iPhone&quot; uit staat?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro.</source>
        <translation>U moet uw toegangscode invoeren om uw apparaat te ontgrendelen voordat u verdergaat met Tekmaro Vesto Pro.</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation>Gestopt door gebruiker</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Gegevens verwijderen</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Gegevens wissen</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Start</translation>
    </message>
    <message>
        <source>Erased: %1</source>
        <translation>Gewist: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Niet gewist: %1</translation>
    </message>
    <message>
        <source>May be erased: %1</source>
        <translation>Mogelijk gewist: %1</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Overwriting all personal data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alle persoonlijke gegevens worden overschreven&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. Mogelijk ziet u de melding &quot;Opslag bijna vol&quot; op het apparaat. Geen zorgen, tik op &quot;OK&quot; om door te gaan.</translation>
    </message>
    <message>
        <source>2. Please don’t disconnect the device.</source>
        <translation>2. Koppel het apparaat niet los.</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Het stoppen van het onherstelbare wissen kan uw gegevens of apparaat beschadigen. Weet u zeker dat u nu wilt stoppen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Deel het met uw vrienden:</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Gefeliciteerd! Opschonen voltooid.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>vrijgemaakt!</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>vrijgemaakt.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>Gefeliciteerd! Exporteren gelukt.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>Gefeliciteerd! Verwijderen gelukt.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Opschonen gestopt!</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Back-upmap openen</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Comprimeren gestopt!</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Exportmap openen</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>Er zijn geen grote bestanden om te verwijderen op uw apparaat.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Alle geselecteerde apps zijn verwijderd.</translation>
    </message>
    <message>
        <source>Not all selected apps have been removed.</source>
        <translation>Niet alle geselecteerde apps zijn verwijderd.</translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>Before (26MB)</source>
        <translation>Voor (26MB)</translation>
    </message>
    <message>
        <source>After (1.2MB)</source>
        <translation>Na (1.2MB)</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera’s photo space.</source>
        <translation>Verliesvrije compressie maakt ongeveer 75% van de ruimte van uw camerafoto&apos;s vrij.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Back-up &amp; comprimeren</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Exporteer geselecteerde foto&apos;s naar de pc en verwijder ze van het iOS-apparaat om meer ruimte te besparen.</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Exporteren &amp; verwijderen</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Terug</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>Met verliesvrije fotocompressie kunt u &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; ruimte besparen.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Foto&apos;s exporteren en verwijderen kan tot &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; besparen</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>Alle foto&apos;s exporteren en verwijderen bespaart tot</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>foto&apos;s geselecteerd om te besparen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Terug</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Alleen exporteren</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Back-up &amp; verwijderen</translation>
    </message>
    <message>
        <source>Please select at least one photo.</source>
        <translation>Selecteer minstens één foto.</translation>
    </message>
    <message>
        <source>The photos could not be exported. Please make sure your device is connected and try again.</source>
        <translation>De foto&apos;s konden niet worden geëxporteerd. Controleer of uw apparaat is verbonden en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ImagePreviewControls</name>
    <message>
        <source>%1 photos</source>
        <translation>%1 foto&apos;s</translation>
    </message>
    <message>
        <source>1 photo</source>
        <translation>1 foto</translation>
    </message>
</context>
<context>
    <name>JunkCleanRun</name>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Opschonen mislukt door een onbekende fout. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>can be released.</source>
        <translation>kan worden vrijgemaakt.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Terug</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Crashlogboeken</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and application crash logs which are generated by iOS.</source>
        <translation>Verwijder overbodige systeemgebruiksrapporten en crashlogboeken van apps die iOS aanmaakt.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Fotocaches</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.</source>
        <translation>Verwijder cachebestanden van Filmrol, Fotostream en Fotobibliotheek die apps van derden aanmaken.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>Gedownloade tijdelijke bestanden</translation>
    </message>
    <message>
        <source>Remove those corrupted files which are produced due to the interruption whilst downloading and still remain in the temp file folder.</source>
        <translation>Verwijder beschadigde bestanden die een onderbroken download in de map met tijdelijke bestanden heeft achtergelaten.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>Gebruikersopslagbestanden</translation>
    </message>
    <message>
        <source>Eliminate the temp files in User Storage Directory which were generated by third-party apps.</source>
        <translation>Verwijder tijdelijke bestanden die apps van derden in de gebruikersopslag hebben aangemaakt.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>iTunes-caches</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Ruim onvolledige bestanden en sporen op die een mislukte iTunes-synchronisatie achterlaat.</translation>
    </message>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>Het apparaat is niet gereed, dus het opschonen kon niet beginnen. Sluit uw apparaat aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Kies een taal</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>Het programma wordt opnieuw gestart om uw wijzigingen toe te passen. Even geduld.</translation>
    </message>
    <message>
        <source>The language could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>De taal kon niet worden opgeslagen. Controleer of de programmamap beschrijfbaar is en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The language could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>De taal kon niet worden opgeslagen omdat de schijf vol is. Maak ruimte vrij op de schijf en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>LargeFilesCleanView</name>
    <message>
        <source>Select</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>Groter dan</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Alleen exporteren</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Back-up &amp; verwijderen</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Terug</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatuur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Selecteer minstens één bestand.</translation>
    </message>
    <message>
        <source>The files could not be exported. Please make sure your device is connected and try again.</source>
        <translation>De bestanden konden niet worden geëxporteerd. Controleer of uw apparaat is verbonden en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The files could not be deleted. Please make sure your device is connected and try again.</source>
        <translation>De bestanden konden niet worden verwijderd. Controleer of uw apparaat is verbonden en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>Grote bestanden worden verwijderd. Gebruik het apparaat niet om problemen te voorkomen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Foto&apos;s worden geëxporteerd. Gebruik het apparaat niet om afwijkingen te voorkomen.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Foto&apos;s worden verwijderd. Gebruik het apparaat niet om afwijkingen te voorkomen.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Grote bestanden worden geëxporteerd. Gebruik het apparaat niet om afwijkingen te voorkomen.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Grote bestanden worden verwijderd. Gebruik het apparaat niet om afwijkingen te voorkomen.</translation>
    </message>
    <message>
        <source>If you stop deleting, some files won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Als u het verwijderen stopt, worden sommige bestanden niet verwijderd. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>If you stop exporting, some files won&apos;t be exported. Are you sure you want to stop?</source>
        <translation>Als u het exporteren stopt, worden sommige bestanden niet geëxporteerd. Weet u zeker dat u wilt stoppen?</translation>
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
        <translation>Extra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>Ruimte vrijmaken
 met 1 klik</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Alle gegevens wissen</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Verwijderde bestanden wissen</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Privégegevens wissen</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Privéfragmenten wissen</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Als u vertrekt, wordt het scanresultaat niet bewaard. Weet u zeker dat u wilt vertrekken?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please unlock the device and trust the connection if needed. Then click Continue.</source>
        <translation>Ontgrendel het apparaat en vertrouw de verbinding indien nodig. Klik daarna op Doorgaan.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>Start iTunes niet en synchroniseer geen bestanden terwijl het programma draait, om te voorkomen dat gegevens worden overschreven.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Write a Product Review</source>
        <translation>Een recensie schrijven</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>View Facebook Fan Page</source>
        <translation>Facebook-fanpagina bekijken</translation>
    </message>
    <message>
        <source>Follow Us on Twitter</source>
        <translation>Volg ons op Twitter</translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation>Beveiligingsniveau instellen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Weet u zeker dat u het programma wilt afsluiten?</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun, but its free space will not be overwritten.</source>
        <translation>Uw apparaat wordt gewist. Als het programma nu stopt, kan het apparaat het begonnen wissen nog afmaken, maar wordt de vrije ruimte niet overschreven.</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun.</source>
        <translation>Uw apparaat wordt gewist. Als het programma nu stopt, kan het apparaat het begonnen wissen nog afmaken.</translation>
    </message>
    <message>
        <source>The free space of your device has not been overwritten yet. If the program ends now, it will not be overwritten.</source>
        <translation>De vrije ruimte van uw apparaat is nog niet overschreven. Als het programma nu stopt, wordt deze niet overschreven.</translation>
    </message>
    <message>
        <source>The program restarts to apply the new language. Restart now? Otherwise the new language applies the next time the program starts.</source>
        <translation>Het programma wordt opnieuw gestart om de nieuwe taal toe te passen. Nu opnieuw starten? Anders geldt de nieuwe taal bij de volgende start van het programma.</translation>
    </message>
    <message>
        <source>A job is running on your device. If the program ends now, the device may still finish the item it has begun; the space freed so far is counted.</source>
        <translation>Er loopt een taak op uw apparaat. Als het programma nu stopt, kan het apparaat het begonnen item nog afmaken; de tot nu toe vrijgemaakte ruimte wordt meegeteld.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet, and the free space of your device has not been overwritten. If the program ends now, neither will be done.</source>
        <translation>De geselecteerde gegevens zijn nog niet gewist en de vrije ruimte van uw apparaat is niet overschreven. Als het programma nu stopt, gebeurt geen van beide.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet. If the program ends now, it will not be erased.</source>
        <translation>De geselecteerde gegevens zijn nog niet gewist. Als het programma nu stopt, worden ze niet gewist.</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>Text Message</source>
        <translation>Sms-bericht</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Sms-berichten</translation>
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
        <translation>Tijd: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titel: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Notitie: </translation>
    </message>
</context>
<context>
    <name>OneKeyCleanResultView</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Opnieuw scannen</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> kan nog worden vrijgemaakt.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> vrijgemaakt!</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>Ongewenste bestanden:</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>Tijdelijke bestanden:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Foto&apos;s:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>Grote bestanden:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>Apps:</translation>
    </message>
    <message>
        <source>Scan failed</source>
        <translation>Scannen mislukt</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>Frisse start voor uw mobiel!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Maak eenvoudig ruimte vrij op uw iOS-apparaat.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Snelle scan</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Laatst gebruikt</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Totaal vrijgemaakt</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Ongewenste bestanden</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>Tijdelijke best.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Grote bestanden</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>Scan voltooid! Verder opschonen is niet nodig.</translation>
    </message>
</context>
<context>
    <name>OneKeyExportRun</name>
    <message>
        <source>Deletion stopped!</source>
        <translation>Verwijderen gestopt!</translation>
    </message>
    <message>
        <source>Export stopped!</source>
        <translation>Exporteren gestopt!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>vrijgemaakt!</translation>
    </message>
    <message>
        <source>The job did not finish. Please connect the device and try again.</source>
        <translation>De taak is niet voltooid. Verbind het apparaat en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation>Verwijderen mislukt!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Exporteren mislukt!</translation>
    </message>
</context>
<context>
    <name>OneKeyScanRun</name>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>Het apparaat is niet gereed, daarom kon de scan niet starten. Verbind uw apparaat en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The scan did not finish. Please connect the device and try again.</source>
        <translation>Het scannen is niet voltooid. Verbind het apparaat en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Ongewenste bestanden</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Tijdelijke bestanden</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Grote bestanden</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again. The lists of the last complete scan are kept.</source>
        <translation>Het scannen is mislukt voor: %1. Sluit uw apparaat aan en scan opnieuw. De lijsten van de laatste volledige scan blijven bewaard.</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again.</source>
        <translation>Het scannen is mislukt voor: %1. Sluit uw apparaat aan en scan opnieuw.</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation>Ongeveer</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>Mogelijke besparing: tot </translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Te weinig tijdelijke bestanden op uw iPhone om op te schonen.</translation>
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
        <translation>Alles selecteren</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SafariCache</name>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
</context>
<context>
    <name>SafariCookie</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Verloopt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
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
        <translation>Beveiligingsniveau instellen</translation>
    </message>
    <message>
        <source>SafeLevelSettingDialog</source>
        <translation>SafeLevelSettingDialog</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Hoog niveau (2 keer)</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Gemiddeld niveau (1 keer, aanbevolen)</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>Laag niveau (snel wissen)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Deze optie wordt sterk aanbevolen als u privébestanden (bijv. bankgegevens, wachtwoorden, financiële gegevens enz.) op uw apparaat hebt bewaard. De toegepaste beveiligingsstandaard is U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro will totally overwrite your private data to make sure that the files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro overschrijft uw privégegevens volledig, zodat de bestanden 100% onherstelbaar zijn.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The fastest channel to permanently delete your data, it&apos;s twice faster than the others. It will destroy your data to make sure that the files are not recoverable.</source>
        <translation>De snelste manier om uw gegevens definitief te wissen, twee keer zo snel als de andere. Uw gegevens worden vernietigd, zodat de bestanden niet te herstellen zijn.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The security level could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>Het beveiligingsniveau kon niet worden opgeslagen omdat de schijf vol is. Maak ruimte vrij op de schijf en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The security level could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>Het beveiligingsniveau kon niet worden opgeslagen. Controleer of de programmamap beschrijfbaar is en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Gegevensanalyse mislukt</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data will be scanned. Are you sure to stop?</source>
        <translation>Als u het analyseren stopt, worden er geen gegevens gescand. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Bezig met annuleren, een ogenblik geduld...</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Gegevens laden, even geduld...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>ScanProcessWidget</name>
    <message>
        <source>You can save</source>
        <translation>Mogelijke besparing:</translation>
    </message>
</context>
<context>
    <name>ScanResultLeaveBox</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Als u teruggaat, wordt het scanresultaat niet bewaard. Weet u zeker dat u terug wilt gaan?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Geen gegevens gevonden</translation>
    </message>
    <message>
        <source>No data scanned?Please confirm your device can be backed up	</source>
        <translation>Geen gegevens gevonden? Controleer of er van uw apparaat een back-up kan worden gemaakt	</translation>
    </message>
    <message>
        <source>via itunes.if so,please</source>
        <translation>met iTunes. Zo ja,</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;click here&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;klik hier&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>to help us improve.</source>
        <translation>om ons te helpen verbeteren.</translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Ongewenste bestanden worden opgeschoond. Even geduld. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Foto&apos;s exporteren </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>U bespaart </translation>
    </message>
</context>
<context>
    <name>TempCleanRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>Het apparaat is niet gereed, dus het opschonen kon niet beginnen. Sluit uw apparaat aan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The clean did not finish. Please connect the device and try again.</source>
        <translation>Het opschonen is niet voltooid. Verbind het apparaat en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Opschonen gestopt!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>vrijgemaakt!</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Gefeliciteerd! Opschonen voltooid.</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Opschonen mislukt door een onbekende fout. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckReport</name>
    <message>
        <source>The check for updates failed. Please check your Internet connection and try again later.</source>
        <translation>Controleren op updates is mislukt. Controleer uw internetverbinding en probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>U gebruikt de nieuwste versie (%1).</translation>
    </message>
    <message>
        <source>A new version (%1) is available. You can download it from %2</source>
        <translation>Er is een nieuwe versie (%1) beschikbaar. U kunt deze downloaden via %2</translation>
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
        <translation>Alles aanvinken</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alles uitvinken</translation>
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
        <translation>Naam: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versie: </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Permanently Erase Your Private Data from iPhone/iPad/iPod!</source>
        <translation>Wis uw privégegevens definitief van iPhone/iPad/iPod!</translation>
    </message>
</context>
<context>
    <name>ZuEraseAllDataModel</name>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (error code: %1)</source>
        <translation>Uw apparaat kon niet worden geanalyseerd. Stel uw apparaat eerst in, zorg dat u het beginscherm kunt openen en probeer het opnieuw. (foutcode: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (error code: %1)</source>
        <translation>Uw pc heeft niet genoeg opslag voor de gegevensverwerking. Maak ruimte vrij op de schijf met de meeste vrije ruimte en probeer het opnieuw. (foutcode: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (error code: %1)</source>
        <translation>Ontgrendel uw apparaat en tik op &quot;Vertrouw&quot; in de melding op uw apparaat voordat u doorgaat. (foutcode: %1)</translation>
    </message>
    <message>
        <source>Your iDevice storage is almost full. Please free up your iPhone space and try it again. (error code: %1)</source>
        <translation>De opslag van uw apparaat is bijna vol. Maak ruimte vrij op uw iPhone en probeer het opnieuw. (foutcode: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Er is mogelijk een onbekende fout met iTunes. Verwijder iTunes en installeer het opnieuw. Zorg dat u de nieuwste versie van iTunes hebt en probeer het opnieuw. (foutcode: %1)</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Alle gegevens zijn gewist.</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Bezig met scannen, even geduld...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Gegevensanalyse mislukt</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Gegevens wissen mislukt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Helaas, overschrijven mislukt! (foutcode: %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Alle gegevens wissen </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Wis alle gegevens definitief, zodat uw privégegevens volledig verdwenen zijn.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase began. Nothing was erased.</source>
        <translation>Het apparaat werd losgekoppeld voordat het wissen begon. Er is niets gewist.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished. Some of its data may be erased; its free space was not overwritten.</source>
        <translation>Het apparaat werd losgekoppeld voordat het wissen klaar was. Een deel van de gegevens is mogelijk gewist; de vrije ruimte is niet overschreven.</translation>
    </message>
    <message>
        <source>The device was disconnected after its data was erased. The overwrite of its free space did not finish.</source>
        <translation>Het apparaat werd losgekoppeld nadat de gegevens waren gewist. Het overschrijven van de vrije ruimte is niet voltooid.</translation>
    </message>
    <message>
        <source>The device was disconnected while it restarted. Its data was erased.</source>
        <translation>Het apparaat werd losgekoppeld tijdens het herstarten. De gegevens zijn gewist.</translation>
    </message>
    <message>
        <source>Data Erasing Stopped</source>
        <translation>Gegevens wissen gestopt</translation>
    </message>
    <message>
        <source>The data on your device has been erased, but the device did not come back from its restart, so its free space was not overwritten. Connect the device to run the erase again if you want its free space overwritten.</source>
        <translation>De gegevens op uw apparaat zijn gewist, maar het apparaat is na de herstart niet teruggekomen, dus de vrije ruimte is niet overschreven. Sluit het apparaat aan en voer het wissen opnieuw uit als u de vrije ruimte wilt laten overschrijven.</translation>
    </message>
    <message>
        <source>The data on your device has been erased. The device did not come back from its restart.</source>
        <translation>De gegevens op uw apparaat zijn gewist. Het apparaat is na de herstart niet teruggekomen.</translation>
    </message>
    <message>
        <source>The device was disconnected as the erase ended. Its data was erased and its free space was overwritten.</source>
        <translation>Het apparaat werd losgekoppeld toen het wissen eindigde. De gegevens zijn gewist en de vrije ruimte is overschreven.</translation>
    </message>
</context>
<context>
    <name>ZuEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Verwijderde bestanden wissen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Verwijderde bestanden wissen </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Wis verwijderde bestanden volledig en uw geheimen zijn voorgoed weg.</translation>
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
        <translation>Privéfragmenten wissen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Onvolledige privéfragmenten wissen</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party Apps!</source>
        <translation>De meest volledige en grondige wisbewerking voor apps van derden!</translation>
    </message>
    <message>
        <source>Erase Private Fragments  </source>
        <translation>Privéfragmenten wissen  </translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>De geselecteerde gegevens zijn volledig gewist.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Gegevensanalyse mislukt</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Gegevens wissen mislukt</translation>
    </message>
</context>
<context>
    <name>ZuErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation>Privégegevens wissen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Privégegevens wissen </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Wis privégegevens veilig en maak u geen zorgen meer over lekken.</translation>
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
        <translation>Stuur ons uw opmerkingen of technische problemen over %1.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Voer uw e-mailadres in</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Inhoud:</translation>
    </message>
    <message>
        <source>If you have any comments or suggestions, please write directly to us.</source>
        <translation>Hebt u opmerkingen of suggesties, schrijf ons dan rechtstreeks.</translation>
    </message>
    <message>
        <source>Attach the log file (check the box to send automatically).</source>
        <translation>Logbestand bijvoegen (wordt automatisch meegestuurd).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Voer uw e-mailadres in.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Voer een geldig e-mailadres in.</translation>
    </message>
    <message>
        <source>Submitted successfully.</source>
        <translation>Verzonden.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Bezig met verzenden...</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Tekst kopiëren</translation>
    </message>
    <message>
        <source>No mail server is set up for feedback.</source>
        <translation>Er is geen mailserver ingesteld voor feedback.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>De mailserver is niet bereikbaar.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server could be made.</source>
        <translation>Er kon geen beveiligde verbinding met de mailserver worden gemaakt.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>De mailserver heeft de aanmelding geweigerd.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>De mailserver heeft de mail geweigerd.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>De mailserver heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>An attached file could not be read.</source>
        <translation>Een bijgevoegd bestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer was not understood.</source>
        <translation>Het antwoord van de mailserver was onbegrijpelijk.</translation>
    </message>
    <message>
        <source>No log file was found to attach.</source>
        <translation>Geen logbestand gevonden om bij te voegen.</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Bijgevoegd: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Niet verzonden: %1</translation>
    </message>
    <message>
        <source>The text has been copied.</source>
        <translation>De tekst is gekopieerd.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost; the mail may not have been sent.</source>
        <translation>De verbinding met de mailserver is verbroken; de mail is mogelijk niet verzonden.</translation>
    </message>
</context>
<context>
    <name>ZuFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays private and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Privéfragmenten definitief wissen - zodat uw privégegevens privé blijven en niet kunnen uitlekken.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     Terug</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Nu wissen</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Als u teruggaat, wordt het scanresultaat niet bewaard. Weet u zeker dat u terug wilt gaan?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>NEE</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Mededeling</translation>
    </message>
    <message>
        <source>The folder %1 could not be written: it is full or you have no permission to write there. Please free some space or check its permissions, then try again.</source>
        <translation>Er kon niet naar de map %1 worden geschreven: de map is vol of u hebt geen schrijfrechten. Maak ruimte vrij of controleer de rechten en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The ID of your device could not be read, so its backup copies have no folder. Nothing was changed on the device.</source>
        <translation>De ID van uw apparaat kon niet worden gelezen, dus de back-upkopieën hebben geen map. Er is niets gewijzigd op het apparaat.</translation>
    </message>
    <message>
        <source>The ID of your device cannot be used as a folder name, so its backup copies could not be written. Nothing was changed on the device.</source>
        <translation>De ID van uw apparaat kan niet als mapnaam worden gebruikt, dus de back-upkopieën konden niet worden geschreven. Er is niets gewijzigd op het apparaat.</translation>
    </message>
</context>
<context>
    <name>ZuProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Ongeveer %1 minuut/minuten</translation>
    </message>
</context>
<context>
    <name>ZuScanResultView</name>
    <message>
        <source>Message</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Bijlagen van
berichten</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Belgeschiedenis</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Photos &amp;
Videos</source>
        <translation>Foto&apos;s en
video&apos;s</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Bijlagen van
notities</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Bladwijzers</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Agenda,
herinneringen</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari-geschiedenis</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari-cache</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Safari-cookies</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Spraakmemo&apos;s</translation>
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
bijlagen</translation>
    </message>
    <message>
        <source>WhatsApp
Attachments</source>
        <translation>WhatsApp-
bijlagen</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>onbekend</translation>
    </message>
    <message>
        <source>    Private Data</source>
        <translation>    Privégegevens</translation>
    </message>
    <message>
        <source>ZuScanResultView</source>
        <translation>ZuScanResultView</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Verwijderde gegevens</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Bezig met scannen, even geduld...</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Stoppen</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   Terug</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Nu wissen</translation>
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
        <translation>items gevonden.</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Als u het scannen stopt, worden sommige gegevens niet gevonden. Weet u zeker dat u wilt stoppen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Als u teruggaat, wordt het scanresultaat niet bewaard. Weet u zeker dat u terug wilt gaan?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>ZuStyleScanProcessView</name>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Uw apparaat wordt gescand. Gebruik het apparaat niet om problemen te voorkomen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Even geduld...</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Als u het scannen stopt, worden sommige gegevens niet gevonden. Weet u zeker dat u wilt stoppen?</translation>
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
