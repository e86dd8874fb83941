#pragma once
// The configuration file ("*.zrk"): the image followed by the customer block,
// raw, with no header or checksum. These are the file operations behind the
// main window's New, Open, Save and Save as; the menus, dialogs and prompts
// belong to the main window.
//
// Paths are native (UTF-8) file names, as the file dialogs give them; the
// status texts carry them converted to the program's CP1252 text.

#include "core/files/CustomerDetails.h"
#include "core/image/ConfigurationImage.h"
#include "platform/sys/Cp1252.h"

#include <cstdint>
#include <string>

namespace core {

constexpr std::size_t kConfigurationFileSize = kImageSize + kCustomerDetailsSize; // 14926

// Path of the configuration file last opened or saved; empty at start. The
// default name of the save dialog, and where Save writes once the
// configuration has a file.
extern std::string CurrentFileName;
// 1 while the configuration has no file: Save then asks for one. Set at
// start, by New and at the end of an acquisition; cleared by Open and by a
// save.
extern std::uint8_t Untitled;

struct FileOutcome {
    bool ok = false;
    platform::AnsiString statusText; // for the message panel; empty when there is nothing to say
};

// A default configuration: zero image and customer block, bit 1 of bytes
// 11049 + 5k (k = 0-95), factory defaults, then the reference sum and the
// names copy. Sets Untitled; CurrentFileName stays.
void NewConfiguration();

// Reads path into the image and the customer block. A file shorter than
// 14926 bytes, or one that cannot be read, is refused and changes nothing:
// image, customer block and file state stay as they were. On success the
// reference sum is taken, the names copy refreshed, CurrentFileName set and
// Untitled cleared.
FileOutcome OpenConfiguration(const std::string& path);

// Writes the image and the customer block to path as a whole new file (the
// previous file survives a failed write). Changes no state: the save offered
// before an Open uses it as such.
FileOutcome WriteConfigurationFile(const std::string& path);

// Save, Save as and the save before quitting: writes, then, only when the
// file was written, takes the reference sum and makes path the
// configuration's file (CurrentFileName, Untitled cleared), so that the next
// Save writes where the user last saved.
FileOutcome SaveConfiguration(const std::string& path);

// Since the last reference (the start-up defaults until a New, an Open or a
// save) the image changed or the customer block was edited: what quitting,
// closing the window and Open offer to save, so that edits or an acquired
// configuration are never dropped without a question.
bool ConfigurationChanged();

} // namespace core
