#pragma once
// Makes the supervision form and its displays known to the form streams and
// binds the form as the one the main window makes; the program calls it
// once at start-up, before the main window is made.
namespace supervision {

void RegisterSupervisionForms();

} // namespace supervision
