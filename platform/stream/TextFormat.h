#pragma once
// The text form of the component streams, as form descriptions are kept:
//
//   object Form1: TForm1
//     Left = 192
//     Caption = 'Fen'#234'tre d''essai'
//     Font.Style = [fsBold]
//     OnCreate = FormCreate
//     object List: TListBox
//       Items.Strings = (
//         'un'
//         'deux')
//     end
//     object Bar: TStatusBar
//       Panels = <
//         item
//           Width = 50
//         end>
//     end
//     inline Frame1: TMyFrame
//       inherited Label1: TLabel
//         Caption = 'Autre'
//       end
//     end
//     object Img: TImage
//       Picture.Data = {0A0B0C}
//     end
//   end
//
// Numbers are decimal ('$' hexadecimal is read too); floats carry a '.' or
// an exponent; strings join 'quoted' runs ('' is a quote) and #nn character
// codes, and may continue on the next line after '+'; identifiers name
// enumeration values, handlers, components and the True, False and nil
// values. The text is CP1252; the writer codes every character outside
// printable ASCII as #nn, so that written texts are plain ASCII.
//
// Errors in the text raise EParserError "<what> à la ligne <n>".

#include "platform/rtl/Stream.h"

namespace platform {

// Text to the binary stream read by TReader.
void ObjectTextToBinary(const AnsiString& text, TStream* output);
// The binary stream (from its current position) to text; lines end with
// LF (CR LF is read too), nesting is two blanks per level.
AnsiString ObjectBinaryToText(TStream* input);

} // namespace platform
