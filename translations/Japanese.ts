<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation>     戻る</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>選択したアプリを削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The device is not ready, so the apps could not be removed. Please connect your device and try again.</source>
        <translation>デバイスの準備ができていないため、アプリを削除できませんでした。デバイスを接続してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>AppRemovalRun</name>
    <message>
        <source>%1 app(s) could not be removed. Please try it again.</source>
        <translation>%1 個のアプリを削除できませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>BookMarkView</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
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
        <translation>情報</translation>
    </message>
    <message>
        <source>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </source>
        <translation>iTunes のバックアップはパスワードで暗号化されています。復号するにはここにパスワードを入力してください。 </translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  パスワード</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>パスワードを入力してください！</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>CEraseDataWid</name>
    <message>
        <source>Warning:To avoid damage to thie device,please don&apos;t disconnect the device while erasing. </source>
        <translation>警告：デバイスの損傷を防ぐため、消去中はデバイスを取り外さないでください。 </translation>
    </message>
    <message>
        <source>The erase deleted data:</source>
        <translation>消去する削除済みデータ：</translation>
    </message>
    <message>
        <source>Calendar , Reminder</source>
        <translation>カレンダー , リマインダー</translation>
    </message>
    <message>
        <source>Photo &amp; Videos</source>
        <translation>写真とビデオ</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari の履歴</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>ボイスメモ</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>The App fragment erased:</source>
        <translation>消去したアプリの断片：</translation>
    </message>
    <message>
        <source>The erase private data:</source>
        <translation>消去するプライベートデータ：</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>CPhotoTimeCheckBar</name>
    <message>
        <source>photos</source>
        <translation>枚の写真</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>枚の写真</translation>
    </message>
</context>
<context>
    <name>CacheCleanProcessView</name>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>一時ファイルを削除しています。問題を避けるため、デバイスを使用しないでください。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>約 %1 分</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>クリーンアップを停止すると、一部のデータは削除されません。停止しますか？</translation>
    </message>
</context>
<context>
    <name>CallLogView</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>着信</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>発信</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime 発信</translation>
    </message>
    <message>
        <source>imcoming facetime missed</source>
        <translation>FaceTime 不在着信</translation>
    </message>
    <message>
        <source>imcoming missed</source>
        <translation>不在着信</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>CallendarView</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>メモ：</translation>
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
        <translation>復元不可能な消去処理を停止すると、データやデバイスが損傷するおそれがあります。今すぐ停止しますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing               </source>
        <translation>復元不可能な消去を開始               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. デバイスに&amp;quot;ストレージの空き領域がわずかです&amp;quot;と表示される場合がありますが、心配はいりません。&amp;quot;完了&amp;quot;をタップして続行してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. デバイスを取り外さないでください。</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>申し訳ありません。上書きに失敗しました！（エラーコード：%1）</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>CompressionRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>デバイスの準備ができていないため、クリーンアップを開始できませんでした。デバイスを接続してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>おめでとうございます！圧縮に成功しました。</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>を解放しました！</translation>
    </message>
    <message>
        <source>estimated; no released space could be measured.</source>
        <translation>（推定値）。解放された容量を測定できませんでした。</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>圧縮を停止しました！</translation>
    </message>
    <message>
        <source>The compression did not finish. Please connect the device and try again.</source>
        <translation>圧縮が完了しませんでした。デバイスを接続して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
</context>
<context>
    <name>ConversationPage</name>
    <message>
        <source>To:</source>
        <translation>宛先:</translation>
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
        <translation>iOS デバイスを PC に接続してください</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;デバイスが認識されませんか？&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>デバイスに接続しています。しばらくお待ちください...</translation>
    </message>
</context>
<context>
    <name>DeviceConnectNullTipDialog</name>
    <message>
        <source>Your device is connected but unrecognized? Please try the following methods:</source>
        <translation>デバイスが接続されているのに認識されませんか？次の方法をお試しください：</translation>
    </message>
    <message>
        <source>If your device boots up and is plugged via USB in PC</source>
        <translation>デバイスが起動しており、USB で PC に接続されている場合</translation>
    </message>
    <message>
        <source>1. Ensure the latest version of iTunes is installed. Check if iTunes could recognize your device. Try to uninstall and reinstall iTunes. </source>
        <translation>1. 最新バージョンの iTunes がインストールされていることを確認してください。iTunes がデバイスを認識できるか確認してください。iTunes をアンインストールして再インストールしてみてください。</translation>
    </message>
    <message>
        <source>2. Unplug and re-plug in the device. Reboot the device and plug in again.</source>
        <translation>2. デバイスを取り外して再接続してください。デバイスを再起動してから再度接続してください。</translation>
    </message>
    <message>
        <source>3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the back of your computer.</source>
        <translation>3. デバイス付属の USB ケーブルを使用してください。パソコン背面の USB ポートをお試しください。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;More Methods&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;その他の方法&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolve Connection Issues&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;接続の問題を解決&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceConnectTipDialog</name>
    <message>
        <source>Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the following alternative methods:</source>
        <translation>Tekmaro Vesto Pro でデバイスが認識されません。次のいずれかの方法をお試しください：</translation>
    </message>
    <message>
        <source>Method 1:</source>
        <translation>方法 1：</translation>
    </message>
    <message>
        <source>Method 2:</source>
        <translation>方法 2：</translation>
    </message>
    <message>
        <source>Method 3:</source>
        <translation>方法 3：</translation>
    </message>
    <message>
        <source>Reconnect your device or try another computer&apos;s USB port.</source>
        <translation>デバイスを再接続するか、パソコンの別の USB ポートをお試しください。</translation>
    </message>
    <message>
        <source>For Desktop computer, please use the USB ports on the back of your computer case.</source>
        <translation>デスクトップ パソコンの場合は、本体背面の USB ポートを使用してください。</translation>
    </message>
    <message>
        <source>Use another USB cable (the original is best, if available).</source>
        <translation>別の USB ケーブルを使用してください（できれば純正品）。</translation>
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
        <translation>合計</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用済み</translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>Erase data, please wait...</source>
        <translation>データを消去しています。お待ちください...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>データを消去しています。お待ちください...</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>データを消去しています...</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>データ消去に失敗しました</translation>
    </message>
    <message>
        <source>Some of the selected data could not be erased. Please reconnect your device and try it again. (error code: %1)</source>
        <translation>選択したデータの一部を消去できませんでした。デバイスを再接続してもう一度お試しください。(エラーコード：%1)</translation>
    </message>
    <message>
        <source>Analying data,please wait...</source>
        <translation>データを分析しています。お待ちください...</translation>
    </message>
    <message>
        <source>Restarting device,please wait...</source>
        <translation>デバイスを再起動しています。お待ちください...</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (error code: %1)</source>
        <translation>iDevice の空き容量が不足しているため、データを処理できません。デバイスの空き容量を確保してもう一度お試しください。(エラーコード：%1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>iTunes に不明なエラーがある可能性があります。iTunes をアンインストールして再インストールし、最新バージョンであることを確認してから、もう一度お試しください。（エラーコード：%1）</translation>
    </message>
    <message>
        <source>Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly wait for it to continue.</source>
        <translation>接続がタイムアウトしました！デバイスを取り外して再接続し、処理が続行するまでお待ちください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>再起動を停止するとデータやデバイスが損傷するおそれがあります。今すぐ停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>キャンセルしています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>The ID of your device could not be read. The erase restarts the device and must recognize it by its ID when it comes back, so it cannot start. Nothing was erased. Please reconnect your device and try it again.</source>
        <translation>デバイスのIDを読み取れませんでした。消去ではデバイスが再起動し、戻ってきたときにIDで同じデバイスと認識する必要があるため、開始できません。何も消去されていません。デバイスを接続し直して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The connected device is not the one being erased. Please connect the device that is being erased; the erase goes on when it is back.</source>
        <translation>接続されているデバイスは、消去中のデバイスではありません。消去中のデバイスを接続してください。戻ると消去が続行されます。</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation>操作エラー</translation>
    </message>
    <message>
        <source>Why failed?</source>
        <translation>失敗の理由</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>データ削除</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>データ消去</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        一部のデータを消去できませんでした：</translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             プライベートデータとシステム設定を消去</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             デバイスの空き領域を上書き</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   ホーム</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>ユーザーにより停止されました</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation>すべてのデータが消去されました。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>友達と共有：</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>Scanning, please wait...</source>
        <translation>スキャン中です。お待ちください...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restarting device, please wait...</source>
        <translation>デバイスを再起動しています。お待ちください...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>消去中です。お待ちください...</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>停止するとデータやデバイスが損傷するおそれがあります。今すぐ停止しますか？</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>再起動を停止するとデータやデバイスが損傷するおそれがあります。今すぐ停止しますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>キャンセルしています。しばらくお待ちください...</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation>すべてのデータを消去</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. ミュージックやナビなど、バックグラウンドのアプリをすべて終了してください。</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. デバイスでアップデート中のアプリがある場合は、完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. 必要なデータをバックアップしたことを確認してください。</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>セキュリティレベル：</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>確認のため</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>「delete」</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>と入力してください。</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     ホーム</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ消去</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>入力が正しくありません。もう一度「delete」と入力してください。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>デバイスのすべてのデータが完全に消去されます。続行しますか？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>データを消去しています...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>消去を停止すると、データやデバイスが損傷する可能性があります。今すぐ停止しますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>削除済みファイルを消去</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. ミュージックやナビなど、バックグラウンドのアプリをすべて終了してください。</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. デバイスでアップデート中のアプリがある場合は、完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. 必要なデータをバックアップしたことを確認してください。</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>セキュリティレベル：</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>確認のため</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>「delete」</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>と入力してください。</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      戻る</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ消去</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;低&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;高&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;中&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>入力が正しくありません。もう一度「delete」と入力してください。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>データの消去には約 %1 分かかります。消去中に停止するとデバイスが損傷する可能性があります。  続行しますか？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is nothing to erase in the selected items. Please select the data you want to erase.</source>
        <translation>選択した項目に消去するものがありません。消去するデータを選択してください。</translation>
    </message>
</context>
<context>
    <name>EraseScanFlowModel</name>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>選択したファイルは完全に消去されました。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;Not erased: %2</source>
        <translation>消去が完了する前にデバイスが切断されました。&lt;br&gt;消去済み: %1&lt;br&gt;未消去: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2</source>
        <translation>停止した消去が終わる前にデバイスが切断されました。&lt;br&gt;消去済み: %1&lt;br&gt;消去された可能性あり: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>停止した消去が終わる前にデバイスが切断されました。&lt;br&gt;消去済み: %1&lt;br&gt;消去された可能性あり: %2&lt;br&gt;未消去: %3</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>消去が完了する前にデバイスが切断されました。&lt;br&gt;消去済み: %1&lt;br&gt;消去された可能性あり: %2&lt;br&gt;未消去: %3</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Password is not correct!</source>
        <translation>パスワードが正しくありません！</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>他の機能を使用する前に、デバイスを設定してアクティベートしてください。</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>デバイスがアクティベートされていません。デバイスを設定してください！</translation>
    </message>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>デバイスの準備ができていないため、スキャンを開始できませんでした。デバイスを接続して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>続行する前に、デバイスの「iPhone を探す」をオフにしてください。</translation>
    </message>
    <message>
        <source>How do I turn off &quot;Find My iPhone&quot;?</source>
        <translation>「iPhone を探す」をオフにするには？</translation>
    </message>
    <message>
        <source>This popup still appears even when &quot;Find My iPhone&quot; has been disabled?</source>
        <translation>「iPhone を探す」をオフにしてもこの表示が出ますか？</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro.</source>
        <translation>Tekmaro Vesto Pro を続行する前に、パスコードを入力してデバイスのロックを解除してください。</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation>ユーザーにより停止されました</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>データ削除</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>データ消去</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      ホーム</translation>
    </message>
    <message>
        <source>Erased: %1</source>
        <translation>消去済み: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>未消去: %1</translation>
    </message>
    <message>
        <source>May be erased: %1</source>
        <translation>消去された可能性あり: %1</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Overwriting all personal data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;すべての個人データを上書きしています&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. デバイスに「ストレージの空き領域がわずかです」と表示される場合がありますが、心配はいりません。「OK」をタップして続行してください。</translation>
    </message>
    <message>
        <source>2. Please don’t disconnect the device.</source>
        <translation>2. デバイスを取り外さないでください。</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>復元不可能な消去処理を停止すると、データやデバイスが損傷するおそれがあります。今すぐ停止しますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>友達と共有：</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>おめでとうございます！クリーンアップが完了しました。</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>を解放しました！</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>を解放しました。</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>おめでとうございます！エクスポートに成功しました。</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>おめでとうございます！削除に成功しました。</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>クリーンアップを停止しました！</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>バックアップフォルダを開く</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>圧縮を停止しました！</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>エクスポートフォルダを開く</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>デバイスに削除できる大きなファイルはありません。</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>選択したアプリはすべて削除されました。</translation>
    </message>
    <message>
        <source>Not all selected apps have been removed.</source>
        <translation>選択したアプリの一部は削除されませんでした。</translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>Before (26MB)</source>
        <translation>圧縮前 (26MB)</translation>
    </message>
    <message>
        <source>After (1.2MB)</source>
        <translation>圧縮後 (1.2MB)</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera’s photo space.</source>
        <translation>ロスレス圧縮で、カメラの写真領域を約 75% 解放できます。</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>バックアップして圧縮</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>選択した写真を PC にエクスポートして iOS デバイスから削除し、容量を節約します。</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>エクスポートして削除</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       戻る</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>ロスレス写真圧縮で &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; の容量を節約できます。</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>写真をエクスポートして削除すると、最大 &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; 節約できます</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>すべての写真をエクスポートして削除すると、最大で次の容量を節約できます：</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>枚の写真を選択</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    戻る</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>エクスポートのみ</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>バックアップして削除</translation>
    </message>
    <message>
        <source>Please select at least one photo.</source>
        <translation>写真を 1 枚以上選択してください。</translation>
    </message>
    <message>
        <source>The photos could not be exported. Please make sure your device is connected and try again.</source>
        <translation>写真をエクスポートできませんでした。デバイスが接続されていることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ImagePreviewControls</name>
    <message>
        <source>%1 photos</source>
        <translation>%1 枚の写真</translation>
    </message>
    <message>
        <source>1 photo</source>
        <translation>1 枚の写真</translation>
    </message>
</context>
<context>
    <name>JunkCleanRun</name>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>不明なエラーによりクリーンアップに失敗しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>can be released.</source>
        <translation>を解放できます。</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      戻る</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーン</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>クラッシュログ</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and application crash logs which are generated by iOS.</source>
        <translation>iOS が生成した不要なシステム使用状況レポートとアプリのクラッシュログを消去します。</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>写真キャッシュ</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.</source>
        <translation>サードパーティ製アプリが作成したカメラロール、フォトストリーム、写真ライブラリのキャッシュを削除します。</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>ダウンロード一時ファイル</translation>
    </message>
    <message>
        <source>Remove those corrupted files which are produced due to the interruption whilst downloading and still remain in the temp file folder.</source>
        <translation>ダウンロードの中断で生じ、一時フォルダーに残っている破損ファイルを削除します。</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>ユーザーストレージファイル</translation>
    </message>
    <message>
        <source>Eliminate the temp files in User Storage Directory which were generated by third-party apps.</source>
        <translation>サードパーティ製アプリがユーザーストレージに作成した一時ファイルを削除します。</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>iTunes キャッシュ</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>iTunes の同期失敗で残った不完全なファイルと痕跡を消去します。</translation>
    </message>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>デバイスの準備ができていないため、クリーンアップを開始できませんでした。デバイスを接続してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>言語を選択してください</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>変更を適用するためにプログラムを再起動します。お待ちください。</translation>
    </message>
    <message>
        <source>The language could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>言語を保存できませんでした。プログラムのフォルダが書き込み可能であることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The language could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>ディスクがいっぱいのため、言語を保存できませんでした。ディスクの空き容量を確保して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>LargeFilesCleanView</name>
    <message>
        <source>Select</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>次より大きい</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>エクスポートのみ</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>バックアップして削除</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    戻る</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>サムネイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>ファイルを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>The files could not be exported. Please make sure your device is connected and try again.</source>
        <translation>ファイルをエクスポートできませんでした。デバイスが接続されていることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The files could not be deleted. Please make sure your device is connected and try again.</source>
        <translation>ファイルを削除できませんでした。デバイスが接続されていることを確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>大きなファイルを削除しています。問題を避けるため、デバイスを使用しないでください。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>写真をエクスポートしています。異常を避けるため、デバイスを使用しないでください。</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>写真を削除しています。異常を避けるため、デバイスを使用しないでください。</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>大きなファイルをエクスポートしています。異常を避けるため、デバイスを使用しないでください。</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>大きなファイルを削除しています。異常を避けるため、デバイスを使用しないでください。</translation>
    </message>
    <message>
        <source>If you stop deleting, some files won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>削除を停止すると、一部のファイルは削除されません。停止しますか？</translation>
    </message>
    <message>
        <source>If you stop exporting, some files won&apos;t be exported. Are you sure you want to stop?</source>
        <translation>エクスポートを停止すると、一部のファイルはエクスポートされません。停止しますか？</translation>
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
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>ワンクリックで
 空き容量を確保</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>すべてのデータを消去</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>削除済みファイルを消去</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>プライベートデータを消去</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>プライベートの断片を消去</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>このページを離れるとスキャン結果は保存されません。離れますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please unlock the device and trust the connection if needed. Then click Continue.</source>
        <translation>デバイスのロックを解除し、必要に応じて接続を信頼してください。その後「続行」をクリックしてください。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>データの上書きを避けるため、プログラムの実行中は iTunes を起動したりファイルを同期したりしないでください。</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Write a Product Review</source>
        <translation>製品レビューを書く</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>View Facebook Fan Page</source>
        <translation>Facebook ファンページを見る</translation>
    </message>
    <message>
        <source>Follow Us on Twitter</source>
        <translation>Twitter でフォロー</translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation>セキュリティレベルを設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>プログラムを終了しますか？</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun, but its free space will not be overwritten.</source>
        <translation>デバイスを消去中です。今プログラムを終了しても、デバイスは開始した消去を完了する場合がありますが、空き領域は上書きされません。</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun.</source>
        <translation>デバイスを消去中です。今プログラムを終了しても、デバイスは開始した消去を完了する場合があります。</translation>
    </message>
    <message>
        <source>The free space of your device has not been overwritten yet. If the program ends now, it will not be overwritten.</source>
        <translation>デバイスの空き領域はまだ上書きされていません。今プログラムを終了すると、上書きされません。</translation>
    </message>
    <message>
        <source>The program restarts to apply the new language. Restart now? Otherwise the new language applies the next time the program starts.</source>
        <translation>新しい言語を適用するためにプログラムを再起動します。今すぐ再起動しますか？再起動しない場合、新しい言語は次回プログラムを起動したときに適用されます。</translation>
    </message>
    <message>
        <source>A job is running on your device. If the program ends now, the device may still finish the item it has begun; the space freed so far is counted.</source>
        <translation>デバイスでジョブを実行中です。今プログラムを終了しても、デバイスは開始した項目を完了する場合があります。これまでに解放された容量は計上されます。</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet, and the free space of your device has not been overwritten. If the program ends now, neither will be done.</source>
        <translation>選択したデータはまだ消去されておらず、デバイスの空き容量も上書きされていません。今プログラムを終了すると、どちらも行われません。</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet. If the program ends now, it will not be erased.</source>
        <translation>選択したデータはまだ消去されていません。今プログラムを終了すると、消去されません。</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>Text Message</source>
        <translation>テキストメッセージ</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>テキストメッセージ</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Detail</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>時刻：</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>メモ：</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanResultView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> さらに解放できます。</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> を解放しました！</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>ジャンクファイル：</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>一時ファイル：</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>写真：</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>大きなファイル：</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>アプリ：</translation>
    </message>
    <message>
        <source>Scan failed</source>
        <translation>スキャン失敗</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>モバイルをリフレッシュ！</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>iOS デバイスの空き容量を簡単に確保します。</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>クイックスキャン</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>前回の使用</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>解放した合計容量</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>ジャンクファイル</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>一時ファイル</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大きなファイル</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>スキャン完了！これ以上のクリーンアップは不要です。</translation>
    </message>
</context>
<context>
    <name>OneKeyExportRun</name>
    <message>
        <source>Deletion stopped!</source>
        <translation>削除を停止しました！</translation>
    </message>
    <message>
        <source>Export stopped!</source>
        <translation>エクスポートを停止しました！</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>を解放しました！</translation>
    </message>
    <message>
        <source>The job did not finish. Please connect the device and try again.</source>
        <translation>処理が完了しませんでした。デバイスを接続して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation>削除に失敗しました！</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>エクスポートに失敗しました！</translation>
    </message>
</context>
<context>
    <name>OneKeyScanRun</name>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>デバイスの準備ができていないため、スキャンを開始できませんでした。デバイスを接続して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The scan did not finish. Please connect the device and try again.</source>
        <translation>スキャンが完了しませんでした。デバイスを接続して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>ジャンクファイル</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>一時ファイル</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大きなファイル</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again. The lists of the last complete scan are kept.</source>
        <translation>次の項目のスキャンに失敗しました：%1。デバイスを接続して、もう一度スキャンしてください。前回の完全なスキャンのリストは保持されています。</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again.</source>
        <translation>次の項目のスキャンに失敗しました：%1。デバイスを接続して、もう一度スキャンしてください。</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation>約</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>最大で節約できる容量：</translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>iPhone の一時ファイルが少ないため、クリーンアップの必要はありません。</translation>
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
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Byte</source>
        <translation>バイト</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SafariCache</name>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>SafariCookie</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>SafariHistory</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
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
        <translation>セキュリティレベルを設定</translation>
    </message>
    <message>
        <source>SafeLevelSettingDialog</source>
        <translation>SafeLevelSettingDialog</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>高レベル（2 回）</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>中レベル（1 回、推奨）</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>低レベル（高速消去）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;デバイスにプライベートなファイル（銀行の記録、パスワード、財務データなど）を保存していた場合は、このオプションを強くお勧めします。適用されるセキュリティ基準は米国国防総省 DoD 5220.22-M に準拠しています。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro will totally overwrite your private data to make sure that the files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro はプライベートデータを完全に上書きし、ファイルを 100% 復元できないようにします。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The fastest channel to permanently delete your data, it&apos;s twice faster than the others. It will destroy your data to make sure that the files are not recoverable.</source>
        <translation>データを完全に削除する最速の方法で、他の方法の 2 倍の速さです。データを破壊し、ファイルを復元できないようにします。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The security level could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>ディスクがいっぱいのため、セキュリティレベルを保存できませんでした。ディスクの空き容量を確保して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The security level could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>セキュリティレベルを保存できませんでした。プログラムのフォルダが書き込み可能であることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>Data Analysis Failed</source>
        <translation>データ分析に失敗しました</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data will be scanned. Are you sure to stop?</source>
        <translation>分析を停止すると、データはスキャンされません。停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>キャンセルしています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>データを読み込んでいます。お待ちください...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>ScanProcessWidget</name>
    <message>
        <source>You can save</source>
        <translation>節約できる容量</translation>
    </message>
</context>
<context>
    <name>ScanResultLeaveBox</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>戻るとスキャン結果は保存されません。戻りますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>データが見つかりません</translation>
    </message>
    <message>
        <source>No data scanned?Please confirm your device can be backed up	</source>
        <translation>データが見つかりませんか？デバイスを	</translation>
    </message>
    <message>
        <source>via itunes.if so,please</source>
        <translation>iTunes でバックアップできるか確認してください。できる場合は、</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;click here&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;こちらをクリック&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>to help us improve.</source>
        <translation>して改善にご協力ください。</translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>ジャンクファイルをクリーンアップしています。お待ちください。 </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>写真をエクスポート中 </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>節約中の容量 </translation>
    </message>
</context>
<context>
    <name>TempCleanRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>デバイスの準備ができていないため、クリーンアップを開始できませんでした。デバイスを接続してもう一度お試しください。</translation>
    </message>
    <message>
        <source>The clean did not finish. Please connect the device and try again.</source>
        <translation>クリーンアップが完了しませんでした。デバイスを接続して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>クリーンアップを停止しました！</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>を解放しました！</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>おめでとうございます！クリーンアップが完了しました。</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>不明なエラーによりクリーンアップに失敗しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>UpdateCheckReport</name>
    <message>
        <source>The check for updates failed. Please check your Internet connection and try again later.</source>
        <translation>アップデートの確認に失敗しました。インターネット接続を確認して、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>最新バージョン (%1) を使用しています。</translation>
    </message>
    <message>
        <source>A new version (%1) is available. You can download it from %2</source>
        <translation>新しいバージョン (%1) があります。%2 からダウンロードできます</translation>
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
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべてのチェックを外す</translation>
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
        <translation>名前：</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン：</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Permanently Erase Your Private Data from iPhone/iPad/iPod!</source>
        <translation>iPhone/iPad/iPod からプライベートデータを完全に消去！</translation>
    </message>
</context>
<context>
    <name>ZuEraseAllDataModel</name>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (error code: %1)</source>
        <translation>デバイスを分析できませんでした。まずデバイスのセットアップを完了し、ホーム画面にアクセスできることを確認してから、もう一度お試しください。（エラーコード：%1）</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (error code: %1)</source>
        <translation>PC にデータ処理に必要な空き容量がありません。空き容量が最も多いディスクの容量を確保してから、もう一度お試しください。（エラーコード：%1）</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (error code: %1)</source>
        <translation>続行する前に、デバイスのロックを解除し、デバイスに表示される通知で「信頼」をタップしてください。（エラーコード：%1）</translation>
    </message>
    <message>
        <source>Your iDevice storage is almost full. Please free up your iPhone space and try it again. (error code: %1)</source>
        <translation>デバイスのストレージがほぼいっぱいです。iPhone の空き容量を確保してから、もう一度お試しください。（エラーコード：%1）</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>iTunes に不明なエラーがある可能性があります。iTunes をアンインストールして再インストールし、最新バージョンであることを確認してから、もう一度お試しください。（エラーコード：%1）</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>すべてのデータが消去されました。</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>スキャン中です。お待ちください...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>データ分析に失敗しました</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>データ消去に失敗しました</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>申し訳ありません。上書きに失敗しました！（エラーコード：%1）</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>すべてのデータを消去 </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>すべてのデータを完全に消去し、プライベートデータを跡形もなく消します。</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase began. Nothing was erased.</source>
        <translation>消去が始まる前にデバイスが切断されました。何も消去されていません。</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished. Some of its data may be erased; its free space was not overwritten.</source>
        <translation>消去が完了する前にデバイスが切断されました。一部のデータが消去されている可能性があります。空き領域は上書きされていません。</translation>
    </message>
    <message>
        <source>The device was disconnected after its data was erased. The overwrite of its free space did not finish.</source>
        <translation>データの消去後にデバイスが切断されました。空き容量の上書きは完了していません。</translation>
    </message>
    <message>
        <source>The device was disconnected while it restarted. Its data was erased.</source>
        <translation>再起動中にデバイスが切断されました。データは消去されました。</translation>
    </message>
    <message>
        <source>Data Erasing Stopped</source>
        <translation>データの消去を停止しました</translation>
    </message>
    <message>
        <source>The data on your device has been erased, but the device did not come back from its restart, so its free space was not overwritten. Connect the device to run the erase again if you want its free space overwritten.</source>
        <translation>デバイスのデータは消去されましたが、デバイスが再起動から戻らなかったため、空き領域は上書きされていません。空き領域を上書きするには、デバイスを接続して消去をもう一度実行してください。</translation>
    </message>
    <message>
        <source>The data on your device has been erased. The device did not come back from its restart.</source>
        <translation>デバイスのデータは消去されました。デバイスが再起動から戻りませんでした。</translation>
    </message>
    <message>
        <source>The device was disconnected as the erase ended. Its data was erased and its free space was overwritten.</source>
        <translation>消去の終了時にデバイスが切断されました。データは消去され、空き容量も上書きされました。</translation>
    </message>
</context>
<context>
    <name>ZuEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>削除済みファイルを消去</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>削除済みファイルを消去 </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>削除済みファイルを完全に消去し、秘密を永久に消し去ります。</translation>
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
        <translation>プライベートの断片を消去</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>不完全なプライベートの断片を消去</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party Apps!</source>
        <translation>サードパーティ製アプリを最も完全かつ徹底的に消去します！</translation>
    </message>
    <message>
        <source>Erase Private Fragments  </source>
        <translation>プライベートの断片を消去  </translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>選択したデータは完全に消去されました。</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>データ分析に失敗しました</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>データ消去に失敗しました</translation>
    </message>
</context>
<context>
    <name>ZuErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation>プライベートデータを消去</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>プライベートデータを消去 </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>プライベートデータを安全に消去し、情報漏えいの心配をなくします。</translation>
    </message>
</context>
<context>
    <name>ZuFeedback</name>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Send us your comments or technical problems about %1.</source>
        <translation>%1 についてのご意見や技術的な問題をお送りください。</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>メール：</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>If you have any comments or suggestions, please write directly to us.</source>
        <translation>ご意見やご提案がありましたら、直接お寄せください。</translation>
    </message>
    <message>
        <source>Attach the log file (check the box to send automatically).</source>
        <translation>ログファイルを添付（チェックすると自動的に送信されます）。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Submitted successfully.</source>
        <translation>送信しました。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>送信中...</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>No mail server is set up for feedback.</source>
        <translation>フィードバック用のメールサーバーが設定されていません。</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>メールサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>No secure connection to the mail server could be made.</source>
        <translation>メールサーバーとの安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>メールサーバーがログインを拒否しました。</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>メールサーバーがメールを拒否しました。</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>メールサーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>An attached file could not be read.</source>
        <translation>添付ファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer was not understood.</source>
        <translation>メールサーバーの応答を理解できませんでした。</translation>
    </message>
    <message>
        <source>No log file was found to attach.</source>
        <translation>添付するログファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>添付：%1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>未送信：%1</translation>
    </message>
    <message>
        <source>The text has been copied.</source>
        <translation>テキストをコピーしました。</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost; the mail may not have been sent.</source>
        <translation>メールサーバーとの接続が切れました。メールは送信されていない可能性があります。</translation>
    </message>
</context>
<context>
    <name>ZuFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays private and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;プライベートの断片を完全に消去 - プライベートデータを守り、情報漏えいを防ぎます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     戻る</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ消去</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>戻るとスキャン結果は保存されません。戻りますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The folder %1 could not be written: it is full or you have no permission to write there. Please free some space or check its permissions, then try again.</source>
        <translation>フォルダー %1 に書き込めませんでした。空き容量がないか、書き込み権限がありません。空き容量を確保するか権限を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The ID of your device could not be read, so its backup copies have no folder. Nothing was changed on the device.</source>
        <translation>デバイスのIDを読み取れなかったため、バックアップのコピーを保存するフォルダーがありません。デバイス上では何も変更されていません。</translation>
    </message>
    <message>
        <source>The ID of your device cannot be used as a folder name, so its backup copies could not be written. Nothing was changed on the device.</source>
        <translation>デバイスのIDはフォルダー名として使用できないため、バックアップのコピーを書き込めませんでした。デバイス上では何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>ZuProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>約 %1 分</translation>
    </message>
</context>
<context>
    <name>ZuScanResultView</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>メッセージの
添付ファイル</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通話履歴</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Photos &amp;
Videos</source>
        <translation>写真と
ビデオ</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>メモの
添付ファイル</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>カレンダー、
リマインダー</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari の履歴</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari のキャッシュ</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Safari の Cookie</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>ボイスメモ</translation>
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
        <translation>Kik の
添付ファイル</translation>
    </message>
    <message>
        <source>WhatsApp
Attachments</source>
        <translation>WhatsApp の
添付ファイル</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>    Private Data</source>
        <translation>    プライベートデータ</translation>
    </message>
    <message>
        <source>ZuScanResultView</source>
        <translation>ZuScanResultView</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>削除済みデータ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>スキャン中です。お待ちください...</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> 停止</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   戻る</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>今すぐ消去</translation>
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
        <translation>件のレコードを検出しました。</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>スキャンを停止すると、一部のデータは検出されません。停止しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>戻るとスキャン結果は保存されません。戻りますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>ZuStyleScanProcessView</name>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>デバイスをスキャンしています。問題を避けるため、デバイスを使用しないでください。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>スキャンを停止すると、一部のデータは検出されません。停止しますか？</translation>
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
