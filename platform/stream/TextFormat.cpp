/*
 * Converts between the text form of component streams and the binary stream. Parser reads the text
 * with one token of lookahead and sends each piece to a TWriter as soon as it is recognized, so
 * the output follows the order of the text. The order is a header, the properties, a list end, the
 * child objects, and a final list end. ObjectTextToBinary writes the signature, parses exactly one
 * top-level object and then requires the text to be used up. Printer walks a TReader through the
 * same nested order and builds the text in a string, with two blanks per nesting level.
 */
#include "platform/stream/TextFormat.h"

#include "platform/rtl/Exceptions.h"
#include "platform/stream/Filer.h"

#include <charconv>
#include <cmath>

namespace platform {

// ======================================================================
// Text to binary

namespace {

// Symbol tokens carry their single character in sym_; Int, Float, Ident and String carry their
// payload in the matching Parser field.
enum class Tok { End, Ident, Int, Float, String, Symbol };

class Parser {
public:
    // The first token is read here, so every method starts with tok_ already holding the current
    // token; an empty text gives End and Object then fails.
    Parser(const AnsiString& text, TWriter& w) : s_(text), w_(w) { Next(); }

    void Object()
    {
        // A header gets ffInherited for "inherited", ffInline for "inline", and no flag for
        // "object".
        std::uint8_t flags = 0;
        if (IsIdent("inherited"))
            flags = ffInherited;
        else if (IsIdent("inline"))
            flags = ffInline;
        else if (!IsIdent("object"))
            Fail("'object' attendu");
        Next();
        // "object Form1: TForm1" gives name Form1 and class TForm1; "object TForm1" has no colon,
        // so the only identifier is the class and the name stays empty.
        AnsiString name, cls = Ident();
        if (IsSymbol(':')) {
            Next();
            name = cls;
            cls = Ident();
        }
        if (IsSymbol('['))
            Fail("Position d'enfant non prise en charge");
        // Properties and children are closed by separate list ends, in the order Printer::Object
        // reads them back.
        w_.WriteHeader(flags, cls, name);
        // Properties first, then children, then "end".
        while (tok_ == Tok::Ident && !IsIdent("end") && !IsObjectStart())
            Property();
        w_.WriteListEnd();
        while (IsObjectStart())
            Object();
        w_.WriteListEnd();
        if (!IsIdent("end"))
            Fail("'end' attendu");
        Next();
    }

    // Must be called after Object, so that text following the final "end" is rejected.
    void Finish()
    {
        if (tok_ != Tok::End)
            Fail("Fin du texte attendue");
    }

private:
    // Compared with SameText, so "OBJECT" or "Inline" also start a child object.
    bool IsObjectStart() const
    {
        return tok_ == Tok::Ident &&
               (SameText(text_, "object") || SameText(text_, "inherited") || SameText(text_, "inline"));
    }

    // Because IdentChar accepts '.', a dotted name such as Font.Style arrives as one identifier.
    // Names over 255 characters are rejected here, before TWriter::WriteStr would throw on them.
    void Property()
    {
        AnsiString name = Ident();
        if (name.size() > 255)
            Fail(rtltext::SIdentifierExpected);
        w_.WriteStr(name);
        if (!IsSymbol('='))
            Fail(Format(rtltext::SCharExpected, "'='").c_str());
        Next();
        Value();
    }

    // Each number or identifier payload is copied before Next, because Next overwrites int_,
    // float_ and text_ with the following token.
    void Value()
    {
        switch (tok_) {
        case Tok::Int: {
            std::int64_t v = int_;
            Next();
            w_.WriteInteger(v);
            return;
        }
        case Tok::Float: {
            double v = float_;
            Next();
            w_.WriteFloat(v);
            return;
        }
        case Tok::String: w_.WriteString(StringValue()); return;
        case Tok::Ident: {
            AnsiString id = text_;
            if (id.size() > 255)
                Fail(rtltext::SIdentifierExpected);
            Next();
            w_.WriteIdent(id);
            return;
        }
        case Tok::Symbol: break;
        // Fail never returns, so End cannot fall through to the symbol handling below.
        case Tok::End: Fail("Valeur attendue");
        }
        // A sign is a separate Symbol token, so blanks may stand between it and the number. For
        // example, "- 5" is read as '-' followed by Int 5 and written as -5.
        char c = sym_;
        if (c == '-' || c == '+') {
            Next();
            if (tok_ == Tok::Int) {
                std::int64_t v = c == '-' ? -int_ : int_;
                Next();
                w_.WriteInteger(v);
                return;
            }
            if (tok_ == Tok::Float) {
                double v = c == '-' ? -float_ : float_;
                Next();
                w_.WriteFloat(v);
                return;
            }
            Fail(rtltext::SNumberExpected);
        }
        // Identifiers may be separated by commas. "[]" gives an empty set, and a trailing comma as
        // in "[a,]" is accepted because the loop checks ']' again after skipping the comma.
        if (c == '[') {
            Next();
            std::vector<AnsiString> names;
            while (!IsSymbol(']')) {
                names.push_back(Ident());
                if (IsSymbol(','))
                    Next();
                else if (!IsSymbol(']'))
                    Fail(Format(rtltext::SCharExpected, "']'").c_str());
            }
            Next();
            w_.WriteSet(names);
            return;
        }
        // List elements are just consecutive values with no separator, and each one may itself be
        // a nested list.
        if (c == '(') {
            Next();
            w_.WriteListBegin();
            while (!IsSymbol(')')) {
                if (tok_ == Tok::End)
                    Fail(Format(rtltext::SCharExpected, "')'").c_str());
                Value();
            }
            Next();
            w_.WriteListEnd();
            return;
        }
        // Each item may carry an optional "[n]" integer, which is written before the item's own
        // property list. The closing '>' ends the whole collection with one more list end.
        if (c == '<') {
            Next();
            w_.WriteValue(vaCollection);
            while (!IsSymbol('>')) {
                if (!IsIdent("item"))
                    Fail("'item' attendu");
                Next();
                if (IsSymbol('[')) {
                    Next();
                    if (tok_ != Tok::Int)
                        Fail(rtltext::SNumberExpected);
                    w_.WriteInteger(int_);
                    Next();
                    if (!IsSymbol(']'))
                        Fail(Format(rtltext::SCharExpected, "']'").c_str());
                    Next();
                }
                w_.WriteListBegin();
                while (tok_ == Tok::Ident && !IsIdent("end"))
                    Property();
                if (!IsIdent("end"))
                    Fail("'end' attendu");
                Next();
                w_.WriteListEnd();
            }
            Next();
            w_.WriteListEnd();
            return;
        }
        // Next has consumed only the '{', so HexBlock reads the digits directly from the raw text.
        if (c == '{') {
            AnsiString bytes = HexBlock();
            w_.WriteBinary(bytes.data(), bytes.size());
            return;
        }
        Fail("Valeur attendue");
    }

    // 'abc'#13'def' + 'ghi'
    AnsiString StringValue()
    {
        // Adjacent string tokens joined by '+' are concatenated, so 'ab' + 'cd' gives "abcd". Any
        // token other than a string after a '+' fails.
        AnsiString out = str_;
        Next();
        while (IsSymbol('+')) {
            Next();
            if (tok_ != Tok::String)
                Fail(rtltext::SStringExpected);
            out += str_;
            Next();
        }
        return out;
    }

    // Blanks and line ends may appear between any two digits, and the line count is kept up to
    // date. Each pair of digits forms one byte, and an odd digit count fails. The final Next loads
    // the token that follows '}'.
    AnsiString HexBlock()
    {
        // pos_ is just after '{'.
        AnsiString out;
        int hi = -1;
        for (;;) {
            if (pos_ >= s_.size())
                Fail(Format(rtltext::SCharExpected, "'}'").c_str());
            char c = s_[pos_++];
            if (c == '}')
                break;
            if (c == '\n')
                ++line_;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                continue;
            int v = HexDigit(c);
            if (v < 0)
                Fail(rtltext::SInvalidBinary);
            if (hi < 0) {
                hi = v;
            } else {
                // The first digit of a pair is the high nibble, so "AB" gives 10 * 16 + 11 = 171.
                out += static_cast<char>(hi * 16 + v);
                hi = -1;
            }
        }
        if (hi >= 0)
            Fail(rtltext::SInvalidBinary);
        Next();
        return out;
    }

    // Returns -1 for a character that is not a hex digit, which callers use both as a digit test
    // and as an error.
    static int HexDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    AnsiString Ident()
    {
        if (tok_ != Tok::Ident)
            Fail(rtltext::SIdentifierExpected);
        AnsiString id = text_;
        Next();
        return id;
    }

    bool IsIdent(const char* w) const { return tok_ == Tok::Ident && SameText(text_, w); }
    bool IsSymbol(char c) const { return tok_ == Tok::Symbol && sym_ == c; }

    // tokLine_ is the line where the current token starts, so an error points at the token rather
    // than at how far the scanner has read.
    [[noreturn]] void Fail(const char* what) const { throw EParserError(rtltext::SParseError, what, tokLine_); }

    static bool IdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
    // A digit or '.' may continue an identifier but cannot start one.
    static bool IdentChar(char c) { return IdentStart(c) || (c >= '0' && c <= '9') || c == '.'; }

    void Next()
    {
        // Blanks and line ends.
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == '\n')
                ++line_;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                ++pos_;
            else
                break;
        }
        // The token's line is recorded after the blanks are skipped, so it is the line of the
        // token's first character.
        tokLine_ = line_;
        if (pos_ >= s_.size()) {
            tok_ = Tok::End;
            return;
        }
        char c = s_[pos_];
        if (IdentStart(c)) {
            size_t start = pos_;
            while (pos_ < s_.size() && IdentChar(s_[pos_]))
                ++pos_;
            text_ = s_.substr(start, pos_ - start);
            tok_ = Tok::Ident;
            return;
        }
        // Quoted runs and #codes that touch, with no blanks between them, form one String token.
        // For example, 'a'#13'b' gives a, CR, b. Inside quotes, '' stands for one quote, and a
        // line end fails.
        if (c == '\'' || c == '#') {
            str_.clear();
            while (pos_ < s_.size() && (s_[pos_] == '\'' || s_[pos_] == '#')) {
                if (s_[pos_] == '\'') {
                    ++pos_;
                    for (;;) {
                        if (pos_ >= s_.size() || s_[pos_] == '\n' || s_[pos_] == '\r')
                            Fail("Cha\xEEne non termin\xE9"
                                 "e");
                        if (s_[pos_] == '\'') {
                            if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
                                str_ += '\'';
                                pos_ += 2;
                                continue;
                            }
                            ++pos_;
                            break;
                        }
                        str_ += s_[pos_++];
                    }
                } else {
                    // "#nn" is decimal and "#$hh" is hex. The value is checked after every digit,
                    // so #256 fails at its third digit before it can overflow, while #$E9 gives
                    // 233.
                    ++pos_;
                    int base = 10;
                    if (pos_ < s_.size() && s_[pos_] == '$') {
                        base = 16;
                        ++pos_;
                    }
                    size_t start = pos_;
                    unsigned v = 0;
                    while (pos_ < s_.size() &&
                           (base == 16 ? HexDigit(s_[pos_]) >= 0 : (s_[pos_] >= '0' && s_[pos_] <= '9'))) {
                        // HexDigit also serves decimal digits, since '0' to '9' map to the same
                        // values in both bases.
                        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(HexDigit(s_[pos_]));
                        if (v > 255)
                            Fail(rtltext::SInvalidPropertyValue);
                        ++pos_;
                    }
                    if (pos_ == start)
                        Fail(rtltext::SNumberExpected);
                    str_ += static_cast<char>(v);
                }
            }
            tok_ = Tok::String;
            return;
        }
        if ((c >= '0' && c <= '9') || c == '$') {
            size_t start = pos_;
            if (c == '$') {
                ++pos_;
                while (pos_ < s_.size() && HexDigit(s_[pos_]) >= 0)
                    ++pos_;
                std::uint64_t v = 0;
                // "$FF" gives 255; a lone "$" has no digits and fails the pos_ == start + 1 test.
                auto [p, ec] = std::from_chars(s_.data() + start + 1, s_.data() + pos_, v, 16);
                if (ec != std::errc() || pos_ == start + 1)
                    Fail(rtltext::SNumberExpected);
                int_ = static_cast<std::int64_t>(v);
                tok_ = Tok::Int;
                return;
            }
            // Any '.', 'e' or 'E' makes the token a float, and a sign right after an exponent
            // letter is taken in. from_chars must then consume the whole span, so "1.2.3" fails
            // and "1e5" reads as Float 100000.
            bool isFloat = false;
            while (pos_ < s_.size()) {
                char d = s_[pos_];
                if (d >= '0' && d <= '9') {
                    ++pos_;
                } else if (d == '.' || d == 'e' || d == 'E') {
                    isFloat = true;
                    ++pos_;
                    if ((d == 'e' || d == 'E') && pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-'))
                        ++pos_;
                } else {
                    break;
                }
            }
            const char* b = s_.data() + start;
            const char* e = s_.data() + pos_;
            if (isFloat) {
                auto [p, ec] = std::from_chars(b, e, float_);
                if (ec != std::errc() || p != e)
                    Fail(rtltext::SNumberExpected);
                tok_ = Tok::Float;
            } else {
                auto [p, ec] = std::from_chars(b, e, int_);
                if (ec != std::errc() || p != e)
                    Fail(rtltext::SNumberExpected);
                tok_ = Tok::Int;
            }
            return;
        }
        if (c == '{') {
            // The hex block is read raw by HexBlock.
            ++pos_;
            tok_ = Tok::Symbol;
            sym_ = '{';
            return;
        }
        // Each of these characters is a one-character token; any other character fails.
        if (AnsiString("=:[](),<>+-").find(c) != AnsiString::npos) {
            ++pos_;
            tok_ = Tok::Symbol;
            sym_ = c;
            return;
        }
        Fail(Format("Caract\xE8re inattendu '%c'", c).c_str());
    }

    // Only a reference is held, so the text must outlive the parser.
    const AnsiString& s_;
    TWriter& w_;
    // pos_ is the index of the next unread character.
    size_t pos_ = 0;
    // line_ counts line ends read so far, starting at 1.
    int line_ = 1;
    int tokLine_ = 1;
    Tok tok_ = Tok::End;
    AnsiString text_;
    AnsiString str_;
    std::int64_t int_ = 0;
    double float_ = 0;
    char sym_ = 0;
};

} // namespace

// The signature comes first, then one object through the writer, and Finish rejects any text left
// after it.
void ObjectTextToBinary(const AnsiString& text, TStream* output)
{
    TWriter w(output);
    w.WriteSignature();
    Parser p(text, w);
    p.Object();
    p.Finish();
}

// ======================================================================
// Binary to text

namespace {

// Strings longer than this are printed in chunks of this many characters, one chunk per line.
constexpr int kLineLength = 64; // characters of a string per text line
// Each line holds 32 bytes of a binary value, which is 64 hex digits.
constexpr int kBytesPerLine = 32;

class Printer {
public:
    explicit Printer(TReader& r) : r_(r) {}

    // When both flags are set, ffInline wins. The ": " separator appears only when the component
    // has a name, mirroring the parser's optional "Name:".
    void Object(int level)
    {
        TReader::Header h = r_.ReadHeader();
        Indent(level);
        out_ += (h.Flags & ffInline) ? "inline " : (h.Flags & ffInherited) ? "inherited " : "object ";
        if (!h.Name.empty())
            out_ += h.Name + ": ";
        out_ += h.ClassName;
        NewLine();
        Properties(level + 1);
        while (!r_.EndOfList())
            Object(level + 1);
        r_.ReadListEnd();
        Indent(level);
        out_ += "end";
        NewLine();
    }

    // Returns a copy of the built text, so it is meant to be called once Object has finished.
    AnsiString Text() const { return out_; }

private:
    // Prints one "Name = value" line per property until the list end, then consumes that marker.
    void Properties(int level)
    {
        while (!r_.EndOfList()) {
            Indent(level);
            out_ += r_.ReadStr();
            out_ += " =";
            Value(level);
            NewLine();
        }
        r_.ReadListEnd();
    }

    // Writes " value" after "Name =" (or the value of a list line).
    void Value(int level, bool spaced = true)
    {
        // A list element is indented on its own line, so it gets no leading blank. A property
        // value follows "Name =" and does.
        const char* sp = spaced ? " " : "";
        switch (r_.NextValue()) {
        case vaList: {
            r_.ReadListBegin();
            out_ += sp;
            out_ += "(";
            while (!r_.EndOfList()) {
                // Each element begins on a new line, and the closing ')' follows the last element
                // on its line, as in "(" newline "'un'" newline "'deux')".
                NewLine();
                Indent(level + 1);
                Value(level + 1, false);
            }
            r_.ReadListEnd();
            out_ += ")";
            return;
        }
        case vaInt8:
        case vaInt16:
        case vaInt32:
        // All integer widths are read back as 64-bit values and printed in decimal.
        case vaInt64: out_ += sp + IntToStr(r_.ReadInt64()); return;
        case vaDouble: {
            double v = r_.ReadFloat();
            char buf[64];
            auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
            AnsiString s(buf, p);
            // to_chars prints 2.0 as "2", which the parser would read back as an Int, so ".0" is
            // appended when the text has neither '.' nor 'e'. Infinities and NaN are left as
            // printed.
            if (std::isfinite(v) && s.find_first_of(".e") == AnsiString::npos)
                s += ".0";
            out_ += sp + s;
            return;
        }
        case vaString: StringValue(r_.ReadString(), level, spaced); return;
        case vaIdent:
        case vaFalse:
        case vaTrue:
        case vaNil: out_ += sp + r_.ReadIdent(); return;
        case vaSet: {
            std::vector<AnsiString> names = r_.ReadSet();
            out_ += sp;
            out_ += "[";
            for (size_t i = 0; i < names.size(); ++i)
                out_ += (i ? ", " : "") + names[i];
            out_ += "]";
            return;
        }
        case vaBinary: {
            AnsiString bytes = r_.ReadBinary();
            out_ += sp;
            out_ += "{";
            // Values of 32 bytes or more put each 32-byte chunk on its own indented line, while
            // shorter ones stay inline. For example, 40 bytes give lines of 64 and 16 hex digits.
            bool multi = bytes.size() >= static_cast<size_t>(kBytesPerLine);
            for (size_t i = 0; i < bytes.size(); i += kBytesPerLine) {
                if (multi) {
                    NewLine();
                    Indent(level + 1);
                }
                for (size_t j = i; j < bytes.size() && j < i + kBytesPerLine; ++j) {
                    static const char* hex = "0123456789ABCDEF";
                    auto b = static_cast<unsigned char>(bytes[j]);
                    out_ += hex[b >> 4];
                    out_ += hex[b & 15];
                }
            }
            out_ += "}";
            return;
        }
        case vaCollection: {
            // Consumes the vaCollection tag that NextValue only peeked at.
            r_.ReadValue();
            out_ += sp;
            out_ += "<";
            while (!r_.EndOfList()) {
                NewLine();
                Indent(level + 1);
                out_ += "item";
                // An item that does not begin with its property list has an integer index before
                // it, printed as "item [n]".
                if (r_.NextValue() != vaList)
                    out_ += " [" + IntToStr(r_.ReadInt64()) + "]";
                NewLine();
                r_.ReadListBegin();
                Properties(level + 2);
                Indent(level + 1);
                out_ += "end";
            }
            r_.ReadListEnd();
            out_ += ">";
            return;
        }
        case vaNull: break;
        }
        // Reached for vaNull and for any tag the switch does not handle.
        throw EReadError(rtltext::SInvalidImage);
    }

    // One piece of a string: printable ASCII quoted, the rest as #codes.
    static AnsiString Piece(const AnsiString& s)
    {
        // An empty string still needs a token, so it prints as two quotes.
        if (s.empty())
            return "''";
        AnsiString out;
        bool quoted = false;
        // Printable characters go inside quotes, with a quote doubled, and everything else becomes
        // a decimal #code. For example, d'x followed by LF gives 'd''x'#10.
        for (char ch : s) {
            auto c = static_cast<unsigned char>(ch);
            if (c >= 32 && c < 127) {
                if (!quoted) {
                    out += '\'';
                    quoted = true;
                }
                out += ch;
                if (ch == '\'')
                    out += '\'';
            } else {
                if (quoted) {
                    out += '\'';
                    quoted = false;
                }
                out += "#" + IntToStr(c);
            }
        }
        if (quoted)
            out += '\'';
        return out;
    }

    void StringValue(const AnsiString& s, int level, bool spaced)
    {
        // Strings of up to 64 characters stay on one line. A 150-character string becomes chunks
        // of 64, 64 and 22 joined by " +". Inside a list, the first chunk goes on the line already
        // indented for the element.
        if (s.size() <= static_cast<size_t>(kLineLength)) {
            out_ += (spaced ? " " : "") + Piece(s);
            return;
        }
        // Long texts go on lines of their own, joined by '+'.
        for (size_t i = 0; i < s.size(); i += kLineLength) {
            if (i > 0)
                out_ += " +";
            if (spaced || i > 0) {
                NewLine();
                Indent(level + 1);
            }
            out_ += Piece(s.substr(i, kLineLength));
        }
    }

    // Two blanks per nesting level.
    void Indent(int level) { out_.append(static_cast<size_t>(level) * 2, ' '); }
    void NewLine() { out_ += '\n'; }

    TReader& r_;
    AnsiString out_;
};

} // namespace

// Reads the signature, then exactly one object, starting at the stream's current position;
// anything after that object is left unread.
AnsiString ObjectBinaryToText(TStream* input)
{
    TReader r(input);
    r.ReadSignature();
    Printer p(r);
    p.Object(0);
    return p.Text();
}

} // namespace platform
