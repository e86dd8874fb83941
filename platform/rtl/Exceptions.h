/*
 * Exception keeps its text in a public Message, which what() returns. A macro derives every other
 * class as an empty subclass that inherits Exception's two constructors. The derivation forms a
 * hierarchy, so a handler for a base also catches its descendants. Raising code passes either a
 * finished message or one of the rtltext formats with its Format arguments.
 */
#pragma once
// The framework's exception classes. Every one derives from Exception and
// carries its text in Message (CP1252). The texts the program shows are the
// French texts of the framework.

#include "platform/rtl/SysUtils.h"

#include <exception>

namespace platform {

// As a std::exception it is also caught by handlers written for the standard base.
class Exception : public std::exception {
public:
    // A lone text is taken as the finished message and is never passed to Format, so any % in it
    // stays as written. With one or more arguments, the template constructor below formats the
    // text instead.
    explicit Exception(AnsiString message) : Message(std::move(message)) {}
    // A format and at least one argument. Spelt with a leading parameter
    // rather than a constraint: clang 16 drops the constraint's pack from
    // the constructors the derived classes inherit.
    template <class Arg, class... Args>
    Exception(const char* fmt, Arg arg, Args... args) : Message(Format(fmt, arg, args...))
    {
    }
    ~Exception() override = default;
    // The returned pointer is valid only while Message is unchanged. Message is public, so editing
    // it after what() was read invalidates the pointer read earlier.
    const char* what() const noexcept override { return Message.c_str(); }
    AnsiString Message;
};

// Each class only inherits Base's constructors and adds no members. Every exception is therefore
// built like Exception, from a text or from a format with arguments.
#define V_EXCEPTION(Name, Base)                                                                                        \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    };

// The second argument is the base. A handler for EStreamError also catches EFCreateError,
// EFOpenError and every EFilerError descendant; EIntError covers EDivByZero and ERangeError, and
// EMathError covers EInvalidArgument.
V_EXCEPTION(EAbort, Exception)
V_EXCEPTION(EConvertError, Exception)
V_EXCEPTION(EListError, Exception)
V_EXCEPTION(EStringListError, Exception)
V_EXCEPTION(EStreamError, Exception)
V_EXCEPTION(EFCreateError, EStreamError)
V_EXCEPTION(EFOpenError, EStreamError)
V_EXCEPTION(EFilerError, EStreamError)
V_EXCEPTION(EReadError, EFilerError)
V_EXCEPTION(EWriteError, EFilerError)
V_EXCEPTION(EClassNotFound, EFilerError)
V_EXCEPTION(EMethodNotFound, EFilerError)
V_EXCEPTION(EInvalidImage, EFilerError)
V_EXCEPTION(EParserError, Exception)
V_EXCEPTION(EComponentError, Exception)
V_EXCEPTION(EPropertyError, Exception)
V_EXCEPTION(EInvalidOperation, Exception)
V_EXCEPTION(EInvalidCast, Exception)
V_EXCEPTION(EInvalidPointer, Exception)
V_EXCEPTION(EOutOfMemory, Exception)
V_EXCEPTION(EOutOfResources, Exception)
V_EXCEPTION(EOSError, Exception)
V_EXCEPTION(EInOutError, Exception)
V_EXCEPTION(EIntError, Exception)
V_EXCEPTION(EDivByZero, EIntError)
V_EXCEPTION(ERangeError, EIntError)
V_EXCEPTION(EMathError, Exception)
V_EXCEPTION(EInvalidArgument, EMathError)
V_EXCEPTION(EAssertionFailed, Exception)

#undef V_EXCEPTION

// Raises EAbort (the silent exception).
[[noreturn]] void Abort();

// The framework's French texts (CP1252 bytes). Those with %d or %s take
// Format arguments.
namespace rtltext {
// Format fills each %d or %s in order, so the arguments must match in count and kind.
// SPropertyException takes four strings, and SParseError takes a string and then an int.
inline constexpr const char* SListIndexError = "Indice de liste hors limites (%d)";
inline constexpr const char* SListCapacityError = "Capacit\xE9 de la liste hors limites (%d)";
inline constexpr const char* SListCountError = "Nombre d'\xE9l\xE9ments de la liste hors limites (%d)";
inline constexpr const char* SDuplicateString = "Les listes de cha\xEEnes n'acceptent pas les doublons";
// The literal is split so that a hex escape ends where the split is. Without the split, a
// following e would be read as another hex digit of the escape.
inline constexpr const char* SSortedListError = "Op\xE9ration non autoris\xE9"
                                                "e sur les listes de cha\xEEnes tri\xE9"
                                                "es";
inline constexpr const char* SDuplicateItem = "La liste n'accepte pas les doublons ($0%x)";
inline constexpr const char* SInvalidInteger = "'%s' n'est pas une valeur enti\xE8re correcte";
inline constexpr const char* SInvalidFloat = "'%s' n'est pas une valeur en virgule flottante correcte";
// These three take the rejected text: StrToDate, StrToTime and StrToDateTime pass it.
inline constexpr const char* SInvalidDate = "'%s' n'est pas une date correcte";
inline constexpr const char* SInvalidTime = "'%s' n'est pas une heure correcte";
inline constexpr const char* SInvalidDateTime = "'%s' n'est pas une date et heure correcte";
// These two have no placeholders; EncodeDate and EncodeTime raise them without arguments.
inline constexpr const char* SDateEncodeError = "Argument d'encodage de date incorrect";
inline constexpr const char* STimeEncodeError = "Argument d'encodage d'heure incorrect";
inline constexpr const char* SInvalidCast = "Transtypage de classe incorrect";
inline constexpr const char* SReadError = "Erreur de lecture du flux";
inline constexpr const char* SWriteError = "Erreur d'\xE9"
                                           "criture du flux";
inline constexpr const char* SFCreateError = "Impossible de cr\xE9"
                                             "er le fichier %s";
inline constexpr const char* SFOpenError = "Impossible d'ouvrir le fichier %s";
inline constexpr const char* SMemoryStreamError = "M\xE9moire insuffisante pour \xE9tendre le flux m\xE9moire";
inline constexpr const char* SInvalidImage = "Format de flux incorrect";
inline constexpr const char* SInvalidProperty = "Valeur de propri\xE9t\xE9 incorrecte";
inline constexpr const char* SUnknownProperty = "La propri\xE9t\xE9 %s n'existe pas";
inline constexpr const char* SReadOnlyProperty = "La propri\xE9t\xE9 %s est en lecture seule";
inline constexpr const char* SPropertyException = "Erreur de lecture de %s%s%s : %s";
inline constexpr const char* SClassNotFound = "Classe %s non trouv\xE9"
                                              "e";
inline constexpr const char* SMethodNotFound = "M\xE9thode %s non trouv\xE9"
                                               "e";
inline constexpr const char* SInvalidPropertyValue = "Valeur de propri\xE9t\xE9 incorrecte";
inline constexpr const char* SDuplicateName = "Un composant nomm\xE9 %s existe d\xE9j\xE0";
inline constexpr const char* SInvalidName = "''%s'' n'est pas un nom de composant correct";
inline constexpr const char* SUnresolvedReference = "R\xE9"
                                                    "f\xE9rence %s non r\xE9solue";
inline constexpr const char* SParseError = "%s \xE0 la ligne %d";
inline constexpr const char* SIdentifierExpected = "Identificateur attendu";
inline constexpr const char* SStringExpected = "Cha\xEEne attendue";
inline constexpr const char* SNumberExpected = "Nombre attendu";
inline constexpr const char* SCharExpected = "%s attendu";
inline constexpr const char* SInvalidBinary = "Valeur binaire incorrecte";
inline constexpr const char* SNoTimers = "Pas assez de timers disponibles";
// This is EAbort's text. When no handler or display is set, HandleException prints nothing for
// EAbort.
inline constexpr const char* SAbortError = "Op\xE9ration abandonn\xE9"
                                           "e";
} // namespace rtltext

} // namespace platform
