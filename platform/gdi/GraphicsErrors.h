/*
 * Declares the two picture exception classes, which take Exception's constructors as they are, and
 * the French message texts raised with them.
 */
#pragma once
// The exceptions of pictures and bitmaps, with the framework's French texts.

#include "platform/rtl/Exceptions.h"

namespace platform {

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};
class EInvalidGraphicOperation : public Exception {
public:
    using Exception::Exception;
};

namespace gdtext {
inline constexpr const char* SInvalidBitmap = "Image bitmap incorrecte";
inline constexpr const char* SInvalidJpeg = "Image JPEG incorrecte";
// %d takes the integer error code.
inline constexpr const char* SJpegError = "Erreur JPEG #%d";
// %s takes the extension without its dot, which the text supplies.
inline constexpr const char* SUnknownExtension = "Extension de fichier image (.%s) inconnue";
inline constexpr const char* SScanLine = "Indice de ligne hors limites";
inline constexpr const char* SInvalidPixelFormat = "Format de pixel incorrect";
inline constexpr const char* SNoCanvasHandle = "Le canevas ne permet pas le dessin";
inline constexpr const char* SInvalidImageSize = "Taille d'image incorrecte";
inline constexpr const char* STooManyImages = "Trop d'images";
} // namespace gdtext

} // namespace platform
