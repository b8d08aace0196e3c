<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Canvas</name>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Only bmp, jpg and jpeg file can be used for background.</source>
        <translation>背景には bmp、jpg、jpeg ファイルのみ使用できます。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>位置とサイズ</translation>
    </message>
    <message>
        <source>Background Type</source>
        <translation>背景の種類</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Image Delay(ms)</source>
        <translation>画像の遅延(ms)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3, smaller than the %4 x %5 screen: the display shows it once, at the top left, and nothing around it.</source>
        <translation>画像 %1 は %2 x %3 で、%4 x %5 の画面より小さいです: ディスプレイは左上に一度だけ表示し、周りには何も表示しません。</translation>
    </message>
    <message>
        <source>The picture %1 changed on disk: the elements showing it take its new size.</source>
        <translation>画像 %1 はディスク上で変更されました: この画像を表示する要素は新しいサイズになります。</translation>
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
        <source>Auto Run</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;Auto BL Off&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;自動消灯&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;表示方向&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Hardware</source>
        <translation>既定のハードウェア</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>%1 (unavailable)</source>
        <translation>%1（利用不可）</translation>
    </message>
</context>
<context>
    <name>Designer</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>The theme cannot be saved.</source>
        <translation>テーマを保存できません。</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>ファイルが存在しません: %1</translation>
    </message>
    <message>
        <source>The backup cannot be written: %1</source>
        <translation>バックアップを書き込めません: %1</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file has not been saved, do you want to save it?</source>
        <translation>ファイルは保存されていません。保存しますか?</translation>
    </message>
    <message>
        <source>The theme cannot be opened.</source>
        <translation>テーマを開けません。</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The theme was opened with these changes:</source>
        <translation>テーマは次の変更を加えて開かれました:</translation>
    </message>
    <message>
        <source>A backup newer than the theme file exists.</source>
        <translation>テーマファイルより新しいバックアップがあります。</translation>
    </message>
    <message>
        <source>The text is too large for the display; the theme cannot be built with it.</source>
        <translation>テキストがディスプレイに対して大きすぎるため、テーマをビルドできません。</translation>
    </message>
    <message>
        <source>Load it onto the canvas as unsaved changes?</source>
        <translation>未保存の変更としてキャンバスに読み込みますか？</translation>
    </message>
    <message>
        <source>The backup cannot be opened.</source>
        <translation>バックアップを開けません。</translation>
    </message>
    <message>
        <source>The theme file was changed since it was opened or last saved here, by another editor or another program.</source>
        <translation>ここで開いたか最後に保存した後に、テーマファイルが別のエディターまたは別のプログラムによって変更されました。</translation>
    </message>
    <message>
        <source>Overwrite it with this version, save this version as %1 beside it, or cancel?</source>
        <translation>このバージョンで上書きしますか、このバージョンを隣に %1 として保存しますか、それともキャンセルしますか?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <translation>%1 として保存</translation>
    </message>
    <message>
        <source>This version was saved as a copy beside the theme; the editor goes on with it. Open opens it again.</source>
        <translation>このバージョンはテーマの隣にコピーとして保存されました。エディターはコピーで続けます。「開く」で再び開けます。</translation>
    </message>
</context>
<context>
    <name>DeviceDateFormat</name>
    <message>
        <source>the year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>the month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>the day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>the hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>the minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>the second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>「%1」を%2として</translation>
    </message>
    <message>
        <source>The display reads %1.</source>
        <translation>ディスプレイは次の文字をコードとして読みます: %1。</translation>
    </message>
    <message>
        <source>It has no characters for %1.</source>
        <translation>%1 の文字は表示できません。</translation>
    </message>
    <message>
        <source>It never gets %1: it cannot store its first character.</source>
        <translation>%1 は届きません: 最初の文字を保存できません。</translation>
    </message>
    <message>
        <source>It never gets %1, past the %2 characters a format holds with each date or time word as one.</source>
        <translation>%1 は届きません: 書式には %2 文字までしか入りません（日付・時刻の語はそれぞれ 1 文字）。</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update File:</source>
        <translation>更新ファイル:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>デバイス:</translation>
    </message>
    <message>
        <source>Choose the update file first</source>
        <translation>先に更新ファイルを選択してください</translation>
    </message>
    <message>
        <source>Connect the device first</source>
        <translation>先にデバイスを接続してください</translation>
    </message>
    <message>
        <source>Open Update File</source>
        <translation>更新ファイルを開く</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>The update with %1 failed: %2.</source>
        <translation>%1 による更新に失敗しました: %2。</translation>
    </message>
    <message>
        <source>The device may need the update again: press Update once the device is connected.</source>
        <translation>デバイスの再更新が必要な場合があります。デバイスを接続してから「更新」を押してください。</translation>
    </message>
</context>
<context>
    <name>DownloadControl</name>
    <message>
        <source>a download is already running</source>
        <translation>ダウンロードは既に実行中です</translation>
    </message>
    <message>
        <source>file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>file too large for the device: %1 bytes, at most %2</source>
        <translation>ファイルがデバイスには大きすぎます: %1 バイト（最大 %2）</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>usb disconnect</source>
        <translation>USB 未接続</translation>
    </message>
    <message>
        <source>wait format</source>
        <translation>フォーマット待ち</translation>
    </message>
    <message>
        <source>start download</source>
        <translation>ダウンロード開始</translation>
    </message>
    <message>
        <source>%1 was not sent completely (%2); the device may need it again</source>
        <translation>%1 を最後まで送信できませんでした（%2）。デバイスに再送が必要な場合があります</translation>
    </message>
    <message>
        <source>file is empty: %1</source>
        <translation>ファイルが空です: %1</translation>
    </message>
    <message>
        <source>file cannot be read: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>file name too long for the device: %1</source>
        <translation>ファイル名がデバイスには長すぎます: %1</translation>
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
        <translation>中央</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>&quot;%1&quot; keeps the size of its picture, %2 x %3: the display draws a picture at its own size.</source>
        <translation>「%1」は画像のサイズ %2 x %3 のままです: ディスプレイは画像を元のサイズで描画します。</translation>
    </message>
</context>
<context>
    <name>ElementPicture</name>
    <message>
        <source>%1: the file does not exist.</source>
        <translation>%1: ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The picture cannot be copied into the theme: %1</source>
        <translation>画像をテーマにコピーできません: %1</translation>
    </message>
    <message>
        <source>The picture is not used; the element keeps its picture.</source>
        <translation>画像は使用されません。要素は元の画像のままです。</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3 pixels, larger than the %4 x %5 canvas.</source>
        <translation>画像 %1 は %2 x %3 ピクセルで、%4 x %5 のキャンバスより大きいです。</translation>
    </message>
    <message>
        <source>%1: the folder cannot be created.</source>
        <translation>%1: フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>%1: no free file name is left.</source>
        <translation>%1: 使用できるファイル名がありません。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2。</translation>
    </message>
</context>
<context>
    <name>ElementRegistry</name>
    <message>
        <source>Hidden on the display</source>
        <translation>ディスプレイで非表示</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>もうそこにありません</translation>
    </message>
    <message>
        <source>Pictures of the copied elements could not be taken into this theme: the pasted elements are without them.</source>
        <translation>コピーした要素の画像をこのテーマに取り込めませんでした: 貼り付けた要素には画像がありません。</translation>
    </message>
    <message>
        <source>A theme holds at most %1 elements: nothing was added.</source>
        <translation>テーマに入れられる要素は最大 %1 個です: 何も追加しませんでした。</translation>
    </message>
</context>
<context>
    <name>HidDownload</name>
    <message>
        <source>download timeout</source>
        <translation>ダウンロードがタイムアウトしました</translation>
    </message>
    <message>
        <source>timeout, download stop.</source>
        <translation>タイムアウトのため、ダウンロードを中止しました。</translation>
    </message>
    <message>
        <source>no file to send, download stop.</source>
        <translation>送信するファイルがないため、ダウンロードを中止しました。</translation>
    </message>
    <message>
        <source>file cannot be read, download stop.</source>
        <translation>ファイルを読み込めないため、ダウンロードを中止しました。</translation>
    </message>
    <message>
        <source>file is empty, download stop.</source>
        <translation>ファイルが空のため、ダウンロードを中止しました。</translation>
    </message>
    <message>
        <source>file name too long, download stop.</source>
        <translation>ファイル名が長すぎるため、ダウンロードを中止しました。</translation>
    </message>
    <message>
        <source>download 0%</source>
        <translation>ダウンロード 0%</translation>
    </message>
    <message>
        <source>download </source>
        <translation>ダウンロード </translation>
    </message>
    <message>
        <source>file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>usb disconnect</source>
        <translation>USB 未接続</translation>
    </message>
</context>
<context>
    <name>Ide</name>
    <message>
        <source>Theme Editor</source>
        <translation>テーマエディター</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>別名で保存</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動画面</translation>
    </message>
    <message>
        <source>Free Drag</source>
        <translation>自由移動</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>File size is greater than 4MB.</source>
        <translation>ファイルサイズが 4MB を超えています。</translation>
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
        <translation>新しいファイル</translation>
    </message>
    <message>
        <source>theme (*.ui)</source>
        <translation>テーマ (*.ui)</translation>
    </message>
    <message>
        <source>File name already exists.</source>
        <translation>ファイル名は既に存在します。</translation>
    </message>
    <message>
        <source>The theme cannot be created.</source>
        <translation>テーマを作成できません。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>ui file (*.ui)</source>
        <translation>UI ファイル (*.ui)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>theme folder(*)</source>
        <translation>テーマフォルダー(*)</translation>
    </message>
    <message>
        <source>The theme cannot be copied.</source>
        <translation>テーマをコピーできません。</translation>
    </message>
    <message>
        <source>Not every picture could be copied to %1.</source>
        <translation>一部の画像を %1 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>The startup picture settings cannot be saved.</source>
        <translation>起動画面の設定を保存できません。</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>The theme settings cannot be copied.</source>
        <translation>テーマの設定をコピーできません。</translation>
    </message>
    <message>
        <source>Only a background picture inside the theme folder can be cut.</source>
        <translation>テーマフォルダー内の背景画像のみ切り抜けます。</translation>
    </message>
    <message>
        <source>The theme cannot be built.</source>
        <translation>テーマをビルドできません。</translation>
    </message>
    <message>
        <source>The settings cannot be saved.</source>
        <translation>設定を保存できません。</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The theme was built without its missing pictures.</source>
        <translation>テーマはビルドされましたが、次の画像がありません。</translation>
    </message>
    <message>
        <source>These pictures are no longer in the theme folder, so the copy will lack them. Make the copy all the same?</source>
        <translation>これらの画像はもうテーマフォルダーにないため、コピーには含まれません。それでもコピーを作成しますか?</translation>
    </message>
    <message>
        <source>The theme cannot be downloaded: its file cannot be read. Save it with SaveAs first.</source>
        <translation>テーマをダウンロードできません: ファイルを読み込めません。先に「別名で保存」で保存してください。</translation>
    </message>
</context>
<context>
    <name>MainLoop</name>
    <message>
        <source>disconnect</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>接続済み</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Theme Editor</source>
        <translation>テーマエディター</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>UI Name</source>
        <translation>UI 名</translation>
    </message>
    <message>
        <source>Theme List:</source>
        <translation>テーマ一覧:</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>現在のテーマ:</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Corvane Basic</source>
        <translation>Corvane Basic</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>auto run cannot be changed</source>
        <translation>自動起動を変更できません</translation>
    </message>
    <message>
        <source>display direction %1 in config.ini is not 0 to 3; 0 is used</source>
        <translation>config.ini の表示方向 %1 が 0～3 の範囲外のため、0 を使用します</translation>
    </message>
    <message>
        <source>theme file does not exist: %1</source>
        <translation>テーマファイルが存在しません: %1</translation>
    </message>
    <message>
        <source>no theme chosen</source>
        <translation>テーマが選択されていません</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The theme was built without its missing pictures.</source>
        <translation>テーマはビルドされましたが、次の画像がありません。</translation>
    </message>
    <message>
        <source>When the program last ended, unsaved theme changes could not be backed up beside their theme. They were kept here; opening the theme in the theme editor offers them.</source>
        <translation>前回プログラムが終了したとき、未保存のテーマの変更をテーマの横にバックアップできませんでした。変更はここに保存されています。テーマエディターでテーマを開くと読み込めます。</translation>
    </message>
    <message>
        <source>The theme %1 is gone: its folder was removed or renamed.</source>
        <translation>テーマ %1 はありません: フォルダーが削除されたか、名前が変更されました。</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>When the program last ended, the unsaved changes of these themes could not be backed up anywhere (neither beside the theme nor in the program&apos;s backup folders) and were lost.</source>
        <translation>前回プログラムが終了したとき、これらのテーマの未保存の変更はどこにも（テーマの隣にもプログラムのバックアップフォルダーにも）バックアップできず、失われました。</translation>
    </message>
    <message>
        <source>The program ends when the transfer to the device has ended.</source>
        <translation>デバイスへの転送が終わるとプログラムは終了します。</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1: %2</source>
        <translation>設定を %1 に保存できません: %2</translation>
    </message>
    <message>
        <source>%1 (the program ends when the transfer has ended)</source>
        <translation>%1（転送が終わるとプログラムは終了します）</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is %1 x %2 pixels, more than %3 on a side</source>
        <translation>%1 x %2 ピクセルで、一辺が %3 を超えています</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, more than %3 pixels in all</source>
        <translation>%1 x %2 ピクセルで、総ピクセル数が %3 を超えています</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>画像として読み込めません</translation>
    </message>
</context>
<context>
    <name>PropertyBrowser</name>
    <message>
        <source>Characters that a theme cannot hold were left out.</source>
        <translation>テーマに保存できない文字を省きました。</translation>
    </message>
    <message>
        <source>Part of an element stays on the screen, and it is at least 1 px wide and high: it was placed at %1, %2, %3 x %4.</source>
        <translation>要素の一部は画面上に残り、幅と高さは 1 px 以上です: %1, %2, %3 x %4 に配置しました。</translation>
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
        <translation>偽</translation>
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
        <translation>偽</translation>
    </message>
</context>
<context>
    <name>QtCharEdit</name>
    <message>
        <source>Clear Char</source>
        <translation>文字をクリア</translation>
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
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>アルファ</translation>
    </message>
</context>
<context>
    <name>QtCursorDatabase</name>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>上矢印</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>IBeam</source>
        <translation>I ビーム</translation>
    </message>
    <message>
        <source>Size Vertical</source>
        <translation>垂直方向にサイズ変更</translation>
    </message>
    <message>
        <source>Size Horizontal</source>
        <translation>水平方向にサイズ変更</translation>
    </message>
    <message>
        <source>Size Backslash</source>
        <translation>斜め（\）にサイズ変更</translation>
    </message>
    <message>
        <source>Size Slash</source>
        <translation>斜め（/）にサイズ変更</translation>
    </message>
    <message>
        <source>Size All</source>
        <translation>全方向にサイズ変更</translation>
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
        <translation>指差し</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>禁止</translation>
    </message>
    <message>
        <source>Open Hand</source>
        <translation>開いた手</translation>
    </message>
    <message>
        <source>Closed Hand</source>
        <translation>握った手</translation>
    </message>
    <message>
        <source>What&apos;s This</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>ビジー</translation>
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
        <translation>フォントの選択</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>ポイントサイズ</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>カーニング</translation>
    </message>
</context>
<context>
    <name>QtLocalePropertyManager</name>
    <message>
        <source>&lt;Invalid&gt;</source>
        <translation>&lt;無効&gt;</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国/地域</translation>
    </message>
</context>
<context>
    <name>QtPathEditWidget</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>QtSizePolicyPropertyManager</name>
    <message>
        <source>&lt;Invalid&gt;</source>
        <translation>&lt;無効&gt;</translation>
    </message>
    <message>
        <source>[%1, %2, %3, %4]</source>
        <translation>[%1, %2, %3, %4]</translation>
    </message>
    <message>
        <source>Horizontal Policy</source>
        <translation>水平ポリシー</translation>
    </message>
    <message>
        <source>Vertical Policy</source>
        <translation>垂直ポリシー</translation>
    </message>
    <message>
        <source>Horizontal Stretch</source>
        <translation>水平ストレッチ</translation>
    </message>
    <message>
        <source>Vertical Stretch</source>
        <translation>垂直ストレッチ</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>ScalePictureDialog</name>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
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
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The picture cannot be loaded, so it is left as it is.</source>
        <translation>画像を読み込めないため、そのままにします。</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Clicking OK will overwrite the source file?</source>
        <translation>OK をクリックすると元のファイルが上書きされます。よろしいですか?</translation>
    </message>
    <message>
        <source>The picture cannot be written.</source>
        <translation>画像を書き込めません。</translation>
    </message>
    <message>
        <source>Only png, jpg, jpeg and bmp pictures can be written: %1</source>
        <translation>書き込めるのは png、jpg、jpeg、bmp の画像だけです: %1</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>画像をエンコードできません</translation>
    </message>
    <message>
        <source>no picture is chosen</source>
        <translation>画像が選ばれていません</translation>
    </message>
</context>
<context>
    <name>SensorBinding</name>
    <message>
        <source>Quick Sensor</source>
        <translation>クイックセンサー</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>データの種類</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Data Name</source>
        <translation>データ名</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is bound to %2, which this PC does not have; it keeps that binding until another is chosen.</source>
        <translation>「%1」は %2 に割り当てられていますが、この PC にはその値がありません。別の値を選ぶまで、この割り当てを保ちます。</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>値なし</translation>
    </message>
    <message>
        <source>%1 (not on this PC)</source>
        <translation>%1 (この PC にはありません)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>SensorExport</name>
    <message>
        <source>save info</source>
        <translation>情報を保存</translation>
    </message>
    <message>
        <source>info(*.txt)</source>
        <translation>情報(*.txt)</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>利用不可</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Another program is saving it at this moment</source>
        <translation>別のプログラムが今保存しています</translation>
    </message>
    <message>
        <source>%1 is a link, not a lock file</source>
        <translation>%1 はロックファイルではなくリンクです</translation>
    </message>
    <message>
        <source>%1 is not a lock file</source>
        <translation>%1 はロックファイルではありません</translation>
    </message>
    <message>
        <source>The draft of the change could not be written</source>
        <translation>変更の下書きを書き込めませんでした</translation>
    </message>
    <message>
        <source>The draft of the change did not keep %1/%2</source>
        <translation>変更の下書きに %1/%2 が残りませんでした</translation>
    </message>
</context>
<context>
    <name>StartupImageDialog</name>
    <message>
        <source>Startup Image</source>
        <translation>起動画面</translation>
    </message>
    <message>
        <source>Startup Pic</source>
        <translation>起動画像</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>合計時間</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>遅延時間</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>色を設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Image (*.bmp *.jpeg *.jpg)</source>
        <translation>画像 (*.bmp *.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>背景色を選択</translation>
    </message>
    <message>
        <source>The picture cannot be used.</source>
        <translation>この画像は使用できません。</translation>
    </message>
</context>
<context>
    <name>ThemeBackup</name>
    <message>
        <source>The theme&apos;s folder %1 no longer exists.</source>
        <translation>テーマフォルダー %1 はもう存在しません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>More than %1 backups of the theme were taken in one second.</source>
        <translation>1 秒間にテーマのバックアップが %1 個を超えて作成されました。</translation>
    </message>
</context>
<context>
    <name>ThemeBuild</name>
    <message>
        <source>The theme has %1 device records; at most %2 fit the image header.</source>
        <translation>テーマのデバイスレコードは %1 件ですが、イメージヘッダーには最大 %2 件までしか入りません。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The old %1 could not be removed.</source>
        <translation>古い %1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>画像として読み込めません</translation>
    </message>
    <message>
        <source>The font %1 at %2 points is too large to store its characters.</source>
        <translation>フォント %1（%2 ポイント）が大きすぎて文字を保存できません。</translation>
    </message>
    <message>
        <source>The display direction %1 is not 0 to 3.</source>
        <translation>表示方向 %1 は 0～3 の範囲外です。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <translation>画像 %1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; in %2 at %3 points is too large for the display.</source>
        <translation>テキスト「%1」（%2、%3 ポイント）は表示には大きすぎます。</translation>
    </message>
    <message>
        <source>The font size %1 of &quot;%2&quot; is larger than %3 points.</source>
        <translation>&quot;%2&quot; のフォントサイズ %1 は %3 ポイントを超えています。</translation>
    </message>
    <message>
        <source>the startup picture (%1 cannot be read: %2)</source>
        <translation>起動画面（%1 を読み込めません: %2）</translation>
    </message>
    <message>
        <source>The theme&apos;s pictures and texts do not fit the display&apos;s image area of %1 bytes.</source>
        <translation>テーマの画像とテキストがディスプレイの画像領域（%1 バイト）に収まりません。</translation>
    </message>
</context>
<context>
    <name>ThemeCipher</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>ThemeDocument</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>要素の入れ子が %1 階層を超えています</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>整形式の XML ではありません（%1 行目: %2）</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>要素が %1 個を超えています</translation>
    </message>
    <message>
        <source>more than %1 elements inside one &quot;%2&quot; (line %3)</source>
        <translation>1 つの「%2」の中に要素が %1 個を超えています (%3 行目)</translation>
    </message>
    <message>
        <source>its document type definition names files outside it, which are not read</source>
        <translation>文書型定義が外部のファイルを参照していますが、それらは読み込まれません</translation>
    </message>
    <message>
        <source>it names the document type definition %1 outside the file, which is not read</source>
        <translation>ファイル外の文書型定義 %1 を参照していますが、これは読み込まれません</translation>
    </message>
    <message>
        <source>the entity &amp;%1; (line %2) is declared outside the file</source>
        <translation>エンティティ &amp;%1; (%2 行目) はファイルの外で宣言されています</translation>
    </message>
</context>
<context>
    <name>ThemeFile</name>
    <message>
        <source>The theme file %1 cannot be opened: %2.</source>
        <translation>テーマファイル %1 を開けません: %2。</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>it is no theme file</source>
        <translation>テーマファイルではありません</translation>
    </message>
    <message>
        <source>it has no background element</source>
        <translation>背景要素がありません</translation>
    </message>
    <message>
        <source>its screen of %1 x %2 is larger than %3 x %3</source>
        <translation>画面 %1 x %2 が %3 x %3 を超えています</translation>
    </message>
    <message>
        <source>This theme holds %1 elements that this version cannot show; saving will not keep them.</source>
        <translation>このテーマには、このバージョンで表示できない要素が %1 個あります。保存すると失われます。</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; of &quot;%3&quot; is changed to %4.</source>
        <translation>&quot;%3&quot; の %1 &quot;%2&quot; は %4 に変更されました。</translation>
    </message>
    <message>
        <source>%1 elements are named &quot;%2&quot;.</source>
        <translation>%1 個の要素が「%2」という名前です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the id %2 of &quot;%3&quot;, by which the display tells elements apart; it gets a free one.</source>
        <translation>「%1」は「%3」と同じ ID %2 を持っています。ディスプレイはこの ID で要素を区別するため、空いている ID が割り当てられます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the size of its picture, %2 x %3.</source>
        <translation>「%1」は画像のサイズ %2 x %3 になります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies off the screen or has no width or height, where it cannot be selected; it is brought onto the screen.</source>
        <translation>「%1」は画面の外にあるか幅または高さがないため選択できません。画面上に移動します。</translation>
    </message>
    <message>
        <source>The foreground picture %1 of &quot;%2&quot; is %3 x %4 and its bar %5 x %6: the display draws each picture at its own size.</source>
        <translation>「%2」の前景画像 %1 は %3 x %4、バーは %5 x %6 です: ディスプレイは各画像を元のサイズで描画します。</translation>
    </message>
    <message>
        <source>The colour &quot;%1&quot; of &quot;%2&quot; is read as %3.</source>
        <translation>「%2」の色「%1」は %3 として読み込まれます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the id %2, which the display cannot tell from the id %3 of &quot;%4&quot;; it gets a free one.</source>
        <translation>「%1」の ID %2 は、ディスプレイ上で「%4」の ID %3 と区別できません。空いている ID が割り当てられます。</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is changed to %3 points.</source>
        <translation>「%2」のフォントサイズ「%1」は %3 ポイントに変更されました。</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is changed to %3 points, the largest a theme holds.</source>
        <translation>「%2」のフォントサイズ「%1」は、テーマが保持できる最大の %3 ポイントに変更されました。</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is no size of 1 to %3 points; the element keeps the default size.</source>
        <translation>「%2」のフォントサイズ「%1」は 1～%3 ポイントのサイズではありません。要素は既定のサイズのままです。</translation>
    </message>
</context>
<context>
    <name>ThemeFolder</name>
    <message>
        <source>File name already exists.</source>
        <translation>ファイル名は既に存在します。</translation>
    </message>
    <message>
        <source>The folder cannot be created: %1</source>
        <translation>フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>A theme needs a name before &quot;%1&quot;.</source>
        <translation>テーマには「%1」の前に名前が必要です。</translation>
    </message>
    <message>
        <source>the folder cannot be made in the copy</source>
        <translation>コピー先にフォルダーを作成できません</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>The background picture %1 cannot be shown: %2.</source>
        <translation>背景画像 %1 を表示できません: %2。</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>No file name</source>
        <translation>ファイル名がありません</translation>
    </message>
    <message>
        <source>A link to a missing file</source>
        <translation>存在しないファイルへのリンク</translation>
    </message>
    <message>
        <source>A folder has this name</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>A folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>Not everything could be written: the disk may be full</source>
        <translation>すべてを書き込めませんでした: ディスクがいっぱいの可能性があります</translation>
    </message>
</context>
<context>
    <name>WidgetBox</name>
    <message>
        <source>Widget</source>
        <translation>ウィジェット</translation>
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
        <translation>プログラムは既に実行中です。</translation>
    </message>
</context>
<context>
    <name>voDateTime</name>
    <message>
        <source>Geometry</source>
        <translation>位置とサイズ</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>水平方向の配置</translation>
    </message>
    <message>
        <source>as typed</source>
        <translation>入力どおり</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>ディスプレイ上</translation>
    </message>
</context>
<context>
    <name>voImage</name>
    <message>
        <source>Geometry</source>
        <translation>位置とサイズ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Image Delay(ms)</source>
        <translation>画像の遅延(ms)</translation>
    </message>
</context>
<context>
    <name>voNumber</name>
    <message>
        <source>Geometry</source>
        <translation>位置とサイズ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Horizontal Align</source>
        <translation>水平方向の配置</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>1024x Reduction</source>
        <translation>1024分の1に縮小</translation>
    </message>
</context>
<context>
    <name>voProgressBar</name>
    <message>
        <source>Geometry</source>
        <translation>位置とサイズ</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>表示方法</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Foreground Color</source>
        <translation>前景色</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>枠の色</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Foreground Image</source>
        <translation>前景画像</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
</context>
<context>
    <name>voText</name>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>位置とサイズ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>表示テキスト</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
</context>
</TS>
