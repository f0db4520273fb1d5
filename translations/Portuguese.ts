<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation>     Voltar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>Remover as apps selecionadas?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The device is not ready, so the apps could not be removed. Please connect your device and try again.</source>
        <translation>O dispositivo não está pronto, por isso não foi possível remover as apps. Ligue o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>AppRemovalRun</name>
    <message>
        <source>%1 app(s) could not be removed. Please try it again.</source>
        <translation>Não foi possível remover %1 app(s). Tente novamente.</translation>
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
        <translation>Informação</translation>
    </message>
    <message>
        <source>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </source>
        <translation>A sua cópia de segurança do iTunes está encriptada com palavra-passe. Introduza aqui a palavra-passe para a desencriptar. </translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  Palavra-passe</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>A palavra-passe não pode estar vazia!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
</context>
<context>
    <name>CEraseDataWid</name>
    <message>
        <source>Warning:To avoid damage to thie device,please don&apos;t disconnect the device while erasing. </source>
        <translation>Aviso: para não danificar o dispositivo, não o desligue durante o apagamento. </translation>
    </message>
    <message>
        <source>The erase deleted data:</source>
        <translation>Dados eliminados a apagar:</translation>
    </message>
    <message>
        <source>Calendar , Reminder</source>
        <translation>Calendário , Lembretes</translation>
    </message>
    <message>
        <source>Photo &amp; Videos</source>
        <translation>Fotos e vídeos</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Histórico do Safari</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Memorandos de voz</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>The App fragment erased:</source>
        <translation>Fragmentos de apps apagados:</translation>
    </message>
    <message>
        <source>The erase private data:</source>
        <translation>Dados privados a apagar:</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>A limpar ficheiros temporários. Não utilize o dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Cerca de %1 minuto(s)</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Se parar a limpeza, alguns dados não serão eliminados. Tem a certeza de que quer parar?</translation>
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
        <translation>Número de telefone</translation>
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
        <translation>Hora</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>recebida</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>efetuada</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime efetuada</translation>
    </message>
    <message>
        <source>imcoming facetime missed</source>
        <translation>FaceTime recebida não atendida</translation>
    </message>
    <message>
        <source>imcoming missed</source>
        <translation>recebida não atendida</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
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
        <translation>Local</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fim</translation>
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
        <translation>Parar o apagamento irrecuperável pode danificar os seus dados ou o dispositivo. Tem a certeza de que quer parar agora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing               </source>
        <translation>Iniciar o apagamento irrecuperável               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. Pode ver o aviso &amp;quot;Armazenamento quase cheio&amp;quot; no dispositivo. Não se preocupe, toque em &amp;quot;OK&amp;quot; para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Não desligue o dispositivo.</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Lamentamos, o preenchimento falhou! (código de erro: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
</context>
<context>
    <name>CompressionRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>O dispositivo não está pronto, por isso a limpeza não pôde começar. Ligue o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>Parabéns! Compressão concluída.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>libertados!</translation>
    </message>
    <message>
        <source>estimated; no released space could be measured.</source>
        <translation>estimados; não foi possível medir o espaço libertado.</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Compressão parada!</translation>
    </message>
    <message>
        <source>The compression did not finish. Please connect the device and try again.</source>
        <translation>A compressão não terminou. Conecte o dispositivo e tente novamente.</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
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
        <translation>Ligue o seu dispositivo iOS ao PC</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;O seu dispositivo não é reconhecido?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>A ligar o dispositivo, aguarde um momento...</translation>
    </message>
</context>
<context>
    <name>DeviceConnectNullTipDialog</name>
    <message>
        <source>Your device is connected but unrecognized? Please try the following methods:</source>
        <translation>O seu dispositivo está ligado mas não é reconhecido? Experimente o seguinte:</translation>
    </message>
    <message>
        <source>If your device boots up and is plugged via USB in PC</source>
        <translation>Se o dispositivo estiver ligado e conectado ao PC por USB</translation>
    </message>
    <message>
        <source>1. Ensure the latest version of iTunes is installed. Check if iTunes could recognize your device. Try to uninstall and reinstall iTunes. </source>
        <translation>1. Certifique-se de que tem instalada a versão mais recente do iTunes. Verifique se o iTunes reconhece o dispositivo. Experimente desinstalar e reinstalar o iTunes. </translation>
    </message>
    <message>
        <source>2. Unplug and re-plug in the device. Reboot the device and plug in again.</source>
        <translation>2. Desligue e volte a ligar o cabo do dispositivo. Reinicie o dispositivo e ligue-o novamente.</translation>
    </message>
    <message>
        <source>3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the back of your computer.</source>
        <translation>3. Utilize o cabo USB fornecido com o dispositivo. Experimente uma porta USB na parte de trás do computador.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;More Methods&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;Mais métodos&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolve Connection Issues&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolver problemas de ligação&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceConnectTipDialog</name>
    <message>
        <source>Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the following alternative methods:</source>
        <translation>O Tekmaro Vesto Pro não reconhece o seu dispositivo. Experimente um dos seguintes métodos:</translation>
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
        <translation>Volte a ligar o dispositivo ou experimente outra porta USB do computador.</translation>
    </message>
    <message>
        <source>For Desktop computer, please use the USB ports on the back of your computer case.</source>
        <translation>Num computador de secretária, utilize as portas USB na parte de trás da caixa.</translation>
    </message>
    <message>
        <source>Use another USB cable (the original is best, if available).</source>
        <translation>Utilize outro cabo USB (de preferência o original, se o tiver).</translation>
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
        <translation>Livre</translation>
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
        <translation>A apagar dados, aguarde...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>A apagar dados, aguarde...</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>A apagar dados...</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Falha ao apagar os dados</translation>
    </message>
    <message>
        <source>Some of the selected data could not be erased. Please reconnect your device and try it again. (error code: %1)</source>
        <translation>Não foi possível apagar alguns dos dados selecionados. Volte a ligar o dispositivo e tente novamente. (código de erro: %1)</translation>
    </message>
    <message>
        <source>Analying data,please wait...</source>
        <translation>A analisar dados, aguarde...</translation>
    </message>
    <message>
        <source>Restarting device,please wait...</source>
        <translation>A reiniciar o dispositivo, aguarde...</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (error code: %1)</source>
        <translation>O seu iDevice não tem espaço suficiente para processar os dados. Liberte espaço no dispositivo e tente novamente. (código de erro: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Pode existir um erro desconhecido no iTunes. Desinstale e reinstale o iTunes. Certifique-se de que tem a versão mais recente do iTunes e tente novamente. (código de erro: %1)</translation>
    </message>
    <message>
        <source>Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly wait for it to continue.</source>
        <translation>Tempo de ligação esgotado! Desligue e volte a ligar o dispositivo. Aguarde que a operação continue.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Parar o reinício pode danificar os seus dados ou o dispositivo. Tem a certeza de que quer parar agora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>A cancelar, aguarde um momento...</translation>
    </message>
    <message>
        <source>The ID of your device could not be read. The erase restarts the device and must recognize it by its ID when it comes back, so it cannot start. Nothing was erased. Please reconnect your device and try it again.</source>
        <translation>Não foi possível ler o ID do seu dispositivo. O apagamento reinicia o dispositivo e tem de o reconhecer pelo seu ID quando voltar, por isso não pode começar. Nada foi apagado. Volte a ligar o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>The connected device is not the one being erased. Please connect the device that is being erased; the erase goes on when it is back.</source>
        <translation>O dispositivo ligado não é o que está a ser apagado. Ligue o dispositivo que está a ser apagado; o apagamento continua quando ele voltar.</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation>Erro de operação</translation>
    </message>
    <message>
        <source>Why failed?</source>
        <translation>Porque falhou?</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Eliminação de dados</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Apagamento de dados</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        Não foi possível apagar alguns dados: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Apagar dados privados e definições do sistema</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Preencher o espaço livre do dispositivo</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   Início</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Operação parada pelo utilizador</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation>Todos os dados foram apagados.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Partilhe com os seus amigos:</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>Scanning, please wait...</source>
        <translation>A analisar, aguarde...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Restarting device, please wait...</source>
        <translation>A reiniciar o dispositivo, aguarde...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>A apagar, aguarde...</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>Parar pode danificar os seus dados ou o dispositivo. Tem a certeza de que quer parar agora?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>Parar o reinício pode danificar os seus dados ou o dispositivo. Tem a certeza de que quer parar agora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>A cancelar, aguarde um momento...</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation>Apagar todos os dados</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Feche todas as apps em segundo plano, como Música, Navegação, etc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Se houver apps a atualizar no dispositivo, aguarde que terminem.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Certifique-se de que fez cópia de segurança dos dados de que precisa.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Nível de segurança:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Escreva</translation>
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
        <translation>     Início</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Apagar agora</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>O texto introduzido não está correto. Escreva &quot;delete&quot; novamente.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>Todos os dados do dispositivo serão apagados por completo. Tem a certeza de que quer continuar?</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EraseDataView</name>
    <message>
        <source>Erasing data...</source>
        <translation>A apagar dados...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>Parar o apagamento pode danificar os seus dados ou o dispositivo. Tem a certeza de que quer parar agora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Apagar ficheiros eliminados</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Feche todas as apps em segundo plano, como Música, Navegação, etc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. Se houver apps a atualizar no dispositivo, aguarde que terminem.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Certifique-se de que fez cópia de segurança dos dados de que precisa.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Nível de segurança:</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Escreva</translation>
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
        <translation>      Voltar</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Apagar agora</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Baixo&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Alto&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Médio&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>O texto introduzido não está correto. Escreva &quot;delete&quot; novamente.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>O apagamento dos dados demorará cerca de %1 minutos. Se o parar durante o apagamento, pode danificar o dispositivo.  Tem a certeza de que pretende continuar?</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>There is nothing to erase in the selected items. Please select the data you want to erase.</source>
        <translation>Os itens selecionados não contêm nada para apagar. Selecione os dados que pretende apagar.</translation>
    </message>
</context>
<context>
    <name>EraseScanFlowModel</name>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Os ficheiros selecionados foram completamente apagados.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;Not erased: %2</source>
        <translation>O dispositivo foi desligado antes de o apagamento terminar.&lt;br&gt;Apagados: %1&lt;br&gt;Não apagados: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2</source>
        <translation>O dispositivo foi desligado antes de o apagamento interrompido terminar.&lt;br&gt;Apagados: %1&lt;br&gt;Talvez apagados: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>O dispositivo foi desligado antes de o apagamento interrompido terminar.&lt;br&gt;Apagados: %1&lt;br&gt;Talvez apagados: %2&lt;br&gt;Não apagados: %3</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>O dispositivo foi desligado antes de o apagamento terminar.&lt;br&gt;Apagados: %1&lt;br&gt;Talvez apagados: %2&lt;br&gt;Não apagados: %3</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Password is not correct!</source>
        <translation>A palavra-passe não está correta!</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Configure e ative o seu dispositivo antes de utilizar qualquer outra função.</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>O seu dispositivo não está ativado, configure-o!</translation>
    </message>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>O dispositivo não está pronto, por isso a análise não começou. Ligue o dispositivo e tente novamente.</translation>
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
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Desative «Encontrar o meu iPhone» no dispositivo antes de continuar.</translation>
    </message>
    <message>
        <source>How do I turn off &quot;Find My iPhone&quot;?</source>
        <translation>Como desativo «Encontrar o meu iPhone»?</translation>
    </message>
    <message>
        <source>This popup still appears even when &quot;Find My iPhone&quot; has been disabled?</source>
        <translation>Este aviso continua a aparecer com «Encontrar o meu iPhone» desativado?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro.</source>
        <translation>Tem de introduzir o código para desbloquear o dispositivo antes de continuar com o Tekmaro Vesto Pro.</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation>Parado pelo utilizador</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Eliminação de dados</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Apagamento de dados</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Início</translation>
    </message>
    <message>
        <source>Erased: %1</source>
        <translation>Apagados: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Não apagados: %1</translation>
    </message>
    <message>
        <source>May be erased: %1</source>
        <translation>Talvez apagados: %1</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Overwriting all personal data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A substituir todos os dados pessoais&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. Pode ver o aviso &quot;Armazenamento quase cheio&quot; no dispositivo. Não se preocupe, toque em &quot;OK&quot; para continuar.</translation>
    </message>
    <message>
        <source>2. Please don’t disconnect the device.</source>
        <translation>2. Não desligue o dispositivo.</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>Parar o apagamento irrecuperável pode danificar os seus dados ou o dispositivo. Tem a certeza de que quer parar agora?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Partilhe com os seus amigos:</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Parabéns! Limpeza concluída.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>libertados!</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>libertados.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>Parabéns! Exportação concluída.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>Parabéns! Eliminação concluída.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Limpeza parada!</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Abrir pasta da cópia</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Compressão parada!</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Abrir pasta de exportação</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>Não há ficheiros grandes para eliminar no seu dispositivo.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>Todas as apps selecionadas foram removidas.</translation>
    </message>
    <message>
        <source>Not all selected apps have been removed.</source>
        <translation>Nem todas as apps selecionadas foram removidas.</translation>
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
        <translation>Depois (1.2MB)</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera’s photo space.</source>
        <translation>Compressão sem perdas para libertar cerca de 75% do espaço das fotos da câmara.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Copiar e comprimir</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Exporte as fotos selecionadas para o PC e elimine-as do dispositivo iOS para poupar mais espaço.</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Exportar e eliminar</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Voltar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>A compressão de fotos sem perdas pode poupar &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Exportar e eliminar fotos pode poupar até &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>Exportar e eliminar todas as fotos vai poupar até</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>fotos selecionadas para poupar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Voltar</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Só exportar</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Copiar e eliminar</translation>
    </message>
    <message>
        <source>Please select at least one photo.</source>
        <translation>Selecione pelo menos uma foto.</translation>
    </message>
    <message>
        <source>The photos could not be exported. Please make sure your device is connected and try again.</source>
        <translation>Não foi possível exportar as fotos. Certifique-se de que o dispositivo está ligado e tente novamente.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>A limpeza falhou devido a um erro desconhecido. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>can be released.</source>
        <translation>podem ser libertados.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Voltar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Registos de falhas</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and application crash logs which are generated by iOS.</source>
        <translation>Limpa os relatórios de utilização do sistema redundantes e os registos de falhas das apps gerados pelo iOS.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Caches de fotos</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.</source>
        <translation>Elimina os ficheiros de cache do rolo da câmara, do fluxo de fotos e da fototeca criados por apps de terceiros.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>Ficheiros temporários transferidos</translation>
    </message>
    <message>
        <source>Remove those corrupted files which are produced due to the interruption whilst downloading and still remain in the temp file folder.</source>
        <translation>Remove os ficheiros danificados deixados na pasta de ficheiros temporários por uma transferência interrompida.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>Ficheiros de armazenamento do utilizador</translation>
    </message>
    <message>
        <source>Eliminate the temp files in User Storage Directory which were generated by third-party apps.</source>
        <translation>Elimina os ficheiros temporários criados por apps de terceiros na pasta de armazenamento do utilizador.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>Caches do iTunes</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Limpa os ficheiros incompletos e os vestígios deixados por uma sincronização falhada do iTunes.</translation>
    </message>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>O dispositivo não está pronto, por isso a limpeza não pôde começar. Ligue o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Selecione um idioma</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>O programa será reiniciado para aplicar as alterações. Aguarde.</translation>
    </message>
    <message>
        <source>The language could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>Não foi possível guardar o idioma. Certifique-se de que a pasta do programa permite escrita e tente novamente.</translation>
    </message>
    <message>
        <source>The language could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>Não foi possível guardar o idioma porque o disco está cheio. Liberte espaço no disco e tente novamente.</translation>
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
        <translation>Acima de</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Só exportar</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Copiar e eliminar</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Voltar</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Selecione pelo menos um ficheiro.</translation>
    </message>
    <message>
        <source>The files could not be exported. Please make sure your device is connected and try again.</source>
        <translation>Não foi possível exportar os ficheiros. Certifique-se de que o dispositivo está ligado e tente novamente.</translation>
    </message>
    <message>
        <source>The files could not be deleted. Please make sure your device is connected and try again.</source>
        <translation>Não foi possível eliminar os ficheiros. Certifique-se de que o dispositivo está ligado e tente novamente.</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>A eliminar ficheiros grandes. Não utilize o dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>A exportar fotos. Não utilize o dispositivo para evitar anomalias.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>A eliminar fotos. Não utilize o dispositivo para evitar anomalias.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>A exportar ficheiros grandes. Não utilize o dispositivo para evitar anomalias.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>A eliminar ficheiros grandes. Não utilize o dispositivo para evitar anomalias.</translation>
    </message>
    <message>
        <source>If you stop deleting, some files won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>Se parar a eliminação, alguns ficheiros não serão eliminados. Tem a certeza de que quer parar?</translation>
    </message>
    <message>
        <source>If you stop exporting, some files won&apos;t be exported. Are you sure you want to stop?</source>
        <translation>Se parar a exportação, alguns ficheiros não serão exportados. Tem a certeza de que quer parar?</translation>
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
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>Libertar espaço
 com 1 clique</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Apagar todos os dados</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Apagar ficheiros eliminados</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Apagar dados privados</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Apagar fragmentos privados</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>Se sair, o resultado da análise não será guardado. Tem a certeza de que quer sair?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please unlock the device and trust the connection if needed. Then click Continue.</source>
        <translation>Desbloqueie o dispositivo e confie na ligação, se necessário. Depois clique em Continuar.</translation>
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
        <translation>Não inicie o iTunes nem sincronize ficheiros enquanto usa o programa, para evitar substituir dados.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Write a Product Review</source>
        <translation>Escrever uma avaliação</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contacte-nos</translation>
    </message>
    <message>
        <source>View Facebook Fan Page</source>
        <translation>Ver a página do Facebook</translation>
    </message>
    <message>
        <source>Follow Us on Twitter</source>
        <translation>Siga-nos no Twitter</translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation>Definir nível de segurança</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Tem a certeza de que quer sair do programa?</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun, but its free space will not be overwritten.</source>
        <translation>O seu dispositivo está a ser apagado. Se o programa terminar agora, o dispositivo pode ainda concluir o apagamento iniciado, mas o seu espaço livre não será sobrescrito.</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun.</source>
        <translation>O seu dispositivo está a ser apagado. Se o programa terminar agora, o dispositivo pode ainda concluir o apagamento iniciado.</translation>
    </message>
    <message>
        <source>The free space of your device has not been overwritten yet. If the program ends now, it will not be overwritten.</source>
        <translation>O espaço livre do seu dispositivo ainda não foi sobrescrito. Se o programa terminar agora, não será sobrescrito.</translation>
    </message>
    <message>
        <source>The program restarts to apply the new language. Restart now? Otherwise the new language applies the next time the program starts.</source>
        <translation>O programa será reiniciado para aplicar o novo idioma. Reiniciar agora? Caso contrário, o novo idioma será aplicado da próxima vez que o programa for iniciado.</translation>
    </message>
    <message>
        <source>A job is running on your device. If the program ends now, the device may still finish the item it has begun; the space freed so far is counted.</source>
        <translation>Está a decorrer uma tarefa no seu dispositivo. Se o programa terminar agora, o dispositivo pode ainda concluir o item iniciado; o espaço libertado até agora é contabilizado.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet, and the free space of your device has not been overwritten. If the program ends now, neither will be done.</source>
        <translation>Os dados selecionados ainda não foram apagados e o espaço livre do seu dispositivo não foi substituído. Se o programa terminar agora, nada disto será feito.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet. If the program ends now, it will not be erased.</source>
        <translation>Os dados selecionados ainda não foram apagados. Se o programa terminar agora, não serão apagados.</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>Text Message</source>
        <translation>Mensagem de texto</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Mensagens de texto</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Detail</source>
        <translation>Detalhe</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Analisar de novo</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> ainda podem ser libertados.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> libertados!</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>Ficheiros inúteis:</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>Ficheiros temporários:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Fotos:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>Ficheiros grandes:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>Apps:</translation>
    </message>
    <message>
        <source>Scan failed</source>
        <translation>Falha na análise</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>Renove o seu telemóvel!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Liberte espaço no seu dispositivo iOS facilmente.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Análise rápida</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Última utilização</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Espaço total libertado</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Ficheiros inúteis</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>Fich. temporários</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Ficheiros grandes</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>Análise concluída! Não é preciso limpar mais.</translation>
    </message>
</context>
<context>
    <name>OneKeyExportRun</name>
    <message>
        <source>Deletion stopped!</source>
        <translation>Eliminação parada!</translation>
    </message>
    <message>
        <source>Export stopped!</source>
        <translation>Exportação parada!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>libertados!</translation>
    </message>
    <message>
        <source>The job did not finish. Please connect the device and try again.</source>
        <translation>A tarefa não terminou. Ligue o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation>Falha na eliminação!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Falha na exportação!</translation>
    </message>
</context>
<context>
    <name>OneKeyScanRun</name>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>O dispositivo não está pronto, por isso a análise não começou. Ligue o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>The scan did not finish. Please connect the device and try again.</source>
        <translation>A análise não terminou. Ligue o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Ficheiros inúteis</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Ficheiros temporários</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Ficheiros grandes</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again. The lists of the last complete scan are kept.</source>
        <translation>A análise falhou para: %1. Ligue o seu dispositivo e analise novamente. As listas da última análise completa são mantidas.</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again.</source>
        <translation>A análise falhou para: %1. Ligue o seu dispositivo e analise novamente.</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation>Cerca de</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>Pode poupar até </translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Há poucos ficheiros temporários no iPhone para limpar.</translation>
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
        <translation>Selecionar tudo</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Item</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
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
        <translation>Criado</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expira</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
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
        <translation>Definir nível de segurança</translation>
    </message>
    <message>
        <source>SafeLevelSettingDialog</source>
        <translation>SafeLevelSettingDialog</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>Nível alto (2 passagens)</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Nível médio (1 passagem, recomendado)</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>Nível baixo (apagamento rápido)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Esta opção é muito recomendada se guardou ficheiros privados (p. ex., dados bancários, palavras-passe, dados financeiros, etc.) no dispositivo. A norma de segurança aplicada é a U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro will totally overwrite your private data to make sure that the files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;O Tekmaro Vesto Pro vai substituir por completo os seus dados privados para que os ficheiros sejam 100% irrecuperáveis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The fastest channel to permanently delete your data, it&apos;s twice faster than the others. It will destroy your data to make sure that the files are not recoverable.</source>
        <translation>A forma mais rápida de apagar os seus dados para sempre, duas vezes mais rápida do que as outras. Destrói os dados para que os ficheiros não possam ser recuperados.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The security level could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>Não foi possível guardar o nível de segurança porque o disco está cheio. Liberte espaço no disco e tente novamente.</translation>
    </message>
    <message>
        <source>The security level could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>Não foi possível guardar o nível de segurança. Certifique-se de que a pasta do programa permite escrita e tente novamente.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Falha na análise dos dados</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data will be scanned. Are you sure to stop?</source>
        <translation>Se parar a análise, nenhum dado será analisado. Tem a certeza de que pretende parar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>A cancelar, aguarde um momento...</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>A carregar dados, aguarde...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>ScanProcessWidget</name>
    <message>
        <source>You can save</source>
        <translation>Pode poupar</translation>
    </message>
</context>
<context>
    <name>ScanResultLeaveBox</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se voltar, o resultado da análise não será guardado. Tem a certeza de que quer voltar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Nenhum dado encontrado</translation>
    </message>
    <message>
        <source>No data scanned?Please confirm your device can be backed up	</source>
        <translation>Nenhum dado encontrado? Confirme que é possível fazer cópia de segurança do dispositivo	</translation>
    </message>
    <message>
        <source>via itunes.if so,please</source>
        <translation>com o iTunes. Se for o caso,</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;click here&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;clique aqui&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>to help us improve.</source>
        <translation>para nos ajudar a melhorar.</translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>A limpar ficheiros inúteis. Aguarde. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>A exportar fotos </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>Está a poupar </translation>
    </message>
</context>
<context>
    <name>TempCleanRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>O dispositivo não está pronto, por isso a limpeza não pôde começar. Ligue o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>The clean did not finish. Please connect the device and try again.</source>
        <translation>A limpeza não terminou. Ligue o dispositivo e tente novamente.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Limpeza parada!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>libertados!</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Parabéns! Limpeza concluída.</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>A limpeza falhou devido a um erro desconhecido. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckReport</name>
    <message>
        <source>The check for updates failed. Please check your Internet connection and try again later.</source>
        <translation>Não foi possível procurar atualizações. Verifique a ligação à Internet e tente mais tarde.</translation>
    </message>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>Está a usar a versão mais recente (%1).</translation>
    </message>
    <message>
        <source>A new version (%1) is available. You can download it from %2</source>
        <translation>Está disponível uma nova versão (%1). Pode transferi-la de %2</translation>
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
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar tudo</translation>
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
        <translation>Versão: </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Permanently Erase Your Private Data from iPhone/iPad/iPod!</source>
        <translation>Apague para sempre os seus dados privados do iPhone/iPad/iPod!</translation>
    </message>
</context>
<context>
    <name>ZuEraseAllDataModel</name>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (error code: %1)</source>
        <translation>Não foi possível analisar o dispositivo. Configure primeiro o dispositivo, certifique-se de que acede ao ecrã principal e tente novamente. (código de erro: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (error code: %1)</source>
        <translation>O seu PC não tem espaço suficiente para processar os dados. Liberte espaço no disco com mais espaço disponível e tente novamente. (código de erro: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (error code: %1)</source>
        <translation>Desbloqueie o dispositivo e toque em &quot;Confiar&quot; no aviso do dispositivo antes de continuar. (código de erro: %1)</translation>
    </message>
    <message>
        <source>Your iDevice storage is almost full. Please free up your iPhone space and try it again. (error code: %1)</source>
        <translation>O armazenamento do dispositivo está quase cheio. Liberte espaço no iPhone e tente novamente. (código de erro: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>Pode existir um erro desconhecido no iTunes. Desinstale e reinstale o iTunes. Certifique-se de que tem a versão mais recente do iTunes e tente novamente. (código de erro: %1)</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>Todos os dados foram apagados.</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>A analisar, aguarde...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Falha na análise dos dados</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Falha ao apagar os dados</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Lamentamos, o preenchimento falhou! (código de erro: %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Apagar todos os dados </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Apague todos os dados de vez e faça desaparecer completamente os seus dados privados.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase began. Nothing was erased.</source>
        <translation>O dispositivo foi desligado antes de o apagamento começar. Nada foi apagado.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished. Some of its data may be erased; its free space was not overwritten.</source>
        <translation>O dispositivo foi desligado antes de o apagamento terminar. Alguns dos seus dados podem ter sido apagados; o espaço livre não foi substituído.</translation>
    </message>
    <message>
        <source>The device was disconnected after its data was erased. The overwrite of its free space did not finish.</source>
        <translation>O dispositivo foi desligado depois de os seus dados terem sido apagados. A sobrescrita do espaço livre não terminou.</translation>
    </message>
    <message>
        <source>The device was disconnected while it restarted. Its data was erased.</source>
        <translation>O dispositivo foi desligado enquanto reiniciava. Os seus dados foram apagados.</translation>
    </message>
    <message>
        <source>Data Erasing Stopped</source>
        <translation>Apagamento de dados parado</translation>
    </message>
    <message>
        <source>The data on your device has been erased, but the device did not come back from its restart, so its free space was not overwritten. Connect the device to run the erase again if you want its free space overwritten.</source>
        <translation>Os dados do seu dispositivo foram apagados, mas o dispositivo não voltou após o reinício, pelo que o seu espaço livre não foi substituído. Ligue o dispositivo e execute o apagamento novamente se quiser que o espaço livre seja substituído.</translation>
    </message>
    <message>
        <source>The data on your device has been erased. The device did not come back from its restart.</source>
        <translation>Os dados do seu dispositivo foram apagados. O dispositivo não voltou após o reinício.</translation>
    </message>
    <message>
        <source>The device was disconnected as the erase ended. Its data was erased and its free space was overwritten.</source>
        <translation>O dispositivo foi desligado quando o apagamento terminou. Os seus dados foram apagados e o espaço livre foi sobrescrito.</translation>
    </message>
</context>
<context>
    <name>ZuEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Apagar ficheiros eliminados</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Apagar ficheiros eliminados </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Apague por completo os ficheiros eliminados e os seus segredos desaparecem para sempre.</translation>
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
        <translation>Apagar fragmentos privados</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Apagar fragmentos privados incompletos</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party Apps!</source>
        <translation>O apagamento mais completo e profundo para apps de terceiros!</translation>
    </message>
    <message>
        <source>Erase Private Fragments  </source>
        <translation>Apagar fragmentos privados  </translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>Os dados selecionados foram apagados por completo.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Falha na análise dos dados</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Falha ao apagar os dados</translation>
    </message>
</context>
<context>
    <name>ZuErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation>Apagar dados privados</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Apagar dados privados </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Apague os dados privados em segurança, sem receio de fugas.</translation>
    </message>
</context>
<context>
    <name>ZuFeedback</name>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Send us your comments or technical problems about %1.</source>
        <translation>Envie-nos os seus comentários ou problemas técnicos sobre %1.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Introduza o seu endereço de e-mail</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Conteúdo:</translation>
    </message>
    <message>
        <source>If you have any comments or suggestions, please write directly to us.</source>
        <translation>Se tiver comentários ou sugestões, escreva-nos diretamente.</translation>
    </message>
    <message>
        <source>Attach the log file (check the box to send automatically).</source>
        <translation>Anexar o ficheiro de registo (enviado automaticamente).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Introduza o seu endereço de e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduza um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Submitted successfully.</source>
        <translation>Enviado com êxito.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>A enviar...</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>No mail server is set up for feedback.</source>
        <translation>Não há nenhum servidor de correio configurado para comentários.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>Não foi possível contactar o servidor de correio.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server could be made.</source>
        <translation>Não foi possível estabelecer uma ligação segura ao servidor de correio.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>O servidor de correio recusou o início de sessão.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>O servidor de correio recusou a mensagem.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>O servidor de correio não respondeu a tempo.</translation>
    </message>
    <message>
        <source>An attached file could not be read.</source>
        <translation>Não foi possível ler um ficheiro anexado.</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer was not understood.</source>
        <translation>A resposta do servidor de correio não foi compreendida.</translation>
    </message>
    <message>
        <source>No log file was found to attach.</source>
        <translation>Não foi encontrado nenhum ficheiro de registo para anexar.</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Anexado: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Não enviado: %1</translation>
    </message>
    <message>
        <source>The text has been copied.</source>
        <translation>O texto foi copiado.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost; the mail may not have been sent.</source>
        <translation>A ligação ao servidor de correio perdeu-se; o correio pode não ter sido enviado.</translation>
    </message>
</context>
<context>
    <name>ZuFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays private and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apague para sempre os fragmentos privados: os seus dados privados continuam privados e a salvo de fugas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     Voltar</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Apagar agora</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se voltar, o resultado da análise não será guardado. Tem a certeza de que quer voltar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Não foi possível escrever na pasta %1: está cheia ou não tem permissão para escrever nela. Liberte espaço ou verifique as permissões e tente novamente.</translation>
    </message>
    <message>
        <source>The ID of your device could not be read, so its backup copies have no folder. Nothing was changed on the device.</source>
        <translation>Não foi possível ler o ID do seu dispositivo, por isso as cópias de segurança não têm pasta. Nada foi alterado no dispositivo.</translation>
    </message>
    <message>
        <source>The ID of your device cannot be used as a folder name, so its backup copies could not be written. Nothing was changed on the device.</source>
        <translation>O ID do seu dispositivo não pode ser usado como nome de pasta, por isso não foi possível escrever as cópias de segurança. Nada foi alterado no dispositivo.</translation>
    </message>
</context>
<context>
    <name>ZuProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>Cerca de %1 minuto(s)</translation>
    </message>
</context>
<context>
    <name>ZuScanResultView</name>
    <message>
        <source>Message</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Anexos de
mensagens</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Histórico de chamadas</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Photos &amp;
Videos</source>
        <translation>Fotos e
vídeos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Anexos
de notas</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Calendário,
lembretes</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Histórico do Safari</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Cache do Safari</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Cookies do Safari</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Memorandos de voz</translation>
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
        <translation>Anexos
do Kik</translation>
    </message>
    <message>
        <source>WhatsApp
Attachments</source>
        <translation>Anexos
do WhatsApp</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>    Private Data</source>
        <translation>    Dados privados</translation>
    </message>
    <message>
        <source>ZuScanResultView</source>
        <translation>ZuScanResultView</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Dados eliminados</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>A analisar, aguarde...</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Parar</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   Voltar</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Apagar agora</translation>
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
        <translation>registos detetados.</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>Se parar a análise, alguns dados não serão detetados. Tem a certeza de que quer parar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>Se voltar, o resultado da análise não será guardado. Tem a certeza de que quer voltar?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>ZuStyleScanProcessView</name>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>A analisar o dispositivo. Não utilize o dispositivo para evitar problemas.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>Se parar a análise, alguns dados não serão detetados. Tem a certeza de que quer parar?</translation>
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
