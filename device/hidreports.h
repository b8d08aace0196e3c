#ifndef CORVANE_HIDREPORTS_H
#define CORVANE_HIDREPORTS_H

// hidapi's opaque handle. Only the device library's sources include hidapi's
// header; its users pass the handle around without it.
struct hid_device_;
typedef struct hid_device_ hid_device;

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

// Writes the frame report by report. False, and nothing more written, once
// hid_write fails (the device was unplugged) or when there is no handle.
bool write(hid_device *handle, const char *data, int length);

} // namespace HidReports

#endif
