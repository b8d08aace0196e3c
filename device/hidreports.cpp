#include "hidreports.h"

#include <algorithm>
#include <array>

void HidReports::write(hid_device *handle, const char *data, int length)
{
    if (!handle || !data)
        return;
    std::array<unsigned char, ReportSize> report;
    for (int offset = 0; offset < length; offset += ChunkSize) {
        const int count = std::min(ChunkSize, length - offset);
        report.fill(0);
        std::copy_n(data + offset, count, report.begin() + 1);
        hid_write(handle, report.data(), report.size());
    }
}
