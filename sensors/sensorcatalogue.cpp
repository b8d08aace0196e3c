/*
 * Builds the fixed name tables of the sensor subsystem during static initialisation and defines
 * the program-wide sensor list and device choices. The per-language label lists run parallel to
 * sensorItemNamesEn by index. The type names and their Simplified Chinese map come from one
 * English list, so they match by type code. The skip pairs are read by the hub when it decides
 * which library readings to list. sensorTypeName is the bounds-checked lookup of a type code.
 */
#include "sensorcatalogue.h"

namespace {

// Converts each UTF-8 literal in order, so list index i holds literal i.
QStringList fromUtf8(std::initializer_list<const char *> texts)
{
    QStringList list;
    list.reserve(int(texts.size()));
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

QStringList typeNamesEnglish()
{
    return {
        QStringLiteral("None"),      QStringLiteral("Temperature"), QStringLiteral("Voltage"),
        QStringLiteral("Fan"),       QStringLiteral("Current"),     QStringLiteral("Power"),
        QStringLiteral("Frequency"), QStringLiteral("Usage"),       QStringLiteral("Other"),
    };
}

// Pairs the two lists by index, so "Temperature" (index 1) maps to the label at zhCn index 1; both
// lists must keep the same nine entries in the same order, since zhCn.at(i) runs up to the English
// size.
QMap<QString, QString> typeNameMap()
{
    const QStringList zhCn = fromUtf8({"无", "温度", "电压", "风扇", "电流", "功率", "频率",
                                       "使用率", "其他"});
    const QStringList english = typeNamesEnglish();
    QMap<QString, QString> map;
    for (int i = 0; i < english.size(); ++i)
        map.insert(english.at(i), zhCn.at(i));
    return map;
}

} // namespace

// Filled and polled by SensorHub; its indexes are the ones the hub's per-item counters use.
QList<SensorItem> allSensorItems;
QString selectedNetworkName;
QString selectedGpuName;
QString selectedDiskName;
QString selectedAudioName;

const QStringList sensorItemNamesEn = {
    QStringLiteral("none"),
    QStringLiteral("cpu temperature"),
    QStringLiteral("cpu clock"),
    QStringLiteral("cpu usage"),
    QStringLiteral("cpu fan"),
    QStringLiteral("gpu temperature"),
    QStringLiteral("gpu clock"),
    QStringLiteral("gpu usage"),
    QStringLiteral("gpu memory clock"),
    QStringLiteral("gpu memory usage"),
    QStringLiteral("ram used"),
    QStringLiteral("ram available"),
    QStringLiteral("ram usage"),
    QStringLiteral("disk temperature"),
    QStringLiteral("disk total"),
    QStringLiteral("disk used"),
    QStringLiteral("disk available"),
    QStringLiteral("disk usage"),
    QStringLiteral("network upload"),
    QStringLiteral("network download"),
    QStringLiteral("sound volume"),
};

const QStringList sensorItemNamesZhCn = fromUtf8({
    "无", "CPU温度", "CPU频率", "CPU使用率", "CPU风扇", "显卡温度", "显卡频率", "显卡使用率",
    "显存频率", "显存使用率", "已用内存", "剩余内存", "内存使用率", "硬盘温度", "硬盘容量",
    "硬盘已用空间", "硬盘剩余空间", "硬盘使用率", "网卡上传速度", "网卡下载速度", "音量",
});

const QStringList sensorItemNamesZhTw = fromUtf8({
    "無", "CPU溫度", "CPU頻率", "CPU使用率", "CPU風扇", "顯卡溫度", "顯卡頻率", "顯卡使用率",
    "顯存頻率", "顯存使用率", "已用内存", "剩餘内存", "内存使用率", "硬盤溫度", "硬盤容量",
    "硬盤已用空間", "硬盤剩餘空間", "硬盤使用率", "網卡上傳速度", "網卡下載速度", "音量", "氣溫",
});

const QStringList sensorItemNamesKo = fromUtf8({
    "무", "CPU온도", "CPU주파수", "CPU사용률", "CPU선풍기", "그래픽 온도", "그래픽 주파수",
    "그래픽 카드 사용률", "메모리 주파수", "그래픽 메모리 사용률", "사용한 메모리", "잉여 메모리",
    "메모리 사용량", "하드디스크 온도", "하드디스크 용량", "하드 디스크에 이미 공간이 있습니다",
    "남은 디스크 공간", "하드디스크 사용률", "랜 카드 업로드 속도", "랜 카드 다운로드 속도", "음량",
    "기온이",
});

const QStringList sensorItemNamesJa = fromUtf8({
    "なし", "CPU温度", "CPU周波数", "CPU使用率", "CPUファン", "ビデオカード温度",
    "ビデオカードの周波数", "グラフィックス使用率", "メモリ周波数", "ビデオメモリ使用率",
    "使用済みメモリ", "残りのメモリ", "メモリ使用率", "ハードディスク温度", "ハードディスク容量",
    "ハードディスク(HDD)の空き容量", "ハードディスクドライブの空き容量", "HDD使用率",
    "NICアップロード速度", "NICのダウンロード速度", "音量", "気温",
});

// Built from typeNamesEnglish() here rather than by any window, so type names exist as soon as
// static initialisation ends.
QStringList sensorTypeNames = typeNamesEnglish();
// An alias, not a copy: a change through either name shows through both.
QStringList &sensorTypeNamesEn = sensorTypeNames;

QMap<QString, QString> sensorTypeNameMap = typeNameMap();

const QStringList sensorTypeNamesZhTw = fromUtf8({"無", "溫度", "電壓", "風扇", "電流", "功率",
                                                  "頻率", "使用率", "其他"});
const QStringList sensorTypeNamesKo = fromUtf8({"무", "온도", "전압", "선풍기", "전류", "출력",
                                                "주파수", "사용률", "기타"});
const QStringList sensorTypeNamesJa = fromUtf8({"なし", "おんど", "でんあつ", "ファン",
                                                "でんりゅう", "しゅつりょく", "しゅうはすう",
                                                "しようりつ", "その他"});

// A pair matches when the sensor name contains the first text and the reading name the second;
// QString::contains of an empty text is true, so the pairs with QString() skip every reading of
// that sensor.
const QList<QPair<QString, QString>> sensorSkipList = {
    {QStringLiteral("System"), QStringLiteral("Virtual")},
    {QStringLiteral("System"), QStringLiteral("Page")},
    {QStringLiteral("C-State"), QString()},
    {QStringLiteral("Memory Timings"), QString()},
    {QStringLiteral("Network"), QStringLiteral("Total")},
    {QStringLiteral("Errors"), QString()},
};

QString sensorTypeName(int type)
{
    // Rejects negative codes and codes from 9 up, so the nine known types map to codes 0 to 8.
    if (type < 0 || type >= sensorTypeNames.size())
        return QString();
    return sensorTypeNames.at(type);
}
