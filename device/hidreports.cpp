/*
 * Splits a frame into zero-padded 64-byte chunks, each sent as one report after a leading zero id
 * byte.
 */
#include "hidreports.h"

#include <hidapi.h>

#include <algorithm>
#include <array>

bool HidReports::write(hid_device *handle, const char *data, int length)
{
    if (!handle || !data)
        return false;
    std::array<unsigned char, ReportSize> report;
    // A length of zero or less writes nothing and returns true.
    for (int offset = 0; offset < length; offset += ChunkSize) {
        const int count = std::min(ChunkSize, length - offset);
        report.fill(0);
        std::copy_n(data + offset, count, report.begin() + 1);
        if (hid_write(handle, report.data(), report.size()) < 0)
            return false;
    }
    return true;
}
