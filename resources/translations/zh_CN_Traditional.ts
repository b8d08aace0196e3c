<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Canvas</name>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Only bmp, jpg and jpeg file can be used for background.</source>
        <translation>背景只能使用 bmp、jpg 和 jpeg 檔案。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Background Type</source>
        <translation>背景類型</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景圖片</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Image Delay(ms)</source>
        <translation>圖片延遲(ms)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>圖片 (%1)</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3, smaller than the %4 x %5 screen: the display shows it once, at the top left, and nothing around it.</source>
        <translation>圖片 %1 為 %2 x %3，小於 %4 x %5 的螢幕：顯示器只在左上角顯示一次，周圍不顯示任何內容。</translation>
    </message>
    <message>
        <source>The picture %1 changed on disk: the elements showing it take its new size.</source>
        <translation>圖片 %1 在磁碟上已變更：顯示它的元素採用其新尺寸。</translation>
    </message>
</context>
<context>
    <name>ConnectDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>開機啟動</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;Auto BL Off&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;自動熄屏&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;顯示方向&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Hardware</source>
        <translation>預設硬體</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>顯示卡</translation>
    </message>
    <message>
        <source>%1 (unavailable)</source>
        <translation>%1（無法使用）</translation>
    </message>
</context>
<context>
    <name>Designer</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>The theme cannot be saved.</source>
        <translation>無法儲存主題。</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>檔案不存在：%1</translation>
    </message>
    <message>
        <source>The backup cannot be written: %1</source>
        <translation>無法寫入備份：%1</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file has not been saved, do you want to save it?</source>
        <translation>檔案尚未儲存，是否儲存？</translation>
    </message>
    <message>
        <source>The theme cannot be opened.</source>
        <translation>無法開啟主題。</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The theme was opened with these changes:</source>
        <translation>主題已開啟，但有以下變更：</translation>
    </message>
    <message>
        <source>A backup newer than the theme file exists.</source>
        <translation>存在比主題檔案更新的備份。</translation>
    </message>
    <message>
        <source>The text is too large for the display; the theme cannot be built with it.</source>
        <translation>文字對顯示器來說太大，無法用它建置主題。</translation>
    </message>
    <message>
        <source>Load it onto the canvas as unsaved changes?</source>
        <translation>要將其作為未儲存的變更載入畫布嗎？</translation>
    </message>
    <message>
        <source>The backup cannot be opened.</source>
        <translation>無法開啟備份。</translation>
    </message>
    <message>
        <source>The theme file was changed since it was opened or last saved here, by another editor or another program.</source>
        <translation>自在此開啟或上次儲存以來，主題檔案已被其他編輯器或其他程式修改。</translation>
    </message>
    <message>
        <source>Overwrite it with this version, save this version as %1 beside it, or cancel?</source>
        <translation>用此版本覆寫它、將此版本另存為旁邊的 %1，還是取消？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <translation>另存為 %1</translation>
    </message>
    <message>
        <source>This version was saved as a copy beside the theme; the editor goes on with it. Open opens it again.</source>
        <translation>此版本已另存為主題旁邊的副本；編輯器繼續編輯該副本。用「開啟」可以再次開啟它。</translation>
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
        <translation>小時</translation>
    </message>
    <message>
        <source>the minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>the second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>「%1」為%2</translation>
    </message>
    <message>
        <source>The display reads %1.</source>
        <translation>顯示器將以下字元讀作代碼：%1。</translation>
    </message>
    <message>
        <source>It has no characters for %1.</source>
        <translation>它無法顯示字元 %1。</translation>
    </message>
    <message>
        <source>It never gets %1: it cannot store its first character.</source>
        <translation>它收不到 %1：無法儲存其中的第一個字元。</translation>
    </message>
    <message>
        <source>It never gets %1, past the %2 characters a format holds with each date or time word as one.</source>
        <translation>它收不到 %1：格式最多容納 %2 個字元（每個日期或時間代碼算一個）。</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update File:</source>
        <translation>更新檔案：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連接</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>裝置：</translation>
    </message>
    <message>
        <source>Choose the update file first</source>
        <translation>請先選擇更新檔案</translation>
    </message>
    <message>
        <source>Connect the device first</source>
        <translation>請先連接裝置</translation>
    </message>
    <message>
        <source>Open Update File</source>
        <translation>開啟更新檔案</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>The update with %1 failed: %2.</source>
        <translation>使用 %1 更新失敗：%2。</translation>
    </message>
    <message>
        <source>The device may need the update again: press Update once the device is connected.</source>
        <translation>裝置可能需要重新更新：連接裝置後請按「更新」。</translation>
    </message>
</context>
<context>
    <name>DownloadControl</name>
    <message>
        <source>a download is already running</source>
        <translation>已有下載正在進行</translation>
    </message>
    <message>
        <source>file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>file too large for the device: %1 bytes, at most %2</source>
        <translation>檔案太大，裝置無法容納：%1 位元組，最多 %2</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>已連接</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>未連接</translation>
    </message>
    <message>
        <source>usb disconnect</source>
        <translation>USB 未連接</translation>
    </message>
    <message>
        <source>wait format</source>
        <translation>等待格式化</translation>
    </message>
    <message>
        <source>start download</source>
        <translation>開始下載</translation>
    </message>
    <message>
        <source>%1 was not sent completely (%2); the device may need it again</source>
        <translation>%1 未完整傳送（%2）；裝置可能需要重新傳送</translation>
    </message>
    <message>
        <source>file is empty: %1</source>
        <translation>檔案為空：%1</translation>
    </message>
    <message>
        <source>file cannot be read: %1</source>
        <translation>無法讀取檔案：%1</translation>
    </message>
    <message>
        <source>file name too long for the device: %1</source>
        <translation>檔名過長，裝置無法接收：%1</translation>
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
        <translation>置中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>&quot;%1&quot; keeps the size of its picture, %2 x %3: the display draws a picture at its own size.</source>
        <translation>「%1」保持其圖片的尺寸 %2 x %3：顯示器依圖片本身尺寸繪製。</translation>
    </message>
</context>
<context>
    <name>ElementPicture</name>
    <message>
        <source>%1: the file does not exist.</source>
        <translation>%1：檔案不存在。</translation>
    </message>
    <message>
        <source>The picture cannot be copied into the theme: %1</source>
        <translation>無法將圖片複製到主題：%1</translation>
    </message>
    <message>
        <source>The picture is not used; the element keeps its picture.</source>
        <translation>未使用該圖片；元素保留原圖片。</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3 pixels, larger than the %4 x %5 canvas.</source>
        <translation>圖片 %1 為 %2 x %3 像素，大於 %4 x %5 的畫布。</translation>
    </message>
    <message>
        <source>%1: the folder cannot be created.</source>
        <translation>%1：無法建立資料夾。</translation>
    </message>
    <message>
        <source>%1: no free file name is left.</source>
        <translation>%1：沒有可用的檔案名稱。</translation>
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
        <translation>在顯示器上隱藏</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>上移一層</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>下移一層</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>它已不在原處</translation>
    </message>
    <message>
        <source>Pictures of the copied elements could not be taken into this theme: the pasted elements are without them.</source>
        <translation>無法將所複製元素的圖片帶入此主題：貼上的元素沒有這些圖片。</translation>
    </message>
    <message>
        <source>A theme holds at most %1 elements: nothing was added.</source>
        <translation>一個主題最多包含 %1 個元素：未加入任何內容。</translation>
    </message>
</context>
<context>
    <name>HidDownload</name>
    <message>
        <source>download timeout</source>
        <translation>下載逾時</translation>
    </message>
    <message>
        <source>timeout, download stop.</source>
        <translation>逾時，下載停止。</translation>
    </message>
    <message>
        <source>no file to send, download stop.</source>
        <translation>沒有要傳送的檔案，下載停止。</translation>
    </message>
    <message>
        <source>file cannot be read, download stop.</source>
        <translation>無法讀取檔案，下載停止。</translation>
    </message>
    <message>
        <source>file is empty, download stop.</source>
        <translation>檔案為空，下載停止。</translation>
    </message>
    <message>
        <source>file name too long, download stop.</source>
        <translation>檔名過長，下載停止。</translation>
    </message>
    <message>
        <source>download 0%</source>
        <translation>下載 0%</translation>
    </message>
    <message>
        <source>download </source>
        <translation>下載 </translation>
    </message>
    <message>
        <source>file does not exist.</source>
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>usb disconnect</source>
        <translation>USB 未連接</translation>
    </message>
</context>
<context>
    <name>Ide</name>
    <message>
        <source>Theme Editor</source>
        <translation>主題編輯器</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>開機畫面</translation>
    </message>
    <message>
        <source>Free Drag</source>
        <translation>自由拖曳</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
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
        <translation>檔案大小超過 4MB。</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save *</source>
        <translation>儲存 *</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>theme (*.ui)</source>
        <translation>主題 (*.ui)</translation>
    </message>
    <message>
        <source>File name already exists.</source>
        <translation>檔名已存在。</translation>
    </message>
    <message>
        <source>The theme cannot be created.</source>
        <translation>無法建立主題。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>ui file (*.ui)</source>
        <translation>介面檔案 (*.ui)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>theme folder(*)</source>
        <translation>主題資料夾(*)</translation>
    </message>
    <message>
        <source>The theme cannot be copied.</source>
        <translation>無法複製主題。</translation>
    </message>
    <message>
        <source>Not every picture could be copied to %1.</source>
        <translation>部分圖片無法複製到 %1。</translation>
    </message>
    <message>
        <source>The startup picture settings cannot be saved.</source>
        <translation>無法儲存開機畫面設定。</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>The theme settings cannot be copied.</source>
        <translation>無法複製主題設定。</translation>
    </message>
    <message>
        <source>Only a background picture inside the theme folder can be cut.</source>
        <translation>只能裁剪主題資料夾內的背景圖片。</translation>
    </message>
    <message>
        <source>The theme cannot be built.</source>
        <translation>無法產生主題。</translation>
    </message>
    <message>
        <source>The settings cannot be saved.</source>
        <translation>無法儲存設定。</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The theme was built without its missing pictures.</source>
        <translation>主題已產生，但缺少以下圖片。</translation>
    </message>
    <message>
        <source>These pictures are no longer in the theme folder, so the copy will lack them. Make the copy all the same?</source>
        <translation>這些圖片已不在主題資料夾中，副本將缺少它們。仍要建立副本嗎？</translation>
    </message>
    <message>
        <source>The theme cannot be downloaded: its file cannot be read. Save it with SaveAs first.</source>
        <translation>無法下載主題：無法讀取其檔案。請先用「另存新檔」儲存。</translation>
    </message>
</context>
<context>
    <name>MainLoop</name>
    <message>
        <source>disconnect</source>
        <translation>未連接</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>已連接</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Theme Editor</source>
        <translation>主題編輯器</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>UI Name</source>
        <translation>介面名稱</translation>
    </message>
    <message>
        <source>Theme List:</source>
        <translation>主題列表：</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>目前主題：</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>未連接</translation>
    </message>
    <message>
        <source>Corvane Basic</source>
        <translation>Corvane Basic</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>已連接</translation>
    </message>
    <message>
        <source>auto run cannot be changed</source>
        <translation>無法變更開機啟動</translation>
    </message>
    <message>
        <source>display direction %1 in config.ini is not 0 to 3; 0 is used</source>
        <translation>config.ini 中的顯示方向 %1 不在 0 到 3 之間，已改用 0</translation>
    </message>
    <message>
        <source>theme file does not exist: %1</source>
        <translation>主題檔案不存在：%1</translation>
    </message>
    <message>
        <source>no theme chosen</source>
        <translation>未選擇主題</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 已存在。要取代它嗎？</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The theme was built without its missing pictures.</source>
        <translation>主題已產生，但缺少以下圖片。</translation>
    </message>
    <message>
        <source>When the program last ended, unsaved theme changes could not be backed up beside their theme. They were kept here; opening the theme in the theme editor offers them.</source>
        <translation>程式上次結束時，未儲存的主題變更無法備份到主題旁邊。它們保存在此處；在主題編輯器中開啟該主題時會提供這些變更。</translation>
    </message>
    <message>
        <source>The theme %1 is gone: its folder was removed or renamed.</source>
        <translation>主題 %1 已不存在：其資料夾已被刪除或重新命名。</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>When the program last ended, the unsaved changes of these themes could not be backed up anywhere (neither beside the theme nor in the program&apos;s backup folders) and were lost.</source>
        <translation>程式上次結束時，這些主題未儲存的變更無法備份到任何位置（主題旁邊和程式的備份資料夾均不可用），已經遺失。</translation>
    </message>
    <message>
        <source>The program ends when the transfer to the device has ended.</source>
        <translation>程式將在向裝置的傳輸結束後結束。</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1: %2</source>
        <translation>無法將設定儲存到 %1：%2</translation>
    </message>
    <message>
        <source>%1 (the program ends when the transfer has ended)</source>
        <translation>%1（傳輸結束後程式將結束）</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is %1 x %2 pixels, more than %3 on a side</source>
        <translation>它為 %1 x %2 像素，單邊超過 %3</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, more than %3 pixels in all</source>
        <translation>它為 %1 x %2 像素，總像素超過 %3</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是一般檔案</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>無法作為圖片讀取</translation>
    </message>
</context>
<context>
    <name>PropertyBrowser</name>
    <message>
        <source>Characters that a theme cannot hold were left out.</source>
        <translation>已省略主題無法儲存的字元。</translation>
    </message>
    <message>
        <source>Part of an element stays on the screen, and it is at least 1 px wide and high: it was placed at %1, %2, %3 x %4.</source>
        <translation>元素須有一部分留在螢幕上，且寬高至少 1 像素：已放置在 %1, %2, %3 x %4。</translation>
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
        <translation>清除字元</translation>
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
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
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
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>向上箭頭</translation>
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
        <translation>垂直調整大小</translation>
    </message>
    <message>
        <source>Size Horizontal</source>
        <translation>水平調整大小</translation>
    </message>
    <message>
        <source>Size Backslash</source>
        <translation>反斜線調整大小</translation>
    </message>
    <message>
        <source>Size Slash</source>
        <translation>斜線調整大小</translation>
    </message>
    <message>
        <source>Size All</source>
        <translation>全方向調整大小</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Split Vertical</source>
        <translation>垂直分割</translation>
    </message>
    <message>
        <source>Split Horizontal</source>
        <translation>水平分割</translation>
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
        <translation>張開的手</translation>
    </message>
    <message>
        <source>Closed Hand</source>
        <translation>握緊的手</translation>
    </message>
    <message>
        <source>What&apos;s This</source>
        <translation>這是什麼</translation>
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
        <translation>選擇字型</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>字級</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>字距調整</translation>
    </message>
</context>
<context>
    <name>QtLocalePropertyManager</name>
    <message>
        <source>&lt;Invalid&gt;</source>
        <translation>&lt;無效&gt;</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>國家/地區</translation>
    </message>
</context>
<context>
    <name>QtPathEditWidget</name>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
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
        <translation>寬度</translation>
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
        <translation>寬度</translation>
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
        <translation>寬度</translation>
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
        <translation>&lt;無效&gt;</translation>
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
        <translation>寬度</translation>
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
        <translation>屬性</translation>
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
        <translation>縮小</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填滿</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The picture cannot be loaded, so it is left as it is.</source>
        <translation>無法載入圖片，圖片保持不變。</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Clicking OK will overwrite the source file?</source>
        <translation>點擊確定將覆寫原始檔案，是否繼續？</translation>
    </message>
    <message>
        <source>The picture cannot be written.</source>
        <translation>無法寫入圖片。</translation>
    </message>
    <message>
        <source>Only png, jpg, jpeg and bmp pictures can be written: %1</source>
        <translation>只能寫入 png、jpg、jpeg 和 bmp 圖片：%1</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>無法編碼該圖片</translation>
    </message>
    <message>
        <source>no picture is chosen</source>
        <translation>未選擇圖片</translation>
    </message>
</context>
<context>
    <name>SensorBinding</name>
    <message>
        <source>Quick Sensor</source>
        <translation>快捷感測器</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>資料類型</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Data Name</source>
        <translation>資料名稱</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is bound to %2, which this PC does not have; it keeps that binding until another is chosen.</source>
        <translation>「%1」繫結到 %2，但此電腦沒有該讀數；在選擇其他繫結之前，它保留此繫結。</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>無讀數</translation>
    </message>
    <message>
        <source>%1 (not on this PC)</source>
        <translation>%1（此電腦上沒有）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>SensorExport</name>
    <message>
        <source>save info</source>
        <translation>儲存資訊</translation>
    </message>
    <message>
        <source>info(*.txt)</source>
        <translation>資訊(*.txt)</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>無法使用</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Another program is saving it at this moment</source>
        <translation>另一個程式此刻正在儲存它</translation>
    </message>
    <message>
        <source>%1 is a link, not a lock file</source>
        <translation>%1 是連結，不是鎖定檔</translation>
    </message>
    <message>
        <source>%1 is not a lock file</source>
        <translation>%1 不是鎖定檔</translation>
    </message>
    <message>
        <source>The draft of the change could not be written</source>
        <translation>無法寫入變更的草稿</translation>
    </message>
    <message>
        <source>The draft of the change did not keep %1/%2</source>
        <translation>變更的草稿未保留 %1/%2</translation>
    </message>
</context>
<context>
    <name>StartupImageDialog</name>
    <message>
        <source>Startup Image</source>
        <translation>開機畫面</translation>
    </message>
    <message>
        <source>Startup Pic</source>
        <translation>開機圖片</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>總時長</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>間隔時長</translation>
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
        <translation>顏色</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>設定顏色</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Image (*.bmp *.jpeg *.jpg)</source>
        <translation>圖片 (*.bmp *.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>選擇背景顏色</translation>
    </message>
    <message>
        <source>The picture cannot be used.</source>
        <translation>無法使用該圖片。</translation>
    </message>
</context>
<context>
    <name>ThemeBackup</name>
    <message>
        <source>The theme&apos;s folder %1 no longer exists.</source>
        <translation>主題資料夾 %1 已不存在。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>More than %1 backups of the theme were taken in one second.</source>
        <translation>一秒內對該主題進行了超過 %1 次備份。</translation>
    </message>
</context>
<context>
    <name>ThemeBuild</name>
    <message>
        <source>The theme has %1 device records; at most %2 fit the image header.</source>
        <translation>主題有 %1 筆裝置記錄；影像檔頭最多容納 %2 筆。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>The old %1 could not be removed.</source>
        <translation>無法刪除舊的 %1。</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>無法作為圖片讀取</translation>
    </message>
    <message>
        <source>The font %1 at %2 points is too large to store its characters.</source>
        <translation>字型 %1（%2 點）過大，無法儲存其字元。</translation>
    </message>
    <message>
        <source>The display direction %1 is not 0 to 3.</source>
        <translation>顯示方向 %1 不在 0 到 3 之間。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <translation>無法儲存圖片 %1：%2。</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; in %2 at %3 points is too large for the display.</source>
        <translation>文字「%1」（%2，%3 點）對顯示器來說過大。</translation>
    </message>
    <message>
        <source>The font size %1 of &quot;%2&quot; is larger than %3 points.</source>
        <translation>&quot;%2&quot; 的字型大小 %1 超過 %3 點。</translation>
    </message>
    <message>
        <source>the startup picture (%1 cannot be read: %2)</source>
        <translation>開機畫面（無法讀取 %1：%2）</translation>
    </message>
    <message>
        <source>The theme&apos;s pictures and texts do not fit the display&apos;s image area of %1 bytes.</source>
        <translation>主題的圖片和文字超出了顯示器 %1 位元組的影像區。</translation>
    </message>
</context>
<context>
    <name>ThemeCipher</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
<context>
    <name>ThemeDocument</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>元素巢狀超過 %1 層</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>XML 格式不正確（第 %1 行：%2）</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>超過 %1 個元素</translation>
    </message>
    <message>
        <source>more than %1 elements inside one &quot;%2&quot; (line %3)</source>
        <translation>一個「%2」中有超過 %1 個元素（第 %3 行）</translation>
    </message>
    <message>
        <source>its document type definition names files outside it, which are not read</source>
        <translation>它的文件類型定義引用了外部檔案，這些檔案不會被讀取</translation>
    </message>
    <message>
        <source>it names the document type definition %1 outside the file, which is not read</source>
        <translation>它引用了檔案之外的文件類型定義 %1，該定義不會被讀取</translation>
    </message>
    <message>
        <source>the entity &amp;%1; (line %2) is declared outside the file</source>
        <translation>實體 &amp;%1;（第 %2 行）是在檔案之外宣告的</translation>
    </message>
</context>
<context>
    <name>ThemeFile</name>
    <message>
        <source>The theme file %1 cannot be opened: %2.</source>
        <translation>無法開啟主題檔案 %1：%2。</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>it is no theme file</source>
        <translation>這不是主題檔案</translation>
    </message>
    <message>
        <source>it has no background element</source>
        <translation>沒有背景元素</translation>
    </message>
    <message>
        <source>its screen of %1 x %2 is larger than %3 x %3</source>
        <translation>螢幕尺寸 %1 x %2 超過 %3 x %3</translation>
    </message>
    <message>
        <source>This theme holds %1 elements that this version cannot show; saving will not keep them.</source>
        <translation>此主題包含 %1 個本版本無法顯示的元素；儲存時不會保留它們。</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; of &quot;%3&quot; is changed to %4.</source>
        <translation>&quot;%3&quot; 的 %1 &quot;%2&quot; 已變更為 %4。</translation>
    </message>
    <message>
        <source>%1 elements are named &quot;%2&quot;.</source>
        <translation>有 %1 個元素名為「%2」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the id %2 of &quot;%3&quot;, by which the display tells elements apart; it gets a free one.</source>
        <translation>「%1」與「%3」使用相同的編號 %2，而顯示器依此區分元素；它將取得一個空閒編號。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the size of its picture, %2 x %3.</source>
        <translation>「%1」採用其圖片的尺寸 %2 x %3。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies off the screen or has no width or height, where it cannot be selected; it is brought onto the screen.</source>
        <translation>「%1」位於螢幕之外或沒有寬度或高度，無法被選取；已將其移回螢幕上。</translation>
    </message>
    <message>
        <source>The foreground picture %1 of &quot;%2&quot; is %3 x %4 and its bar %5 x %6: the display draws each picture at its own size.</source>
        <translation>「%2」的前景圖片 %1 為 %3 x %4，而進度條為 %5 x %6：顯示器依圖片本身尺寸繪製每張圖片。</translation>
    </message>
    <message>
        <source>The colour &quot;%1&quot; of &quot;%2&quot; is read as %3.</source>
        <translation>「%2」的顏色「%1」以 %3 讀取。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the id %2, which the display cannot tell from the id %3 of &quot;%4&quot;; it gets a free one.</source>
        <translation>「%1」的編號 %2 在顯示器上無法與「%4」的編號 %3 區分；它將取得一個空閒編號。</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is changed to %3 points.</source>
        <translation>「%2」的字型大小「%1」已變更為 %3 點。</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is changed to %3 points, the largest a theme holds.</source>
        <translation>「%2」的字型大小「%1」已變更為主題可容納的最大值 %3 點。</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is no size of 1 to %3 points; the element keeps the default size.</source>
        <translation>「%2」的字型大小「%1」不是 1 到 %3 點之間的大小；該元素保留預設大小。</translation>
    </message>
</context>
<context>
    <name>ThemeFolder</name>
    <message>
        <source>File name already exists.</source>
        <translation>檔名已存在。</translation>
    </message>
    <message>
        <source>The folder cannot be created: %1</source>
        <translation>無法建立資料夾：%1</translation>
    </message>
    <message>
        <source>A theme needs a name before &quot;%1&quot;.</source>
        <translation>主題在「%1」之前需要一個名稱。</translation>
    </message>
    <message>
        <source>the folder cannot be made in the copy</source>
        <translation>無法在副本中建立該資料夾</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>The background picture %1 cannot be shown: %2.</source>
        <translation>無法顯示背景圖片 %1：%2。</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>No file name</source>
        <translation>沒有檔案名稱</translation>
    </message>
    <message>
        <source>A link to a missing file</source>
        <translation>指向不存在檔案的連結</translation>
    </message>
    <message>
        <source>A folder has this name</source>
        <translation>已有同名資料夾</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>A folder, not a file</source>
        <translation>是資料夾，不是檔案</translation>
    </message>
    <message>
        <source>Not everything could be written: the disk may be full</source>
        <translation>未能全部寫入：磁碟可能已滿</translation>
    </message>
</context>
<context>
    <name>WidgetBox</name>
    <message>
        <source>Widget</source>
        <translation>控制項</translation>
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
        <translation>程式已在執行。</translation>
    </message>
</context>
<context>
    <name>voDateTime</name>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>日期時間</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>水平對齊</translation>
    </message>
    <message>
        <source>as typed</source>
        <translation>與輸入相同</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>顯示器上</translation>
    </message>
</context>
<context>
    <name>voImage</name>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Image Delay(ms)</source>
        <translation>圖片延遲(ms)</translation>
    </message>
</context>
<context>
    <name>voNumber</name>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Horizontal Align</source>
        <translation>水平對齊</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>1024x Reduction</source>
        <translation>縮小1024倍</translation>
    </message>
</context>
<context>
    <name>voProgressBar</name>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>顯示方式</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Foreground Color</source>
        <translation>前景顏色</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>邊框顏色</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景圖片</translation>
    </message>
    <message>
        <source>Foreground Image</source>
        <translation>前景圖片</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
</context>
<context>
    <name>voText</name>
    <message>
        <source>text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>顯示文字</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
</context>
</TS>
