<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation>     Back</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>Remove the selected apps?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The device is not ready, so the apps could not be removed. Please connect your device and try again.</source>
        <translation>The device is not ready, so the apps could not be removed. Please connect your device and try again.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>%1 app(s) could not be removed. Please try it again.</translation>
    </message>
</context>
<context>
    <name>BookMarkView</name>
    <message>
        <source>Title</source>
        <translation>Title</translation>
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
        <translation>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </translation>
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
        <translation>Password can not be empty!</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
</context>
<context>
    <name>CEraseDataWid</name>
    <message>
        <source>Warning:To avoid damage to thie device,please don&apos;t disconnect the device while erasing. </source>
        <translation>Warning: To avoid damage to the device, please don&apos;t disconnect the device while erasing. </translation>
    </message>
    <message>
        <source>The erase deleted data:</source>
        <translation>The erase deleted data:</translation>
    </message>
    <message>
        <source>Calendar , Reminder</source>
        <translation>Calendar, Reminder</translation>
    </message>
    <message>
        <source>Photo &amp; Videos</source>
        <translation>Photo &amp; Videos</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari History</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Voice Memo</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>The App fragment erased:</source>
        <translation>The App fragment erased:</translation>
    </message>
    <message>
        <source>The erase private data:</source>
        <translation>The erase private data:</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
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
        <translation>Clearing temporary files. Please do not use the device to avoid any problems.</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>About %1 Minute(s)</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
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
        <translation>Phone Number</translation>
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
        <translation>Time</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>incoming</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>outgoing</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>outgoing facetime</translation>
    </message>
    <message>
        <source>imcoming facetime missed</source>
        <translation>incoming facetime missed</translation>
    </message>
    <message>
        <source>imcoming missed</source>
        <translation>incoming missed</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>CallendarView</name>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Note: </translation>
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
        <translation>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing               </source>
        <translation>Start unrecoverable erasing               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. Please don&apos;t disconnect the device.</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Sorry, Fill failed!(error code: %1)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
</context>
<context>
    <name>CompressionRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>The device is not ready, so the clean could not start. Please connect your device and try again.</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>Congratulations! Compressed successfully.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>has been released!</translation>
    </message>
    <message>
        <source>estimated; no released space could be measured.</source>
        <translation>estimated; no released space could be measured.</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Compress stopped!</translation>
    </message>
    <message>
        <source>The compression did not finish. Please connect the device and try again.</source>
        <translation>The compression did not finish. Please connect the device and try again.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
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
        <translation>Company</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
</context>
<context>
    <name>ConversationPage</name>
    <message>
        <source>To:</source>
        <translation>To:</translation>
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
        <translation>Please Connect Your iOS Device to PC</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Connecting the device, please wait for a moment...</translation>
    </message>
</context>
<context>
    <name>DeviceConnectNullTipDialog</name>
    <message>
        <source>Your device is connected but unrecognized? Please try the following methods:</source>
        <translation>Your device is connected but unrecognized? Please try the following methods:</translation>
    </message>
    <message>
        <source>If your device boots up and is plugged via USB in PC</source>
        <translation>If your device boots up and is plugged via USB in PC</translation>
    </message>
    <message>
        <source>1. Ensure the latest version of iTunes is installed. Check if iTunes could recognize your device. Try to uninstall and reinstall iTunes. </source>
        <translation>1. Ensure the latest version of iTunes is installed. Check if iTunes could recognize your device. Try to uninstall and reinstall iTunes. </translation>
    </message>
    <message>
        <source>2. Unplug and re-plug in the device. Reboot the device and plug in again.</source>
        <translation>2. Unplug and re-plug in the device. Reboot the device and plug in again.</translation>
    </message>
    <message>
        <source>3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the back of your computer.</source>
        <translation>3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the back of your computer.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;More Methods&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;More Methods&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolve Connection Issues&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolve Connection Issues&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceConnectTipDialog</name>
    <message>
        <source>Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the following alternative methods:</source>
        <translation>Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the following alternative methods:</translation>
    </message>
    <message>
        <source>Method 1:</source>
        <translation>Method 1:</translation>
    </message>
    <message>
        <source>Method 2:</source>
        <translation>Method 2:</translation>
    </message>
    <message>
        <source>Method 3:</source>
        <translation>Method 3:</translation>
    </message>
    <message>
        <source>Reconnect your device or try another computer&apos;s USB port.</source>
        <translation>Reconnect your device or try another computer&apos;s USB port.</translation>
    </message>
    <message>
        <source>For Desktop computer, please use the USB ports on the back of your computer case.</source>
        <translation>For Desktop computer, please use the USB ports on the back of your computer case.</translation>
    </message>
    <message>
        <source>Use another USB cable (the original is best, if available).</source>
        <translation>Use another USB cable (the original is best, if available).</translation>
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
        <translation>Free</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Used</translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>Erase data, please wait...</source>
        <translation>Erase data, please wait...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>Erasing data, please wait...</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>Erasing data...</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Data Erasing Failed</translation>
    </message>
    <message>
        <source>Some of the selected data could not be erased. Please reconnect your device and try it again. (error code: %1)</source>
        <translation>Some of the selected data could not be erased. Please reconnect your device and try it again. (error code: %1)</translation>
    </message>
    <message>
        <source>Analying data,please wait...</source>
        <translation>Analyzing data, please wait...</translation>
    </message>
    <message>
        <source>Restarting device,please wait...</source>
        <translation>Restarting device, please wait...</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (error code: %1)</source>
        <translation>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (error code: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</translation>
    </message>
    <message>
        <source>Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly wait for it to continue.</source>
        <translation>Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly wait for it to continue.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelling, please wait a moment ...</translation>
    </message>
    <message>
        <source>The ID of your device could not be read. The erase restarts the device and must recognize it by its ID when it comes back, so it cannot start. Nothing was erased. Please reconnect your device and try it again.</source>
        <translation>The ID of your device could not be read. The erase restarts the device and must recognize it by its ID when it comes back, so it cannot start. Nothing was erased. Please reconnect your device and try it again.</translation>
    </message>
    <message>
        <source>The connected device is not the one being erased. Please connect the device that is being erased; the erase goes on when it is back.</source>
        <translation>The connected device is not the one being erased. Please connect the device that is being erased; the erase goes on when it is back.</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation>Operation error</translation>
    </message>
    <message>
        <source>Why failed?</source>
        <translation>Why failed?</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Data Deletion</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Data Erasure</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        Failed to erase some of the data: </translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             Erase private data and system settings</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             Fill the empty space on the device</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   Home</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>Operation stopped by user</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation>All the data has been erased.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Share it with your friends:</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scanning, please wait...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Restarting device, please wait...</source>
        <translation>Restarting device, please wait...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>Erasing, please wait...</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>It may damage your data or device, if you stop. Are you sure you want to stop now?</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelling, please wait a moment ...</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation>Erase All Data</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Please close all background apps, such as Music, Navigation, etc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. If there are any apps updating on the device, please wait for them to complete.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Please make sure you have backed up any needed data.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Security Level:</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Please type</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;delete&apos;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>to confirm.</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     Home</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Erase Now</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Sorry, the input is not correct. Please type &quot;delete&quot; again.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>This will completely erase all data of your device. Are you sure you want to continue?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Erasing data...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Erase Deleted Files</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. Please close all background apps, such as Music, Navigation, etc.</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. If there are any apps updating on the device, please wait for them to complete.</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. Please make sure you have backed up any needed data.</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>Security Level:</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>Please type</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>&apos;delete&apos;</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>to confirm.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Back</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Erase Now</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Low&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;High&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;level&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#5695e8;&quot;&gt;Medium&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>Sorry, the input is not correct. Please type &quot;delete&quot; again.</source>
        <translation>Sorry, the input is not correct. Please type &quot;delete&quot; again.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is nothing to erase in the selected items. Please select the data you want to erase.</source>
        <translation>There is nothing to erase in the selected items. Please select the data you want to erase.</translation>
    </message>
</context>
<context>
    <name>EraseScanFlowModel</name>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>Selected files have been erased thoroughly.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;Not erased: %2</source>
        <translation>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;Not erased: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2</source>
        <translation>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Password is not correct!</source>
        <translation>Password is not correct!</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>Please set up and activate your device first before you use any other function.</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>Your device has not been activated. Please set up your device!</translation>
    </message>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>The device is not ready, so the scan could not start. Please connect your device and try again.</translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>Please disable &quot;Find My iPhone&quot; on your device before you continue.</translation>
    </message>
    <message>
        <source>How do I turn off &quot;Find My iPhone&quot;?</source>
        <translation>How do I turn off &quot;Find My iPhone&quot;?</translation>
    </message>
    <message>
        <source>This popup still appears even when &quot;Find My iPhone&quot; has been disabled?</source>
        <translation>This popup still appears even when &quot;Find My iPhone&quot; has been disabled?</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro.</source>
        <translation>You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro.</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation>Stopped by user</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>Data Deletion</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>Data Erasure</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      Home</translation>
    </message>
    <message>
        <source>Erased: %1</source>
        <translation>Erased: %1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>Not erased: %1</translation>
    </message>
    <message>
        <source>May be erased: %1</source>
        <translation>May be erased: %1</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Overwriting all personal data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Overwriting all personal data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</translation>
    </message>
    <message>
        <source>2. Please don’t disconnect the device.</source>
        <translation>2. Please don’t disconnect the device.</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>Share it with your friends:</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Congratulations! Cleanup completed.</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>has been released!</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>has been released.</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>Congratulations! Exported successfully.</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>Congratulations! Deleted successfully.</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Cleanup stopped!</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>Open Backup Folder</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>Compress stopped!</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>Open Export Folder</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>There is no large file to be deleted on your device.</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>All selected apps have been removed.</translation>
    </message>
    <message>
        <source>Not all selected apps have been removed.</source>
        <translation>Not all selected apps have been removed.</translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>Before (26MB)</source>
        <translation>Before (26MB)</translation>
    </message>
    <message>
        <source>After (1.2MB)</source>
        <translation>After (1.2MB)</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera’s photo space.</source>
        <translation>Lossless compression to free up about 75% of your camera’s photo space.</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>Backup &amp; Compress</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>Export selected photos to PC and delete them from iOS device to save more space.</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>Export &amp; Delete</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       Back</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>Export and deletion of all the photos will save you up to</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>photos selected to save</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Back</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Export Only</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>Backup &amp; Delete</translation>
    </message>
    <message>
        <source>Please select at least one photo.</source>
        <translation>Please select at least one photo.</translation>
    </message>
    <message>
        <source>The photos could not be exported. Please make sure your device is connected and try again.</source>
        <translation>The photos could not be exported. Please make sure your device is connected and try again.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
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
        <translation>Cleaning failed for some unknown errors. Please try it again.</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>can be released.</source>
        <translation>can be released.</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      Back</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>Crash Logs</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and application crash logs which are generated by iOS.</source>
        <translation>Clear redundant system usage reports and application crash logs which are generated by iOS.</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>Photo Caches</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.</source>
        <translation>Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>Downloaded Temp Files</translation>
    </message>
    <message>
        <source>Remove those corrupted files which are produced due to the interruption whilst downloading and still remain in the temp file folder.</source>
        <translation>Remove those corrupted files which are produced due to the interruption whilst downloading and still remain in the temp file folder.</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>User Storage Files</translation>
    </message>
    <message>
        <source>Eliminate the temp files in User Storage Directory which were generated by third-party apps.</source>
        <translation>Eliminate the temp files in User Storage Directory which were generated by third-party apps.</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>iTunes Caches</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>Clear up the incomplete files and traces produced when iTunes failed to sync.</translation>
    </message>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>The device is not ready, so the clean could not start. Please connect your device and try again.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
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
        <translation>Please select a language</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>The program will restart to apply your changes. Please wait.</translation>
    </message>
    <message>
        <source>The language could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>The language could not be saved. Please make sure the program folder is writable, then try again.</translation>
    </message>
    <message>
        <source>The language could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>The language could not be saved because the disk is full. Please free up some space on it, then try again.</translation>
    </message>
</context>
<context>
    <name>LargeFilesCleanView</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>File above</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>Export Only</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>Back Up &amp; Delete</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    Back</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Thumbnail</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Please select at least one file.</translation>
    </message>
    <message>
        <source>The files could not be exported. Please make sure your device is connected and try again.</source>
        <translation>The files could not be exported. Please make sure your device is connected and try again.</translation>
    </message>
    <message>
        <source>The files could not be deleted. Please make sure your device is connected and try again.</source>
        <translation>The files could not be deleted. Please make sure your device is connected and try again.</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>Deleting large files. Please do not use the device to avoid any problems.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Exporting photos, please do not use the device to avoid any abnormity.</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>Deleting photos, please do not use the device to avoid any abnormity.</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Exporting large files, please do not use the device to avoid any abnormity.</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>Deleting large files, please do not use the device to avoid any abnormity.</translation>
    </message>
    <message>
        <source>If you stop deleting, some files won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>If you stop deleting, some files won&apos;t be deleted. Are you sure you want to stop?</translation>
    </message>
    <message>
        <source>If you stop exporting, some files won&apos;t be exported. Are you sure you want to stop?</source>
        <translation>If you stop exporting, some files won&apos;t be exported. Are you sure you want to stop?</translation>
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
        <translation>Tools</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>1-Click
 Free Up Space</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>Erase All Data</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Erase Deleted Files</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>Erase Private Data</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Erase Private Fragments</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please unlock the device and trust the connection if needed. Then click Continue.</source>
        <translation>Please unlock the device and trust the connection if needed. Then click Continue.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Frequently Asked Questions</translation>
    </message>
    <message>
        <source>Write a Product Review</source>
        <translation>Write a Product Review</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>View Facebook Fan Page</source>
        <translation>View Facebook Fan Page</translation>
    </message>
    <message>
        <source>Follow Us on Twitter</source>
        <translation>Follow Us on Twitter</translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation>Set Security Level</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>Are you sure you want to exit the program?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun, but its free space will not be overwritten.</source>
        <translation>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun, but its free space will not be overwritten.</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun.</source>
        <translation>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun.</translation>
    </message>
    <message>
        <source>The free space of your device has not been overwritten yet. If the program ends now, it will not be overwritten.</source>
        <translation>The free space of your device has not been overwritten yet. If the program ends now, it will not be overwritten.</translation>
    </message>
    <message>
        <source>The program restarts to apply the new language. Restart now? Otherwise the new language applies the next time the program starts.</source>
        <translation>The program restarts to apply the new language. Restart now? Otherwise the new language applies the next time the program starts.</translation>
    </message>
    <message>
        <source>A job is running on your device. If the program ends now, the device may still finish the item it has begun; the space freed so far is counted.</source>
        <translation>A job is running on your device. If the program ends now, the device may still finish the item it has begun; the space freed so far is counted.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet, and the free space of your device has not been overwritten. If the program ends now, neither will be done.</source>
        <translation>The selected data has not been erased yet, and the free space of your device has not been overwritten. If the program ends now, neither will be done.</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet. If the program ends now, it will not be erased.</source>
        <translation>The selected data has not been erased yet. If the program ends now, it will not be erased.</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>Text Message</source>
        <translation>Text Message</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>Text Messages</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Title: </translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>Note: </translation>
    </message>
</context>
<context>
    <name>OneKeyCleanResultView</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> More can be freed up.</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> has been released!</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>Junk Files:</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>Temporary Files:</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Photos:</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>Large Files:</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>Apps:</translation>
    </message>
    <message>
        <source>Scan failed</source>
        <translation>Scan failed</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>Refresh Your Mobile!</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>Free up space for your iOS device easily.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Quick Scan</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Last use</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>Total space released</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Junk Files</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>Temp Files</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Large Files</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>Scan completed! No need for further cleaning.</translation>
    </message>
</context>
<context>
    <name>OneKeyExportRun</name>
    <message>
        <source>Deletion stopped!</source>
        <translation>Deletion stopped!</translation>
    </message>
    <message>
        <source>Export stopped!</source>
        <translation>Export stopped!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>has been released!</translation>
    </message>
    <message>
        <source>The job did not finish. Please connect the device and try again.</source>
        <translation>The job did not finish. Please connect the device and try again.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation>Deletion failed!</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Export failed!</translation>
    </message>
</context>
<context>
    <name>OneKeyScanRun</name>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>The device is not ready, so the scan could not start. Please connect your device and try again.</translation>
    </message>
    <message>
        <source>The scan did not finish. Please connect the device and try again.</source>
        <translation>The scan did not finish. Please connect the device and try again.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>Junk Files</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Temporary Files</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Large Files</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again. The lists of the last complete scan are kept.</source>
        <translation>The scan failed for: %1. Please connect your device and scan again. The lists of the last complete scan are kept.</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again.</source>
        <translation>The scan failed for: %1. Please connect your device and scan again.</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>You can save up to </translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>Too few temporary files on your iPhone to clean.</translation>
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
        <translation>Select All</translation>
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
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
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
        <translation>Count</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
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
        <translation>Created</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>SafariHistory</name>
    <message>
        <source>Title</source>
        <translation>Title</translation>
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
        <translation>Set security level</translation>
    </message>
    <message>
        <source>SafeLevelSettingDialog</source>
        <translation>SafeLevelSettingDialog</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>High Level (2 Times)</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>Medium Level (1 Time, Recommended)</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>Low Level (Quick Erasure)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro will totally overwrite your private data to make sure that the files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro will totally overwrite your private data to make sure that the files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The fastest channel to permanently delete your data, it&apos;s twice faster than the others. It will destroy your data to make sure that the files are not recoverable.</source>
        <translation>The fastest channel to permanently delete your data, it&apos;s twice faster than the others. It will destroy your data to make sure that the files are not recoverable.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The security level could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>The security level could not be saved because the disk is full. Please free up some space on it, then try again.</translation>
    </message>
    <message>
        <source>The security level could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>The security level could not be saved. Please make sure the program folder is writable, then try again.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>ScanAnalyzeView</name>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Data Analysis Failed</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data will be scanned. Are you sure to stop?</source>
        <translation>If you stop analyzing, no data will be scanned. Are you sure to stop?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>Cancelling, please wait a moment ...</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>Loading data, please wait...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>ScanProcessWidget</name>
    <message>
        <source>You can save</source>
        <translation>You can save</translation>
    </message>
</context>
<context>
    <name>ScanResultLeaveBox</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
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
        <translation>No data scanned</translation>
    </message>
    <message>
        <source>No data scanned?Please confirm your device can be backed up	</source>
        <translation>No data scanned?Please confirm your device can be backed up	</translation>
    </message>
    <message>
        <source>via itunes.if so,please</source>
        <translation>via itunes.if so,please</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;click here&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;click here&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>to help us improve.</source>
        <translation>to help us improve.</translation>
    </message>
</context>
<context>
    <name>TaskExecuteView</name>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Clearing junk files. Please wait. </source>
        <translation>Clearing junk files. Please wait. </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>Exporting photos </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>You are saving </translation>
    </message>
</context>
<context>
    <name>TempCleanRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>The device is not ready, so the clean could not start. Please connect your device and try again.</translation>
    </message>
    <message>
        <source>The clean did not finish. Please connect the device and try again.</source>
        <translation>The clean did not finish. Please connect the device and try again.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>Cleanup stopped!</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>has been released!</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>Congratulations! Cleanup completed.</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>Cleaning failed for some unknown errors. Please try it again.</translation>
    </message>
</context>
<context>
    <name>UpdateCheckReport</name>
    <message>
        <source>The check for updates failed. Please check your Internet connection and try again later.</source>
        <translation>The check for updates failed. Please check your Internet connection and try again later.</translation>
    </message>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>You are using the latest version (%1).</translation>
    </message>
    <message>
        <source>A new version (%1) is available. You can download it from %2</source>
        <translation>A new version (%1) is available. You can download it from %2</translation>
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
        <translation>Check All</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Uncheck All</translation>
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
        <translation>About</translation>
    </message>
    <message>
        <source>Permanently Erase Your Private Data from iPhone/iPad/iPod!</source>
        <translation>Permanently Erase Your Private Data from iPhone/iPad/iPod!</translation>
    </message>
</context>
<context>
    <name>ZuEraseAllDataModel</name>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (error code: %1)</source>
        <translation>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (error code: %1)</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (error code: %1)</source>
        <translation>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (error code: %1)</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (error code: %1)</source>
        <translation>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (error code: %1)</translation>
    </message>
    <message>
        <source>Your iDevice storage is almost full. Please free up your iPhone space and try it again. (error code: %1)</source>
        <translation>Your iDevice storage is almost full. Please free up your iPhone space and try it again. (error code: %1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>All the data has been erased.</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scanning, please wait...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Data Analysis Failed</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Data Erasing Failed</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>Sorry, Fill failed!(error code: %1)</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>Erase All Data </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>Erase all data permanently and keep your private data completely gone.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase began. Nothing was erased.</source>
        <translation>The device was disconnected before the erase began. Nothing was erased.</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished. Some of its data may be erased; its free space was not overwritten.</source>
        <translation>The device was disconnected before the erase finished. Some of its data may be erased; its free space was not overwritten.</translation>
    </message>
    <message>
        <source>The device was disconnected after its data was erased. The overwrite of its free space did not finish.</source>
        <translation>The device was disconnected after its data was erased. The overwrite of its free space did not finish.</translation>
    </message>
    <message>
        <source>The device was disconnected while it restarted. Its data was erased.</source>
        <translation>The device was disconnected while it restarted. Its data was erased.</translation>
    </message>
    <message>
        <source>Data Erasing Stopped</source>
        <translation>Data Erasing Stopped</translation>
    </message>
    <message>
        <source>The data on your device has been erased, but the device did not come back from its restart, so its free space was not overwritten. Connect the device to run the erase again if you want its free space overwritten.</source>
        <translation>The data on your device has been erased, but the device did not come back from its restart, so its free space was not overwritten. Connect the device to run the erase again if you want its free space overwritten.</translation>
    </message>
    <message>
        <source>The data on your device has been erased. The device did not come back from its restart.</source>
        <translation>The data on your device has been erased. The device did not come back from its restart.</translation>
    </message>
    <message>
        <source>The device was disconnected as the erase ended. Its data was erased and its free space was overwritten.</source>
        <translation>The device was disconnected as the erase ended. Its data was erased and its free space was overwritten.</translation>
    </message>
</context>
<context>
    <name>ZuEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>Erase Deleted Files</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>Erase Deleted Files </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>Erase deleted files outright and your secrets are gone forever.</translation>
    </message>
</context>
<context>
    <name>ZuEraseFragmentDataModel</name>
    <message>
        <source>Erase Private Fragments</source>
        <translation>Erase Private Fragments</translation>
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
        <translation>Scan</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>Erase Incomplete Private Fragments</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party Apps!</source>
        <translation>The most complete and in-depth erasure for third-party Apps!</translation>
    </message>
    <message>
        <source>Erase Private Fragments  </source>
        <translation>Erase Private Fragments  </translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>Selected data have been erased completely.</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>Data Analysis Failed</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>Data Erasing Failed</translation>
    </message>
</context>
<context>
    <name>ZuErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation>Erase Private Data</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>Erase Private Data </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>Erase paivate data securely and don&apos;t worry about security breaches.</translation>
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
        <translation>Send us your comments or technical problems about %1.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>Enter your email address</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>If you have any comments or suggestions, please write directly to us.</source>
        <translation>If you have any comments or suggestions, please write directly to us.</translation>
    </message>
    <message>
        <source>Attach the log file (check the box to send automatically).</source>
        <translation>Attach the log file (check the box to send automatically).</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Please enter your email address.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Please enter a valid email address.</translation>
    </message>
    <message>
        <source>Submitted successfully.</source>
        <translation>Submitted successfully.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copy text</translation>
    </message>
    <message>
        <source>No mail server is set up for feedback.</source>
        <translation>No mail server is set up for feedback.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>The mail server could not be reached.</translation>
    </message>
    <message>
        <source>No secure connection to the mail server could be made.</source>
        <translation>No secure connection to the mail server could be made.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>The mail server refused the login.</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>The mail server refused the mail.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>The mail server did not answer in time.</translation>
    </message>
    <message>
        <source>An attached file could not be read.</source>
        <translation>An attached file could not be read.</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer was not understood.</source>
        <translation>The mail server&apos;s answer was not understood.</translation>
    </message>
    <message>
        <source>No log file was found to attach.</source>
        <translation>No log file was found to attach.</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>Attached: %1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Not sent: %1</translation>
    </message>
    <message>
        <source>The text has been copied.</source>
        <translation>The text has been copied.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost; the mail may not have been sent.</source>
        <translation>The connection to the mail server was lost; the mail may not have been sent.</translation>
    </message>
</context>
<context>
    <name>ZuFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays private and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays private and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     Back</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Erase Now</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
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
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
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
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>The folder %1 could not be written: it is full or you have no permission to write there. Please free some space or check its permissions, then try again.</source>
        <translation>The folder %1 could not be written: it is full or you have no permission to write there. Please free some space or check its permissions, then try again.</translation>
    </message>
    <message>
        <source>The ID of your device could not be read, so its backup copies have no folder. Nothing was changed on the device.</source>
        <translation>The ID of your device could not be read, so its backup copies have no folder. Nothing was changed on the device.</translation>
    </message>
    <message>
        <source>The ID of your device cannot be used as a folder name, so its backup copies could not be written. Nothing was changed on the device.</source>
        <translation>The ID of your device cannot be used as a folder name, so its backup copies could not be written. Nothing was changed on the device.</translation>
    </message>
</context>
<context>
    <name>ZuProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>About %1 Minute(s)</translation>
    </message>
</context>
<context>
    <name>ZuScanResultView</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>Message 
Attachment</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>Call History</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Photos &amp;
Videos</source>
        <translation>Photos &amp;
Videos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>Note 
Attachment</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>Bookmark</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>Calendar,
Reminder</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari History</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari Cache</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Safari Cookie</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Voice Memo</translation>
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
        <translation>Kik 
Attachment</translation>
    </message>
    <message>
        <source>WhatsApp
Attachments</source>
        <translation>WhatsApp
Attachments</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>unknow</translation>
    </message>
    <message>
        <source>    Private Data</source>
        <translation>    Private Data</translation>
    </message>
    <message>
        <source>ZuScanResultView</source>
        <translation>ZuScanResultView</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>Deleted Data</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>Scanning, please wait...</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Stop</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   Back</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>Erase Now</translation>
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
        <translation>records detected.</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>ZuStyleScanProcessView</name>
    <message>
        <source>Scanning your device. Please do not use the device to avoid any problems.</source>
        <translation>Scanning your device. Please do not use the device to avoid any problems.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</translation>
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
