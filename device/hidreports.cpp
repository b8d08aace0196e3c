#include "hidreports.h"

#include <algorithm>
#include <array>

namespace {

// Fills report with the chunk at offset; returns false past the frame's end.
bool fillReport(std::array<unsigned char, HidReports::ReportSize> &report,
                const char *data, int length, int offset)
{
    if (offset >= length)
        return false;
    const int count = std::min(HidReports::ChunkSize, length - offset);
    report.fill(0);
    std::copy_n(data + offset, count, report.begin() + 1);
    return true;
}

} // namespace

QList<QByteArray> HidReports::split(const char *data, int length)
{
    QList<QByteArray> reports;
    std::array<unsigned char, ReportSize> report;
    for (int offset = 0; data && fillReport(report, data, length, offset); offset += ChunkSize)
        reports << QByteArray(reinterpret_cast<const char *>(report.data()), ReportSize);
    return reports;
}

void HidReports::write(hid_device *handle, const char *data, int length)
{
    if (!handle || !data)
        return;
    std::array<unsigned char, ReportSize> report;
    for (int offset = 0; fillReport(report, data, length, offset); offset += ChunkSize)
        hid_write(handle, report.data(), report.size());
}
