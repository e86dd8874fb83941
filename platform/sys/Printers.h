#pragma once
// The printers of the print system and the program's current printer. The
// list comes from the print system's own listing (CUPS's lpstat, run with
// fixed arguments and no shell); without a print system it is empty. Tests
// put a list of their own in its place.

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct TPrinterQuery {
    std::vector<std::string> Names;
    // The print system's default printer ("" for none).
    std::string Default;
};

// The printers as the print system lists them now.
TPrinterQuery QueryPrinters();
// Reads the print system's two listings: Names, one printer a line (lpstat
// -e), and DefaultLine, "system default destination: NAME" (lpstat -d). A
// line end may be CR LF; empty lines name no printer; a default line
// without ": " names none.
TPrinterQuery ParsePrinterListing(const std::string& Names, const std::string& DefaultLine);
// Replaces the print system (an empty function puts it back).
void SetPrinterQuery(std::function<TPrinterQuery()> Query);

// The printer the program prints on: the default until one is chosen.
std::string CurrentPrinter();
// Chooses a printer of the list by its exact name; false (and nothing
// changed) for a name the list does not hold.
bool SetCurrentPrinter(const std::string& Name);

} // namespace platform
