<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation>     Indietro</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>Rimuovere le app selezionate?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The device is not ready, so the apps could not be removed. Please connect your device and try again.</source>
        <translation>Il dispositivo non è pronto, quindi non è stato possibile rimuovere le app. Collega il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>AppRemovalRun</name>
    <message>
        <source>%1 app(s) could not be removed. Please try it again.</source>
        <translation>Non è stato possibile rimuovere %1 app. Riprova.</translation>
    </message>
</context>
<context>
    <name>BookMarkView</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </source>
        <translation>Il backup di iTunes è protetto da password. Inserisci qui la password per decifrarlo. </translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  Password</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>La password non può essere vuota!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
</context>
<context>
    <name>CEraseDataWid</name>
    <message>
        <source>Warning:To avoid damage to thie device,please don&apos;t disconnect the device while erasing. </source>
        <translation>Attenzione: per non danneggiare il dispositivo, non scollegarlo durante la cancellazione. </translation>
    </message>
    <message>
        <source>The erase deleted data:</source>
        <translation>Dati eliminati da cancellare:</translation>
    </message>
    <message>
        <source>Calendar , Reminder</source>
        <translation>Calendario , Promemoria</translation>
    </message>
    <message>
        <source>Photo &amp; Videos</source>
        <translation>Foto e video</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Cronologia Safari</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Memo vocali</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>The App fragment erased:</source>
        <translation>Frammenti di app cancellati:</translation>
    </message>
    <message>
        <source>The erase private data:</source>
        <translation>Dati privati da cancellare:</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>CPhotoTimeCheckBar</name>
    <message>
        <source>photos</source>
        <translation>foto</translation>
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
        <translation>Pulizia dei file temporanei in corso. Non usare il dispositivo per evitare problemi.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Circa %1 minuto/i</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Se interrompi la pulizia, alcuni dati non verranno eliminati. Vuoi davvero interrompere?</translation>
    </message>
</context>
<context>
    <name>CallLogView</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>in entrata</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>in uscita</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime in uscita</translation>
    </message>
    <message>
        <source>imcoming facetime missed</source>
        <translation>FaceTime in entrata perso</translation>
    </message>
    <message>
        <source>imcoming missed</source>
        <translation>in entrata persa</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>CallendarView</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titolo: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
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
        <translation>Interrompere la cancellazione irreversibile può danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing               </source>
        <translation>Avvia la cancellazione irreversibile               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Sul dispositivo potrebbe comparire l&apos;avviso &amp;quot;Spazio quasi esaurito&amp;quot;. Niente paura, tocca &amp;quot;Fine&amp;quot; per continuare.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Non scollegare il dispositivo.</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Spiacenti, riempimento non riuscito! (codice di errore: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
</context>
<context>
    <name>CompressionRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>Il dispositivo non è pronto, quindi la pulizia non è potuta iniziare. Collega il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>Congratulazioni! Compressione riuscita.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberati!</translation>
    </message>
    <message>
        <source>estimated; no released space could be measured.</source>
        <translation>stimati; non è stato possibile misurare lo spazio liberato.</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Compressione interrotta!</translation>
    </message>
    <message>
        <source>The compression did not finish. Please connect the device and try again.</source>
        <translation>La compressione non è stata completata. Collega il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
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
        <translation>A:</translation>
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
        <translation>Collega il dispositivo iOS al PC</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Il dispositivo non viene riconosciuto?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Connessione del dispositivo in corso, attendi un momento...</translation>
    </message>
</context>
<context>
    <name>DeviceConnectNullTipDialog</name>
    <message>
        <source>Your device is connected but unrecognized? Please try the following methods:</source>
        <translation>Il dispositivo è collegato ma non viene riconosciuto? Prova questi metodi:</translation>
    </message>
    <message>
        <source>If your device boots up and is plugged via USB in PC</source>
        <translation>Se il dispositivo è acceso e collegato al PC via USB</translation>
    </message>
    <message>
        <source>1. Ensure the latest version of iTunes is installed. Check if iTunes could recognize your device. Try to uninstall and reinstall iTunes. </source>
        <translation>1. Assicurati di avere installato l&apos;ultima versione di iTunes. Verifica che iTunes riconosca il dispositivo. Prova a disinstallare e reinstallare iTunes. </translation>
    </message>
    <message>
        <source>2. Unplug and re-plug in the device. Reboot the device and plug in again.</source>
        <translation>2. Scollega e ricollega il dispositivo. Riavvia il dispositivo e ricollegalo.</translation>
    </message>
    <message>
        <source>3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the back of your computer.</source>
        <translation>3. Usa il cavo USB fornito con il dispositivo. Prova una porta USB sul retro del computer.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;More Methods&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;Altri metodi&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolve Connection Issues&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Risolvi i problemi di connessione&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceConnectTipDialog</name>
    <message>
        <source>Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the following alternative methods:</source>
        <translation>Tekmaro Vesto Pro non riconosce il dispositivo. Prova uno dei seguenti metodi:</translation>
    </message>
    <message>
        <source>Method 1:</source>
        <translation>Metodo 1:</translation>
    </message>
    <message>
        <source>Method 2:</source>
        <translation>Metodo 2:</translation>
    </message>
    <message>
        <source>Method 3:</source>
        <translation>Metodo 3:</translation>
    </message>
    <message>
        <source>Reconnect your device or try another computer&apos;s USB port.</source>
        <translation>Ricollega il dispositivo o prova un&apos;altra porta USB del computer.</translation>
    </message>
    <message>
        <source>For Desktop computer, please use the USB ports on the back of your computer case.</source>
        <translation>Su un computer desktop, usa le porte USB sul retro del case.</translation>
    </message>
    <message>
        <source>Use another USB cable (the original is best, if available).</source>
        <translation>Usa un altro cavo USB (meglio l&apos;originale, se disponibile).</translation>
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
        <translation>Totale</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usato</translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>Erase data, please wait...</source>
        <translation>Cancellazione dei dati, attendere...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>Cancellazione dei dati, attendere...</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Cancellazione dei dati...</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Cancellazione dei dati non riuscita</translation>
    </message>
    <message>
        <source>Some of the selected data could not be erased. Please reconnect your device and try it again. (error code: %1)</source>
        <translation>Non è stato possibile cancellare alcuni dei dati selezionati. Ricollega il dispositivo e riprova. (codice di errore: %1)</translation>
    </message>
    <message>
        <source>Analying data,please wait...</source>
        <translation>Analisi dei dati, attendere...</translation>
    </message>
    <message>
        <source>Restarting device,please wait...</source>
        <translation>Riavvio del dispositivo, attendere...</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (error code: %1)</source>
        <translation>Il tuo iDevice non ha spazio sufficiente per elaborare i dati. Libera spazio sul dispositivo e riprova. (codice di errore: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Potrebbe esserci un errore sconosciuto con iTunes. Disinstalla e reinstalla iTunes. Assicurati di avere l&apos;ultima versione di iTunes e riprova. (codice di errore: %1)</translation>
    </message>
    <message>
        <source>Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly wait for it to continue.</source>
        <translation>Timeout della connessione! Scollega e ricollega il dispositivo. Attendi che l&apos;operazione riprenda.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Interrompere il riavvio può danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Annullamento in corso, attendi un momento...</translation>
    </message>
    <message>
        <source>The ID of your device could not be read. The erase restarts the device and must recognize it by its ID when it comes back, so it cannot start. Nothing was erased. Please reconnect your device and try it again.</source>
        <translation>Non è stato possibile leggere l&apos;ID del dispositivo. La cancellazione riavvia il dispositivo e deve riconoscerlo dal suo ID quando torna, quindi non può iniziare. Non è stato cancellato nulla. Ricollega il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>The connected device is not the one being erased. Please connect the device that is being erased; the erase goes on when it is back.</source>
        <translation>Il dispositivo collegato non è quello in fase di cancellazione. Collega il dispositivo che si sta cancellando; la cancellazione riprende quando torna.</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation>Errore dell&apos;operazione</translation>
    </message>
    <message>
        <source>Why failed?</source>
        <translation>Perché non è riuscito?</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Eliminazione dati</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Cancellazione dati</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        Impossibile cancellare alcuni dati: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Cancella dati privati e impostazioni di sistema</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Riempi lo spazio libero del dispositivo</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   Home</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Operazione interrotta dall&apos;utente</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation>Tutti i dati sono stati cancellati.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Condividilo con i tuoi amici:</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scansione in corso, attendi...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Restarting device, please wait...</source>
        <translation>Riavvio del dispositivo, attendi...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Cancellazione in corso, attendi...</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Interrompere può danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Interrompere il riavvio può danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Annullamento in corso, attendi un momento...</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation>Cancella tutti i dati</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Chiudi tutte le app in background, come Musica, Navigazione, ecc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Se sul dispositivo ci sono app in aggiornamento, attendi che finiscano.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Assicurati di aver eseguito il backup dei dati necessari.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Livello di sicurezza:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Digita</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;delete&apos;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>per confermare.</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     Home</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Il testo inserito non è corretto. Digita di nuovo &quot;delete&quot;.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Tutti i dati del dispositivo verranno cancellati completamente. Vuoi davvero continuare?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Cancellazione dei dati...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>Interrompere la cancellazione può danneggiare i dati o il dispositivo. Vuoi davvero interromperla ora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Cancella file eliminati</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Chiudi tutte le app in background, come Musica, Navigazione, ecc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Se sul dispositivo ci sono app in aggiornamento, attendi che finiscano.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Assicurati di aver eseguito il backup dei dati necessari.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Livello di sicurezza:</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Digita</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;delete&apos;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>per confermare.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Indietro</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Basso&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Alto&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Medio&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Il testo inserito non è corretto. Digita di nuovo &quot;delete&quot;.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>La cancellazione dei dati richiederà circa %1 minuti. Interromperla può danneggiare il dispositivo.  Vuoi continuare?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is nothing to erase in the selected items. Please select the data you want to erase.</source>
        <translation>Gli elementi selezionati non contengono nulla da cancellare. Seleziona i dati da cancellare.</translation>
    </message>
</context>
<context>
    <name>EraseScanFlowModel</name>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>I file selezionati sono stati cancellati completamente.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;Not erased: %2</source>
        <translation>Il dispositivo è stato scollegato prima della fine della cancellazione.&lt;br&gt;Cancellati: %1&lt;br&gt;Non cancellati: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2</source>
        <translation>Il dispositivo è stato scollegato prima della fine della cancellazione interrotta.&lt;br&gt;Cancellati: %1&lt;br&gt;Forse cancellati: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>Il dispositivo è stato scollegato prima della fine della cancellazione interrotta.&lt;br&gt;Cancellati: %1&lt;br&gt;Forse cancellati: %2&lt;br&gt;Non cancellati: %3</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>Il dispositivo è stato scollegato prima della fine della cancellazione.&lt;br&gt;Cancellati: %1&lt;br&gt;Forse cancellati: %2&lt;br&gt;Non cancellati: %3</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Password is not correct!</source>
        <translation>La password non è corretta!</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Configura e attiva il dispositivo prima di usare qualsiasi altra funzione.</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>Il dispositivo non è attivato, configuralo!</translation>
    </message>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>Il dispositivo non è pronto, quindi la scansione non è partita. Collega il dispositivo e riprova.</translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Disattiva «Trova il mio iPhone» sul dispositivo prima di continuare.</translation>
    </message>
    <message>
        <source>How do I turn off &quot;Find My iPhone&quot;?</source>
        <translation>Come disattivo «Trova il mio iPhone»?</translation>
    </message>
    <message>
        <source>This popup still appears even when &quot;Find My iPhone&quot; has been disabled?</source>
        <translation>Questo avviso compare anche con «Trova il mio iPhone» disattivato?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro.</source>
        <translation>Devi inserire il codice per sbloccare il dispositivo prima di continuare con Tekmaro Vesto Pro.</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation>Interrotto dall&apos;utente</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Eliminazione dati</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Cancellazione dati</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Home</translation>
    </message>
    <message>
        <source>Erased: %1</source>
        <translation>Cancellati: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Non cancellati: %1</translation>
    </message>
    <message>
        <source>May be erased: %1</source>
        <translation>Forse cancellati: %1</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Overwriting all personal data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sovrascrittura di tutti i dati personali&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. Sul dispositivo potrebbe comparire l&apos;avviso &quot;Spazio quasi esaurito&quot;. Niente paura, tocca &quot;OK&quot; per continuare.</translation>
    </message>
    <message>
        <source>2. Please don’t disconnect the device.</source>
        <translation>2. Non scollegare il dispositivo.</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Interrompere la cancellazione irreversibile può danneggiare i dati o il dispositivo. Vuoi davvero interrompere ora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Condividilo con i tuoi amici:</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Congratulazioni! Pulizia completata.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberati!</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>liberati.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>Congratulazioni! Esportazione riuscita.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>Congratulazioni! Eliminazione riuscita.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Pulizia interrotta!</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Apri cartella di backup</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Compressione interrotta!</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Apri cartella di esportazione</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>Sul dispositivo non ci sono file di grandi dimensioni da eliminare.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Tutte le app selezionate sono state rimosse.</translation>
    </message>
    <message>
        <source>Not all selected apps have been removed.</source>
        <translation>Non tutte le app selezionate sono state rimosse.</translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>Before (26MB)</source>
        <translation>Prima (26MB)</translation>
    </message>
    <message>
        <source>After (1.2MB)</source>
        <translation>Dopo (1.2MB)</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera’s photo space.</source>
        <translation>Compressione senza perdita per liberare circa il 75% dello spazio delle foto della fotocamera.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Backup e comprimi</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Esporta le foto selezionate sul PC ed eliminale dal dispositivo iOS per risparmiare più spazio.</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Esporta ed elimina</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Indietro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>La compressione foto senza perdita può liberare &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Esportare ed eliminare le foto può farti risparmiare fino a &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>Esportare ed eliminare tutte le foto ti farà risparmiare fino a</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>foto selezionate da risparmiare</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Indietro</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Solo esporta</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Backup ed elimina</translation>
    </message>
    <message>
        <source>Please select at least one photo.</source>
        <translation>Seleziona almeno una foto.</translation>
    </message>
    <message>
        <source>The photos could not be exported. Please make sure your device is connected and try again.</source>
        <translation>Impossibile esportare le foto. Assicurati che il dispositivo sia collegato e riprova.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ImagePreviewControls</name>
    <message>
        <source>%1 photos</source>
        <translation>%1 foto</translation>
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
        <translation>Pulizia non riuscita per un errore sconosciuto. Riprova.</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>can be released.</source>
        <translation>possono essere liberati.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Indietro</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Log degli arresti</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and application crash logs which are generated by iOS.</source>
        <translation>Cancella i rapporti di utilizzo del sistema superflui e i log degli arresti delle app generati da iOS.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Cache delle foto</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.</source>
        <translation>Elimina i file di cache di Rullino, Streaming foto e Libreria foto creati da app di terze parti.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>File temporanei scaricati</translation>
    </message>
    <message>
        <source>Remove those corrupted files which are produced due to the interruption whilst downloading and still remain in the temp file folder.</source>
        <translation>Rimuove i file danneggiati lasciati nella cartella dei file temporanei da un download interrotto.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>File di archivio utente</translation>
    </message>
    <message>
        <source>Eliminate the temp files in User Storage Directory which were generated by third-party apps.</source>
        <translation>Elimina i file temporanei creati da app di terze parti nella cartella di archivio utente.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>Cache di iTunes</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Pulisce i file incompleti e le tracce lasciati da una sincronizzazione di iTunes non riuscita.</translation>
    </message>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>Il dispositivo non è pronto, quindi la pulizia non è potuta iniziare. Collega il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Seleziona una lingua</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>Il programma verrà riavviato per applicare le modifiche. Attendi.</translation>
    </message>
    <message>
        <source>The language could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>Impossibile salvare la lingua. Assicurati che la cartella del programma sia scrivibile e riprova.</translation>
    </message>
    <message>
        <source>The language could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>Impossibile salvare la lingua perché il disco è pieno. Libera spazio sul disco e riprova.</translation>
    </message>
</context>
<context>
    <name>LargeFilesCleanView</name>
    <message>
        <source>Select</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>File oltre</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Solo esporta</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Backup ed elimina</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Indietro</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Seleziona almeno un file.</translation>
    </message>
    <message>
        <source>The files could not be exported. Please make sure your device is connected and try again.</source>
        <translation>Impossibile esportare i file. Assicurati che il dispositivo sia collegato e riprova.</translation>
    </message>
    <message>
        <source>The files could not be deleted. Please make sure your device is connected and try again.</source>
        <translation>Impossibile eliminare i file. Assicurati che il dispositivo sia collegato e riprova.</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>Eliminazione dei file grandi in corso. Non usare il dispositivo per evitare problemi.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Esportazione delle foto in corso. Non usare il dispositivo per evitare anomalie.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Eliminazione delle foto in corso. Non usare il dispositivo per evitare anomalie.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Esportazione dei file grandi in corso. Non usare il dispositivo per evitare anomalie.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Eliminazione dei file grandi in corso. Non usare il dispositivo per evitare anomalie.</translation>
    </message>
    <message>
        <source>If you stop deleting, some files won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Se interrompi l’eliminazione, alcuni file non verranno eliminati. Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>If you stop exporting, some files won&apos;t be exported. Are you sure you want to stop?</source>
        <translation>Se interrompi l’esportazione, alcuni file non verranno esportati. Vuoi davvero interrompere?</translation>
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
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>Libera spazio
 con 1 clic</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Cancella tutti i dati</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Cancella file eliminati</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Cancella dati privati</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Cancella frammenti privati</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Se esci, il risultato della scansione non verrà salvato. Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please unlock the device and trust the connection if needed. Then click Continue.</source>
        <translation>Sblocca il dispositivo e, se necessario, autorizza la connessione. Poi fai clic su Continua.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>Non avviare iTunes e non sincronizzare file mentre il programma è in uso, per evitare di sovrascrivere i dati.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Write a Product Review</source>
        <translation>Scrivi una recensione</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>View Facebook Fan Page</source>
        <translation>Visita la pagina Facebook</translation>
    </message>
    <message>
        <source>Follow Us on Twitter</source>
        <translation>Seguici su Twitter</translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation>Imposta livello di sicurezza</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Vuoi davvero uscire dal programma?</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun, but its free space will not be overwritten.</source>
        <translation>Il dispositivo è in fase di cancellazione. Se il programma viene chiuso ora, il dispositivo potrebbe comunque completare la cancellazione iniziata, ma il suo spazio libero non verrà sovrascritto.</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun.</source>
        <translation>Il dispositivo è in fase di cancellazione. Se il programma viene chiuso ora, il dispositivo potrebbe comunque completare la cancellazione iniziata.</translation>
    </message>
    <message>
        <source>The free space of your device has not been overwritten yet. If the program ends now, it will not be overwritten.</source>
        <translation>Lo spazio libero del dispositivo non è ancora stato sovrascritto. Se il programma viene chiuso ora, non verrà sovrascritto.</translation>
    </message>
    <message>
        <source>The program restarts to apply the new language. Restart now? Otherwise the new language applies the next time the program starts.</source>
        <translation>Il programma verrà riavviato per applicare la nuova lingua. Riavviare ora? Altrimenti la nuova lingua verrà applicata al prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>A job is running on your device. If the program ends now, the device may still finish the item it has begun; the space freed so far is counted.</source>
        <translation>Sul dispositivo è in corso un&apos;operazione. Se il programma viene chiuso ora, il dispositivo potrebbe comunque completare l&apos;elemento iniziato; lo spazio liberato finora viene conteggiato.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet, and the free space of your device has not been overwritten. If the program ends now, neither will be done.</source>
        <translation>I dati selezionati non sono ancora stati cancellati e lo spazio libero del dispositivo non è stato sovrascritto. Se il programma termina ora, nessuna delle due cose verrà fatta.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet. If the program ends now, it will not be erased.</source>
        <translation>I dati selezionati non sono ancora stati cancellati. Se il programma termina ora, non verranno cancellati.</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>Text Message</source>
        <translation>Messaggio di testo</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Messaggi di testo</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Detail</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Ora: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titolo: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Nota: </translation>
    </message>
</context>
<context>
    <name>OneKeyCleanResultView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Nuova scansione</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> si possono ancora liberare.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> liberati!</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Pulisci</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>File spazzatura:</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>File temporanei:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Foto:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>File grandi:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>App:</translation>
    </message>
    <message>
        <source>Scan failed</source>
        <translation>Scansione non riuscita</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>Rinnova il tuo dispositivo!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Libera facilmente spazio sul tuo dispositivo iOS.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Scansione rapida</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Ultimo uso</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Spazio totale liberato</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>File spazzatura</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>File temp.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>File grandi</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>Scansione completata! Non serve altra pulizia.</translation>
    </message>
</context>
<context>
    <name>OneKeyExportRun</name>
    <message>
        <source>Deletion stopped!</source>
        <translation>Eliminazione interrotta!</translation>
    </message>
    <message>
        <source>Export stopped!</source>
        <translation>Esportazione interrotta!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberati!</translation>
    </message>
    <message>
        <source>The job did not finish. Please connect the device and try again.</source>
        <translation>L’operazione non è terminata. Collega il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation>Eliminazione non riuscita!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Esportazione non riuscita!</translation>
    </message>
</context>
<context>
    <name>OneKeyScanRun</name>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>Il dispositivo non è pronto, quindi la scansione non è partita. Collega il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>The scan did not finish. Please connect the device and try again.</source>
        <translation>La scansione non è terminata. Collega il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>File spazzatura</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>File temporanei</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>File grandi</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again. The lists of the last complete scan are kept.</source>
        <translation>La scansione non è riuscita per: %1. Collega il dispositivo e ripeti la scansione. Gli elenchi dell’ultima scansione completa vengono conservati.</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again.</source>
        <translation>La scansione non è riuscita per: %1. Collega il dispositivo e ripeti la scansione.</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation>Circa</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>Puoi risparmiare fino a </translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Ci sono troppo pochi file temporanei sull&apos;iPhone da pulire.</translation>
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
        <translation>Seleziona tutto</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SafariCache</name>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>SafariCookie</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Scade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>SafariHistory</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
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
        <translation>Imposta livello di sicurezza</translation>
    </message>
    <message>
        <source>SafeLevelSettingDialog</source>
        <translation>SafeLevelSettingDialog</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Livello alto (2 passaggi)</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Livello medio (1 passaggio, consigliato)</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>Livello basso (cancellazione rapida)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Questa opzione è vivamente consigliata se sul dispositivo hai salvato file privati (ad es. dati bancari, password, dati finanziari, ecc.). Lo standard di sicurezza applicato è U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro will totally overwrite your private data to make sure that the files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro sovrascriverà completamente i tuoi dati privati, perché i file siano irrecuperabili al 100%.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The fastest channel to permanently delete your data, it&apos;s twice faster than the others. It will destroy your data to make sure that the files are not recoverable.</source>
        <translation>Il modo più rapido per cancellare i dati per sempre, due volte più veloce degli altri. Distrugge i dati perché i file non siano recuperabili.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The security level could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>Impossibile salvare il livello di sicurezza perché il disco è pieno. Libera spazio sul disco e riprova.</translation>
    </message>
    <message>
        <source>The security level could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>Impossibile salvare il livello di sicurezza. Assicurati che la cartella del programma sia scrivibile e riprova.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Analisi dei dati non riuscita</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data will be scanned. Are you sure to stop?</source>
        <translation>Se interrompi l&apos;analisi, nessun dato verrà scansionato. Vuoi interromperla?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Annullamento in corso, attendi un momento...</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Caricamento dei dati, attendere...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>ScanProcessWidget</name>
    <message>
        <source>You can save</source>
        <translation>Puoi risparmiare</translation>
    </message>
</context>
<context>
    <name>ScanResultLeaveBox</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se torni indietro, il risultato della scansione non verrà salvato. Vuoi davvero tornare indietro?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Nessun dato trovato</translation>
    </message>
    <message>
        <source>No data scanned?Please confirm your device can be backed up	</source>
        <translation>Nessun dato trovato? Verifica che sia possibile eseguire il backup del dispositivo	</translation>
    </message>
    <message>
        <source>via itunes.if so,please</source>
        <translation>con iTunes. In tal caso,</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;click here&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;fai clic qui&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>to help us improve.</source>
        <translation>per aiutarci a migliorare.</translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Pulizia dei file spazzatura in corso. Attendere. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Esportazione delle foto </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>Stai risparmiando </translation>
    </message>
</context>
<context>
    <name>TempCleanRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>Il dispositivo non è pronto, quindi la pulizia non è potuta iniziare. Collega il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>The clean did not finish. Please connect the device and try again.</source>
        <translation>La pulizia non è terminata. Collega il dispositivo e riprova.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Pulizia interrotta!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberati!</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Congratulazioni! Pulizia completata.</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Pulizia non riuscita per un errore sconosciuto. Riprova.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckReport</name>
    <message>
        <source>The check for updates failed. Please check your Internet connection and try again later.</source>
        <translation>Impossibile cercare aggiornamenti. Controlla la connessione a Internet e riprova più tardi.</translation>
    </message>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Stai usando la versione più recente (%1).</translation>
    </message>
    <message>
        <source>A new version (%1) is available. You can download it from %2</source>
        <translation>È disponibile una nuova versione (%1). Puoi scaricarla da %2</translation>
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
        <translation>Seleziona tutti</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Deseleziona tutti</translation>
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
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versione: </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Permanently Erase Your Private Data from iPhone/iPad/iPod!</source>
        <translation>Cancella per sempre i tuoi dati privati da iPhone/iPad/iPod!</translation>
    </message>
</context>
<context>
    <name>ZuEraseAllDataModel</name>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (error code: %1)</source>
        <translation>Impossibile analizzare il dispositivo. Configura prima il dispositivo, assicurati di poter accedere alla schermata Home e riprova. (codice di errore: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (error code: %1)</source>
        <translation>Il PC non ha spazio sufficiente per elaborare i dati. Libera spazio sul disco con più spazio disponibile e riprova. (codice di errore: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (error code: %1)</source>
        <translation>Sblocca il dispositivo e tocca &quot;Autorizza&quot; nell&apos;avviso sul dispositivo prima di continuare. (codice di errore: %1)</translation>
    </message>
    <message>
        <source>Your iDevice storage is almost full. Please free up your iPhone space and try it again. (error code: %1)</source>
        <translation>La memoria del dispositivo è quasi piena. Libera spazio sull&apos;iPhone e riprova. (codice di errore: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Potrebbe esserci un errore sconosciuto con iTunes. Disinstalla e reinstalla iTunes. Assicurati di avere l&apos;ultima versione di iTunes e riprova. (codice di errore: %1)</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Tutti i dati sono stati cancellati.</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scansione in corso, attendi...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Analisi dei dati non riuscita</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Cancellazione dei dati non riuscita</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Spiacenti, riempimento non riuscito! (codice di errore: %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Cancella tutti i dati </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Cancella tutti i dati per sempre e fai sparire del tutto i tuoi dati privati.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase began. Nothing was erased.</source>
        <translation>Il dispositivo è stato scollegato prima dell&apos;inizio della cancellazione. Non è stato cancellato nulla.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished. Some of its data may be erased; its free space was not overwritten.</source>
        <translation>Il dispositivo è stato scollegato prima della fine della cancellazione. Alcuni dati potrebbero essere stati cancellati; lo spazio libero non è stato sovrascritto.</translation>
    </message>
    <message>
        <source>The device was disconnected after its data was erased. The overwrite of its free space did not finish.</source>
        <translation>Il dispositivo è stato scollegato dopo la cancellazione dei dati. La sovrascrittura dello spazio libero non è stata completata.</translation>
    </message>
    <message>
        <source>The device was disconnected while it restarted. Its data was erased.</source>
        <translation>Il dispositivo è stato scollegato durante il riavvio. I suoi dati sono stati cancellati.</translation>
    </message>
    <message>
        <source>Data Erasing Stopped</source>
        <translation>Cancellazione dei dati interrotta</translation>
    </message>
    <message>
        <source>The data on your device has been erased, but the device did not come back from its restart, so its free space was not overwritten. Connect the device to run the erase again if you want its free space overwritten.</source>
        <translation>I dati del dispositivo sono stati cancellati, ma il dispositivo non è tornato dopo il riavvio, quindi il suo spazio libero non è stato sovrascritto. Collegare il dispositivo ed eseguire di nuovo la cancellazione se si desidera sovrascrivere lo spazio libero.</translation>
    </message>
    <message>
        <source>The data on your device has been erased. The device did not come back from its restart.</source>
        <translation>I dati del dispositivo sono stati cancellati. Il dispositivo non è tornato dopo il riavvio.</translation>
    </message>
    <message>
        <source>The device was disconnected as the erase ended. Its data was erased and its free space was overwritten.</source>
        <translation>Il dispositivo è stato scollegato al termine della cancellazione. I suoi dati sono stati cancellati e lo spazio libero sovrascritto.</translation>
    </message>
</context>
<context>
    <name>ZuEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Cancella file eliminati</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Cancella file eliminati </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Cancella del tutto i file eliminati e i tuoi segreti spariranno per sempre.</translation>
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
        <translation>Cancella frammenti privati</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Cancella frammenti privati incompleti</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party Apps!</source>
        <translation>La cancellazione più completa e approfondita per le app di terze parti!</translation>
    </message>
    <message>
        <source>Erase Private Fragments  </source>
        <translation>Cancella frammenti privati  </translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>I dati selezionati sono stati cancellati completamente.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Analisi dei dati non riuscita</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Cancellazione dei dati non riuscita</translation>
    </message>
</context>
<context>
    <name>ZuErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation>Cancella dati privati</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansione</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Cancella dati privati </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Cancella i dati privati in sicurezza, senza temere fughe di dati.</translation>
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
        <translation>Inviaci i tuoi commenti o problemi tecnici su %1.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Inserisci il tuo indirizzo e-mail</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>If you have any comments or suggestions, please write directly to us.</source>
        <translation>Se hai commenti o suggerimenti, scrivici direttamente.</translation>
    </message>
    <message>
        <source>Attach the log file (check the box to send automatically).</source>
        <translation>Allega il file di log (seleziona la casella per inviarlo automaticamente).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Inserisci il tuo indirizzo e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>Submitted successfully.</source>
        <translation>Inviato correttamente.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>No mail server is set up for feedback.</source>
        <translation>Nessun server di posta configurato per i commenti.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>Impossibile raggiungere il server di posta.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server could be made.</source>
        <translation>Impossibile stabilire una connessione sicura con il server di posta.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Il server di posta ha rifiutato l&apos;accesso.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Il server di posta ha rifiutato il messaggio.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Il server di posta non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>An attached file could not be read.</source>
        <translation>Impossibile leggere un file allegato.</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer was not understood.</source>
        <translation>La risposta del server di posta non è comprensibile.</translation>
    </message>
    <message>
        <source>No log file was found to attach.</source>
        <translation>Nessun file di registro da allegare.</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Allegato: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Non inviato: %1</translation>
    </message>
    <message>
        <source>The text has been copied.</source>
        <translation>Il testo è stato copiato.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost; the mail may not have been sent.</source>
        <translation>La connessione al server di posta si è interrotta; il messaggio potrebbe non essere stato inviato.</translation>
    </message>
</context>
<context>
    <name>ZuFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays private and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cancella per sempre i frammenti privati: i tuoi dati privati restano privati e al riparo da fughe di dati.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     Indietro</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se torni indietro, il risultato della scansione non verrà salvato. Vuoi davvero tornare indietro?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The folder %1 could not be written: it is full or you have no permission to write there. Please free some space or check its permissions, then try again.</source>
        <translation>Impossibile scrivere nella cartella %1: è piena o non si dispone dell’autorizzazione di scrittura. Libera spazio o controlla le autorizzazioni, quindi riprova.</translation>
    </message>
    <message>
        <source>The ID of your device could not be read, so its backup copies have no folder. Nothing was changed on the device.</source>
        <translation>Non è stato possibile leggere l&apos;ID del dispositivo, quindi le sue copie di backup non hanno una cartella. Sul dispositivo non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The ID of your device cannot be used as a folder name, so its backup copies could not be written. Nothing was changed on the device.</source>
        <translation>L&apos;ID del dispositivo non può essere usato come nome di cartella, quindi non è stato possibile scrivere le sue copie di backup. Sul dispositivo non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>ZuProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Circa %1 minuto/i</translation>
    </message>
</context>
<context>
    <name>ZuScanResultView</name>
    <message>
        <source>Message</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Allegati dei
messaggi</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Registro chiamate</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Photos &amp;
Videos</source>
        <translation>Foto e
video</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Allegati
delle note</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Segnalibri</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Calendario,
promemoria</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Cronologia Safari</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Cache di Safari</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Cookie di Safari</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Memo vocali</translation>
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
        <translation>Allegati
Kik</translation>
    </message>
    <message>
        <source>WhatsApp
Attachments</source>
        <translation>Allegati
WhatsApp</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>    Private Data</source>
        <translation>    Dati privati</translation>
    </message>
    <message>
        <source>ZuScanResultView</source>
        <translation>ZuScanResultView</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Dati eliminati</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scansione in corso, attendi...</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Interrompi</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   Indietro</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Cancella ora</translation>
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
        <translation>record rilevati.</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Se interrompi la scansione, alcuni dati non verranno rilevati. Vuoi davvero interrompere?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se torni indietro, il risultato della scansione non verrà salvato. Vuoi davvero tornare indietro?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>ZuStyleScanProcessView</name>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Scansione del dispositivo in corso. Non usare il dispositivo per evitare problemi.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendi...</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Se interrompi la scansione, alcuni dati non verranno rilevati. Vuoi davvero interrompere?</translation>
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
