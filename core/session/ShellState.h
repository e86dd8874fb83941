#pragma once
// Program-wide state of the main window's page scheme, read and written by
// every form: which page form is open, where live status pages go, which
// camera channels may send requests, the photo screen last opened.
#include <array>
#include <cstdint>

namespace core {

// Code of the page form now open (each page form stores its own); 0 none,
// 26 while only the welcome form is up.
extern std::uint8_t OpenInstallFormCode;
inline constexpr std::uint8_t kWelcomeFormCode = 26;

// Index 0-11 of the photo screen last opened, -1 none.
extern std::int32_t CurrentPhotoScreen;

// Where live status pages go: 8 the supervision form, 9 the photo screens,
// 10 the architecture screens (0 until a page sets it).
extern std::int32_t DisplayMode;

// Per camera channel, 1 while HTTP requests may be sent: [0] the zoom view,
// the misc page's preview and the architecture screens' viewer, [1]-[6] the
// supervision's thumbnails.
inline constexpr int kCameraChannels = 7;
extern std::array<std::int32_t, kCameraChannels> CameraHttpOk;
void SetAllCameraHttpOk(std::int32_t value);

// Set by each page form's creation to "ID_HLP_" and its unit's name.
extern const char* HelpTopicId;

// The main window's creation: the state above as at start.
void ResetShellState();

} // namespace core
