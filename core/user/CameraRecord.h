#pragma once
// The six network cameras of the installation: a 10-byte record each at
// 1220 (brand and model, LAN address, LAN and remote ports, the output that
// brings the camera forward) and the HTTP basic-authentication login at
// 12168 (user name, then password, a 10-byte field each). The user's page
// writes them; the supervision's cameras tab and the architecture screens
// read them. Cameras count from index 0.

#include "core/image/RecordView.h"
#include "core/install/NetworkSettings.h"
#include "platform/sys/Cp1252.h"

#include <cstddef>
#include <cstdint>

namespace core {

inline constexpr int kCameras = 6;
inline constexpr std::size_t kCameraRecords = 1220;
inline constexpr std::size_t kCameraRecordSize = 10;
inline constexpr std::size_t kCameraCredentials = 12168; // user, then password
inline constexpr std::size_t kCameraCredentialSize = 20;
inline constexpr std::size_t kCameraFieldSize = 10;
// A user name or a password holds at most nine characters and its zero.
inline constexpr std::size_t kCameraTextLength = kCameraFieldSize - 1;

namespace camera {
inline constexpr BitField Model{0, 0, 4}; // kFixedModel, kPtzModel
inline constexpr BitField Brand{0, 4, 4}; // 0 Axis, the only brand
inline constexpr unsigned kFixedModel = 0;
inline constexpr unsigned kPtzModel = 1;
inline constexpr std::size_t kAddress = 1;    // 4 bytes, first octet first; 0.0.0.0: not configured
inline constexpr std::size_t kLanPort = 5;    // big-endian
inline constexpr std::size_t kRemotePort = 7; // big-endian: the router's redirection to the camera
inline constexpr std::size_t kOutput = 9;     // universal output 1-48 whose ON brings it forward; 0 none
} // namespace camera

// Camera `index` (0-5) of an image (the program's or another); an index
// outside 0-5 throws std::out_of_range.
const std::uint8_t* CameraRecordIn(const std::uint8_t* image, int index);
const std::uint8_t* CameraCredentialsIn(const std::uint8_t* image, int index);

Ipv4Octets CameraLanAddress(const std::uint8_t* record);
bool CameraConfigured(const std::uint8_t* record);
// The whole byte 0 is 1: a pan-tilt-zoom model of the only brand.
bool CameraIsPtz(const std::uint8_t* record);
std::uint16_t CameraPort(const std::uint8_t* record, std::size_t which); // camera::kLanPort or kRemotePort

struct CameraLogin {
    platform::AnsiString user;
    platform::AnsiString password;
};
// User name and password, each read within its field.
CameraLogin ReadCameraLogin(const std::uint8_t* image, int index);

// ---- The program's image
RecordView CameraRecord(int index);
// Where a port of the camera lies: the network pages' port edits store it.
std::uint16_t CameraPortOffset(int index, std::size_t which);
void SetCameraPort(int index, std::size_t which, std::uint16_t port);
// The camera is no longer configured; model, ports, output and login stay.
void ClearCameraAddress(int index);
// Each keeps at most kCameraTextLength characters and zero-fills the rest
// of its field, whatever the edit holds.
void SetCameraUser(int index, const platform::AnsiString& text);
void SetCameraPassword(int index, const platform::AnsiString& text);

} // namespace core
