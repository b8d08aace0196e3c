// The GPU list from the kernel's DRM cards: /sys/class/drm/cardN/device.

#include "gpuinfo.h"

#include "library/gpunames.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace {

QByteArray readTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(256).trimmed();
}

quint64 bytesToMiB(const QString &path)
{
    bool ok = false;
    const quint64 bytes = readTrimmed(path).toULongLong(&ok);
    return ok ? bytes / 1024 / 1024 : 0;
}

} // namespace

QList<GpuInfo> getGpuList(const QString &sysRoot)
{
    QString root = sysRoot.isEmpty() ? QStringLiteral("/") : sysRoot;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');

    // cardN only: the cardN-<connector> entries are outputs of those cards.
    static const QRegularExpression cardName(QStringLiteral("^card(\\d+)$"));
    QDir drm(root + QStringLiteral("sys/class/drm"));
    QList<QPair<int, QString>> cards;
    for (const QString &entry : drm.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = cardName.match(entry);
        if (match.hasMatch())
            cards.append({match.captured(1).toInt(), entry});
    }
    std::sort(cards.begin(), cards.end());

    QList<GpuInfo> gpus;
    for (const auto &card : cards) {
        const QString device = drm.filePath(card.second) + QStringLiteral("/device/");
        bool vendorOk = false;
        bool deviceOk = false;
        const uint vendor = readTrimmed(device + QStringLiteral("vendor")).toUInt(&vendorOk, 16);
        const uint deviceId = readTrimmed(device + QStringLiteral("device")).toUInt(&deviceOk, 16);
        // Cards without PCI ids are virtual (vgem, simple frame buffers);
        // 0x1414 is the software renderer of a Windows host.
        if (!vendorOk || !deviceOk || vendor == 0x1414)
            continue;
        GpuInfo gpu;
        gpu.name = QString::fromStdString(
            GpuNames::displayName(root.toStdString(), vendor, deviceId));
        gpu.dedicatedVideoMiB = bytesToMiB(device + QStringLiteral("mem_info_vram_total"));
        gpu.sharedSystemMiB = bytesToMiB(device + QStringLiteral("mem_info_gtt_total"));
        gpu.dedicatedSystemMiB = 0;
        gpus.append(gpu);
    }
    return gpus;
}
