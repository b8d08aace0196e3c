<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Canvas</name>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Only bmp, jpg and jpeg file can be used for background.</source>
        <translation>背景只能使用 bmp、jpg 和 jpeg 文件。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Background Type</source>
        <translation>背景类型</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Image Delay(ms)</source>
        <translation>图片延时(ms)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3, smaller than the %4 x %5 screen: the display shows it once, at the top left, and nothing around it.</source>
        <translation>图片 %1 为 %2 x %3，小于 %4 x %5 的屏幕：显示屏只在左上角显示一次，周围不显示任何内容。</translation>
    </message>
    <message>
        <source>The picture %1 changed on disk: the elements showing it take its new size.</source>
        <translation>图片 %1 在磁盘上已更改：显示它的元素采用其新尺寸。</translation>
    </message>
</context>
<context>
    <name>ConnectDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Ok</source>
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
        <source>Auto Run</source>
        <translation>开机启动</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;Auto BL Off&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;自动熄屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;S&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;秒&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0-30</source>
        <translation>0-30</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;Direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;显示方向&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Hardware</source>
        <translation>默认硬件</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>显卡</translation>
    </message>
    <message>
        <source>%1 (unavailable)</source>
        <translation>%1（不可用）</translation>
    </message>
</context>
<context>
    <name>Designer</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>The theme cannot be saved.</source>
        <translation>无法保存主题。</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>文件不存在：%1</translation>
    </message>
    <message>
        <source>The backup cannot be written: %1</source>
        <translation>无法写入备份：%1</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file has not been saved, do you want to save it?</source>
        <translation>文件尚未保存，是否保存？</translation>
    </message>
    <message>
        <source>The theme cannot be opened.</source>
        <translation>无法打开主题。</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The theme was opened with these changes:</source>
        <translation>主题已打开，但有以下更改：</translation>
    </message>
    <message>
        <source>A backup newer than the theme file exists.</source>
        <translation>存在比主题文件更新的备份。</translation>
    </message>
    <message>
        <source>The text is too large for the display; the theme cannot be built with it.</source>
        <translation>文字对显示屏来说太大，无法用它生成主题。</translation>
    </message>
    <message>
        <source>Load it onto the canvas as unsaved changes?</source>
        <translation>要将其作为未保存的更改载入画布吗？</translation>
    </message>
    <message>
        <source>The backup cannot be opened.</source>
        <translation>无法打开备份。</translation>
    </message>
    <message>
        <source>The theme file was changed since it was opened or last saved here, by another editor or another program.</source>
        <translation>自在此打开或上次保存以来，主题文件已被其他编辑器或其他程序修改。</translation>
    </message>
    <message>
        <source>Overwrite it with this version, save this version as %1 beside it, or cancel?</source>
        <translation>用此版本覆盖它、将此版本另存为旁边的 %1，还是取消？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <translation>另存为 %1</translation>
    </message>
    <message>
        <source>This version was saved as a copy beside the theme; the editor goes on with it. Open opens it again.</source>
        <translation>此版本已另存为主题旁边的副本；编辑器继续编辑该副本。用“打开”可以再次打开它。</translation>
    </message>
</context>
<context>
    <name>DeviceDateFormat</name>
    <message>
        <source>the year</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>the month</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>the day</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>the hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>the minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>the second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>“%1”为%2</translation>
    </message>
    <message>
        <source>The display reads %1.</source>
        <translation>显示屏将以下字符读作代码：%1。</translation>
    </message>
    <message>
        <source>It has no characters for %1.</source>
        <translation>它无法显示字符 %1。</translation>
    </message>
    <message>
        <source>It never gets %1: it cannot store its first character.</source>
        <translation>它收不到 %1：无法存储其中的第一个字符。</translation>
    </message>
    <message>
        <source>It never gets %1, past the %2 characters a format holds with each date or time word as one.</source>
        <translation>它收不到 %1：格式最多容纳 %2 个字符（每个日期或时间代码算一个）。</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Update File:</source>
        <translation>升级文件：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Choose the update file first</source>
        <translation>请先选择升级文件</translation>
    </message>
    <message>
        <source>Connect the device first</source>
        <translation>请先连接设备</translation>
    </message>
    <message>
        <source>Open Update File</source>
        <translation>打开升级文件</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <source>The update with %1 failed: %2.</source>
        <translation>使用 %1 升级失败：%2。</translation>
    </message>
    <message>
        <source>The device may need the update again: press Update once the device is connected.</source>
        <translation>设备可能需要重新升级：连接设备后请按“升级”。</translation>
    </message>
</context>
<context>
    <name>DownloadControl</name>
    <message>
        <source>a download is already running</source>
        <translation>已有下载正在进行</translation>
    </message>
    <message>
        <source>file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>file too large for the device: %1 bytes, at most %2</source>
        <translation>文件太大，设备无法容纳：%1 字节，最多 %2</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>usb disconnect</source>
        <translation>USB 未连接</translation>
    </message>
    <message>
        <source>wait format</source>
        <translation>等待格式化</translation>
    </message>
    <message>
        <source>start download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>%1 was not sent completely (%2); the device may need it again</source>
        <translation>%1 未完整发送（%2）；设备可能需要重新发送</translation>
    </message>
    <message>
        <source>file is empty: %1</source>
        <translation>文件为空：%1</translation>
    </message>
    <message>
        <source>file cannot be read: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>file name too long for the device: %1</source>
        <translation>文件名过长，设备无法接收：%1</translation>
    </message>
</context>
<context>
    <name>ElementLook</name>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>&quot;%1&quot; keeps the size of its picture, %2 x %3: the display draws a picture at its own size.</source>
        <translation>“%1”保持其图片的尺寸 %2 x %3：显示屏按图片自身尺寸绘制。</translation>
    </message>
</context>
<context>
    <name>ElementPicture</name>
    <message>
        <source>%1: the file does not exist.</source>
        <translation>%1：文件不存在。</translation>
    </message>
    <message>
        <source>The picture cannot be copied into the theme: %1</source>
        <translation>无法将图片复制到主题：%1</translation>
    </message>
    <message>
        <source>The picture is not used; the element keeps its picture.</source>
        <translation>未使用该图片；元素保留原图片。</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3 pixels, larger than the %4 x %5 canvas.</source>
        <translation>图片 %1 为 %2 x %3 像素，大于 %4 x %5 的画布。</translation>
    </message>
    <message>
        <source>%1: the folder cannot be created.</source>
        <translation>%1：无法创建文件夹。</translation>
    </message>
    <message>
        <source>%1: no free file name is left.</source>
        <translation>%1：没有可用的文件名。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
</context>
<context>
    <name>ElementRegistry</name>
    <message>
        <source>Hidden on the display</source>
        <translation>在显示屏上隐藏</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>上移一层</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下移一层</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>它已不在原处</translation>
    </message>
    <message>
        <source>Pictures of the copied elements could not be taken into this theme: the pasted elements are without them.</source>
        <translation>无法将所复制元素的图片带入此主题：粘贴的元素没有这些图片。</translation>
    </message>
    <message>
        <source>A theme holds at most %1 elements: nothing was added.</source>
        <translation>一个主题最多包含 %1 个元素：未添加任何内容。</translation>
    </message>
</context>
<context>
    <name>HidDownload</name>
    <message>
        <source>download timeout</source>
        <translation>下载超时</translation>
    </message>
    <message>
        <source>timeout, download stop.</source>
        <translation>超时，下载停止。</translation>
    </message>
    <message>
        <source>no file to send, download stop.</source>
        <translation>没有要发送的文件，下载停止。</translation>
    </message>
    <message>
        <source>file cannot be read, download stop.</source>
        <translation>无法读取文件，下载停止。</translation>
    </message>
    <message>
        <source>file is empty, download stop.</source>
        <translation>文件为空，下载停止。</translation>
    </message>
    <message>
        <source>file name too long, download stop.</source>
        <translation>文件名过长，下载停止。</translation>
    </message>
    <message>
        <source>download 0%</source>
        <translation>下载 0%</translation>
    </message>
    <message>
        <source>download </source>
        <translation>下载 </translation>
    </message>
    <message>
        <source>file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>usb disconnect</source>
        <translation>USB 未连接</translation>
    </message>
</context>
<context>
    <name>Ide</name>
    <message>
        <source>Theme Editor</source>
        <translation>主题编辑器</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>开机画面</translation>
    </message>
    <message>
        <source>Free Drag</source>
        <translation>自由拖动</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>File size is greater than 4MB.</source>
        <translation>文件大小超过 4MB。</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save *</source>
        <translation>保存 *</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>theme (*.ui)</source>
        <translation>主题 (*.ui)</translation>
    </message>
    <message>
        <source>File name already exists.</source>
        <translation>文件名已存在。</translation>
    </message>
    <message>
        <source>The theme cannot be created.</source>
        <translation>无法创建主题。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>ui file (*.ui)</source>
        <translation>界面文件 (*.ui)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>theme folder(*)</source>
        <translation>主题文件夹(*)</translation>
    </message>
    <message>
        <source>The theme cannot be copied.</source>
        <translation>无法复制主题。</translation>
    </message>
    <message>
        <source>Not every picture could be copied to %1.</source>
        <translation>部分图片无法复制到 %1。</translation>
    </message>
    <message>
        <source>The startup picture settings cannot be saved.</source>
        <translation>无法保存开机画面设置。</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>The theme settings cannot be copied.</source>
        <translation>无法复制主题设置。</translation>
    </message>
    <message>
        <source>Only a background picture inside the theme folder can be cut.</source>
        <translation>只能裁剪主题文件夹内的背景图片。</translation>
    </message>
    <message>
        <source>The theme cannot be built.</source>
        <translation>无法生成主题。</translation>
    </message>
    <message>
        <source>The settings cannot be saved.</source>
        <translation>无法保存设置。</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The theme was built without its missing pictures.</source>
        <translation>主题已生成，但缺少以下图片。</translation>
    </message>
    <message>
        <source>These pictures are no longer in the theme folder, so the copy will lack them. Make the copy all the same?</source>
        <translation>这些图片已不在主题文件夹中，副本将缺少它们。仍要创建副本吗？</translation>
    </message>
    <message>
        <source>The theme cannot be downloaded: its file cannot be read. Save it with SaveAs first.</source>
        <translation>无法下载主题：无法读取其文件。请先用“另存为”保存。</translation>
    </message>
</context>
<context>
    <name>MainLoop</name>
    <message>
        <source>disconnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Theme Editor</source>
        <translation>主题编辑器</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>UI Name</source>
        <translation>界面名称</translation>
    </message>
    <message>
        <source>Theme List:</source>
        <translation>主题列表：</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>当前主题：</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Corvane Basic</source>
        <translation>Corvane Basic</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>auto run cannot be changed</source>
        <translation>无法更改开机启动</translation>
    </message>
    <message>
        <source>display direction %1 in config.ini is not 0 to 3; 0 is used</source>
        <translation>config.ini 中的显示方向 %1 不在 0 到 3 之间，已改用 0</translation>
    </message>
    <message>
        <source>theme file does not exist: %1</source>
        <translation>主题文件不存在：%1</translation>
    </message>
    <message>
        <source>no theme chosen</source>
        <translation>未选择主题</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The theme was built without its missing pictures.</source>
        <translation>主题已生成，但缺少以下图片。</translation>
    </message>
    <message>
        <source>When the program last ended, unsaved theme changes could not be backed up beside their theme. They were kept here; opening the theme in the theme editor offers them.</source>
        <translation>程序上次结束时，未保存的主题更改无法备份到主题旁边。它们保存在此处；在主题编辑器中打开该主题时会提供这些更改。</translation>
    </message>
    <message>
        <source>The theme %1 is gone: its folder was removed or renamed.</source>
        <translation>主题 %1 已不存在：其文件夹已被删除或重命名。</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>When the program last ended, the unsaved changes of these themes could not be backed up anywhere (neither beside the theme nor in the program&apos;s backup folders) and were lost.</source>
        <translation>程序上次结束时，这些主题未保存的更改无法备份到任何位置（主题旁边和程序的备份文件夹均不可用），已经丢失。</translation>
    </message>
    <message>
        <source>The program ends when the transfer to the device has ended.</source>
        <translation>程序将在向设备的传输结束后退出。</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1: %2</source>
        <translation>无法将设置保存到 %1：%2</translation>
    </message>
    <message>
        <source>%1 (the program ends when the transfer has ended)</source>
        <translation>%1（传输结束后程序将退出）</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is %1 x %2 pixels, more than %3 on a side</source>
        <translation>它为 %1 x %2 像素，单边超过 %3</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, more than %3 pixels in all</source>
        <translation>它为 %1 x %2 像素，总像素超过 %3</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>无法作为图片读取</translation>
    </message>
</context>
<context>
    <name>PropertyBrowser</name>
    <message>
        <source>Characters that a theme cannot hold were left out.</source>
        <translation>已省略主题无法保存的字符。</translation>
    </message>
    <message>
        <source>Part of an element stays on the screen, and it is at least 1 px wide and high: it was placed at %1, %2, %3 x %4.</source>
        <translation>元素须有一部分留在屏幕上，且宽高至少 1 像素：已放置在 %1, %2, %3 x %4。</translation>
    </message>
</context>
<context>
    <name>QtBoolEdit</name>
    <message>
        <source>True</source>
        <translation>真</translation>
    </message>
    <message>
        <source>False</source>
        <translation>假</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>真</translation>
    </message>
    <message>
        <source>False</source>
        <translation>假</translation>
    </message>
</context>
<context>
    <name>QtCharEdit</name>
    <message>
        <source>Clear Char</source>
        <translation>清除字符</translation>
    </message>
</context>
<context>
    <name>QtColorEditWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QtColorPropertyManager</name>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>QtCursorDatabase</name>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>向上箭头</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>IBeam</source>
        <translation>I 形</translation>
    </message>
    <message>
        <source>Size Vertical</source>
        <translation>垂直调整大小</translation>
    </message>
    <message>
        <source>Size Horizontal</source>
        <translation>水平调整大小</translation>
    </message>
    <message>
        <source>Size Backslash</source>
        <translation>反斜线调整大小</translation>
    </message>
    <message>
        <source>Size Slash</source>
        <translation>斜线调整大小</translation>
    </message>
    <message>
        <source>Size All</source>
        <translation>全方向调整大小</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Split Vertical</source>
        <translation>垂直拆分</translation>
    </message>
    <message>
        <source>Split Horizontal</source>
        <translation>水平拆分</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>指向手形</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>禁止</translation>
    </message>
    <message>
        <source>Open Hand</source>
        <translation>张开的手</translation>
    </message>
    <message>
        <source>Closed Hand</source>
        <translation>握紧的手</translation>
    </message>
    <message>
        <source>What&apos;s This</source>
        <translation>这是什么</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
</context>
<context>
    <name>QtFontEditWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>选择字体</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>字距调整</translation>
    </message>
</context>
<context>
    <name>QtLocalePropertyManager</name>
    <message>
        <source>&lt;Invalid&gt;</source>
        <translation>&lt;无效&gt;</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家/地区</translation>
    </message>
</context>
<context>
    <name>QtPathEditWidget</name>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>QtPointFPropertyManager</name>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>QtPointPropertyManager</name>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>QtPropertyBrowserUtils</name>
    <message>
        <source>[%1, %2, %3] (%4)</source>
        <translation>[%1, %2, %3] (%4)</translation>
    </message>
    <message>
        <source>[%1, %2]</source>
        <translation>[%1, %2]</translation>
    </message>
</context>
<context>
    <name>QtRectFPropertyManager</name>
    <message>
        <source>[(%1, %2), %3 x %4]</source>
        <translation>[(%1, %2), %3 x %4]</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>QtRectPropertyManager</name>
    <message>
        <source>[(%1, %2), %3 x %4]</source>
        <translation>[(%1, %2), %3 x %4]</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>QtSizeFPropertyManager</name>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>QtSizePolicyPropertyManager</name>
    <message>
        <source>&lt;Invalid&gt;</source>
        <translation>&lt;无效&gt;</translation>
    </message>
    <message>
        <source>[%1, %2, %3, %4]</source>
        <translation>[%1, %2, %3, %4]</translation>
    </message>
    <message>
        <source>Horizontal Policy</source>
        <translation>水平策略</translation>
    </message>
    <message>
        <source>Vertical Policy</source>
        <translation>垂直策略</translation>
    </message>
    <message>
        <source>Horizontal Stretch</source>
        <translation>水平伸展</translation>
    </message>
    <message>
        <source>Vertical Stretch</source>
        <translation>垂直伸展</translation>
    </message>
</context>
<context>
    <name>QtSizePropertyManager</name>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>ScalePictureDialog</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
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
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The picture cannot be loaded, so it is left as it is.</source>
        <translation>无法加载图片，图片保持不变。</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Clicking OK will overwrite the source file?</source>
        <translation>点击确定将覆盖源文件，是否继续？</translation>
    </message>
    <message>
        <source>The picture cannot be written.</source>
        <translation>无法写入图片。</translation>
    </message>
    <message>
        <source>Only png, jpg, jpeg and bmp pictures can be written: %1</source>
        <translation>只能写入 png、jpg、jpeg 和 bmp 图片：%1</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>无法编码该图片</translation>
    </message>
    <message>
        <source>no picture is chosen</source>
        <translation>未选择图片</translation>
    </message>
</context>
<context>
    <name>SensorBinding</name>
    <message>
        <source>Quick Sensor</source>
        <translation>快捷传感器</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Data Name</source>
        <translation>数据名称</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is bound to %2, which this PC does not have; it keeps that binding until another is chosen.</source>
        <translation>“%1”绑定到 %2，但此电脑没有该读数；在选择其他绑定之前，它保留此绑定。</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>无读数</translation>
    </message>
    <message>
        <source>%1 (not on this PC)</source>
        <translation>%1（此电脑上没有）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>SensorExport</name>
    <message>
        <source>save info</source>
        <translation>保存信息</translation>
    </message>
    <message>
        <source>info(*.txt)</source>
        <translation>信息(*.txt)</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Another program is saving it at this moment</source>
        <translation>另一个程序此刻正在保存它</translation>
    </message>
    <message>
        <source>%1 is a link, not a lock file</source>
        <translation>%1 是链接，不是锁文件</translation>
    </message>
    <message>
        <source>%1 is not a lock file</source>
        <translation>%1 不是锁文件</translation>
    </message>
    <message>
        <source>The draft of the change could not be written</source>
        <translation>无法写入更改的草稿</translation>
    </message>
    <message>
        <source>The draft of the change did not keep %1/%2</source>
        <translation>更改的草稿未保留 %1/%2</translation>
    </message>
</context>
<context>
    <name>StartupImageDialog</name>
    <message>
        <source>Startup Image</source>
        <translation>开机画面</translation>
    </message>
    <message>
        <source>Startup Pic</source>
        <translation>开机图片</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>总时长</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>间隔时长</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>设置颜色</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Image (*.bmp *.jpeg *.jpg)</source>
        <translation>图片 (*.bmp *.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>选择背景颜色</translation>
    </message>
    <message>
        <source>The picture cannot be used.</source>
        <translation>无法使用该图片。</translation>
    </message>
</context>
<context>
    <name>ThemeBackup</name>
    <message>
        <source>The theme&apos;s folder %1 no longer exists.</source>
        <translation>主题文件夹 %1 已不存在。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>More than %1 backups of the theme were taken in one second.</source>
        <translation>一秒内对该主题进行了超过 %1 次备份。</translation>
    </message>
</context>
<context>
    <name>ThemeBuild</name>
    <message>
        <source>The theme has %1 device records; at most %2 fit the image header.</source>
        <translation>主题有 %1 条设备记录；图像文件头最多容纳 %2 条。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The old %1 could not be removed.</source>
        <translation>无法删除旧的 %1。</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>无法作为图片读取</translation>
    </message>
    <message>
        <source>The font %1 at %2 points is too large to store its characters.</source>
        <translation>字体 %1（%2 磅）过大，无法存储其字符。</translation>
    </message>
    <message>
        <source>The display direction %1 is not 0 to 3.</source>
        <translation>显示方向 %1 不在 0 到 3 之间。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <translation>无法存储图片 %1：%2。</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; in %2 at %3 points is too large for the display.</source>
        <translation>文字“%1”（%2，%3 磅）对显示屏来说过大。</translation>
    </message>
    <message>
        <source>The font size %1 of &quot;%2&quot; is larger than %3 points.</source>
        <translation>&quot;%2&quot; 的字号 %1 超过 %3 磅。</translation>
    </message>
    <message>
        <source>the startup picture (%1 cannot be read: %2)</source>
        <translation>开机画面（无法读取 %1：%2）</translation>
    </message>
    <message>
        <source>The theme&apos;s pictures and texts do not fit the display&apos;s image area of %1 bytes.</source>
        <translation>主题的图片和文字超出了显示屏 %1 字节的图像区。</translation>
    </message>
</context>
<context>
    <name>ThemeCipher</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>ThemeDocument</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>元素嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>XML 格式不正确（第 %1 行：%2）</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>超过 %1 个元素</translation>
    </message>
    <message>
        <source>more than %1 elements inside one &quot;%2&quot; (line %3)</source>
        <translation>一个“%2”中有超过 %1 个元素（第 %3 行）</translation>
    </message>
    <message>
        <source>its document type definition names files outside it, which are not read</source>
        <translation>它的文档类型定义引用了外部文件，这些文件不会被读取</translation>
    </message>
    <message>
        <source>it names the document type definition %1 outside the file, which is not read</source>
        <translation>它引用了文件之外的文档类型定义 %1，该定义不会被读取</translation>
    </message>
    <message>
        <source>the entity &amp;%1; (line %2) is declared outside the file</source>
        <translation>实体 &amp;%1;（第 %2 行）是在文件之外声明的</translation>
    </message>
</context>
<context>
    <name>ThemeFile</name>
    <message>
        <source>The theme file %1 cannot be opened: %2.</source>
        <translation>无法打开主题文件 %1：%2。</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it is no theme file</source>
        <translation>这不是主题文件</translation>
    </message>
    <message>
        <source>it has no background element</source>
        <translation>没有背景元素</translation>
    </message>
    <message>
        <source>its screen of %1 x %2 is larger than %3 x %3</source>
        <translation>屏幕尺寸 %1 x %2 超过 %3 x %3</translation>
    </message>
    <message>
        <source>This theme holds %1 elements that this version cannot show; saving will not keep them.</source>
        <translation>此主题包含 %1 个本版本无法显示的元素；保存时不会保留它们。</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; of &quot;%3&quot; is changed to %4.</source>
        <translation>&quot;%3&quot; 的 %1 &quot;%2&quot; 已更改为 %4。</translation>
    </message>
    <message>
        <source>%1 elements are named &quot;%2&quot;.</source>
        <translation>有 %1 个元素名为“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the id %2 of &quot;%3&quot;, by which the display tells elements apart; it gets a free one.</source>
        <translation>“%1”与“%3”使用相同的编号 %2，而显示屏依此区分元素；它将获得一个空闲编号。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the size of its picture, %2 x %3.</source>
        <translation>“%1”采用其图片的尺寸 %2 x %3。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies off the screen or has no width or height, where it cannot be selected; it is brought onto the screen.</source>
        <translation>“%1”位于屏幕之外或没有宽度或高度，无法被选中；已将其移回屏幕上。</translation>
    </message>
    <message>
        <source>The foreground picture %1 of &quot;%2&quot; is %3 x %4 and its bar %5 x %6: the display draws each picture at its own size.</source>
        <translation>“%2”的前景图片 %1 为 %3 x %4，而进度条为 %5 x %6：显示屏按图片自身尺寸绘制每张图片。</translation>
    </message>
    <message>
        <source>The colour &quot;%1&quot; of &quot;%2&quot; is read as %3.</source>
        <translation>“%2”的颜色“%1”按 %3 读取。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the id %2, which the display cannot tell from the id %3 of &quot;%4&quot;; it gets a free one.</source>
        <translation>“%1”的编号 %2 在显示屏上无法与“%4”的编号 %3 区分；它将获得一个空闲编号。</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is changed to %3 points.</source>
        <translation>“%2” 的字号 “%1” 已更改为 %3 磅。</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is changed to %3 points, the largest a theme holds.</source>
        <translation>“%2” 的字号 “%1” 已更改为主题可容纳的最大值 %3 磅。</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is no size of 1 to %3 points; the element keeps the default size.</source>
        <translation>“%2” 的字号 “%1” 不是 1 到 %3 磅之间的大小；该元素保留默认字号。</translation>
    </message>
</context>
<context>
    <name>ThemeFolder</name>
    <message>
        <source>File name already exists.</source>
        <translation>文件名已存在。</translation>
    </message>
    <message>
        <source>The folder cannot be created: %1</source>
        <translation>无法创建文件夹：%1</translation>
    </message>
    <message>
        <source>A theme needs a name before &quot;%1&quot;.</source>
        <translation>主题在“%1”之前需要一个名称。</translation>
    </message>
    <message>
        <source>the folder cannot be made in the copy</source>
        <translation>无法在副本中创建该文件夹</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>The background picture %1 cannot be shown: %2.</source>
        <translation>无法显示背景图片 %1：%2。</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>No file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>A link to a missing file</source>
        <translation>指向不存在文件的链接</translation>
    </message>
    <message>
        <source>A folder has this name</source>
        <translation>已有同名文件夹</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>A folder, not a file</source>
        <translation>是文件夹，不是文件</translation>
    </message>
    <message>
        <source>Not everything could be written: the disk may be full</source>
        <translation>未能全部写入：磁盘可能已满</translation>
    </message>
</context>
<context>
    <name>WidgetBox</name>
    <message>
        <source>Widget</source>
        <translation>控件</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Program already running.</source>
        <translation>程序已在运行。</translation>
    </message>
</context>
<context>
    <name>voDateTime</name>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>水平对齐</translation>
    </message>
    <message>
        <source>as typed</source>
        <translation>与输入相同</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>显示屏上</translation>
    </message>
</context>
<context>
    <name>voImage</name>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Image Delay(ms)</source>
        <translation>图片延时(ms)</translation>
    </message>
</context>
<context>
    <name>voNumber</name>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Horizontal Align</source>
        <translation>水平对齐</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>1024x Reduction</source>
        <translation>缩小1024倍</translation>
    </message>
</context>
<context>
    <name>voProgressBar</name>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>显示方式</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Foreground Color</source>
        <translation>前景颜色</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Foreground Image</source>
        <translation>前景图片</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>voText</name>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>显示文本</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
</context>
</TS>
