#ifndef HIDREPORTS_H
#define HIDREPORTS_H

#include <hidapi.h>

// How a frame of any length travels to the display over HID: in 65-byte
// output reports, each the report id 0x00 and the next 64 bytes of the frame,
// the last one padded with zeros. A frame of 64 × n bytes needs exactly n
// reports; an empty frame needs none.
namespace HidReports {

// The display's USB identity.
constexpr unsigned short VendorId = 0x0483;
constexpr unsigned short ProductId = 0x0065;

constexpr int ReportSize = 65;
constexpr int ChunkSize = 64;

// Writes the frame report by report. hid_write's results are not looked at:
// a broken link shows in hid_error and in the device falling silent.
void write(hid_device *handle, const char *data, int length);

} // namespace HidReports

#endif // HIDREPORTS_H
