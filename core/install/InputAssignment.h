#pragma once
// Assigning input functions to the controller's input lines: which codes a
// line of each kind accepts, what an assignment and a removal write into
// the input tables and into the loop and technical-input records, and which
// functions are still free.

#include <vector>

namespace core {

enum class InputLine { Analog, Contact, RadioLoop, Oregon, RadioTech };

// The InputFunctionCode a line holds now (0 none). Radio loop line i holds
// loop i + 1 while that loop is a radio loop; radio technical-input line i
// technical input i + 1 while it is a used radio input.
int InputLineCode(InputLine kind, int line);
// Whether code c may go to line `line` (0-based) of a kind.
bool InputFunctionAccepted(InputLine kind, int line, int code);
// Writes code c to the line: its table byte, and the used, radio, balancing,
// tamper and scale bits of its loop or technical-input record. A wired or
// weather-sensor line that holds a function releases it first. False, and
// nothing written, when the line does not accept the code.
bool AssignInputFunction(InputLine kind, int line, int code);
// Clears the line and the record bits of the function it holds, but for
// the marks an EIB/KNX source still holds (EibInputMarks): a loop keeps
// them, a technical input stays used with the kind its variable gives.
void ReleaseInputLine(InputLine kind, int line);
// Every input line emptied, every loop's and technical input's wiring bits
// cleared (kept as ReleaseInputLine keeps them), the fast-counter flags
// zeroed.
void ClearAllInputFunctions();
// The codes 1-116 that no input, radio channel or EIB/KNX variable uses yet.
std::vector<int> FreeInputFunctions();
// Indexed by InputFunctionCode (0-116): true when a wired input, a radio
// loop, a weather-sensor channel or a radio technical input carries it.
// An object so carried is taken for the EIB/KNX input variables too.
std::vector<bool> WiredInputFunctions();

inline constexpr int kInputFunctionCodes = 116;
inline constexpr int kOutputFunctionCodes = 161;

} // namespace core
