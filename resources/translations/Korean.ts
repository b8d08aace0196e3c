<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Canvas</name>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Only bmp, jpg and jpeg file can be used for background.</source>
        <translation>배경에는 bmp, jpg, jpeg 파일만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>위치와 크기</translation>
    </message>
    <message>
        <source>Background Type</source>
        <translation>배경 종류</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경 색</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Image Delay(ms)</source>
        <translation>이미지 지연(ms)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>그림 (%1)</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3, smaller than the %4 x %5 screen: the display shows it once, at the top left, and nothing around it.</source>
        <translation>그림 %1은(는) %2 x %3으로 %4 x %5 화면보다 작습니다: 디스플레이는 왼쪽 위에 한 번만 표시하고 주변에는 아무것도 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>The picture %1 changed on disk: the elements showing it take its new size.</source>
        <translation>디스크의 그림 %1이(가) 바뀌었습니다: 이 그림을 표시하는 요소는 새 크기를 따릅니다.</translation>
    </message>
</context>
<context>
    <name>ConnectDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>자동 실행</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;Auto BL Off&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;자동 끄기&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;S&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;초&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0-30</source>
        <translation>0-30</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;Direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#000000;&quot;&gt;화면 방향&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Hardware</source>
        <translation>기본 하드웨어</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>디스크</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>%1 (unavailable)</source>
        <translation>%1 (사용할 수 없음)</translation>
    </message>
</context>
<context>
    <name>Designer</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>The theme cannot be saved.</source>
        <translation>테마를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>파일이 없습니다: %1</translation>
    </message>
    <message>
        <source>The backup cannot be written: %1</source>
        <translation>백업을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The file has not been saved, do you want to save it?</source>
        <translation>파일이 저장되지 않았습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The theme cannot be opened.</source>
        <translation>테마를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The theme was opened with these changes:</source>
        <translation>테마를 열면서 다음이 변경되었습니다:</translation>
    </message>
    <message>
        <source>A backup newer than the theme file exists.</source>
        <translation>테마 파일보다 최신 백업이 있습니다.</translation>
    </message>
    <message>
        <source>The text is too large for the display; the theme cannot be built with it.</source>
        <translation>텍스트가 디스플레이에 비해 너무 커서 테마를 빌드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Load it onto the canvas as unsaved changes?</source>
        <translation>저장되지 않은 변경 사항으로 캔버스에 불러올까요?</translation>
    </message>
    <message>
        <source>The backup cannot be opened.</source>
        <translation>백업을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The theme file was changed since it was opened or last saved here, by another editor or another program.</source>
        <translation>이 편집기에서 열거나 마지막으로 저장한 뒤 다른 편집기나 다른 프로그램이 테마 파일을 변경했습니다.</translation>
    </message>
    <message>
        <source>Overwrite it with this version, save this version as %1 beside it, or cancel?</source>
        <translation>이 버전으로 덮어쓸까요, 이 버전을 옆에 %1(으)로 저장할까요, 아니면 취소할까요?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>덮어쓰기</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <translation>%1(으)로 저장</translation>
    </message>
    <message>
        <source>This version was saved as a copy beside the theme; the editor goes on with it. Open opens it again.</source>
        <translation>이 버전은 테마 옆에 사본으로 저장되었습니다. 편집기는 사본으로 계속합니다. 열기로 다시 열 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DeviceDateFormat</name>
    <message>
        <source>the year</source>
        <translation>연도</translation>
    </message>
    <message>
        <source>the month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>the day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>the hour</source>
        <translation>시</translation>
    </message>
    <message>
        <source>the minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>the second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>&quot;%1&quot;을(를) %2(으)로</translation>
    </message>
    <message>
        <source>The display reads %1.</source>
        <translation>디스플레이는 다음 문자를 코드로 읽습니다: %1.</translation>
    </message>
    <message>
        <source>It has no characters for %1.</source>
        <translation>%1 문자는 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>It never gets %1: it cannot store its first character.</source>
        <translation>%1은(는) 전달되지 않습니다: 첫 문자를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>It never gets %1, past the %2 characters a format holds with each date or time word as one.</source>
        <translation>%1은(는) 전달되지 않습니다: 형식에는 %2자까지만 들어갑니다(날짜·시간 코드는 각각 한 자).</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update File:</source>
        <translation>업데이트 파일:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>장치:</translation>
    </message>
    <message>
        <source>Choose the update file first</source>
        <translation>먼저 업데이트 파일을 선택하세요</translation>
    </message>
    <message>
        <source>Connect the device first</source>
        <translation>먼저 장치를 연결하세요</translation>
    </message>
    <message>
        <source>Open Update File</source>
        <translation>업데이트 파일 열기</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>The update with %1 failed: %2.</source>
        <translation>%1(으)로 업데이트하지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>The device may need the update again: press Update once the device is connected.</source>
        <translation>장치를 다시 업데이트해야 할 수 있습니다. 장치가 연결되면 업데이트를 누르십시오.</translation>
    </message>
</context>
<context>
    <name>DownloadControl</name>
    <message>
        <source>a download is already running</source>
        <translation>이미 다운로드가 진행 중입니다</translation>
    </message>
    <message>
        <source>file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>file too large for the device: %1 bytes, at most %2</source>
        <translation>파일이 장치에 비해 너무 큽니다: %1바이트, 최대 %2</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>usb disconnect</source>
        <translation>USB 연결 끊김</translation>
    </message>
    <message>
        <source>wait format</source>
        <translation>포맷 대기 중</translation>
    </message>
    <message>
        <source>start download</source>
        <translation>다운로드 시작</translation>
    </message>
    <message>
        <source>%1 was not sent completely (%2); the device may need it again</source>
        <translation>%1이(가) 완전히 전송되지 않았습니다(%2). 장치에 다시 보내야 할 수 있습니다</translation>
    </message>
    <message>
        <source>file is empty: %1</source>
        <translation>파일이 비어 있습니다: %1</translation>
    </message>
    <message>
        <source>file cannot be read: %1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>file name too long for the device: %1</source>
        <translation>파일 이름이 장치에 비해 너무 깁니다: %1</translation>
    </message>
</context>
<context>
    <name>ElementLook</name>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>&quot;%1&quot; keeps the size of its picture, %2 x %3: the display draws a picture at its own size.</source>
        <translation>&quot;%1&quot;은(는) 그림 크기 %2 x %3을(를) 유지합니다: 디스플레이는 그림을 원래 크기로 그립니다.</translation>
    </message>
</context>
<context>
    <name>ElementPicture</name>
    <message>
        <source>%1: the file does not exist.</source>
        <translation>%1: 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The picture cannot be copied into the theme: %1</source>
        <translation>그림을 테마로 복사할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The picture is not used; the element keeps its picture.</source>
        <translation>그림이 사용되지 않았습니다. 요소는 기존 그림을 유지합니다.</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3 pixels, larger than the %4 x %5 canvas.</source>
        <translation>그림 %1은(는) %2 x %3 픽셀로 %4 x %5 캔버스보다 큽니다.</translation>
    </message>
    <message>
        <source>%1: the folder cannot be created.</source>
        <translation>%1: 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>%1: no free file name is left.</source>
        <translation>%1: 사용할 수 있는 파일 이름이 없습니다.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>ElementRegistry</name>
    <message>
        <source>Hidden on the display</source>
        <translation>디스플레이에서 숨김</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>앞으로 가져오기</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>뒤로 보내기</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>더 이상 그 자리에 없습니다</translation>
    </message>
    <message>
        <source>Pictures of the copied elements could not be taken into this theme: the pasted elements are without them.</source>
        <translation>복사한 요소의 그림을 이 테마로 가져올 수 없습니다: 붙여 넣은 요소에는 그림이 없습니다.</translation>
    </message>
    <message>
        <source>A theme holds at most %1 elements: nothing was added.</source>
        <translation>테마에는 요소를 최대 %1개까지 넣을 수 있습니다: 아무것도 추가하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>HidDownload</name>
    <message>
        <source>download timeout</source>
        <translation>다운로드 시간 초과</translation>
    </message>
    <message>
        <source>timeout, download stop.</source>
        <translation>시간 초과, 다운로드를 중지합니다.</translation>
    </message>
    <message>
        <source>no file to send, download stop.</source>
        <translation>보낼 파일이 없어 다운로드를 중지합니다.</translation>
    </message>
    <message>
        <source>file cannot be read, download stop.</source>
        <translation>파일을 읽을 수 없어 다운로드를 중지합니다.</translation>
    </message>
    <message>
        <source>file is empty, download stop.</source>
        <translation>파일이 비어 있어 다운로드를 중지합니다.</translation>
    </message>
    <message>
        <source>file name too long, download stop.</source>
        <translation>파일 이름이 너무 길어 다운로드를 중지합니다.</translation>
    </message>
    <message>
        <source>download 0%</source>
        <translation>다운로드 0%</translation>
    </message>
    <message>
        <source>download </source>
        <translation>다운로드 </translation>
    </message>
    <message>
        <source>file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>usb disconnect</source>
        <translation>USB 연결 끊김</translation>
    </message>
</context>
<context>
    <name>Ide</name>
    <message>
        <source>Theme Editor</source>
        <translation>테마 편집기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>SaveAs</source>
        <translation>사본 저장</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작 화면</translation>
    </message>
    <message>
        <source>Free Drag</source>
        <translation>자유 이동</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>File size is greater than 4MB.</source>
        <translation>파일 크기가 4MB를 초과합니다.</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Save *</source>
        <translation>저장 *</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>theme (*.ui)</source>
        <translation>테마 (*.ui)</translation>
    </message>
    <message>
        <source>File name already exists.</source>
        <translation>파일 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The theme cannot be created.</source>
        <translation>테마를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>ui file (*.ui)</source>
        <translation>UI 파일 (*.ui)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>theme folder(*)</source>
        <translation>테마 폴더(*)</translation>
    </message>
    <message>
        <source>The theme cannot be copied.</source>
        <translation>테마를 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Not every picture could be copied to %1.</source>
        <translation>일부 그림을 %1(으)로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>The startup picture settings cannot be saved.</source>
        <translation>시작 화면 설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>The theme settings cannot be copied.</source>
        <translation>테마 설정을 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Only a background picture inside the theme folder can be cut.</source>
        <translation>테마 폴더 안의 배경 그림만 자를 수 있습니다.</translation>
    </message>
    <message>
        <source>The theme cannot be built.</source>
        <translation>테마를 빌드할 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings cannot be saved.</source>
        <translation>설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The theme was built without its missing pictures.</source>
        <translation>테마가 빌드되었지만 다음 그림이 없습니다.</translation>
    </message>
    <message>
        <source>These pictures are no longer in the theme folder, so the copy will lack them. Make the copy all the same?</source>
        <translation>이 그림들은 더 이상 테마 폴더에 없으므로 복사본에 포함되지 않습니다. 그래도 복사본을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>The theme cannot be downloaded: its file cannot be read. Save it with SaveAs first.</source>
        <translation>테마를 다운로드할 수 없습니다: 파일을 읽을 수 없습니다. 먼저 &apos;사본 저장&apos;으로 저장하십시오.</translation>
    </message>
</context>
<context>
    <name>MainLoop</name>
    <message>
        <source>disconnect</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>연결됨</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Theme Editor</source>
        <translation>테마 편집기</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>UI Name</source>
        <translation>UI 이름</translation>
    </message>
    <message>
        <source>Theme List:</source>
        <translation>테마 목록:</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>현재 테마:</translation>
    </message>
    <message>
        <source>disconnect</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Corvane Basic</source>
        <translation>Corvane Basic</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>auto run cannot be changed</source>
        <translation>자동 실행을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>display direction %1 in config.ini is not 0 to 3; 0 is used</source>
        <translation>config.ini의 화면 방향 %1이(가) 0~3 범위를 벗어나 0을 사용합니다</translation>
    </message>
    <message>
        <source>theme file does not exist: %1</source>
        <translation>테마 파일이 없습니다: %1</translation>
    </message>
    <message>
        <source>no theme chosen</source>
        <translation>선택한 테마가 없습니다</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The theme was built without its missing pictures.</source>
        <translation>테마가 빌드되었지만 다음 그림이 없습니다.</translation>
    </message>
    <message>
        <source>When the program last ended, unsaved theme changes could not be backed up beside their theme. They were kept here; opening the theme in the theme editor offers them.</source>
        <translation>프로그램이 마지막으로 종료될 때 저장되지 않은 테마 변경 사항을 테마 옆에 백업할 수 없었습니다. 변경 사항은 여기에 보관되었으며, 테마 편집기에서 테마를 열면 불러올 수 있습니다.</translation>
    </message>
    <message>
        <source>The theme %1 is gone: its folder was removed or renamed.</source>
        <translation>테마 %1이(가) 없습니다: 폴더가 삭제되었거나 이름이 바뀌었습니다.</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>When the program last ended, the unsaved changes of these themes could not be backed up anywhere (neither beside the theme nor in the program&apos;s backup folders) and were lost.</source>
        <translation>프로그램이 마지막으로 종료될 때 이 테마들의 저장되지 않은 변경 사항을 어디에도(테마 옆에도, 프로그램의 백업 폴더에도) 백업할 수 없어 잃었습니다.</translation>
    </message>
    <message>
        <source>The program ends when the transfer to the device has ended.</source>
        <translation>장치로의 전송이 끝나면 프로그램이 종료됩니다.</translation>
    </message>
    <message>
        <source>The settings cannot be saved in %1: %2</source>
        <translation>설정을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 (the program ends when the transfer has ended)</source>
        <translation>%1 (전송이 끝나면 프로그램이 종료됩니다)</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>it is %1 x %2 pixels, more than %3 on a side</source>
        <translation>%1 x %2 픽셀로, 한 변이 %3을(를) 넘습니다</translation>
    </message>
    <message>
        <source>it is %1 x %2 pixels, more than %3 pixels in all</source>
        <translation>%1 x %2 픽셀로, 전체 픽셀이 %3개를 넘습니다</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>그림으로 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>PropertyBrowser</name>
    <message>
        <source>Characters that a theme cannot hold were left out.</source>
        <translation>테마에 저장할 수 없는 문자를 뺐습니다.</translation>
    </message>
    <message>
        <source>Part of an element stays on the screen, and it is at least 1 px wide and high: it was placed at %1, %2, %3 x %4.</source>
        <translation>요소의 일부는 화면에 남아야 하며 너비와 높이는 최소 1px입니다: %1, %2, %3 x %4에 배치했습니다.</translation>
    </message>
</context>
<context>
    <name>QtBoolEdit</name>
    <message>
        <source>True</source>
        <translation>참</translation>
    </message>
    <message>
        <source>False</source>
        <translation>거짓</translation>
    </message>
</context>
<context>
    <name>QtBoolPropertyManager</name>
    <message>
        <source>True</source>
        <translation>참</translation>
    </message>
    <message>
        <source>False</source>
        <translation>거짓</translation>
    </message>
</context>
<context>
    <name>QtCharEdit</name>
    <message>
        <source>Clear Char</source>
        <translation>문자 지우기</translation>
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
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>알파</translation>
    </message>
</context>
<context>
    <name>QtCursorDatabase</name>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>위쪽 화살표</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>십자</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>대기</translation>
    </message>
    <message>
        <source>IBeam</source>
        <translation>I 빔</translation>
    </message>
    <message>
        <source>Size Vertical</source>
        <translation>세로 크기 조절</translation>
    </message>
    <message>
        <source>Size Horizontal</source>
        <translation>가로 크기 조절</translation>
    </message>
    <message>
        <source>Size Backslash</source>
        <translation>역사선 크기 조절</translation>
    </message>
    <message>
        <source>Size Slash</source>
        <translation>사선 크기 조절</translation>
    </message>
    <message>
        <source>Size All</source>
        <translation>전체 크기 조절</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>빈 커서</translation>
    </message>
    <message>
        <source>Split Vertical</source>
        <translation>세로 분할</translation>
    </message>
    <message>
        <source>Split Horizontal</source>
        <translation>가로 분할</translation>
    </message>
    <message>
        <source>Pointing Hand</source>
        <translation>가리키는 손</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>금지</translation>
    </message>
    <message>
        <source>Open Hand</source>
        <translation>펼친 손</translation>
    </message>
    <message>
        <source>Closed Hand</source>
        <translation>쥔 손</translation>
    </message>
    <message>
        <source>What&apos;s This</source>
        <translation>이것은 무엇입니까?</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>사용 중</translation>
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
        <translation>글꼴 선택</translation>
    </message>
</context>
<context>
    <name>QtFontPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>포인트 크기</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>커닝</translation>
    </message>
</context>
<context>
    <name>QtLocalePropertyManager</name>
    <message>
        <source>&lt;Invalid&gt;</source>
        <translation>&lt;잘못됨&gt;</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>국가</translation>
    </message>
</context>
<context>
    <name>QtPathEditWidget</name>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>모든 파일 (*.*)</translation>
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
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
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
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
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
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
</context>
<context>
    <name>QtSizePolicyPropertyManager</name>
    <message>
        <source>&lt;Invalid&gt;</source>
        <translation>&lt;잘못됨&gt;</translation>
    </message>
    <message>
        <source>[%1, %2, %3, %4]</source>
        <translation>[%1, %2, %3, %4]</translation>
    </message>
    <message>
        <source>Horizontal Policy</source>
        <translation>가로 정책</translation>
    </message>
    <message>
        <source>Vertical Policy</source>
        <translation>세로 정책</translation>
    </message>
    <message>
        <source>Horizontal Stretch</source>
        <translation>가로 늘이기</translation>
    </message>
    <message>
        <source>Vertical Stretch</source>
        <translation>세로 늘이기</translation>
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
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>ScalePictureDialog</name>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The picture cannot be loaded, so it is left as it is.</source>
        <translation>그림을 불러올 수 없어 그대로 둡니다.</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Clicking OK will overwrite the source file?</source>
        <translation>확인을 누르면 원본 파일을 덮어씁니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The picture cannot be written.</source>
        <translation>그림을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Only png, jpg, jpeg and bmp pictures can be written: %1</source>
        <translation>png, jpg, jpeg, bmp 그림만 저장할 수 있습니다: %1</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>그림을 인코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>no picture is chosen</source>
        <translation>선택한 그림이 없습니다</translation>
    </message>
</context>
<context>
    <name>SensorBinding</name>
    <message>
        <source>Quick Sensor</source>
        <translation>빠른 센서</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>데이터 종류</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Data Name</source>
        <translation>데이터 이름</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is bound to %2, which this PC does not have; it keeps that binding until another is chosen.</source>
        <translation>&quot;%1&quot;은(는) %2에 연결되어 있지만 이 PC에는 해당 값이 없습니다. 다른 값을 선택할 때까지 이 연결을 유지합니다.</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>값 없음</translation>
    </message>
    <message>
        <source>%1 (not on this PC)</source>
        <translation>%1 (이 PC에 없음)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>SensorExport</name>
    <message>
        <source>save info</source>
        <translation>정보 저장</translation>
    </message>
    <message>
        <source>info(*.txt)</source>
        <translation>정보(*.txt)</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Another program is saving it at this moment</source>
        <translation>다른 프로그램이 지금 저장하고 있습니다</translation>
    </message>
    <message>
        <source>%1 is a link, not a lock file</source>
        <translation>%1은(는) 잠금 파일이 아니라 링크입니다</translation>
    </message>
    <message>
        <source>%1 is not a lock file</source>
        <translation>%1은(는) 잠금 파일이 아닙니다</translation>
    </message>
    <message>
        <source>The draft of the change could not be written</source>
        <translation>변경 내용의 초안을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The draft of the change did not keep %1/%2</source>
        <translation>변경 내용의 초안에 %1/%2이(가) 남지 않았습니다</translation>
    </message>
</context>
<context>
    <name>StartupImageDialog</name>
    <message>
        <source>Startup Image</source>
        <translation>시작 화면</translation>
    </message>
    <message>
        <source>Startup Pic</source>
        <translation>시작 그림</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>전체 시간</translation>
    </message>
    <message>
        <source>Delay Time</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Set Color</source>
        <translation>색상 설정</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Image (*.bmp *.jpeg *.jpg)</source>
        <translation>그림 (*.bmp *.jpeg *.jpg)</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>배경색 선택</translation>
    </message>
    <message>
        <source>The picture cannot be used.</source>
        <translation>이 그림을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ThemeBackup</name>
    <message>
        <source>The theme&apos;s folder %1 no longer exists.</source>
        <translation>테마 폴더 %1이(가) 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>More than %1 backups of the theme were taken in one second.</source>
        <translation>1초 안에 테마 백업을 %1개 넘게 만들었습니다.</translation>
    </message>
</context>
<context>
    <name>ThemeBuild</name>
    <message>
        <source>The theme has %1 device records; at most %2 fit the image header.</source>
        <translation>테마에 장치 레코드가 %1개 있습니다. 이미지 헤더에는 최대 %2개까지 들어갑니다.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The old %1 could not be removed.</source>
        <translation>이전 %1을(를) 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>it cannot be read as a picture</source>
        <translation>그림으로 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The font %1 at %2 points is too large to store its characters.</source>
        <translation>%2포인트 글꼴 %1이(가) 너무 커서 문자를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The display direction %1 is not 0 to 3.</source>
        <translation>화면 방향 %1은(는) 0~3 범위가 아닙니다.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be stored: %2.</source>
        <translation>그림 %1을(를) 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; in %2 at %3 points is too large for the display.</source>
        <translation>텍스트 &quot;%1&quot;(%2, %3포인트)이(가) 화면에 비해 너무 큽니다.</translation>
    </message>
    <message>
        <source>The font size %1 of &quot;%2&quot; is larger than %3 points.</source>
        <translation>&quot;%2&quot;의 글꼴 크기 %1이(가) %3포인트보다 큽니다.</translation>
    </message>
    <message>
        <source>the startup picture (%1 cannot be read: %2)</source>
        <translation>시작 화면 그림(%1을(를) 읽을 수 없음: %2)</translation>
    </message>
    <message>
        <source>The theme&apos;s pictures and texts do not fit the display&apos;s image area of %1 bytes.</source>
        <translation>테마의 그림과 텍스트가 디스플레이의 이미지 영역(%1바이트)에 맞지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ThemeCipher</name>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ThemeDocument</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>요소가 %1단계보다 깊게 중첩되어 있습니다</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1: %2)</source>
        <translation>올바른 형식의 XML이 아닙니다(%1행: %2)</translation>
    </message>
    <message>
        <source>more than %1 elements</source>
        <translation>요소가 %1개를 넘습니다</translation>
    </message>
    <message>
        <source>more than %1 elements inside one &quot;%2&quot; (line %3)</source>
        <translation>하나의 &quot;%2&quot; 안에 요소가 %1개를 넘습니다(%3번째 줄)</translation>
    </message>
    <message>
        <source>its document type definition names files outside it, which are not read</source>
        <translation>문서 형식 정의가 외부 파일을 참조하지만 이를 읽지 않습니다</translation>
    </message>
    <message>
        <source>it names the document type definition %1 outside the file, which is not read</source>
        <translation>파일 밖의 문서 형식 정의 %1을(를) 참조하지만 이를 읽지 않습니다</translation>
    </message>
    <message>
        <source>the entity &amp;%1; (line %2) is declared outside the file</source>
        <translation>엔터티 &amp;%1;(%2번째 줄)이(가) 파일 밖에서 선언되었습니다</translation>
    </message>
</context>
<context>
    <name>ThemeFile</name>
    <message>
        <source>The theme file %1 cannot be opened: %2.</source>
        <translation>테마 파일 %1을(를) 열 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>it is no theme file</source>
        <translation>테마 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it has no background element</source>
        <translation>배경 요소가 없습니다</translation>
    </message>
    <message>
        <source>its screen of %1 x %2 is larger than %3 x %3</source>
        <translation>화면 %1 x %2이(가) %3 x %3보다 큽니다</translation>
    </message>
    <message>
        <source>This theme holds %1 elements that this version cannot show; saving will not keep them.</source>
        <translation>이 테마에는 이 버전에서 표시할 수 없는 요소가 %1개 있습니다. 저장하면 유지되지 않습니다.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; of &quot;%3&quot; is changed to %4.</source>
        <translation>&quot;%3&quot;의 %1 &quot;%2&quot;이(가) %4(으)로 변경되었습니다.</translation>
    </message>
    <message>
        <source>%1 elements are named &quot;%2&quot;.</source>
        <translation>%1개의 요소 이름이 &quot;%2&quot;입니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the id %2 of &quot;%3&quot;, by which the display tells elements apart; it gets a free one.</source>
        <translation>&quot;%1&quot;이(가) &quot;%3&quot;의 ID %2을(를) 가지고 있으며 디스플레이는 이 ID로 요소를 구별합니다. 비어 있는 ID를 새로 받습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the size of its picture, %2 x %3.</source>
        <translation>&quot;%1&quot;은(는) 그림의 크기 %2 x %3을(를) 사용합니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies off the screen or has no width or height, where it cannot be selected; it is brought onto the screen.</source>
        <translation>&quot;%1&quot;이(가) 화면 밖에 있거나 너비 또는 높이가 없어 선택할 수 없습니다. 화면 안으로 옮깁니다.</translation>
    </message>
    <message>
        <source>The foreground picture %1 of &quot;%2&quot; is %3 x %4 and its bar %5 x %6: the display draws each picture at its own size.</source>
        <translation>&quot;%2&quot;의 전경 그림 %1은(는) %3 x %4이고 막대는 %5 x %6입니다: 디스플레이는 각 그림을 원래 크기로 그립니다.</translation>
    </message>
    <message>
        <source>The colour &quot;%1&quot; of &quot;%2&quot; is read as %3.</source>
        <translation>&quot;%2&quot;의 색 &quot;%1&quot;은(는) %3(으)로 읽습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has the id %2, which the display cannot tell from the id %3 of &quot;%4&quot;; it gets a free one.</source>
        <translation>&quot;%1&quot;의 ID %2은(는) 디스플레이에서 &quot;%4&quot;의 ID %3과(와) 구별되지 않습니다. 비어 있는 ID를 새로 받습니다.</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is changed to %3 points.</source>
        <translation>&quot;%2&quot;의 글꼴 크기 &quot;%1&quot;이(가) %3포인트로 변경되었습니다.</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is changed to %3 points, the largest a theme holds.</source>
        <translation>&quot;%2&quot;의 글꼴 크기 &quot;%1&quot;이(가) 테마가 담을 수 있는 최대값인 %3포인트로 변경되었습니다.</translation>
    </message>
    <message>
        <source>The font size &quot;%1&quot; of &quot;%2&quot; is no size of 1 to %3 points; the element keeps the default size.</source>
        <translation>&quot;%2&quot;의 글꼴 크기 &quot;%1&quot;은(는) 1~%3포인트 범위의 크기가 아닙니다. 요소는 기본 크기를 유지합니다.</translation>
    </message>
</context>
<context>
    <name>ThemeFolder</name>
    <message>
        <source>File name already exists.</source>
        <translation>파일 이름이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The folder cannot be created: %1</source>
        <translation>폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>A theme needs a name before &quot;%1&quot;.</source>
        <translation>테마는 &quot;%1&quot; 앞에 이름이 있어야 합니다.</translation>
    </message>
    <message>
        <source>the folder cannot be made in the copy</source>
        <translation>복사본에 폴더를 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ThemePreview</name>
    <message>
        <source>The background picture %1 cannot be shown: %2.</source>
        <translation>배경 그림 %1을(를) 표시할 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>No file name</source>
        <translation>파일 이름이 없습니다</translation>
    </message>
    <message>
        <source>A link to a missing file</source>
        <translation>없는 파일을 가리키는 링크</translation>
    </message>
    <message>
        <source>A folder has this name</source>
        <translation>같은 이름의 폴더가 있습니다</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>No such file</source>
        <translation>파일이 없습니다</translation>
    </message>
    <message>
        <source>A folder, not a file</source>
        <translation>파일이 아니라 폴더입니다</translation>
    </message>
    <message>
        <source>Not everything could be written: the disk may be full</source>
        <translation>모두 쓰지 못했습니다: 디스크가 가득 찼을 수 있습니다</translation>
    </message>
</context>
<context>
    <name>WidgetBox</name>
    <message>
        <source>Widget</source>
        <translation>위젯</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Program already running.</source>
        <translation>프로그램이 이미 실행 중입니다.</translation>
    </message>
</context>
<context>
    <name>voDateTime</name>
    <message>
        <source>Geometry</source>
        <translation>위치와 크기</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>날짜 시간</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>as typed</source>
        <translation>입력한 그대로</translation>
    </message>
    <message>
        <source>On the display</source>
        <translation>디스플레이 표시</translation>
    </message>
</context>
<context>
    <name>voImage</name>
    <message>
        <source>Geometry</source>
        <translation>위치와 크기</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Image Delay(ms)</source>
        <translation>이미지 지연(ms)</translation>
    </message>
</context>
<context>
    <name>voNumber</name>
    <message>
        <source>Geometry</source>
        <translation>위치와 크기</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>글자 색</translation>
    </message>
    <message>
        <source>Horizontal Align</source>
        <translation>가로 정렬</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>1024x Reduction</source>
        <translation>1024배 축소</translation>
    </message>
</context>
<context>
    <name>voProgressBar</name>
    <message>
        <source>Geometry</source>
        <translation>위치와 크기</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>표시 방식</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경 색</translation>
    </message>
    <message>
        <source>Foreground Color</source>
        <translation>전경 색</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>테두리 색</translation>
    </message>
    <message>
        <source>Background Image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Foreground Image</source>
        <translation>전경 이미지</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
</context>
<context>
    <name>voText</name>
    <message>
        <source>text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>위치와 크기</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>표시 텍스트</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>글자 색</translation>
    </message>
</context>
</TS>
