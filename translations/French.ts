<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation>     Retour</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>Supprimer les applications sélectionnées ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The device is not ready, so the apps could not be removed. Please connect your device and try again.</source>
        <translation>L&apos;appareil n&apos;est pas prêt, les applications n&apos;ont donc pas pu être supprimées. Veuillez connecter votre appareil et réessayer.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>AppRemovalRun</name>
    <message>
        <source>%1 app(s) could not be removed. Please try it again.</source>
        <translation>%1 application(s) n&apos;ont pas pu être supprimée(s). Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>BookMarkView</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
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
        <translation>Votre sauvegarde iTunes est protégée par un mot de passe. Veuillez saisir ce mot de passe pour la déchiffrer. </translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  Mot de passe</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>Le mot de passe ne peut pas être vide !</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
</context>
<context>
    <name>CEraseDataWid</name>
    <message>
        <source>Warning:To avoid damage to thie device,please don&apos;t disconnect the device while erasing. </source>
        <translation>Attention : pour ne pas endommager l&apos;appareil, ne le déconnectez pas pendant l&apos;effacement. </translation>
    </message>
    <message>
        <source>The erase deleted data:</source>
        <translation>Données supprimées effacées :</translation>
    </message>
    <message>
        <source>Calendar , Reminder</source>
        <translation>Calendrier , Rappels</translation>
    </message>
    <message>
        <source>Photo &amp; Videos</source>
        <translation>Photos et vidéos</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Historique Safari</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Mémos vocaux</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>The App fragment erased:</source>
        <translation>Fragments d&apos;apps effacés :</translation>
    </message>
    <message>
        <source>The erase private data:</source>
        <translation>Données privées effacées :</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>CPhotoTimeCheckBar</name>
    <message>
        <source>photos</source>
        <translation>photos</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>photo</translation>
    </message>
</context>
<context>
    <name>CacheCleanProcessView</name>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>Suppression des fichiers temporaires. N&apos;utilisez pas l&apos;appareil pour éviter tout problème.</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Environ %1 minute(s)</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Si vous arrêtez le nettoyage, certaines données ne seront pas supprimées. Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>CallLogView</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>entrant</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>sortant</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime sortant</translation>
    </message>
    <message>
        <source>imcoming facetime missed</source>
        <translation>FaceTime entrant manqué</translation>
    </message>
    <message>
        <source>imcoming missed</source>
        <translation>entrant manqué</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>CallendarView</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titre : </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Note : </translation>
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
        <translation>Arrêter l&apos;effacement irréversible peut endommager vos données ou votre appareil. Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing               </source>
        <translation>Démarrer l&apos;effacement irréversible               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Le message &amp;quot;Stockage presque saturé&amp;quot; peut s&apos;afficher sur l&apos;appareil. Pas d&apos;inquiétude, touchez &amp;quot;OK&amp;quot; pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Ne déconnectez pas l&apos;appareil.</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Désolé, le remplissage a échoué ! (code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
</context>
<context>
    <name>CompressionRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>L&apos;appareil n&apos;est pas prêt, le nettoyage n&apos;a donc pas pu commencer. Veuillez connecter votre appareil et réessayer.</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>Félicitations ! Compression réussie.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>a été libéré !</translation>
    </message>
    <message>
        <source>estimated; no released space could be measured.</source>
        <translation>estimés ; aucun espace libéré n’a pu être mesuré.</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Compression arrêtée !</translation>
    </message>
    <message>
        <source>The compression did not finish. Please connect the device and try again.</source>
        <translation>La compression ne s’est pas terminée. Connectez l’appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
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
        <translation>À :</translation>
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
        <translation>Veuillez connecter votre appareil iOS à l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Votre appareil n&apos;est pas reconnu ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Connexion de l&apos;appareil en cours, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>DeviceConnectNullTipDialog</name>
    <message>
        <source>Your device is connected but unrecognized? Please try the following methods:</source>
        <translation>Votre appareil est connecté mais n&apos;est pas reconnu ? Essayez les méthodes suivantes :</translation>
    </message>
    <message>
        <source>If your device boots up and is plugged via USB in PC</source>
        <translation>Si votre appareil est allumé et branché à l&apos;ordinateur par USB</translation>
    </message>
    <message>
        <source>1. Ensure the latest version of iTunes is installed. Check if iTunes could recognize your device. Try to uninstall and reinstall iTunes. </source>
        <translation>1. Vérifiez que la dernière version d&apos;iTunes est installée et qu&apos;iTunes reconnaît votre appareil. Essayez de désinstaller puis de réinstaller iTunes. </translation>
    </message>
    <message>
        <source>2. Unplug and re-plug in the device. Reboot the device and plug in again.</source>
        <translation>2. Débranchez puis rebranchez l&apos;appareil. Redémarrez l&apos;appareil et branchez-le de nouveau.</translation>
    </message>
    <message>
        <source>3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the back of your computer.</source>
        <translation>3. Utilisez le câble USB fourni avec votre appareil.  Essayez un port USB à l&apos;arrière de votre ordinateur.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;More Methods&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;Autres méthodes&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolve Connection Issues&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Résoudre les problèmes de connexion&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceConnectTipDialog</name>
    <message>
        <source>Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the following alternative methods:</source>
        <translation>Votre appareil n&apos;est pas reconnu par Tekmaro Vesto Pro. Essayez l&apos;une des méthodes suivantes :</translation>
    </message>
    <message>
        <source>Method 1:</source>
        <translation>Méthode 1 :</translation>
    </message>
    <message>
        <source>Method 2:</source>
        <translation>Méthode 2 :</translation>
    </message>
    <message>
        <source>Method 3:</source>
        <translation>Méthode 3 :</translation>
    </message>
    <message>
        <source>Reconnect your device or try another computer&apos;s USB port.</source>
        <translation>Rebranchez votre appareil ou essayez un autre port USB de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>For Desktop computer, please use the USB ports on the back of your computer case.</source>
        <translation>Sur un ordinateur de bureau, utilisez les ports USB à l&apos;arrière du boîtier.</translation>
    </message>
    <message>
        <source>Use another USB cable (the original is best, if available).</source>
        <translation>Utilisez un autre câble USB (de préférence le câble d&apos;origine, si vous l&apos;avez).</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>Erase data, please wait...</source>
        <translation>Effacement des données, veuillez patienter...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>Effacement des données, veuillez patienter...</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Effacement des données...</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Échec de l&apos;effacement des données</translation>
    </message>
    <message>
        <source>Some of the selected data could not be erased. Please reconnect your device and try it again. (error code: %1)</source>
        <translation>Certaines données choisies n&apos;ont pas pu être effacées. Veuillez reconnecter votre appareil et réessayer. (code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>Analying data,please wait...</source>
        <translation>Analyse des données, veuillez patienter...</translation>
    </message>
    <message>
        <source>Restarting device,please wait...</source>
        <translation>Redémarrage de l&apos;appareil, veuillez patienter...</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (error code: %1)</source>
        <translation>Votre iDevice n&apos;a pas assez d&apos;espace pour traiter les données. Veuillez libérer de l&apos;espace et réessayer. (code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Une erreur inconnue s&apos;est peut-être produite avec iTunes. Désinstallez puis réinstallez iTunes. Assurez-vous d&apos;avoir la dernière version d&apos;iTunes, puis réessayez. (code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly wait for it to continue.</source>
        <translation>Délai de connexion dépassé ! Déconnectez puis reconnectez simplement votre appareil. Patientez, l&apos;opération reprendra.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Arrêter le redémarrage peut endommager vos données ou votre appareil. Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Annulation en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>The ID of your device could not be read. The erase restarts the device and must recognize it by its ID when it comes back, so it cannot start. Nothing was erased. Please reconnect your device and try it again.</source>
        <translation>L&apos;identifiant de votre appareil n&apos;a pas pu être lu. L&apos;effacement redémarre l&apos;appareil et doit le reconnaître à son identifiant quand il revient : il ne peut donc pas commencer. Rien n&apos;a été effacé. Veuillez reconnecter votre appareil et réessayer.</translation>
    </message>
    <message>
        <source>The connected device is not the one being erased. Please connect the device that is being erased; the erase goes on when it is back.</source>
        <translation>L&apos;appareil connecté n&apos;est pas celui en cours d&apos;effacement. Veuillez connecter l&apos;appareil en cours d&apos;effacement ; l&apos;effacement reprendra dès son retour.</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation>Erreur d&apos;opération</translation>
    </message>
    <message>
        <source>Why failed?</source>
        <translation>Pourquoi l&apos;échec ?</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Suppression des données</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Effacement des données</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        Échec de l&apos;effacement d&apos;une partie des données : </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Effacer les données privées et les réglages système</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Remplir l&apos;espace libre de l&apos;appareil</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   Accueil</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Opération arrêtée par l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation>Toutes les données ont été effacées.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Partagez-le avec vos amis :</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Analyse en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Restarting device, please wait...</source>
        <translation>Redémarrage de l&apos;appareil, veuillez patienter...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Effacement en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Arrêter maintenant peut endommager vos données ou votre appareil. Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Arrêter le redémarrage peut endommager vos données ou votre appareil. Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Annulation en cours, veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation>Effacer toutes les données</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Fermez toutes les apps en arrière-plan, comme Musique, Navigation, etc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Si des apps sont en cours de mise à jour sur l&apos;appareil, attendez la fin de la mise à jour.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Assurez-vous d&apos;avoir sauvegardé toutes les données nécessaires.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Niveau de sécurité :</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Veuillez saisir</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>« delete »</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>pour confirmer.</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     Accueil</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Désolé, la saisie est incorrecte. Veuillez saisir « delete » à nouveau.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Toutes les données de votre appareil seront complètement effacées. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Effacement des données...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>Arrêter l&apos;effacement peut endommager vos données ou votre appareil. Voulez-vous vraiment arrêter maintenant ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Effacer les fichiers supprimés</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Fermez toutes les apps en arrière-plan, comme Musique, Navigation, etc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Si des apps sont en cours de mise à jour sur l&apos;appareil, attendez la fin de la mise à jour.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Assurez-vous d&apos;avoir sauvegardé toutes les données nécessaires.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Niveau de sécurité :</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Veuillez saisir</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>« delete »</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>pour confirmer.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Retour</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Bas&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Élevé&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Moyen&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Désolé, la saisie est incorrecte. Veuillez saisir « delete » à nouveau.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>L&apos;effacement prendra environ %1 minutes. Si vous l&apos;arrêtez en cours, votre appareil peut être endommagé.  Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is nothing to erase in the selected items. Please select the data you want to erase.</source>
        <translation>Les éléments choisis ne contiennent rien à effacer. Veuillez choisir les données à effacer.</translation>
    </message>
</context>
<context>
    <name>EraseScanFlowModel</name>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Les fichiers choisis ont été entièrement effacés.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;Not erased: %2</source>
        <translation>L&apos;appareil a été déconnecté avant la fin de l&apos;effacement.&lt;br&gt;Effacé : %1&lt;br&gt;Non effacé : %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2</source>
        <translation>L&apos;appareil a été déconnecté avant la fin de l&apos;effacement arrêté.&lt;br&gt;Effacé : %1&lt;br&gt;Peut-être effacé : %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>L&apos;appareil a été déconnecté avant la fin de l&apos;effacement arrêté.&lt;br&gt;Effacé : %1&lt;br&gt;Peut-être effacé : %2&lt;br&gt;Non effacé : %3</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>L&apos;appareil a été déconnecté avant la fin de l&apos;effacement.&lt;br&gt;Effacé : %1&lt;br&gt;Peut-être effacé : %2&lt;br&gt;Non effacé : %3</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Password is not correct!</source>
        <translation>Le mot de passe est incorrect !</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Veuillez configurer et activer votre appareil avant d&apos;utiliser une autre fonction.</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>Votre appareil n&apos;est pas activé, veuillez le configurer !</translation>
    </message>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>L&apos;appareil n&apos;est pas prêt : l&apos;analyse n&apos;a pas pu démarrer. Veuillez connecter votre appareil et réessayer.</translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Veuillez désactiver « Localiser mon iPhone » sur votre appareil avant de continuer.</translation>
    </message>
    <message>
        <source>How do I turn off &quot;Find My iPhone&quot;?</source>
        <translation>Comment désactiver « Localiser mon iPhone » ?</translation>
    </message>
    <message>
        <source>This popup still appears even when &quot;Find My iPhone&quot; has been disabled?</source>
        <translation>Ce message apparaît encore alors que « Localiser mon iPhone » est désactivé ?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro.</source>
        <translation>Vous devez saisir votre code pour déverrouiller votre appareil avant de continuer avec Tekmaro Vesto Pro.</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation>Arrêté par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Suppression des données</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Effacement des données</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Accueil</translation>
    </message>
    <message>
        <source>Erased: %1</source>
        <translation>Effacé : %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Non effacé : %1</translation>
    </message>
    <message>
        <source>May be erased: %1</source>
        <translation>Peut-être effacé : %1</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Overwriting all personal data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Écrasement de toutes les données personnelles&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. Le message « Stockage presque saturé » peut s&apos;afficher sur l&apos;appareil. Pas d&apos;inquiétude, touchez « OK » pour continuer.</translation>
    </message>
    <message>
        <source>2. Please don’t disconnect the device.</source>
        <translation>2. Ne déconnectez pas l&apos;appareil.</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Arrêter l&apos;effacement irréversible peut endommager vos données ou votre appareil. Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Partagez-le avec vos amis :</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Félicitations ! Nettoyage terminé.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>ont été libérés !</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>ont été libérés.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>Félicitations ! Exportation réussie.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>Félicitations ! Suppression réussie.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Nettoyage arrêté !</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Ouvrir le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Compression arrêtée !</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Ouvrir le dossier d&apos;exportation</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>Aucun fichier volumineux à supprimer sur votre appareil.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Toutes les apps sélectionnées ont été supprimées.</translation>
    </message>
    <message>
        <source>Not all selected apps have been removed.</source>
        <translation>Les apps sélectionnées n&apos;ont pas toutes été supprimées.</translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>Before (26MB)</source>
        <translation>Avant (26MB)</translation>
    </message>
    <message>
        <source>After (1.2MB)</source>
        <translation>Après (1.2MB)</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera’s photo space.</source>
        <translation>Compression sans perte pour libérer environ 75 % de l’espace photo de votre appareil.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Sauver et compresser</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Exportez les photos choisies vers le PC et supprimez-les de l’appareil iOS pour gagner de la place.</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Exporter et supprimer</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Retour</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; peuvent être libérés par la compression sans perte.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>L’export et la suppression des photos peuvent libérer jusqu’à &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>L’export et la suppression de toutes les photos libéreront jusqu’à</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>photos choisies pour libérer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Retour</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Sauver et effacer</translation>
    </message>
    <message>
        <source>Please select at least one photo.</source>
        <translation>Veuillez choisir au moins une photo.</translation>
    </message>
    <message>
        <source>The photos could not be exported. Please make sure your device is connected and try again.</source>
        <translation>Les photos n’ont pas pu être exportées. Vérifiez que votre appareil est connecté et réessayez.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImagePreviewControls</name>
    <message>
        <source>%1 photos</source>
        <translation>%1 photos</translation>
    </message>
    <message>
        <source>1 photo</source>
        <translation>1 photo</translation>
    </message>
</context>
<context>
    <name>JunkCleanRun</name>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Le nettoyage a échoué pour une raison inconnue. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>can be released.</source>
        <translation>peuvent être libérés.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Retour</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Journaux de plantage</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and application crash logs which are generated by iOS.</source>
        <translation>Effacer les rapports d&apos;utilisation système redondants et les journaux de plantage des applications générés par iOS.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Caches photo</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.</source>
        <translation>Supprimer les fichiers cache de la pellicule, du flux de photos et de la photothèque créés par des applications tierces.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>Fichiers temporaires téléchargés</translation>
    </message>
    <message>
        <source>Remove those corrupted files which are produced due to the interruption whilst downloading and still remain in the temp file folder.</source>
        <translation>Supprimer les fichiers corrompus nés d&apos;un téléchargement interrompu et restés dans le dossier des fichiers temporaires.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>Fichiers de stockage utilisateur</translation>
    </message>
    <message>
        <source>Eliminate the temp files in User Storage Directory which were generated by third-party apps.</source>
        <translation>Éliminer les fichiers temporaires du dossier de stockage utilisateur créés par des applications tierces.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>Caches iTunes</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Effacer les fichiers incomplets et les traces laissés par une synchronisation iTunes échouée.</translation>
    </message>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>L&apos;appareil n&apos;est pas prêt, le nettoyage n&apos;a donc pas pu commencer. Veuillez connecter votre appareil et réessayer.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Veuillez choisir une langue</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>Le programme va redémarrer pour appliquer vos modifications. Veuillez patienter.</translation>
    </message>
    <message>
        <source>The language could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>La langue n&apos;a pas pu être enregistrée. Vérifiez que le dossier du programme est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>The language could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>La langue n&apos;a pas pu être enregistrée car le disque est plein. Libérez de l&apos;espace sur le disque, puis réessayez.</translation>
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
        <translation>Au-delà de</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Sauver et effacer</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Retour</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Veuillez choisir au moins un fichier.</translation>
    </message>
    <message>
        <source>The files could not be exported. Please make sure your device is connected and try again.</source>
        <translation>Les fichiers n’ont pas pu être exportés. Vérifiez que votre appareil est connecté et réessayez.</translation>
    </message>
    <message>
        <source>The files could not be deleted. Please make sure your device is connected and try again.</source>
        <translation>Les fichiers n’ont pas pu être supprimés. Vérifiez que votre appareil est connecté et réessayez.</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>Suppression des fichiers volumineux. N’utilisez pas l’appareil pour éviter tout problème.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Exportation des photos. N’utilisez pas l’appareil pour éviter toute anomalie.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Suppression des photos. N’utilisez pas l’appareil pour éviter toute anomalie.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Exportation des fichiers volumineux. N’utilisez pas l’appareil pour éviter toute anomalie.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Suppression des fichiers volumineux. N’utilisez pas l’appareil pour éviter toute anomalie.</translation>
    </message>
    <message>
        <source>If you stop deleting, some files won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Si vous arrêtez la suppression, certains fichiers ne seront pas supprimés. Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>If you stop exporting, some files won&apos;t be exported. Are you sure you want to stop?</source>
        <translation>Si vous arrêtez l’exportation, certains fichiers ne seront pas exportés. Voulez-vous vraiment arrêter ?</translation>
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
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>1-Clic
 Libérer de l&apos;espace</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Effacer toutes les données</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Effacer les fichiers supprimés</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Effacer les données privées</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Effacer les fragments privés</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Si vous quittez, le résultat de l&apos;analyse ne sera pas enregistré. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Please unlock the device and trust the connection if needed. Then click Continue.</source>
        <translation>Veuillez déverrouiller l&apos;appareil et faire confiance à cet ordinateur si nécessaire. Cliquez ensuite sur Continuer.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>Ne lancez pas iTunes et ne synchronisez pas de fichiers pendant que le programme fonctionne, pour éviter d&apos;écraser des données.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>Write a Product Review</source>
        <translation>Donner votre avis sur le produit</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>View Facebook Fan Page</source>
        <translation>Voir la page Facebook</translation>
    </message>
    <message>
        <source>Follow Us on Twitter</source>
        <translation>Nous suivre sur Twitter</translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation>Définir le niveau de sécurité</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Voulez-vous vraiment quitter le programme ?</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun, but its free space will not be overwritten.</source>
        <translation>Votre appareil est en cours d&apos;effacement. Si le programme se ferme maintenant, l&apos;appareil peut encore terminer l&apos;effacement commencé, mais son espace libre ne sera pas écrasé.</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun.</source>
        <translation>Votre appareil est en cours d&apos;effacement. Si le programme se ferme maintenant, l&apos;appareil peut encore terminer l&apos;effacement commencé.</translation>
    </message>
    <message>
        <source>The free space of your device has not been overwritten yet. If the program ends now, it will not be overwritten.</source>
        <translation>L&apos;espace libre de votre appareil n&apos;a pas encore été écrasé. Si le programme se ferme maintenant, il ne le sera pas.</translation>
    </message>
    <message>
        <source>The program restarts to apply the new language. Restart now? Otherwise the new language applies the next time the program starts.</source>
        <translation>Le programme redémarre pour appliquer la nouvelle langue. Redémarrer maintenant ? Sinon, la nouvelle langue s&apos;appliquera au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>A job is running on your device. If the program ends now, the device may still finish the item it has begun; the space freed so far is counted.</source>
        <translation>Une tâche est en cours sur votre appareil. Si le programme se ferme maintenant, l&apos;appareil peut encore terminer l&apos;élément commencé ; l&apos;espace libéré jusqu&apos;ici est comptabilisé.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet, and the free space of your device has not been overwritten. If the program ends now, neither will be done.</source>
        <translation>Les données sélectionnées n&apos;ont pas encore été effacées et l&apos;espace libre de votre appareil n&apos;a pas été écrasé. Si le programme se termine maintenant, ni l&apos;un ni l&apos;autre ne sera fait.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet. If the program ends now, it will not be erased.</source>
        <translation>Les données sélectionnées n&apos;ont pas encore été effacées. Si le programme se termine maintenant, elles ne seront pas effacées.</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>Text Message</source>
        <translation>Message texte</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Messages texte</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Heure : </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titre : </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Note : </translation>
    </message>
</context>
<context>
    <name>OneKeyCleanResultView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> peuvent encore être libérés.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> ont été libérés !</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>Fichiers inutiles :</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>Fichiers temporaires :</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Photos :</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>Fichiers volumineux :</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>Apps :</translation>
    </message>
    <message>
        <source>Scan failed</source>
        <translation>Échec de l’analyse</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>Rafraîchissez votre mobile !</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Libérez facilement de l&apos;espace sur votre appareil iOS.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Analyse rapide</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Espace total libéré</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Fichiers inutiles</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>Fichiers temp.</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Fichiers volumineux</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>Analyse terminée ! Aucun nettoyage supplémentaire n&apos;est nécessaire.</translation>
    </message>
</context>
<context>
    <name>OneKeyExportRun</name>
    <message>
        <source>Deletion stopped!</source>
        <translation>Suppression arrêtée !</translation>
    </message>
    <message>
        <source>Export stopped!</source>
        <translation>Exportation arrêtée !</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>a été libéré !</translation>
    </message>
    <message>
        <source>The job did not finish. Please connect the device and try again.</source>
        <translation>La tâche ne s’est pas terminée. Connectez l’appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation>Échec de la suppression !</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Échec de l&apos;exportation !</translation>
    </message>
</context>
<context>
    <name>OneKeyScanRun</name>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>L&apos;appareil n&apos;est pas prêt : l&apos;analyse n&apos;a pas pu démarrer. Veuillez connecter votre appareil et réessayer.</translation>
    </message>
    <message>
        <source>The scan did not finish. Please connect the device and try again.</source>
        <translation>L&apos;analyse n&apos;est pas terminée. Connectez l&apos;appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Fichiers inutiles</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Fichiers temporaires</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Fichiers volumineux</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again. The lists of the last complete scan are kept.</source>
        <translation>L’analyse a échoué pour : %1. Veuillez connecter votre appareil et relancer l’analyse. Les listes de la dernière analyse complète sont conservées.</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again.</source>
        <translation>L’analyse a échoué pour : %1. Veuillez connecter votre appareil et relancer l’analyse.</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation>Environ</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>Vous pouvez économiser jusqu&apos;à </translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Trop peu de fichiers temporaires à nettoyer sur votre iPhone.</translation>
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
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Byte</source>
        <translation>octet</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SafariCache</name>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>SafariCookie</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expire</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>SafariHistory</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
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
        <translation>Définir le niveau de sécurité</translation>
    </message>
    <message>
        <source>SafeLevelSettingDialog</source>
        <translation>SafeLevelSettingDialog</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Niveau élevé (2 fois)</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Niveau moyen (1 fois, recommandé)</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>Niveau bas (effacement rapide)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cette option est vivement recommandée si vous avez enregistré des fichiers privés (relevés bancaires, mots de passe, données financières, etc.) sur votre appareil. La norme de sécurité appliquée est la norme américaine DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro will totally overwrite your private data to make sure that the files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro écrasera entièrement vos données privées pour que les fichiers soient irrécupérables à 100 %.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The fastest channel to permanently delete your data, it&apos;s twice faster than the others. It will destroy your data to make sure that the files are not recoverable.</source>
        <translation>Le moyen le plus rapide de supprimer définitivement vos données, deux fois plus rapide que les autres. Vos données seront détruites pour que les fichiers ne soient pas récupérables.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The security level could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>Le niveau de sécurité n&apos;a pas pu être enregistré car le disque est plein. Libérez de l&apos;espace sur le disque, puis réessayez.</translation>
    </message>
    <message>
        <source>The security level could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>Le niveau de sécurité n&apos;a pas pu être enregistré. Vérifiez que le dossier du programme est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Échec de l&apos;analyse des données</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data will be scanned. Are you sure to stop?</source>
        <translation>Si vous arrêtez l&apos;analyse, aucune donnée ne sera analysée. Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Annulation en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Chargement des données, veuillez patienter...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>ScanProcessWidget</name>
    <message>
        <source>You can save</source>
        <translation>Vous pouvez libérer</translation>
    </message>
</context>
<context>
    <name>ScanResultLeaveBox</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vous revenez en arrière, le résultat de l&apos;analyse ne sera pas conservé. Voulez-vous vraiment revenir en arrière ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Aucune donnée trouvée</translation>
    </message>
    <message>
        <source>No data scanned?Please confirm your device can be backed up	</source>
        <translation>Aucune donnée trouvée ? Vérifiez que votre appareil peut être sauvegardé	</translation>
    </message>
    <message>
        <source>via itunes.if so,please</source>
        <translation>avec iTunes. Si c&apos;est le cas,</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;click here&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;cliquez ici&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>to help us improve.</source>
        <translation>pour nous aider à nous améliorer.</translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Nettoyage des fichiers inutiles. Veuillez patienter. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Exportation des photos </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>Vous économisez </translation>
    </message>
</context>
<context>
    <name>TempCleanRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>L&apos;appareil n&apos;est pas prêt, le nettoyage n&apos;a donc pas pu commencer. Veuillez connecter votre appareil et réessayer.</translation>
    </message>
    <message>
        <source>The clean did not finish. Please connect the device and try again.</source>
        <translation>Le nettoyage n&apos;est pas terminé. Connectez l&apos;appareil, puis réessayez.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Nettoyage arrêté !</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>a été libéré !</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Félicitations ! Nettoyage terminé.</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Le nettoyage a échoué pour une raison inconnue. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckReport</name>
    <message>
        <source>The check for updates failed. Please check your Internet connection and try again later.</source>
        <translation>La recherche de mises à jour a échoué. Veuillez vérifier votre connexion Internet et réessayer plus tard.</translation>
    </message>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Vous utilisez la dernière version (%1).</translation>
    </message>
    <message>
        <source>A new version (%1) is available. You can download it from %2</source>
        <translation>Une nouvelle version (%1) est disponible. Vous pouvez la télécharger sur %2</translation>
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
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Tout décocher</translation>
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
        <translation>Nom : </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Permanently Erase Your Private Data from iPhone/iPad/iPod!</source>
        <translation>Effacez définitivement vos données privées de l&apos;iPhone/iPad/iPod !</translation>
    </message>
</context>
<context>
    <name>ZuEraseAllDataModel</name>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (error code: %1)</source>
        <translation>L&apos;analyse de votre appareil a échoué. Configurez d&apos;abord votre appareil, assurez-vous d&apos;accéder à l&apos;écran d&apos;accueil, puis réessayez. (code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (error code: %1)</source>
        <translation>Votre PC n&apos;a pas assez d&apos;espace pour traiter les données. Libérez de l&apos;espace sur le disque qui en a le plus, puis réessayez. (code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (error code: %1)</source>
        <translation>Déverrouillez votre appareil et touchez « Se fier » dans l&apos;alerte de l&apos;appareil avant de continuer. (code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>Your iDevice storage is almost full. Please free up your iPhone space and try it again. (error code: %1)</source>
        <translation>Le stockage de votre appareil est presque plein. Libérez de l&apos;espace sur votre iPhone, puis réessayez. (code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Une erreur inconnue s&apos;est peut-être produite avec iTunes. Désinstallez puis réinstallez iTunes. Assurez-vous d&apos;avoir la dernière version d&apos;iTunes, puis réessayez. (code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Toutes les données ont été effacées.</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Analyse en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Échec de l&apos;analyse des données</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Échec de l&apos;effacement des données</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Désolé, le remplissage a échoué ! (code d&apos;erreur : %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Effacer toutes les données </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Effacez toutes les données pour de bon : vos données privées disparaissent complètement.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase began. Nothing was erased.</source>
        <translation>L&apos;appareil a été déconnecté avant le début de l&apos;effacement. Rien n&apos;a été effacé.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished. Some of its data may be erased; its free space was not overwritten.</source>
        <translation>L&apos;appareil a été déconnecté avant la fin de l&apos;effacement. Une partie de ses données a peut-être été effacée ; son espace libre n&apos;a pas été écrasé.</translation>
    </message>
    <message>
        <source>The device was disconnected after its data was erased. The overwrite of its free space did not finish.</source>
        <translation>L&apos;appareil a été déconnecté après l&apos;effacement de ses données. L&apos;écrasement de son espace libre n&apos;est pas terminé.</translation>
    </message>
    <message>
        <source>The device was disconnected while it restarted. Its data was erased.</source>
        <translation>L&apos;appareil a été déconnecté pendant son redémarrage. Ses données ont été effacées.</translation>
    </message>
    <message>
        <source>Data Erasing Stopped</source>
        <translation>Effacement des données arrêté</translation>
    </message>
    <message>
        <source>The data on your device has been erased, but the device did not come back from its restart, so its free space was not overwritten. Connect the device to run the erase again if you want its free space overwritten.</source>
        <translation>Les données de votre appareil ont été effacées, mais l&apos;appareil n&apos;est pas revenu après son redémarrage : son espace libre n&apos;a donc pas été écrasé. Connectez l&apos;appareil et relancez l&apos;effacement si vous voulez que son espace libre soit écrasé.</translation>
    </message>
    <message>
        <source>The data on your device has been erased. The device did not come back from its restart.</source>
        <translation>Les données de votre appareil ont été effacées. L&apos;appareil n&apos;est pas revenu après son redémarrage.</translation>
    </message>
    <message>
        <source>The device was disconnected as the erase ended. Its data was erased and its free space was overwritten.</source>
        <translation>L&apos;appareil a été déconnecté à la fin de l&apos;effacement. Ses données ont été effacées et son espace libre écrasé.</translation>
    </message>
</context>
<context>
    <name>ZuEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Effacer les fichiers supprimés</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Effacer les fichiers supprimés </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Effacez définitivement les fichiers supprimés : vos secrets disparaissent pour toujours.</translation>
    </message>
</context>
<context>
    <name>ZuEraseFragmentDataModel</name>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Effacer les fragments privés</translation>
    </message>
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
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Effacer les fragments privés incomplets</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party Apps!</source>
        <translation>L&apos;effacement le plus complet et le plus approfondi pour les applications tierces !</translation>
    </message>
    <message>
        <source>Erase Private Fragments  </source>
        <translation>Effacer les fragments privés  </translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>Les données sélectionnées ont été entièrement effacées.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Échec de l&apos;analyse des données</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Échec de l&apos;effacement des données</translation>
    </message>
</context>
<context>
    <name>ZuErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation>Effacer les données privées</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Effacer les données privées </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Effacez vos données privées en toute sécurité, sans craindre de fuite.</translation>
    </message>
</context>
<context>
    <name>ZuFeedback</name>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Send us your comments or technical problems about %1.</source>
        <translation>Envoyez-nous vos commentaires ou vos problèmes techniques concernant %1.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Saisissez votre adresse e-mail</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenu :</translation>
    </message>
    <message>
        <source>If you have any comments or suggestions, please write directly to us.</source>
        <translation>Si vous avez des commentaires ou des suggestions, écrivez-nous directement.</translation>
    </message>
    <message>
        <source>Attach the log file (check the box to send automatically).</source>
        <translation>Joindre le fichier journal (cochez la case pour l&apos;envoyer automatiquement).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Submitted successfully.</source>
        <translation>Envoyé avec succès.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>No mail server is set up for feedback.</source>
        <translation>Aucun serveur de messagerie n&apos;est configuré pour les commentaires.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>Le serveur de messagerie est injoignable.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server could be made.</source>
        <translation>Aucune connexion sécurisée au serveur de messagerie n&apos;a pu être établie.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Le serveur de messagerie a refusé la connexion.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>Le serveur de messagerie a refusé le message.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Le serveur de messagerie n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>An attached file could not be read.</source>
        <translation>Un fichier joint n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer was not understood.</source>
        <translation>La réponse du serveur de messagerie est incompréhensible.</translation>
    </message>
    <message>
        <source>No log file was found to attach.</source>
        <translation>Aucun fichier journal à joindre n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Joint : %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Non envoyé : %1</translation>
    </message>
    <message>
        <source>The text has been copied.</source>
        <translation>Le texte a été copié.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost; the mail may not have been sent.</source>
        <translation>La connexion au serveur de messagerie a été perdue ; le message n&apos;a peut-être pas été envoyé.</translation>
    </message>
</context>
<context>
    <name>ZuFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays private and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Effacer définitivement les fragments privés - Vos données privées restent privées, à l&apos;abri des fuites.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     Retour</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vous revenez en arrière, le résultat de l&apos;analyse ne sera pas enregistré. Voulez-vous vraiment revenir ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>The folder %1 could not be written: it is full or you have no permission to write there. Please free some space or check its permissions, then try again.</source>
        <translation>Impossible d’écrire dans le dossier %1 : il est plein ou vous n’avez pas l’autorisation d’y écrire. Libérez de l’espace ou vérifiez ses autorisations, puis réessayez.</translation>
    </message>
    <message>
        <source>The ID of your device could not be read, so its backup copies have no folder. Nothing was changed on the device.</source>
        <translation>L&apos;identifiant de votre appareil n&apos;a pas pu être lu : ses copies de sauvegarde n&apos;ont donc pas de dossier. Rien n&apos;a été modifié sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>The ID of your device cannot be used as a folder name, so its backup copies could not be written. Nothing was changed on the device.</source>
        <translation>L&apos;identifiant de votre appareil ne peut pas servir de nom de dossier : ses copies de sauvegarde n&apos;ont donc pas pu être écrites. Rien n&apos;a été modifié sur l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>ZuProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Environ %1 minute(s)</translation>
    </message>
</context>
<context>
    <name>ZuScanResultView</name>
    <message>
        <source>Message</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Pièces jointes
de messages</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Historique d&apos;appels</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Photos &amp;
Videos</source>
        <translation>Photos et
vidéos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Pièces jointes
de notes</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Calendrier,
rappels</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Historique Safari</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Cache Safari</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Cookies Safari</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Mémos vocaux</translation>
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
        <translation>Pièces jointes
Kik</translation>
    </message>
    <message>
        <source>WhatsApp
Attachments</source>
        <translation>Pièces jointes
WhatsApp</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>    Private Data</source>
        <translation>    Données privées</translation>
    </message>
    <message>
        <source>ZuScanResultView</source>
        <translation>ZuScanResultView</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Données supprimées</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Analyse en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Arrêter</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   Retour</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Effacer</translation>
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
        <translation>enregistrements détectés.</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Si vous arrêtez l&apos;analyse, certaines données ne seront pas détectées. Voulez-vous vraiment arrêter ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vous revenez en arrière, le résultat de l&apos;analyse ne sera pas enregistré. Voulez-vous vraiment revenir ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>ZuStyleScanProcessView</name>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Analyse de votre appareil en cours. N&apos;utilisez pas l&apos;appareil pour éviter tout problème.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Si vous arrêtez l&apos;analyse, certaines données ne seront pas détectées. Voulez-vous vraiment arrêter ?</translation>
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
