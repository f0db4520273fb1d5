<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation>     Atrás</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>¿Eliminar las apps seleccionadas?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The device is not ready, so the apps could not be removed. Please connect your device and try again.</source>
        <translation>El dispositivo no está listo y no se pudieron eliminar las apps. Conecte el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>No se pudieron eliminar %1 app(s). Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>BookMarkView</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </source>
        <translation>Su copia de seguridad de iTunes está cifrada con contraseña. Introduzca aquí la contraseña para descifrarla. </translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  Contraseña</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>¡La contraseña no puede estar vacía!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
</context>
<context>
    <name>CEraseDataWid</name>
    <message>
        <source>Warning:To avoid damage to thie device,please don&apos;t disconnect the device while erasing. </source>
        <translation>Aviso: para no dañar el dispositivo, no lo desconecte mientras se borra. </translation>
    </message>
    <message>
        <source>The erase deleted data:</source>
        <translation>Datos eliminados que se borran:</translation>
    </message>
    <message>
        <source>Calendar , Reminder</source>
        <translation>Calendario , Recordatorios</translation>
    </message>
    <message>
        <source>Photo &amp; Videos</source>
        <translation>Fotos y vídeos</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Historial de Safari</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Notas de voz</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>The App fragment erased:</source>
        <translation>Fragmentos de apps borrados:</translation>
    </message>
    <message>
        <source>The erase private data:</source>
        <translation>Datos privados que se borran:</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>CPhotoTimeCheckBar</name>
    <message>
        <source>photos</source>
        <translation>fotos</translation>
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
        <translation>Limpiando archivos temporales. No use el dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Unos %1 minuto(s)</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Si detiene la limpieza, algunos datos no se eliminarán. ¿Seguro que desea detenerla?</translation>
    </message>
</context>
<context>
    <name>CallLogView</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>entrante</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>saliente</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime saliente</translation>
    </message>
    <message>
        <source>imcoming facetime missed</source>
        <translation>FaceTime entrante perdida</translation>
    </message>
    <message>
        <source>imcoming missed</source>
        <translation>entrante perdida</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>CallendarView</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Título: </translation>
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
        <translation>Si detiene el borrado irrecuperable, puede dañar sus datos o su dispositivo. ¿Seguro que desea detenerlo ahora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing               </source>
        <translation>Iniciar el borrado irrecuperable               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Puede que vea el aviso &amp;quot;Almacenamiento casi lleno&amp;quot; en el dispositivo. No se preocupe, toque &amp;quot;OK&amp;quot; para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. No desconecte el dispositivo.</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Lo sentimos, ¡el relleno ha fallado! (código de error: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
</context>
<context>
    <name>CompressionRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>El dispositivo no está listo y la limpieza no pudo empezar. Conecte el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>¡Enhorabuena! Comprimido correctamente.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberados.</translation>
    </message>
    <message>
        <source>estimated; no released space could be measured.</source>
        <translation>estimados; no se pudo medir el espacio liberado.</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>¡Compresión detenida!</translation>
    </message>
    <message>
        <source>The compression did not finish. Please connect the device and try again.</source>
        <translation>La compresión no terminó. Conecte el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
</context>
<context>
    <name>ConversationPage</name>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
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
        <translation>Conecte su dispositivo iOS al PC</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;¿No se reconoce su dispositivo?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Conectando el dispositivo, espere un momento...</translation>
    </message>
</context>
<context>
    <name>DeviceConnectNullTipDialog</name>
    <message>
        <source>Your device is connected but unrecognized? Please try the following methods:</source>
        <translation>¿Su dispositivo está conectado pero no se reconoce? Pruebe lo siguiente:</translation>
    </message>
    <message>
        <source>If your device boots up and is plugged via USB in PC</source>
        <translation>Si su dispositivo está encendido y conectado al PC por USB</translation>
    </message>
    <message>
        <source>1. Ensure the latest version of iTunes is installed. Check if iTunes could recognize your device. Try to uninstall and reinstall iTunes. </source>
        <translation>1. Asegúrese de tener instalada la última versión de iTunes. Compruebe si iTunes reconoce su dispositivo. Pruebe a desinstalar y volver a instalar iTunes. </translation>
    </message>
    <message>
        <source>2. Unplug and re-plug in the device. Reboot the device and plug in again.</source>
        <translation>2. Desconecte y vuelva a conectar el dispositivo. Reinicie el dispositivo y conéctelo de nuevo.</translation>
    </message>
    <message>
        <source>3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the back of your computer.</source>
        <translation>3. Use el cable USB que venía con su dispositivo. Pruebe un puerto USB de la parte trasera del ordenador.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;More Methods&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;Más métodos&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolve Connection Issues&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolver problemas de conexión&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceConnectTipDialog</name>
    <message>
        <source>Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the following alternative methods:</source>
        <translation>Tekmaro Vesto Pro no reconoce su dispositivo. Pruebe uno de los siguientes métodos:</translation>
    </message>
    <message>
        <source>Method 1:</source>
        <translation>Método 1:</translation>
    </message>
    <message>
        <source>Method 2:</source>
        <translation>Método 2:</translation>
    </message>
    <message>
        <source>Method 3:</source>
        <translation>Método 3:</translation>
    </message>
    <message>
        <source>Reconnect your device or try another computer&apos;s USB port.</source>
        <translation>Vuelva a conectar el dispositivo o pruebe otro puerto USB del ordenador.</translation>
    </message>
    <message>
        <source>For Desktop computer, please use the USB ports on the back of your computer case.</source>
        <translation>En un ordenador de sobremesa, use los puertos USB de la parte trasera de la caja.</translation>
    </message>
    <message>
        <source>Use another USB cable (the original is best, if available).</source>
        <translation>Use otro cable USB (mejor el original, si lo tiene).</translation>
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
        <translation>Usado</translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>Erase data, please wait...</source>
        <translation>Borrando datos, espere...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>Borrando datos, espere...</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Borrando datos...</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Error al borrar los datos</translation>
    </message>
    <message>
        <source>Some of the selected data could not be erased. Please reconnect your device and try it again. (error code: %1)</source>
        <translation>No se pudieron borrar algunos de los datos seleccionados. Vuelva a conectar el dispositivo e inténtelo de nuevo. (código de error: %1)</translation>
    </message>
    <message>
        <source>Analying data,please wait...</source>
        <translation>Analizando datos, espere...</translation>
    </message>
    <message>
        <source>Restarting device,please wait...</source>
        <translation>Reiniciando el dispositivo, espere...</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (error code: %1)</source>
        <translation>Su iDevice no tiene espacio suficiente para procesar los datos. Libere espacio en el dispositivo e inténtelo de nuevo. (código de error: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Puede haber un error desconocido en iTunes. Desinstale y vuelva a instalar iTunes. Asegúrese de tener la última versión de iTunes e inténtelo de nuevo. (código de error: %1)</translation>
    </message>
    <message>
        <source>Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly wait for it to continue.</source>
        <translation>¡Tiempo de conexión agotado! Desconecte y vuelva a conectar el dispositivo. Espere a que continúe.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Si detiene el reinicio, puede dañar sus datos o su dispositivo. ¿Seguro que desea detenerlo ahora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, espere un momento...</translation>
    </message>
    <message>
        <source>The ID of your device could not be read. The erase restarts the device and must recognize it by its ID when it comes back, so it cannot start. Nothing was erased. Please reconnect your device and try it again.</source>
        <translation>No se pudo leer el ID de su dispositivo. El borrado reinicia el dispositivo y debe reconocerlo por su ID cuando vuelva, por lo que no puede empezar. No se ha borrado nada. Vuelva a conectar su dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The connected device is not the one being erased. Please connect the device that is being erased; the erase goes on when it is back.</source>
        <translation>El dispositivo conectado no es el que se está borrando. Conecte el dispositivo que se está borrando; el borrado continuará cuando vuelva.</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation>Error de operación</translation>
    </message>
    <message>
        <source>Why failed?</source>
        <translation>¿Por qué ha fallado?</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Eliminación de datos</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Borrado de datos</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        No se han podido borrar algunos datos: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Borrar datos privados y ajustes del sistema</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Rellenar el espacio libre del dispositivo</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   Inicio</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Operación detenida por el usuario</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation>Se han borrado todos los datos.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Compártalo con sus amigos:</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Analizando, espere...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Restarting device, please wait...</source>
        <translation>Reiniciando el dispositivo, espere...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Borrando, espere...</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Si lo detiene, puede dañar sus datos o su dispositivo. ¿Seguro que desea detenerlo ahora?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Si detiene el reinicio, puede dañar sus datos o su dispositivo. ¿Seguro que desea detenerlo ahora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, espere un momento...</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation>Borrar todos los datos</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Cierre todas las apps en segundo plano, como Música, Navegación, etc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Si alguna app se está actualizando en el dispositivo, espere a que termine.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Asegúrese de haber hecho una copia de seguridad de los datos que necesite.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Nivel de seguridad:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Escriba</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;delete&apos;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>para confirmar.</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     Inicio</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Lo sentimos, el texto no es correcto. Escriba &quot;delete&quot; de nuevo.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Se borrarán por completo todos los datos de su dispositivo. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>EraseDataView</name>
    <message>
        <source>Erasing data...</source>
        <translation>Borrando datos...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>Detener el borrado puede dañar sus datos o su dispositivo. ¿Seguro que desea detenerlo ahora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Borrar archivos eliminados</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Cierre todas las apps en segundo plano, como Música, Navegación, etc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Si alguna app se está actualizando en el dispositivo, espere a que termine.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Asegúrese de haber hecho una copia de seguridad de los datos que necesite.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Nivel de seguridad:</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Escriba</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;delete&apos;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>para confirmar.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Atrás</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Bajo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Lo sentimos, el texto no es correcto. Escriba &quot;delete&quot; de nuevo.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>Borrar los datos llevará unos %1 minutos. Si lo detiene durante el borrado, puede dañar el dispositivo.  ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>There is nothing to erase in the selected items. Please select the data you want to erase.</source>
        <translation>Los elementos seleccionados no contienen nada que borrar. Seleccione los datos que desea borrar.</translation>
    </message>
</context>
<context>
    <name>EraseScanFlowModel</name>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Los archivos seleccionados se han borrado por completo.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;Not erased: %2</source>
        <translation>El dispositivo se desconectó antes de que terminara el borrado.&lt;br&gt;Borrado: %1&lt;br&gt;No borrado: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2</source>
        <translation>El dispositivo se desconectó antes de que terminara el borrado detenido.&lt;br&gt;Borrado: %1&lt;br&gt;Quizá borrado: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>El dispositivo se desconectó antes de que terminara el borrado detenido.&lt;br&gt;Borrado: %1&lt;br&gt;Quizá borrado: %2&lt;br&gt;No borrado: %3</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>El dispositivo se desconectó antes de que terminara el borrado.&lt;br&gt;Borrado: %1&lt;br&gt;Quizá borrado: %2&lt;br&gt;No borrado: %3</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Password is not correct!</source>
        <translation>¡La contraseña no es correcta!</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Configure y active su dispositivo antes de usar cualquier otra función.</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>¡Su dispositivo no está activado, configúrelo!</translation>
    </message>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>El dispositivo no está listo y no se ha podido iniciar el análisis. Conecte el dispositivo e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Desactive «Buscar mi iPhone» en su dispositivo antes de continuar.</translation>
    </message>
    <message>
        <source>How do I turn off &quot;Find My iPhone&quot;?</source>
        <translation>¿Cómo desactivo «Buscar mi iPhone»?</translation>
    </message>
    <message>
        <source>This popup still appears even when &quot;Find My iPhone&quot; has been disabled?</source>
        <translation>¿Este aviso sigue apareciendo aunque «Buscar mi iPhone» esté desactivado?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro.</source>
        <translation>Debe introducir su código para desbloquear el dispositivo antes de continuar con Tekmaro Vesto Pro.</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation>Detenido por el usuario</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Eliminación de datos</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Borrado de datos</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Inicio</translation>
    </message>
    <message>
        <source>Erased: %1</source>
        <translation>Borrado: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>No borrado: %1</translation>
    </message>
    <message>
        <source>May be erased: %1</source>
        <translation>Quizá borrado: %1</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Overwriting all personal data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sobrescribiendo todos los datos personales&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. Puede que vea el aviso &quot;Almacenamiento casi lleno&quot; en el dispositivo. No se preocupe, toque &quot;OK&quot; para continuar.</translation>
    </message>
    <message>
        <source>2. Please don’t disconnect the device.</source>
        <translation>2. No desconecte el dispositivo.</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Si detiene el borrado irrecuperable, puede dañar sus datos o su dispositivo. ¿Seguro que desea detenerlo ahora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Compártalo con sus amigos:</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>¡Enhorabuena! Limpieza completada.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberados.</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>liberados.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>¡Enhorabuena! Exportado correctamente.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>¡Enhorabuena! Eliminado correctamente.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>¡Limpieza detenida!</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Abrir carpeta de copia</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>¡Compresión detenida!</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Abrir carpeta de exportación</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>No hay archivos grandes que eliminar en su dispositivo.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Se han eliminado todas las apps seleccionadas.</translation>
    </message>
    <message>
        <source>Not all selected apps have been removed.</source>
        <translation>No se han eliminado todas las apps seleccionadas.</translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>Before (26MB)</source>
        <translation>Antes (26MB)</translation>
    </message>
    <message>
        <source>After (1.2MB)</source>
        <translation>Después (1.2MB)</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera’s photo space.</source>
        <translation>Compresión sin pérdida para liberar cerca del 75% del espacio de las fotos de la cámara.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Copiar y comprimir</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Exporte las fotos seleccionadas al PC y elimínelas del dispositivo iOS para ahorrar más espacio.</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Exportar y eliminar</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Atrás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>Puede ahorrar &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; con la compresión de fotos sin pérdida.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Exportar y eliminar fotos puede ahorrarle hasta &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>Exportar y eliminar todas las fotos le ahorrará hasta</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>fotos seleccionadas para ahorrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Atrás</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Solo exportar</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Copiar y eliminar</translation>
    </message>
    <message>
        <source>Please select at least one photo.</source>
        <translation>Seleccione al menos una foto.</translation>
    </message>
    <message>
        <source>The photos could not be exported. Please make sure your device is connected and try again.</source>
        <translation>No se han podido exportar las fotos. Asegúrese de que el dispositivo está conectado e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImagePreviewControls</name>
    <message>
        <source>%1 photos</source>
        <translation>%1 fotos</translation>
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
        <translation>La limpieza ha fallado por un error desconocido. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>can be released.</source>
        <translation>se pueden liberar.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Atrás</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Registros de fallos</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and application crash logs which are generated by iOS.</source>
        <translation>Elimina los informes de uso del sistema redundantes y los registros de fallos de las apps generados por iOS.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Cachés de fotos</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.</source>
        <translation>Elimina los archivos de caché del carrete, Fotos en streaming y la fototeca creados por apps de terceros.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>Archivos temporales descargados</translation>
    </message>
    <message>
        <source>Remove those corrupted files which are produced due to the interruption whilst downloading and still remain in the temp file folder.</source>
        <translation>Elimina los archivos dañados que deja una descarga interrumpida en la carpeta de archivos temporales.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>Archivos de almacenamiento del usuario</translation>
    </message>
    <message>
        <source>Eliminate the temp files in User Storage Directory which were generated by third-party apps.</source>
        <translation>Elimina los archivos temporales que las apps de terceros dejan en la carpeta de almacenamiento del usuario.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>Cachés de iTunes</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Limpia los archivos incompletos y los rastros que deja una sincronización fallida de iTunes.</translation>
    </message>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>El dispositivo no está listo y la limpieza no pudo empezar. Conecte el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Seleccione un idioma</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>El programa se reiniciará para aplicar los cambios. Espere.</translation>
    </message>
    <message>
        <source>The language could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>No se ha podido guardar el idioma. Asegúrese de que la carpeta del programa admite escritura e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The language could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>No se ha podido guardar el idioma porque el disco está lleno. Libere espacio en el disco e inténtelo de nuevo.</translation>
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
        <translation>Más de</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Solo exportar</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Copiar y eliminar</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Atrás</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Seleccione al menos un archivo.</translation>
    </message>
    <message>
        <source>The files could not be exported. Please make sure your device is connected and try again.</source>
        <translation>No se han podido exportar los archivos. Asegúrese de que el dispositivo está conectado e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The files could not be deleted. Please make sure your device is connected and try again.</source>
        <translation>No se han podido eliminar los archivos. Asegúrese de que el dispositivo está conectado e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>Eliminando archivos grandes. No use el dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Exportando fotos. No use el dispositivo para evitar anomalías.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Eliminando fotos. No use el dispositivo para evitar anomalías.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Exportando archivos grandes. No use el dispositivo para evitar anomalías.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Eliminando archivos grandes. No use el dispositivo para evitar anomalías.</translation>
    </message>
    <message>
        <source>If you stop deleting, some files won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Si detiene la eliminación, algunos archivos no se eliminarán. ¿Seguro que desea detenerla?</translation>
    </message>
    <message>
        <source>If you stop exporting, some files won&apos;t be exported. Are you sure you want to stop?</source>
        <translation>Si detiene la exportación, algunos archivos no se exportarán. ¿Seguro que desea detenerla?</translation>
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
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>Liberar espacio
 con 1 clic</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Borrar todos los datos</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Borrar archivos eliminados</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Borrar datos privados</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Borrar fragmentos privados</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Si sale, no se guardará el resultado del análisis. ¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please unlock the device and trust the connection if needed. Then click Continue.</source>
        <translation>Desbloquee el dispositivo y confíe en la conexión si es necesario. Después haga clic en Continuar.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>No inicie iTunes ni sincronice archivos mientras use el programa para evitar sobrescribir datos.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Write a Product Review</source>
        <translation>Escribir una opinión</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>View Facebook Fan Page</source>
        <translation>Ver la página de Facebook</translation>
    </message>
    <message>
        <source>Follow Us on Twitter</source>
        <translation>Síganos en Twitter</translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation>Establecer nivel de seguridad</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>¿Seguro que desea salir del programa?</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun, but its free space will not be overwritten.</source>
        <translation>Se está borrando su dispositivo. Si el programa se cierra ahora, el dispositivo aún puede terminar el borrado que ha comenzado, pero su espacio libre no se sobrescribirá.</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun.</source>
        <translation>Se está borrando su dispositivo. Si el programa se cierra ahora, el dispositivo aún puede terminar el borrado que ha comenzado.</translation>
    </message>
    <message>
        <source>The free space of your device has not been overwritten yet. If the program ends now, it will not be overwritten.</source>
        <translation>El espacio libre de su dispositivo aún no se ha sobrescrito. Si el programa se cierra ahora, no se sobrescribirá.</translation>
    </message>
    <message>
        <source>The program restarts to apply the new language. Restart now? Otherwise the new language applies the next time the program starts.</source>
        <translation>El programa se reiniciará para aplicar el nuevo idioma. ¿Reiniciar ahora? Si no, el nuevo idioma se aplicará la próxima vez que se inicie el programa.</translation>
    </message>
    <message>
        <source>A job is running on your device. If the program ends now, the device may still finish the item it has begun; the space freed so far is counted.</source>
        <translation>Hay una tarea en curso en su dispositivo. Si el programa se cierra ahora, el dispositivo aún puede terminar el elemento que ha comenzado; el espacio liberado hasta ahora se contabiliza.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet, and the free space of your device has not been overwritten. If the program ends now, neither will be done.</source>
        <translation>Los datos seleccionados aún no se han borrado y el espacio libre de su dispositivo no se ha sobrescrito. Si el programa termina ahora, no se hará ninguna de las dos cosas.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet. If the program ends now, it will not be erased.</source>
        <translation>Los datos seleccionados aún no se han borrado. Si el programa termina ahora, no se borrarán.</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>Text Message</source>
        <translation>Mensaje de texto</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Mensajes de texto</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Título: </translation>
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
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> más se pueden liberar.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> liberados.</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>Archivos basura:</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>Archivos temporales:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>Archivos grandes:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>Apps:</translation>
    </message>
    <message>
        <source>Scan failed</source>
        <translation>Análisis fallido</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>¡Renueve su móvil!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Libere espacio en su dispositivo iOS fácilmente.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Análisis rápido</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Espacio total liberado</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Archivos basura</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>Arch. temporales</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>¡Análisis completado! No hace falta limpiar más.</translation>
    </message>
</context>
<context>
    <name>OneKeyExportRun</name>
    <message>
        <source>Deletion stopped!</source>
        <translation>¡Eliminación detenida!</translation>
    </message>
    <message>
        <source>Export stopped!</source>
        <translation>¡Exportación detenida!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberados.</translation>
    </message>
    <message>
        <source>The job did not finish. Please connect the device and try again.</source>
        <translation>La tarea no ha terminado. Conecte el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation>¡Error al eliminar!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>¡Error al exportar!</translation>
    </message>
</context>
<context>
    <name>OneKeyScanRun</name>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>El dispositivo no está listo y no se ha podido iniciar el análisis. Conecte el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The scan did not finish. Please connect the device and try again.</source>
        <translation>El análisis no ha terminado. Conecte el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Archivos basura</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Archivos temporales</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again. The lists of the last complete scan are kept.</source>
        <translation>El análisis falló para: %1. Conecte su dispositivo y vuelva a analizar. Se conservan las listas del último análisis completo.</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again.</source>
        <translation>El análisis falló para: %1. Conecte su dispositivo y vuelva a analizar.</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>Puede ahorrar hasta </translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Hay muy pocos archivos temporales en su iPhone para limpiar.</translation>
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
        <translation>Seleccionar todo</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>SafariCookie</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>SafariHistory</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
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
        <translation>Establecer nivel de seguridad</translation>
    </message>
    <message>
        <source>SafeLevelSettingDialog</source>
        <translation>SafeLevelSettingDialog</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Nivel alto (2 pasadas)</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Nivel medio (1 pasada, recomendado)</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>Nivel bajo (borrado rápido)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opción es muy recomendable si ha guardado archivos privados (p. ej., datos bancarios, contraseñas, datos financieros, etc.) en su dispositivo. El estándar de seguridad aplicado es el U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro will totally overwrite your private data to make sure that the files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro sobrescribirá por completo sus datos privados para que los archivos sean 100% irrecuperables.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The fastest channel to permanently delete your data, it&apos;s twice faster than the others. It will destroy your data to make sure that the files are not recoverable.</source>
        <translation>La forma más rápida de borrar sus datos para siempre, el doble de rápida que las demás. Destruye sus datos para que los archivos no se puedan recuperar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The security level could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>No se ha podido guardar el nivel de seguridad porque el disco está lleno. Libere espacio en el disco e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The security level could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>No se ha podido guardar el nivel de seguridad. Asegúrese de que la carpeta del programa admite escritura e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Error al analizar los datos</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data will be scanned. Are you sure to stop?</source>
        <translation>Si detiene el análisis, no se analizará ningún dato. ¿Seguro que desea detenerlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelando, espere un momento...</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Cargando datos, espere...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>ScanProcessWidget</name>
    <message>
        <source>You can save</source>
        <translation>Puede ahorrar</translation>
    </message>
</context>
<context>
    <name>ScanResultLeaveBox</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vuelve atrás, no se guardará el resultado del análisis. ¿Seguro que desea volver?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>No se han encontrado datos</translation>
    </message>
    <message>
        <source>No data scanned?Please confirm your device can be backed up	</source>
        <translation>¿No se han encontrado datos? Compruebe que su dispositivo se puede copiar	</translation>
    </message>
    <message>
        <source>via itunes.if so,please</source>
        <translation>con iTunes. Si es así,</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;click here&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;haga clic aquí&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>to help us improve.</source>
        <translation>para ayudarnos a mejorar.</translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Limpiando archivos basura. Espere. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Exportando fotos </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>Está ahorrando </translation>
    </message>
</context>
<context>
    <name>TempCleanRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>El dispositivo no está listo y la limpieza no pudo empezar. Conecte el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The clean did not finish. Please connect the device and try again.</source>
        <translation>La limpieza no ha terminado. Conecte el dispositivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>¡Limpieza detenida!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>liberados.</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>¡Enhorabuena! Limpieza completada.</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>La limpieza ha fallado por un error desconocido. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckReport</name>
    <message>
        <source>The check for updates failed. Please check your Internet connection and try again later.</source>
        <translation>No se han podido buscar actualizaciones. Compruebe su conexión a Internet e inténtelo más tarde.</translation>
    </message>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Está usando la última versión (%1).</translation>
    </message>
    <message>
        <source>A new version (%1) is available. You can download it from %2</source>
        <translation>Hay una nueva versión (%1) disponible. Puede descargarla de %2</translation>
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
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todo</translation>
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
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Permanently Erase Your Private Data from iPhone/iPad/iPod!</source>
        <translation>¡Borre para siempre sus datos privados del iPhone/iPad/iPod!</translation>
    </message>
</context>
<context>
    <name>ZuEraseAllDataModel</name>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (error code: %1)</source>
        <translation>No se ha podido analizar su dispositivo. Configure primero el dispositivo, asegúrese de poder acceder a la pantalla de inicio e inténtelo de nuevo. (código de error: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (error code: %1)</source>
        <translation>Su PC no tiene espacio suficiente para procesar los datos. Libere espacio en el disco con más espacio disponible e inténtelo de nuevo. (código de error: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (error code: %1)</source>
        <translation>Desbloquee el dispositivo y toque &quot;Confiar&quot; en el aviso del dispositivo antes de continuar. (código de error: %1)</translation>
    </message>
    <message>
        <source>Your iDevice storage is almost full. Please free up your iPhone space and try it again. (error code: %1)</source>
        <translation>El almacenamiento de su dispositivo está casi lleno. Libere espacio en el iPhone e inténtelo de nuevo. (código de error: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Puede haber un error desconocido en iTunes. Desinstale y vuelva a instalar iTunes. Asegúrese de tener la última versión de iTunes e inténtelo de nuevo. (código de error: %1)</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Se han borrado todos los datos.</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Analizando, espere...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Error al analizar los datos</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Error al borrar los datos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Lo sentimos, ¡el relleno ha fallado! (código de error: %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Borrar todos los datos </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Borre todos los datos para siempre y haga desaparecer por completo sus datos privados.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase began. Nothing was erased.</source>
        <translation>El dispositivo se desconectó antes de que empezara el borrado. No se borró nada.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished. Some of its data may be erased; its free space was not overwritten.</source>
        <translation>El dispositivo se desconectó antes de que terminara el borrado. Es posible que parte de sus datos se haya borrado; su espacio libre no se sobrescribió.</translation>
    </message>
    <message>
        <source>The device was disconnected after its data was erased. The overwrite of its free space did not finish.</source>
        <translation>El dispositivo se desconectó después de borrar sus datos. La sobrescritura de su espacio libre no terminó.</translation>
    </message>
    <message>
        <source>The device was disconnected while it restarted. Its data was erased.</source>
        <translation>El dispositivo se desconectó mientras se reiniciaba. Sus datos se borraron.</translation>
    </message>
    <message>
        <source>Data Erasing Stopped</source>
        <translation>Borrado de datos detenido</translation>
    </message>
    <message>
        <source>The data on your device has been erased, but the device did not come back from its restart, so its free space was not overwritten. Connect the device to run the erase again if you want its free space overwritten.</source>
        <translation>Los datos de su dispositivo se han borrado, pero el dispositivo no volvió tras reiniciarse, por lo que su espacio libre no se sobrescribió. Conecte el dispositivo y vuelva a ejecutar el borrado si desea sobrescribir su espacio libre.</translation>
    </message>
    <message>
        <source>The data on your device has been erased. The device did not come back from its restart.</source>
        <translation>Los datos de su dispositivo se han borrado. El dispositivo no volvió tras reiniciarse.</translation>
    </message>
    <message>
        <source>The device was disconnected as the erase ended. Its data was erased and its free space was overwritten.</source>
        <translation>El dispositivo se desconectó al terminar el borrado. Sus datos se borraron y su espacio libre se sobrescribió.</translation>
    </message>
</context>
<context>
    <name>ZuEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Borrar archivos eliminados</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Borrar archivos eliminados </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Borre por completo los archivos eliminados y sus secretos desaparecerán para siempre.</translation>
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
        <translation>Borrar fragmentos privados</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Borrar fragmentos privados incompletos</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party Apps!</source>
        <translation>¡El borrado más completo y profundo para apps de terceros!</translation>
    </message>
    <message>
        <source>Erase Private Fragments  </source>
        <translation>Borrar fragmentos privados  </translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>Los datos seleccionados se han borrado por completo.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Error al analizar los datos</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Error al borrar los datos</translation>
    </message>
</context>
<context>
    <name>ZuErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation>Borrar datos privados</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Borrar datos privados </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Borre sus datos privados de forma segura, sin temer filtraciones.</translation>
    </message>
</context>
<context>
    <name>ZuFeedback</name>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Send us your comments or technical problems about %1.</source>
        <translation>Envíenos sus comentarios o problemas técnicos sobre %1.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Introduzca su correo electrónico</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Contenido:</translation>
    </message>
    <message>
        <source>If you have any comments or suggestions, please write directly to us.</source>
        <translation>Si tiene comentarios o sugerencias, escríbanos directamente.</translation>
    </message>
    <message>
        <source>Attach the log file (check the box to send automatically).</source>
        <translation>Adjuntar el archivo de registro (se envía automáticamente).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Introduzca su correo electrónico.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduzca un correo electrónico válido.</translation>
    </message>
    <message>
        <source>Submitted successfully.</source>
        <translation>Enviado correctamente.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>No mail server is set up for feedback.</source>
        <translation>No hay ningún servidor de correo configurado para los comentarios.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>No se pudo conectar con el servidor de correo.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server could be made.</source>
        <translation>No se pudo establecer una conexión segura con el servidor de correo.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>El servidor de correo rechazó el inicio de sesión.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>El servidor de correo rechazó el mensaje.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>El servidor de correo no respondió a tiempo.</translation>
    </message>
    <message>
        <source>An attached file could not be read.</source>
        <translation>No se pudo leer un archivo adjunto.</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer was not understood.</source>
        <translation>No se entendió la respuesta del servidor de correo.</translation>
    </message>
    <message>
        <source>No log file was found to attach.</source>
        <translation>No se encontró ningún archivo de registro para adjuntar.</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Adjunto: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>No enviado: %1</translation>
    </message>
    <message>
        <source>The text has been copied.</source>
        <translation>El texto se ha copiado.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost; the mail may not have been sent.</source>
        <translation>Se perdió la conexión con el servidor de correo; es posible que el correo no se haya enviado.</translation>
    </message>
</context>
<context>
    <name>ZuFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays private and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Borre para siempre los fragmentos privados: sus datos privados seguirán siendo privados y a salvo de filtraciones.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     Atrás</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vuelve atrás, no se guardará el resultado del análisis. ¿Seguro que desea volver?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The folder %1 could not be written: it is full or you have no permission to write there. Please free some space or check its permissions, then try again.</source>
        <translation>No se pudo escribir en la carpeta %1: está llena o no tiene permiso para escribir en ella. Libere espacio o compruebe sus permisos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The ID of your device could not be read, so its backup copies have no folder. Nothing was changed on the device.</source>
        <translation>No se pudo leer el ID de su dispositivo, por lo que sus copias de seguridad no tienen carpeta. No se ha cambiado nada en el dispositivo.</translation>
    </message>
    <message>
        <source>The ID of your device cannot be used as a folder name, so its backup copies could not be written. Nothing was changed on the device.</source>
        <translation>El ID de su dispositivo no se puede usar como nombre de carpeta, por lo que no se pudieron escribir sus copias de seguridad. No se ha cambiado nada en el dispositivo.</translation>
    </message>
</context>
<context>
    <name>ZuProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Unos %1 minuto(s)</translation>
    </message>
</context>
<context>
    <name>ZuScanResultView</name>
    <message>
        <source>Message</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Adjuntos de
mensajes</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Historial de llamadas</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Photos &amp;
Videos</source>
        <translation>Fotos y
vídeos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Adjuntos de
notas</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Calendario,
recordatorios</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Historial de Safari</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Caché de Safari</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Cookies de Safari</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Notas de voz</translation>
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
        <translation>Adjuntos
de Kik</translation>
    </message>
    <message>
        <source>WhatsApp
Attachments</source>
        <translation>Adjuntos
de WhatsApp</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>    Private Data</source>
        <translation>    Datos privados</translation>
    </message>
    <message>
        <source>ZuScanResultView</source>
        <translation>ZuScanResultView</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Datos eliminados</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Analizando, espere...</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Detener</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   Atrás</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Borrar ahora</translation>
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
        <translation>registros detectados.</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Si detiene el análisis, algunos datos no se detectarán. ¿Seguro que desea detenerlo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Si vuelve atrás, no se guardará el resultado del análisis. ¿Seguro que desea volver?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>ZuStyleScanProcessView</name>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Analizando su dispositivo. No use el dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Si detiene el análisis, algunos datos no se detectarán. ¿Seguro que desea detenerlo?</translation>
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
