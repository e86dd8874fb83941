#pragma once
// The text descriptions of forms and frames, by class name, and the loading
// of an instance from them.

#include "platform/rtl/Component.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

// Text is CP1252 (a UTF-8 file is converted by the caller, see
// platform/sys/Cp1252.h). A second registration replaces the first.
void RegisterFormText(const AnsiString& className, const AnsiString& text);
void UnRegisterFormText(const AnsiString& className);
// A description already in the binary form (ObjectTextToBinary's output,
// made when the program was built): read without the text's parsing. The
// bytes are the caller's and stay in place for the whole run. Replaces a
// text registered for the class, as a text replaces it.
void RegisterFormBinary(const AnsiString& className, const std::uint8_t* data, std::size_t size);
bool HasFormText(TClass cls); // cls itself, not its ancestors; text or binary
// The text registered for the class; null when none, or when its description
// is binary.
const AnsiString* FindFormText(const AnsiString& className);

// Reads into Instance the descriptions of its class and of its ancestors
// that have one, the farthest ancestor first. False when none has one.
bool InitInheritedComponent(TComponent* Instance);

// Reads a text description into Root (or, when Root is nil, into a new
// component of the class it names); returns the component read.
TComponent* ReadComponentText(const AnsiString& text, TComponent* Root);
// The same from a description in the binary form.
TComponent* ReadComponentBinary(const std::uint8_t* data, std::size_t size, TComponent* Root);
// The text description of Root and what it owns.
AnsiString WriteComponentText(TComponent* Root);

// How a reference to a component of another form ("Form2.Button1") is
// found: the form (a root component) of that name. The application sets it;
// without it such references fail.
void SetGlobalComponentFinder(std::function<TComponent*(const AnsiString& name)> finder);
TComponent* FindGlobalComponent(const AnsiString& name);

} // namespace platform
