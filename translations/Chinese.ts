<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AppManagerView</name>
    <message>
        <source>     Back</source>
        <translation>     返回</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Remove the selected apps?</source>
        <translation>删除所选应用？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The device is not ready, so the apps could not be removed. Please connect your device and try again.</source>
        <translation>设备未就绪，无法删除应用。请连接设备后重试。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>AppRemovalRun</name>
    <message>
        <source>%1 app(s) could not be removed. Please try it again.</source>
        <translation>有 %1 个应用无法删除，请重试。</translation>
    </message>
</context>
<context>
    <name>BookMarkView</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
</context>
<context>
    <name>CDecodingCheckDig</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Your iTunes backup had been password-encrypted. Please enter your password here to decrypt it. </source>
        <translation>您的 iTunes 备份已使用密码加密。请在此输入密码以解密。 </translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  密码</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Password can not be empty!</source>
        <translation>密码不能为空！</translation>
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
        <translation>警告：为避免损坏设备，擦除期间请勿断开设备。 </translation>
    </message>
    <message>
        <source>The erase deleted data:</source>
        <translation>擦除的已删除数据：</translation>
    </message>
    <message>
        <source>Calendar , Reminder</source>
        <translation>日历 , 提醒事项</translation>
    </message>
    <message>
        <source>Photo &amp; Videos</source>
        <translation>照片和视频</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari 历史记录</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>语音备忘录</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>The App fragment erased:</source>
        <translation>擦除的应用碎片：</translation>
    </message>
    <message>
        <source>The erase private data:</source>
        <translation>擦除的隐私数据：</translation>
    </message>
</context>
<context>
    <name>CImageShowWid</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>CPhotoTimeCheckBar</name>
    <message>
        <source>photos</source>
        <translation>张照片</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>张照片</translation>
    </message>
</context>
<context>
    <name>CacheCleanProcessView</name>
    <message>
        <source>Clearing temporary files. Please do not use the device to avoid any problems.</source>
        <translation>正在清理临时文件。为避免出现问题，请勿使用设备。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>约 %1 分钟</translation>
    </message>
    <message>
        <source>If you stop clearing, some data won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>如果停止清理，部分数据将不会被删除。确定要停止吗？</translation>
    </message>
</context>
<context>
    <name>CallLogView</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>incoming</source>
        <translation>呼入</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>呼出</translation>
    </message>
    <message>
        <source>outgoing facetime</source>
        <translation>FaceTime 呼出</translation>
    </message>
    <message>
        <source>imcoming facetime missed</source>
        <translation>FaceTime 未接来电</translation>
    </message>
    <message>
        <source>imcoming missed</source>
        <translation>未接来电</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>CallendarView</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>备注：</translation>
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
        <translation>停止不可恢复的擦除过程可能会损坏您的数据或设备。确定要立即停止吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Start unrecoverable erasing               </source>
        <translation>开始不可恢复的擦除               </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. You may get the notice &amp;quot;Storage Almost Full&amp;quot; prompt on the device. Please don&apos;t worry, tap &amp;quot;Done&amp;quot; to continue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;1. 设备上可能会出现&amp;quot;储存空间几乎已满&amp;quot;的提示。请不要担心，轻点&amp;quot;完成&amp;quot;继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>2. Please don&apos;t disconnect the device.</source>
        <translation>2. 请不要断开设备。</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>抱歉，填充失败！（错误代码：%1）</translation>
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
        <translation>设备未就绪，无法开始清理。请连接设备后重试。</translation>
    </message>
    <message>
        <source>Congratulations! Compressed successfully.</source>
        <translation>恭喜！压缩成功。</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>已释放！</translation>
    </message>
    <message>
        <source>estimated; no released space could be measured.</source>
        <translation>（估计值）；无法测量已释放的空间。</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>压缩已停止！</translation>
    </message>
    <message>
        <source>The compression did not finish. Please connect the device and try again.</source>
        <translation>压缩未完成。请连接设备后重试。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
</context>
<context>
    <name>ConversationPage</name>
    <message>
        <source>To:</source>
        <translation>收件人:</translation>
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
        <translation>请将 iOS 设备连接到电脑</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;Is your iDevice not being recognized?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:10pt; font-weight:100; text-decoration: none; color:#2880e4;&quot;&gt;设备无法识别？&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>正在连接设备，请稍候...</translation>
    </message>
</context>
<context>
    <name>DeviceConnectNullTipDialog</name>
    <message>
        <source>Your device is connected but unrecognized? Please try the following methods:</source>
        <translation>设备已连接但无法识别？请尝试以下方法：</translation>
    </message>
    <message>
        <source>If your device boots up and is plugged via USB in PC</source>
        <translation>如果设备已开机并已通过 USB 连接到电脑</translation>
    </message>
    <message>
        <source>1. Ensure the latest version of iTunes is installed. Check if iTunes could recognize your device. Try to uninstall and reinstall iTunes. </source>
        <translation>1. 确保已安装最新版本的 iTunes。检查 iTunes 能否识别您的设备。尝试卸载并重新安装 iTunes。</translation>
    </message>
    <message>
        <source>2. Unplug and re-plug in the device. Reboot the device and plug in again.</source>
        <translation>2. 拔下设备后重新插入。重启设备后再次连接。</translation>
    </message>
    <message>
        <source>3. Use the USB cable that comes with your iDevice.  Try to use a USB port on the back of your computer.</source>
        <translation>3. 使用设备随附的 USB 数据线。尝试使用电脑背面的 USB 接口。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;More Methods&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-weight:400; text-decoration: underline; color:#2990ff;&quot;&gt;更多方法&amp;gt;&amp;gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;Resolve Connection Issues&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;11&quot;&gt;&lt;span style=&quot; font-size:9pt; font-weight:400; text-decoration: none; color:#2990ff;&quot;&gt;解决连接问题&gt;&gt;&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceConnectTipDialog</name>
    <message>
        <source>Your iDevice is not recognized in Tekmaro Vesto Pro. Please try one of the following alternative methods:</source>
        <translation>Tekmaro Vesto Pro 无法识别您的设备。请尝试以下任一方法：</translation>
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
        <translation>重新连接设备，或换用电脑的其他 USB 接口。</translation>
    </message>
    <message>
        <source>For Desktop computer, please use the USB ports on the back of your computer case.</source>
        <translation>台式电脑请使用机箱背面的 USB 接口。</translation>
    </message>
    <message>
        <source>Use another USB cable (the original is best, if available).</source>
        <translation>换用其他 USB 数据线（最好使用原装线）。</translation>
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
        <translation>总容量</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已用</translation>
    </message>
</context>
<context>
    <name>DeviceRestartView</name>
    <message>
        <source>Erase data, please wait...</source>
        <translation>正在擦除数据，请稍候...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Erasing data, please wait...</source>
        <translation>正在擦除数据，请稍候...</translation>
    </message>
    <message>
        <source>Erasing data...</source>
        <translation>正在擦除数据...</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>数据擦除失败</translation>
    </message>
    <message>
        <source>Some of the selected data could not be erased. Please reconnect your device and try it again. (error code: %1)</source>
        <translation>部分所选数据无法擦除。请重新连接设备后重试。(错误代码：%1)</translation>
    </message>
    <message>
        <source>Analying data,please wait...</source>
        <translation>正在分析数据，请稍候...</translation>
    </message>
    <message>
        <source>Restarting device,please wait...</source>
        <translation>正在重启设备，请稍候...</translation>
    </message>
    <message>
        <source>Your iDevice doesn&apos;t have enough storage to process data. Please free up your device space and try it again. (error code: %1)</source>
        <translation>您的 iDevice 存储空间不足，无法处理数据。请释放设备空间后重试。(错误代码：%1)</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>iTunes 可能存在未知错误。请卸载并重新安装 iTunes，确保使用最新版本的 iTunes，然后重试。（错误代码：%1）</translation>
    </message>
    <message>
        <source>Connection timeout! Please simply disconnect your iDevice and reconnect it. Kindly wait for it to continue.</source>
        <translation>连接超时！请断开设备后重新连接，然后等待操作继续。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>停止重启可能会损坏您的数据或设备。确定要立即停止吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>正在取消，请稍候...</translation>
    </message>
    <message>
        <source>The ID of your device could not be read. The erase restarts the device and must recognize it by its ID when it comes back, so it cannot start. Nothing was erased. Please reconnect your device and try it again.</source>
        <translation>无法读取您设备的 ID。擦除会重启设备，并需要在设备重新连接时凭 ID 识别它，因此无法开始。没有擦除任何数据。请重新连接您的设备后再试。</translation>
    </message>
    <message>
        <source>The connected device is not the one being erased. Please connect the device that is being erased; the erase goes on when it is back.</source>
        <translation>已连接的设备不是正在擦除的设备。请连接正在擦除的设备；设备重新连接后擦除将继续。</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFailureView</name>
    <message>
        <source>Operation error</source>
        <translation>操作错误</translation>
    </message>
    <message>
        <source>Why failed?</source>
        <translation>为什么失败？</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>数据删除</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>数据擦除</translation>
    </message>
    <message>
        <source>        Failed to erase some of the data: </source>
        <translation>        部分数据擦除失败：</translation>
    </message>
    <message>
        <source>             Erase private data and system settings</source>
        <translation>             擦除隐私数据和系统设置</translation>
    </message>
    <message>
        <source>             Fill the empty space on the device</source>
        <translation>             填充设备的可用空间</translation>
    </message>
    <message>
        <source>   Home</source>
        <translation>   首页</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Operation stopped by user</source>
        <translation>操作已被用户停止</translation>
    </message>
</context>
<context>
    <name>EraseAllDataFinishedView</name>
    <message>
        <source>All the data has been erased.</source>
        <translation>所有数据均已擦除。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>分享给好友：</translation>
    </message>
</context>
<context>
    <name>EraseAllDataProcessView</name>
    <message>
        <source>Scanning, please wait...</source>
        <translation>正在扫描，请稍候...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restarting device, please wait...</source>
        <translation>正在重启设备，请稍候...</translation>
    </message>
    <message>
        <source>Erasing, please wait...</source>
        <translation>正在擦除，请稍候...</translation>
    </message>
    <message>
        <source>It may damage your data or device, if you stop. Are you sure you want to stop now?</source>
        <translation>停止可能会损坏您的数据或设备。确定要立即停止吗？</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop restarting. Are you sure you want to stop now?</source>
        <translation>停止重启可能会损坏您的数据或设备。确定要立即停止吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>正在取消，请稍候...</translation>
    </message>
</context>
<context>
    <name>EraseAllDataView</name>
    <message>
        <source>Erase All Data</source>
        <translation>擦除全部数据</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. 请关闭所有后台应用，如音乐、导航等。</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. 如果设备上有应用正在更新，请等待更新完成。</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. 请确保已备份所需的数据。</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>安全级别：</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>“delete”</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>以确认。</translation>
    </message>
    <message>
        <source>     Home</source>
        <translation>     首页</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>立即擦除</translation>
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
        <translation>抱歉，输入不正确。请重新输入“delete”。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>This will completely erase all data of your device. Are you sure you want to continue?</source>
        <translation>此操作将彻底擦除设备上的所有数据。确定要继续吗？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>EraseDataView</name>
    <message>
        <source>Erasing data...</source>
        <translation>正在擦除数据...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop erasing. Are you sure you want to stop now?</source>
        <translation>停止擦除可能会损坏您的数据或设备。确定要立即停止吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EraseSafeConfirm</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>擦除已删除文件</translation>
    </message>
    <message>
        <source>1. Please close all background apps, such as Music, Navigation, etc.</source>
        <translation>1. 请关闭所有后台应用，如音乐、导航等。</translation>
    </message>
    <message>
        <source>2. If there are any apps updating on the device, please wait for them to complete.</source>
        <translation>2. 如果设备上有应用正在更新，请等待更新完成。</translation>
    </message>
    <message>
        <source>3. Please make sure you have backed up any needed data.</source>
        <translation>3. 请确保已备份所需的数据。</translation>
    </message>
    <message>
        <source>Security Level:</source>
        <translation>安全级别：</translation>
    </message>
    <message>
        <source>Please type</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>&apos;delete&apos;</source>
        <translation>“delete”</translation>
    </message>
    <message>
        <source>to confirm.</source>
        <translation>以确认。</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      返回</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>立即擦除</translation>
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
        <translation>抱歉，输入不正确。请重新输入“delete”。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>It will need about %1 minutes to erase data. If you stop when erasing, it may damage your device.  Are you sure to continue?</source>
        <translation>擦除数据大约需要 %1 分钟。如果在擦除过程中停止，可能会损坏您的设备。  确定要继续吗？</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>There is nothing to erase in the selected items. Please select the data you want to erase.</source>
        <translation>所选项目中没有可擦除的内容。请选择要擦除的数据。</translation>
    </message>
</context>
<context>
    <name>EraseScanFlowModel</name>
    <message>
        <source>Selected files have been erased thoroughly.</source>
        <translation>所选文件已彻底擦除。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;Not erased: %2</source>
        <translation>擦除完成前设备已断开连接。&lt;br&gt;已擦除：%1&lt;br&gt;未擦除：%2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2</source>
        <translation>已停止的擦除结束前设备已断开连接。&lt;br&gt;已擦除：%1&lt;br&gt;可能已擦除：%2</translation>
    </message>
    <message>
        <source>The device was disconnected before the stopped erase ended.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>已停止的擦除结束前设备已断开连接。&lt;br&gt;已擦除：%1&lt;br&gt;可能已擦除：%2&lt;br&gt;未擦除：%3</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished.&lt;br&gt;Erased: %1&lt;br&gt;May be erased: %2&lt;br&gt;Not erased: %3</source>
        <translation>擦除完成前设备已断开连接。&lt;br&gt;已擦除：%1&lt;br&gt;可能已擦除：%2&lt;br&gt;未擦除：%3</translation>
    </message>
</context>
<context>
    <name>EraseTabPage</name>
    <message>
        <source>Password is not correct!</source>
        <translation>密码不正确！</translation>
    </message>
    <message>
        <source>Please set up and activate your device first before you use any other function.</source>
        <translation>使用其他功能之前，请先设置并激活您的设备。</translation>
    </message>
    <message>
        <source>your device has not been activated,please set your device!</source>
        <translation>您的设备尚未激活，请设置您的设备！</translation>
    </message>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>设备未就绪，无法开始扫描。请连接设备后重试。</translation>
    </message>
</context>
<context>
    <name>EraseTipDialog</name>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Please disable &quot;Find My iPhone&quot; on your device before you continue.</source>
        <translation>继续之前，请在设备上关闭“查找我的 iPhone”。</translation>
    </message>
    <message>
        <source>How do I turn off &quot;Find My iPhone&quot;?</source>
        <translation>如何关闭“查找我的 iPhone”？</translation>
    </message>
    <message>
        <source>This popup still appears even when &quot;Find My iPhone&quot; has been disabled?</source>
        <translation>已关闭“查找我的 iPhone”，但仍出现此提示？</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>You must enter your password to unlock your device before continuing with Tekmaro Vesto Pro.</source>
        <translation>继续使用 Tekmaro Vesto Pro 之前，您必须输入密码解锁设备。</translation>
    </message>
</context>
<context>
    <name>ErasingReturnView</name>
    <message>
        <source>Stopped by user</source>
        <translation>已被用户停止</translation>
    </message>
    <message>
        <source>Data Deletion</source>
        <translation>数据删除</translation>
    </message>
    <message>
        <source>Data Erasure</source>
        <translation>数据擦除</translation>
    </message>
    <message>
        <source>      Home</source>
        <translation>      首页</translation>
    </message>
    <message>
        <source>Erased: %1</source>
        <translation>已擦除：%1</translation>
    </message>
    <message>
        <source>Not erased: %1</source>
        <translation>未擦除：%1</translation>
    </message>
    <message>
        <source>May be erased: %1</source>
        <translation>可能已擦除：%1</translation>
    </message>
</context>
<context>
    <name>FillDataProcessView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Overwriting all personal data&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在覆盖所有个人数据&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>1. You may see a &quot;Storage Almost Full&quot; prompt on the device. Please don&apos;t worry, tap “Done” to continue.</source>
        <translation>1. 设备上可能会出现“储存空间几乎已满”的提示。请不要担心，轻点“好”继续。</translation>
    </message>
    <message>
        <source>2. Please don’t disconnect the device.</source>
        <translation>2. 请勿断开设备。</translation>
    </message>
    <message>
        <source>It may damage your data or device if you stop the unrecoverable erasing process. Are you sure you want to stop now?</source>
        <translation>停止不可恢复的擦除过程可能会损坏您的数据或设备。确定要立即停止吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ImageCompressionFinshed</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Share it with your friends:</source>
        <translation>分享给好友：</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>恭喜！清理完成。</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>已释放！</translation>
    </message>
    <message>
        <source>has been released.</source>
        <translation>已释放。</translation>
    </message>
    <message>
        <source>Congratulations! Exported successfully.</source>
        <translation>恭喜！导出成功。</translation>
    </message>
    <message>
        <source>Congratulations! Deleted successfully.</source>
        <translation>恭喜！删除成功。</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>清理已停止！</translation>
    </message>
    <message>
        <source>Open Backup Folder</source>
        <translation>打开备份文件夹</translation>
    </message>
    <message>
        <source>Compress stopped!</source>
        <translation>压缩已停止！</translation>
    </message>
    <message>
        <source>Open Export Folder</source>
        <translation>打开导出文件夹</translation>
    </message>
    <message>
        <source>There is no large file to be deleted on your device.</source>
        <translation>您的设备上没有可删除的大文件。</translation>
    </message>
    <message>
        <source>All selected apps have been removed.</source>
        <translation>所有选中的应用均已移除。</translation>
    </message>
    <message>
        <source>Not all selected apps have been removed.</source>
        <translation>并非所有选中的应用都已移除。</translation>
    </message>
</context>
<context>
    <name>ImageCompressionScanReslut</name>
    <message>
        <source>Before (26MB)</source>
        <translation>压缩前 (26MB)</translation>
    </message>
    <message>
        <source>After (1.2MB)</source>
        <translation>压缩后 (1.2MB)</translation>
    </message>
    <message>
        <source>Lossless compression to free up about 75% of your camera’s photo space.</source>
        <translation>无损压缩可释放相机照片约 75% 的空间。</translation>
    </message>
    <message>
        <source>Backup &amp; Compress</source>
        <translation>备份并压缩</translation>
    </message>
    <message>
        <source>Export selected photos to PC and delete them from iOS device to save more space.</source>
        <translation>将所选照片导出到电脑并从 iOS 设备中删除，以节省更多空间。</translation>
    </message>
    <message>
        <source>Export &amp; Delete</source>
        <translation>导出并删除</translation>
    </message>
    <message>
        <source>       Back</source>
        <translation>       返回</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>&lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; space can be saved by lossless photo compression.</source>
        <translation>无损照片压缩可节省 &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt; 空间。</translation>
    </message>
    <message>
        <source>Export and deletion of photos can help you save up to &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</source>
        <translation>导出并删除照片最多可为您节省 &lt;font color = &apos;%1&apos;&gt;%2&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>ImageExportBrowseView</name>
    <message>
        <source>Export and deletion of all the photos will save you up to</source>
        <translation>导出并删除所有照片最多可节省</translation>
    </message>
    <message>
        <source>photos selected to save</source>
        <translation>张照片已选中</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    返回</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>仅导出</translation>
    </message>
    <message>
        <source>Backup &amp; Delete</source>
        <translation>备份并删除</translation>
    </message>
    <message>
        <source>Please select at least one photo.</source>
        <translation>请至少选择一张照片。</translation>
    </message>
    <message>
        <source>The photos could not be exported. Please make sure your device is connected and try again.</source>
        <translation>无法导出照片。请确保设备已连接，然后重试。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ImagePreviewControls</name>
    <message>
        <source>%1 photos</source>
        <translation>%1 张照片</translation>
    </message>
    <message>
        <source>1 photo</source>
        <translation>1 张照片</translation>
    </message>
</context>
<context>
    <name>JunkCleanRun</name>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>由于未知错误，清理失败。请重试。</translation>
    </message>
</context>
<context>
    <name>JunkCleanScanResultView</name>
    <message>
        <source>can be released.</source>
        <translation>可以释放。</translation>
    </message>
    <message>
        <source>      Back</source>
        <translation>      返回</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Crash Logs</source>
        <translation>崩溃日志</translation>
    </message>
    <message>
        <source>Clear redundant system usage reports and application crash logs which are generated by iOS.</source>
        <translation>清除 iOS 生成的多余系统使用报告和应用崩溃日志。</translation>
    </message>
    <message>
        <source>Photo Caches</source>
        <translation>照片缓存</translation>
    </message>
    <message>
        <source>Delete Camera Roll, Photo Stream and Photo Library cache files which are created by third-party apps.</source>
        <translation>删除第三方应用创建的相机胶卷、照片流和照片图库缓存文件。</translation>
    </message>
    <message>
        <source>Downloaded Temp Files</source>
        <translation>下载临时文件</translation>
    </message>
    <message>
        <source>Remove those corrupted files which are produced due to the interruption whilst downloading and still remain in the temp file folder.</source>
        <translation>删除因下载中断而产生、仍留在临时文件夹中的损坏文件。</translation>
    </message>
    <message>
        <source>User Storage Files</source>
        <translation>用户存储文件</translation>
    </message>
    <message>
        <source>Eliminate the temp files in User Storage Directory which were generated by third-party apps.</source>
        <translation>清除第三方应用在用户存储目录中生成的临时文件。</translation>
    </message>
    <message>
        <source>iTunes Caches</source>
        <translation>iTunes 缓存</translation>
    </message>
    <message>
        <source>Clear up the incomplete files and traces produced when iTunes failed to sync.</source>
        <translation>清除 iTunes 同步失败时留下的不完整文件和痕迹。</translation>
    </message>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>设备未就绪，无法开始清理。请连接设备后重试。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>请选择语言</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The progam will restart to apply your changes. Please wait.</source>
        <translation>程序将重新启动以应用更改，请稍候。</translation>
    </message>
    <message>
        <source>The language could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>无法保存语言设置。请确保程序文件夹可写，然后重试。</translation>
    </message>
    <message>
        <source>The language could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>无法保存语言设置，因为磁盘已满。请释放磁盘空间，然后重试。</translation>
    </message>
</context>
<context>
    <name>LargeFilesCleanView</name>
    <message>
        <source>Select</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>File above</source>
        <translation>文件大于</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Export Only</source>
        <translation>仅导出</translation>
    </message>
    <message>
        <source>Back Up &amp; Delete</source>
        <translation>备份并删除</translation>
    </message>
    <message>
        <source>    Back</source>
        <translation>    返回</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>请至少选择一个文件。</translation>
    </message>
    <message>
        <source>The files could not be exported. Please make sure your device is connected and try again.</source>
        <translation>无法导出文件。请确保设备已连接，然后重试。</translation>
    </message>
    <message>
        <source>The files could not be deleted. Please make sure your device is connected and try again.</source>
        <translation>无法删除文件。请确保设备已连接，然后重试。</translation>
    </message>
</context>
<context>
    <name>LargeFilesProcessView</name>
    <message>
        <source>Deleting large files. Please do not use the device to avoid any problems.</source>
        <translation>正在删除大文件。为避免出现问题，请勿使用设备。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Exporting photos, please do not use the device to avoid any abnormity.</source>
        <translation>正在导出照片。为避免出现异常，请勿使用设备。</translation>
    </message>
    <message>
        <source>Deleting photos, please do not use the device to avoid any abnormity.</source>
        <translation>正在删除照片。为避免出现异常，请勿使用设备。</translation>
    </message>
    <message>
        <source>Exporting large files, please do not use the device to avoid any abnormity.</source>
        <translation>正在导出大文件。为避免出现异常，请勿使用设备。</translation>
    </message>
    <message>
        <source>Deleting large files, please do not use the device to avoid any abnormity.</source>
        <translation>正在删除大文件。为避免出现异常，请勿使用设备。</translation>
    </message>
    <message>
        <source>If you stop deleting, some files won&apos;t be deleted. Are you sure you want to stop?</source>
        <translation>如果停止删除，部分文件将不会被删除。确定要停止吗？</translation>
    </message>
    <message>
        <source>If you stop exporting, some files won&apos;t be exported. Are you sure you want to stop?</source>
        <translation>如果停止导出，部分文件将不会被导出。确定要停止吗？</translation>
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
        <translation>反馈</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>1-Click
 Free Up Space</source>
        <translation>一键
 释放空间</translation>
    </message>
    <message>
        <source>Erase All Data</source>
        <translation>擦除全部数据</translation>
    </message>
    <message>
        <source>Erase Deleted Files</source>
        <translation>擦除已删除文件</translation>
    </message>
    <message>
        <source>Erase Private Data</source>
        <translation>擦除隐私数据</translation>
    </message>
    <message>
        <source>Erase Private Fragments</source>
        <translation>擦除隐私碎片</translation>
    </message>
    <message>
        <source>If you leave, the scanning result won&apos;t be saved. Are you sure you want to leave?</source>
        <translation>如果离开，扫描结果将不会保存。确定要离开吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please unlock the device and trust the connection if needed. Then click Continue.</source>
        <translation>请解锁设备，如有需要请信任此连接，然后点击“继续”。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Don&apos;t start iTunes and sync files when running the program to avoid data overwriting.</source>
        <translation>运行本程序时请勿启动 iTunes 或同步文件，以免数据被覆盖。</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>使用教程</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Write a Product Review</source>
        <translation>撰写产品评价</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>View Facebook Fan Page</source>
        <translation>访问 Facebook 主页</translation>
    </message>
    <message>
        <source>Follow Us on Twitter</source>
        <translation>在 Twitter 上关注我们</translation>
    </message>
    <message>
        <source>Set Security Level</source>
        <translation>设置安全级别</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure you want to exit the program?</source>
        <translation>确定要退出程序吗？</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun, but its free space will not be overwritten.</source>
        <translation>正在擦除您的设备。如果现在结束程序，设备仍可能完成已开始的擦除，但其可用空间将不会被覆盖。</translation>
    </message>
    <message>
        <source>Your device is being erased. If the program ends now, the device may still finish erasing what it has begun.</source>
        <translation>正在擦除您的设备。如果现在结束程序，设备仍可能完成已开始的擦除。</translation>
    </message>
    <message>
        <source>The free space of your device has not been overwritten yet. If the program ends now, it will not be overwritten.</source>
        <translation>您设备的可用空间尚未被覆盖。如果现在结束程序，将不会覆盖。</translation>
    </message>
    <message>
        <source>The program restarts to apply the new language. Restart now? Otherwise the new language applies the next time the program starts.</source>
        <translation>程序将重新启动以应用新语言。现在重新启动吗？否则，新语言将在下次启动程序时生效。</translation>
    </message>
    <message>
        <source>A job is running on your device. If the program ends now, the device may still finish the item it has begun; the space freed so far is counted.</source>
        <translation>您的设备上正在执行任务。如果现在结束程序，设备仍可能完成已开始的项目；目前已释放的空间会被计入。</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet, and the free space of your device has not been overwritten. If the program ends now, neither will be done.</source>
        <translation>所选数据尚未擦除，设备的可用空间也尚未覆盖。如果现在结束程序，这两项都不会执行。</translation>
    </message>
    <message>
        <source>The selected data has not been erased yet. If the program ends now, it will not be erased.</source>
        <translation>所选数据尚未擦除。如果现在结束程序，这些数据将不会被擦除。</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>Text Message</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>Text Messages</source>
        <translation>短信</translation>
    </message>
</context>
<context>
    <name>Note</name>
    <message>
        <source>Detail</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Note: </source>
        <translation>备注：</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanResultView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source> More can be freed up.</source>
        <translation> 还可释放更多。</translation>
    </message>
    <message>
        <source> has been released!</source>
        <translation> 已释放！</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Junk Files:</source>
        <translation>垃圾文件：</translation>
    </message>
    <message>
        <source>Temporary Files:</source>
        <translation>临时文件：</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>照片：</translation>
    </message>
    <message>
        <source>Large Files:</source>
        <translation>大文件：</translation>
    </message>
    <message>
        <source>Apps:</source>
        <translation>应用：</translation>
    </message>
    <message>
        <source>Scan failed</source>
        <translation>扫描失败</translation>
    </message>
</context>
<context>
    <name>OneKeyCleanView</name>
    <message>
        <source>Refresh Your Mobile!</source>
        <translation>让您的手机焕然一新！</translation>
    </message>
    <message>
        <source>Free up space for your iOS device easily.</source>
        <translation>轻松释放 iOS 设备空间。</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>快速扫描</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <source>Total space released</source>
        <translation>累计释放空间</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>垃圾文件</translation>
    </message>
    <message>
        <source>Temp Files</source>
        <translation>临时文件</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大文件</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Scan completed! No need for further cleaning.</source>
        <translation>扫描完成！无需进一步清理。</translation>
    </message>
</context>
<context>
    <name>OneKeyExportRun</name>
    <message>
        <source>Deletion stopped!</source>
        <translation>删除已停止！</translation>
    </message>
    <message>
        <source>Export stopped!</source>
        <translation>导出已停止！</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>已释放！</translation>
    </message>
    <message>
        <source>The job did not finish. Please connect the device and try again.</source>
        <translation>任务未完成。请连接设备后重试。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Deletion failed!</source>
        <translation>删除失败！</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>导出失败！</translation>
    </message>
</context>
<context>
    <name>OneKeyScanRun</name>
    <message>
        <source>The device is not ready, so the scan could not start. Please connect your device and try again.</source>
        <translation>设备未就绪，无法开始扫描。请连接设备后重试。</translation>
    </message>
    <message>
        <source>The scan did not finish. Please connect the device and try again.</source>
        <translation>扫描未完成。请连接设备后重试。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Junk Files</source>
        <translation>垃圾文件</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>临时文件</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>大文件</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again. The lists of the last complete scan are kept.</source>
        <translation>以下类别扫描失败：%1。请连接您的设备并重新扫描。上次完整扫描的列表已保留。</translation>
    </message>
    <message>
        <source>The scan failed for: %1. Please connect your device and scan again.</source>
        <translation>以下类别扫描失败：%1。请连接您的设备并重新扫描。</translation>
    </message>
</context>
<context>
    <name>OneScanResultSubWidget</name>
    <message>
        <source>About</source>
        <translation>约</translation>
    </message>
    <message>
        <source>You can save up to </source>
        <translation>最多可节省 </translation>
    </message>
    <message>
        <source>Too few temporary files on your iPhone to clean.</source>
        <translation>iPhone 上的临时文件太少，无需清理。</translation>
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
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Byte</source>
        <translation>字节</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SafariCache</name>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>SafariCookie</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>过期时间</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>SafariHistory</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>网址</translation>
    </message>
</context>
<context>
    <name>SafeLevelSettingDialog</name>
    <message>
        <source>Set security level</source>
        <translation>设置安全级别</translation>
    </message>
    <message>
        <source>SafeLevelSettingDialog</source>
        <translation>SafeLevelSettingDialog</translation>
    </message>
    <message>
        <source>High Level (2 Times)</source>
        <translation>高级（2 次）</translation>
    </message>
    <message>
        <source>Medium Level (1 Time, Recommended)</source>
        <translation>中级（1 次，推荐）</translation>
    </message>
    <message>
        <source>Low Level (Quick Erasure)</source>
        <translation>低级（快速擦除）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option is highly recommended if you saved any private files (e.g. bank records, passwords, financial data, etc.) on your device. The applied security standard is according to the U.S. DoD 5220.22-M.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;如果您的设备上保存了私密文件（如银行记录、密码、财务数据等），强烈推荐此选项。所采用的安全标准符合美国国防部 DoD 5220.22-M。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro will totally overwrite your private data to make sure that the files are 100% unrecoverable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tekmaro Vesto Pro 将彻底覆盖您的隐私数据，确保文件 100% 无法恢复。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The fastest channel to permanently delete your data, it&apos;s twice faster than the others. It will destroy your data to make sure that the files are not recoverable.</source>
        <translation>永久删除数据的最快方式，速度是其他方式的两倍。将销毁您的数据，确保文件无法恢复。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The security level could not be saved because the disk is full. Please free up some space on it, then try again.</source>
        <translation>无法保存安全级别，因为磁盘已满。请释放磁盘空间，然后重试。</translation>
    </message>
    <message>
        <source>The security level could not be saved. Please make sure the program folder is writable, then try again.</source>
        <translation>无法保存安全级别。请确保程序文件夹可写，然后重试。</translation>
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
        <translation>数据分析失败</translation>
    </message>
    <message>
        <source>If you stop analyzing, no data will be scanned. Are you sure to stop?</source>
        <translation>如果停止分析，将不会扫描任何数据。确定要停止吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelling, please wait a moment ...</source>
        <translation>正在取消，请稍候...</translation>
    </message>
    <message>
        <source>Loading data, please wait...</source>
        <translation>正在加载数据，请稍候...</translation>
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
        <translation>可节省</translation>
    </message>
</context>
<context>
    <name>ScanResultLeaveBox</name>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>如果返回，扫描结果将不会保存。确定要返回吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>未扫描到数据</translation>
    </message>
    <message>
        <source>No data scanned?Please confirm your device can be backed up	</source>
        <translation>未扫描到数据？请确认您的设备可以	</translation>
    </message>
    <message>
        <source>via itunes.if so,please</source>
        <translation>通过 iTunes 备份。如果可以，请</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;click here&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;vesto_help&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#2990ff;&quot;&gt;点击此处&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>to help us improve.</source>
        <translation>帮助我们改进。</translation>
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
        <translation>正在清理垃圾文件，请稍候。 </translation>
    </message>
    <message>
        <source>Exporting photos </source>
        <translation>正在导出照片 </translation>
    </message>
    <message>
        <source>You are saving </source>
        <translation>您正在节省 </translation>
    </message>
</context>
<context>
    <name>TempCleanRun</name>
    <message>
        <source>The device is not ready, so the clean could not start. Please connect your device and try again.</source>
        <translation>设备未就绪，无法开始清理。请连接设备后重试。</translation>
    </message>
    <message>
        <source>The clean did not finish. Please connect the device and try again.</source>
        <translation>清理未完成。请连接设备后重试。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cleanup stopped!</source>
        <translation>清理已停止！</translation>
    </message>
    <message>
        <source>has been released!</source>
        <translation>已释放！</translation>
    </message>
    <message>
        <source>Congratulations! Cleanup completed.</source>
        <translation>恭喜！清理完成。</translation>
    </message>
    <message>
        <source>Cleaning failed for some unknown errors. Please try it again.</source>
        <translation>由于未知错误，清理失败。请重试。</translation>
    </message>
</context>
<context>
    <name>UpdateCheckReport</name>
    <message>
        <source>The check for updates failed. Please check your Internet connection and try again later.</source>
        <translation>检查更新失败。请检查您的网络连接，稍后重试。</translation>
    </message>
    <message>
        <source>You are using the latest version (%1).</source>
        <translation>您使用的已是最新版本 (%1)。</translation>
    </message>
    <message>
        <source>A new version (%1) is available. You can download it from %2</source>
        <translation>有新版本 (%1) 可用。您可以从 %2 下载</translation>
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
        <translation>全部勾选</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>全部取消勾选</translation>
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
        <translation>名称：</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Permanently Erase Your Private Data from iPhone/iPad/iPod!</source>
        <translation>从 iPhone/iPad/iPod 永久擦除您的隐私数据！</translation>
    </message>
</context>
<context>
    <name>ZuEraseAllDataModel</name>
    <message>
        <source>It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home screen and try it again. (error code: %1)</source>
        <translation>无法分析您的设备。请先完成设备设置，确保可以进入主屏幕，然后重试。（错误代码：%1）</translation>
    </message>
    <message>
        <source>Your PC doesn&apos;t have enough storage for data processing. Please free up space in the disk which has the most available space and try it again. (error code: %1)</source>
        <translation>您的电脑没有足够的存储空间处理数据。请在可用空间最多的磁盘上释放空间，然后重试。（错误代码：%1）</translation>
    </message>
    <message>
        <source>Please unlock your device and tap &quot;Trust&quot; from the pop-up alert on your device before you continue. (error code: %1)</source>
        <translation>继续之前，请解锁设备并在设备弹出的提示中轻点“信任”。（错误代码：%1）</translation>
    </message>
    <message>
        <source>Your iDevice storage is almost full. Please free up your iPhone space and try it again. (error code: %1)</source>
        <translation>您的设备存储空间几乎已满。请释放 iPhone 空间后重试。（错误代码：%1）</translation>
    </message>
    <message>
        <source>There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have the latest version of iTunes and try it again. (error code: %1)</source>
        <translation>iTunes 可能存在未知错误。请卸载并重新安装 iTunes，确保使用最新版本的 iTunes，然后重试。（错误代码：%1）</translation>
    </message>
    <message>
        <source>All the data has been erased.</source>
        <translation>所有数据均已擦除。</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>正在扫描，请稍候...</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>数据分析失败</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>数据擦除失败</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Sorry, Fill failed!(error code: %1)</source>
        <translation>抱歉，填充失败！（错误代码：%1）</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Erase All Data </source>
        <translation>擦除所有数据 </translation>
    </message>
    <message>
        <source>Erase all data permanently and keep your private data completely gone.</source>
        <translation>永久擦除所有数据，让您的隐私数据彻底消失。</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase began. Nothing was erased.</source>
        <translation>擦除开始前设备已断开连接。未擦除任何数据。</translation>
    </message>
    <message>
        <source>The device was disconnected before the erase finished. Some of its data may be erased; its free space was not overwritten.</source>
        <translation>擦除完成前设备已断开连接。部分数据可能已被擦除；可用空间未被覆盖。</translation>
    </message>
    <message>
        <source>The device was disconnected after its data was erased. The overwrite of its free space did not finish.</source>
        <translation>数据擦除后设备已断开连接。可用空间的覆盖未完成。</translation>
    </message>
    <message>
        <source>The device was disconnected while it restarted. Its data was erased.</source>
        <translation>设备在重启时断开连接。其数据已被擦除。</translation>
    </message>
    <message>
        <source>Data Erasing Stopped</source>
        <translation>数据擦除已停止</translation>
    </message>
    <message>
        <source>The data on your device has been erased, but the device did not come back from its restart, so its free space was not overwritten. Connect the device to run the erase again if you want its free space overwritten.</source>
        <translation>您设备上的数据已被擦除，但设备重启后未重新连接，因此其可用空间未被覆盖。如需覆盖可用空间，请连接设备并再次运行擦除。</translation>
    </message>
    <message>
        <source>The data on your device has been erased. The device did not come back from its restart.</source>
        <translation>您设备上的数据已被擦除。设备重启后未重新连接。</translation>
    </message>
    <message>
        <source>The device was disconnected as the erase ended. Its data was erased and its free space was overwritten.</source>
        <translation>擦除结束时设备已断开连接。其数据已被擦除，可用空间也已覆盖。</translation>
    </message>
</context>
<context>
    <name>ZuEraseDeletedFilesModel</name>
    <message>
        <source>Erase Deleted Files</source>
        <translation>擦除已删除文件</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Erase Deleted Files </source>
        <translation>擦除已删除文件 </translation>
    </message>
    <message>
        <source>Erase deleted files outright and your secrets are gone forever.</source>
        <translation>彻底擦除已删除的文件，让您的秘密永远消失。</translation>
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
        <translation>擦除隐私碎片</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Erase Incomplete Private Fragments</source>
        <translation>擦除不完整的隐私碎片</translation>
    </message>
    <message>
        <source>The most complete and in-depth erasure for third-party Apps!</source>
        <translation>最彻底、最深入的第三方应用擦除！</translation>
    </message>
    <message>
        <source>Erase Private Fragments  </source>
        <translation>擦除隐私碎片  </translation>
    </message>
    <message>
        <source>Seleted data have been erased completely.</source>
        <translation>所选数据已被彻底擦除。</translation>
    </message>
    <message>
        <source>Data Analysis Failed</source>
        <translation>数据分析失败</translation>
    </message>
    <message>
        <source>Data Erasing Failed</source>
        <translation>数据擦除失败</translation>
    </message>
</context>
<context>
    <name>ZuErasePrivateDataModel</name>
    <message>
        <source>Erase Private Data</source>
        <translation>擦除隐私数据</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Erase Private Data </source>
        <translation>擦除隐私数据 </translation>
    </message>
    <message>
        <source>Erase paivate data securely and don&apos;t worry about security breaches.</source>
        <translation>安全擦除隐私数据，不再担心泄露。</translation>
    </message>
</context>
<context>
    <name>ZuFeedback</name>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Send us your comments or technical problems about %1.</source>
        <translation>请将您对 %1 的意见或遇到的技术问题发送给我们。</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>电子邮件：</translation>
    </message>
    <message>
        <source>Enter your email address</source>
        <translation>请输入您的电子邮件地址</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>If you have any comments or suggestions, please write directly to us.</source>
        <translation>如果您有任何意见或建议，请直接写信给我们。</translation>
    </message>
    <message>
        <source>Attach the log file (check the box to send automatically).</source>
        <translation>附加日志文件（勾选后自动发送）。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>请输入您的电子邮件地址。</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Submitted successfully.</source>
        <translation>提交成功。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>复制文本</translation>
    </message>
    <message>
        <source>No mail server is set up for feedback.</source>
        <translation>尚未为反馈设置邮件服务器。</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>无法连接到邮件服务器。</translation>
    </message>
    <message>
        <source>No secure connection to the mail server could be made.</source>
        <translation>无法与邮件服务器建立安全连接。</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>邮件服务器拒绝了登录。</translation>
    </message>
    <message>
        <source>The mail server refused the mail.</source>
        <translation>邮件服务器拒绝了邮件。</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>邮件服务器未及时响应。</translation>
    </message>
    <message>
        <source>An attached file could not be read.</source>
        <translation>无法读取附件文件。</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer was not understood.</source>
        <translation>无法识别邮件服务器的响应。</translation>
    </message>
    <message>
        <source>No log file was found to attach.</source>
        <translation>未找到可附加的日志文件。</translation>
    </message>
    <message>
        <source>Attached: %1</source>
        <translation>已附加：%1</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>未发送：%1</translation>
    </message>
    <message>
        <source>The text has been copied.</source>
        <translation>文本已复制。</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost; the mail may not have been sent.</source>
        <translation>与邮件服务器的连接已断开；邮件可能未发送。</translation>
    </message>
</context>
<context>
    <name>ZuFragmentAppView</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Permanently Erase Private Fragments - Make sure your private data stays private and is away from privacy leak.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;永久擦除隐私碎片 - 确保您的隐私数据不被泄露。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>     Back</source>
        <translation>     返回</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>立即擦除</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>如果返回，扫描结果将不会保存。确定要返回吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The folder %1 could not be written: it is full or you have no permission to write there. Please free some space or check its permissions, then try again.</source>
        <translation>无法写入文件夹 %1：该文件夹已满，或您没有写入权限。请释放一些空间或检查其权限，然后重试。</translation>
    </message>
    <message>
        <source>The ID of your device could not be read, so its backup copies have no folder. Nothing was changed on the device.</source>
        <translation>无法读取您设备的 ID，因此其备份副本没有文件夹。设备上没有任何更改。</translation>
    </message>
    <message>
        <source>The ID of your device cannot be used as a folder name, so its backup copies could not be written. Nothing was changed on the device.</source>
        <translation>您设备的 ID 不能用作文件夹名称，因此无法写入其备份副本。设备上没有任何更改。</translation>
    </message>
</context>
<context>
    <name>ZuProgressBarGif</name>
    <message>
        <source>About %1 Minute(s)</source>
        <translation>约 %1 分钟</translation>
    </message>
</context>
<context>
    <name>ZuScanResultView</name>
    <message>
        <source>Message</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>Message 
Attachment</source>
        <translation>短信
附件</translation>
    </message>
    <message>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>通讯录</translation>
    </message>
    <message>
        <source>Photos &amp;
Videos</source>
        <translation>照片和
视频</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备忘录</translation>
    </message>
    <message>
        <source>Note 
Attachment</source>
        <translation>备忘录
附件</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Calendar,
Reminder</source>
        <translation>日历、
提醒事项</translation>
    </message>
    <message>
        <source>Safari History</source>
        <translation>Safari 历史记录</translation>
    </message>
    <message>
        <source>Safari Cache</source>
        <translation>Safari 缓存</translation>
    </message>
    <message>
        <source>Safari Cookie</source>
        <translation>Safari Cookie</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>语音备忘录</translation>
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
附件</translation>
    </message>
    <message>
        <source>WhatsApp
Attachments</source>
        <translation>WhatsApp
附件</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>    Private Data</source>
        <translation>    隐私数据</translation>
    </message>
    <message>
        <source>ZuScanResultView</source>
        <translation>ZuScanResultView</translation>
    </message>
    <message>
        <source>Deleted Data</source>
        <translation>已删除数据</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Scanning, please wait...</source>
        <translation>正在扫描，请稍候...</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> 停止</translation>
    </message>
    <message>
        <source>   Back</source>
        <translation>   返回</translation>
    </message>
    <message>
        <source>Erase Now</source>
        <translation>立即擦除</translation>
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
        <translation>条记录已检测到。</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure to stop?</source>
        <translation>如果停止扫描，部分数据将无法检测到。确定要停止吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>If you go back, the scanning result won&apos;t be saved. Are you sure you want to go back?</source>
        <translation>如果返回，扫描结果将不会保存。确定要返回吗？</translation>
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
        <translation>正在扫描您的设备。为避免出现问题，请勿使用设备。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>If you stop scanning, some data won&apos;t be detected. Are you sure you want to stop?</source>
        <translation>如果停止扫描，部分数据将无法检测到。确定要停止吗？</translation>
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
        <translation>微信</translation>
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
