#pragma once
// String routines of the library on its single-byte texts (CP1252, 1-based
// positions): padding, trimming, separator-coded fields, backslash handling
// and a keyed scrambling of stored values with a printable encoding.

#include "platform/sys/Cp1252.h"

#include <cstdint>

namespace widgets {

using platform::AnsiString;

// Padding, filling, trimming.
AnsiString VWKFillString(int N, char Ch);
AnsiString VWKSpace(int N);
AnsiString VWKAddCharL(const AnsiString& S, int Len, char Ch);
AnsiString VWKAddCharR(const AnsiString& S, int Len, char Ch);
AnsiString VWKAddSpaceL(const AnsiString& S, int Len);
AnsiString VWKAddSpaceR(const AnsiString& S, int Len);
AnsiString VWKAddZeroL(const AnsiString& S, int Len);
AnsiString VWKAddZeroR(const AnsiString& S, int Len);
// Without the leading / trailing / both characters up to and including the
// blank (control characters count).
AnsiString VWKTrimL(const AnsiString& S);
AnsiString VWKTrimR(const AnsiString& S);
AnsiString VWKTrim(const AnsiString& S);
// Empty or blanks (" ") only.
bool VWKEmpty(const AnsiString& S);
AnsiString VWKUpperCase(const AnsiString& S);
AnsiString VWKLowerCase(const AnsiString& S);
// From Index (1-based), at most Count characters.
AnsiString VWKCopy(const AnsiString& S, int Index, int Count);
// Inserts Source before position Index of S.
void VWKInsert(const AnsiString& Source, AnsiString& S, int Index);
// The characters of S for calls that take an optional text: nullptr when empty.
const char* int_Ref(const AnsiString& S);
int int_Ref(int Value);

// Characters and positions.
int VWKCount(const AnsiString& S, char Ch);
int VWKBackPos(char Ch, const AnsiString& S);
AnsiString VWKReplaceChar(const AnsiString& S, char Old, char New);
int VWKScanToNumber(const AnsiString& S);
AnsiString VWKGetFirstString(const AnsiString& S, char Sep);
AnsiString VWKGetSecondString(const AnsiString& S, char Sep);

// Separator-coded fields; Index is 0-based. Arrays are passed as a pointer
// and the index of their last element.
AnsiString VWKCodeString(const AnsiString* Strings, int High, char Sep);
AnsiString VWKCodeInt(const int* Values, int High, char Sep);
int VWKGetCodedCount(const AnsiString& S, char Sep);
AnsiString VWKGetCodedString(const AnsiString& S, char Sep, int Index);
// StrToInt of the field (EConvertError when it is not an integer); -1 when empty.
int VWKGetCodedInt(const AnsiString& S, char Sep, int Index);
void VWKSetCodedString(AnsiString& S, const AnsiString& Value, char Sep, int Index);

// Backslash handling.
AnsiString VWKSlashAdd(const AnsiString& S);
AnsiString VWKSlashRemove(const AnsiString& S);
AnsiString VWKAddSlash(const AnsiString& S);

// Keyed scrambling: same length, any byte value; VWKDecode undoes VWKEncode.
AnsiString VWKEncode(const AnsiString& S, std::uint16_t Key);
AnsiString VWKDecode(const AnsiString& S, std::uint16_t Key);
// Printable form "<length>:<groups of four characters '0'..'o'>".
AnsiString VWKEncode64(const AnsiString& S);
// Inverse of VWKEncode64; EConvertError for an invalid length.
AnsiString VWKDecode64(const AnsiString& T);

} // namespace widgets
