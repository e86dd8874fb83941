/*
 * Builds the information-box text and the one-line information text for a drawing object from its
 * Logic, State, Value and the status pages. Describer reads Logic and State once and checks Logic
 * against the type's link. Build then returns the item text and the state text separately, or
 * nothing for types with nothing to describe. DescribeDrawingObject joins the two parts and drops
 * the state when Logic is out of range. It falls back to a prompt for a null object or an empty
 * description. Names from the status blocks are appended only when Logic is in range.
 */
#include "core/screens/DrawingObjectInfo.h"

#include "core/image/Bits.h"
#include "core/image/ValueFormat.h"
#include "core/install/LoopRecord.h"
#include "core/install/ScenarioRecord.h"
#include "core/install/UniversalOutputKind.h"
#include "core/screens/DrawingObjectCommands.h"
#include "core/user/CameraRecord.h"

#include <optional>
#include <string>
#include <utility>

namespace core {

using platform::Utf8ToAnsi;
using T = DrawingObjectType;

namespace {

AnsiString U(const char* utf8)
{
    return Utf8ToAnsi(utf8);
}

AnsiString Named(const AnsiString& name)
{
    return " [" + name + "]";
}

// Two decimals, truncated from the single-precision value, as the box has
// always shown them (213 tenths read 21.29).
AnsiString Fixed2(double v)
{
    return FormatFixed(static_cast<float>(v), 2);
}

AnsiString Reached(bool on)
{
    return U(on ? "Atteint" : "Non atteint");
}

bool Bit(int state, int n)
{
    return (state >> n) & 1;
}

// The value line of a technical input, by its value kind.
AnsiString TechValue(const TObjet& o)
{
    // Bit 1 of State marks a value as present; without it no value line is shown.
    if (!Bit(o.State, 1))
        return {};
    const AnsiString v = Fixed2(o.Value);
    // Bits 0-1 are flags and the rest pick the unit. State 10 has bit 1 set and 10 & ~3 = 8, so it
    // shows a temperature in °C.
    switch (o.State & ~3) {
    case 0: return U("\n - Valeur : ") + v;
    case 4: return U("\n - Valeur : ") + v + "%";
    case 8: return U("\n - Température : ") + v + U("°C");
    case 12: return U("\n - Vitesse : ") + v + "km/h";
    case 16: return U("\n - Direction : ") + v + U("°");
    default: return {};
    }
}

// A zone or outdoor probe's threshold.
AnsiString ProbeThreshold(int state)
{
    // When both bits are set, bit 0 wins and the text reads "Haut atteint".
    return U(Bit(state, 0) ? "Haut atteint" : Bit(state, 1) ? "Bas atteint" : "Aucun");
}

AnsiString Regulation(int state)
{
    // Bits 0-1 are masked off, so State 13 gives 12, "Confort".
    switch (state & ~3) {
    case 0: return U("Hors-Gel");
    case 4: return U("Absence");
    case 8: return U("Présence");
    case 12: return U("Confort");
    default: return {};
    }
}

AnsiString SetPointMode(const StatusSource& s, int zone)
{
    const std::uint8_t m = ZoneModeByte(s, zone);
    switch (m & 0x07) {
    case 1: return U("Sous Programmation");
    case 2: return U("Absence");
    case 3: return U("Présence");
    case 4: return U("Confort");
    // The cycle is stored minus one: byte 0x15 is mode 5 with bits 3-6 equal to 2, shown as "Cycle
    // 3".
    case 5: return "Cycle " + std::to_string(((m >> 3) & 0x0F) + 1);
    default: return {};
    }
}

AnsiString Tamper(const StatusSource& s, int loop)
{
    // Loop 1-32 becomes bit 0-31; it is called only when Logic is in range.
    const auto bit = static_cast<unsigned>(loop - 1);
    if (TestBit32(s.pages.Page4 + 16, bit))
        return U("Ouverte");
    // An open loop is reported first. A short circuit is reported only when the loop's bit in
    // kLoopEibReceiveMask is clear.
    if (TestBit32(s.pages.Page4 + 20, bit) && !TestBit32(s.image + kLoopEibReceiveMask, bit))
        return U("Court-circuit");
    return U("Non");
}

AnsiString OnOff(bool on)
{
    return on ? "ON" : "OFF";
}

// The texts of one object: its item (shown with a name only when the
// number names one), the line when it differs from the item, and its
// state, shown only for an item in range.
struct Parts {
    Parts(AnsiString i, AnsiString s) : item(std::move(i)), state(std::move(s)) {}
    AnsiString item;
    AnsiString state;
    std::optional<AnsiString> line; // else the item
    // Set only for the UV probe, whose item starts with a header that would not suit a single
    // line.
    bool lineKept = false;          // the information line keeps "Cliquez..."
};

class Describer {
public:
    // ok_ is computed once and decides both whether names are looked up and whether the state text
    // is shown.
    Describer(const TObjet& o, const StatusSource& s)
        : o_(o), s_(s), L_(o.Logic), S_(o.State), ok_(LinkInRange(DrawingType(o.Type).link, o.Logic))
    {
    }

    std::optional<Parts> Build() const
    {
        switch (static_cast<T>(o_.Type)) {
        case T::Rectangle:
        case T::Ellipse:
        case T::Line:
            // Group 0 means the shape is linked to nothing, so there is no description.
            if (L_ == 0)
                return std::nullopt;
            return Parts{Numbered("Groupe n°", L_, kGroupNames),
                         U("\n\nEtat : ") + U(Bit(S_, 0) ? "En Surveillance" : "Hors Surveillance")};
        case T::VolumetricDetector:
        case T::PerimeterDetector:
            // The tamper status is read only when the loop number is in range; otherwise its label
            // is left empty.
            return Parts{Numbered("Boucle n°", L_, kLoopNames),
                         U("\n\nEtat : \n - ") + U(Bit(S_, 0) ? "Ouverte" : "Fermée") + U("\n - Auto-Protection : ") +
                             (ok_ ? Tamper(s_, L_) : AnsiString()) + U("\n - Ejectée : ") +
                             U(Bit(S_, 1) ? "Oui" : "Non")};
        case T::GasDetector: return TechInput("Détecteur Gaz\n\n");
        case T::FireDetector: return TechInput("Détecteur Incendie\n\n");
        case T::FloodDetector: return TechInput("Détecteur Inondation\n\n");
        case T::HumidityProbe: return TechInput("Sonde Hygrométrique\n\n");
        case T::OtherInput: return TechInput("");
        case T::UvProbe: {
            Parts p{U("Sonde UV\n\n"), U("\n\nEtat : \n - Seuil : ") + Reached(Bit(S_, 0)) + TechValue(o_)};
            p.lineKept = true;
            return p;
        }
        case T::TemperatureProbe: return Probe();
        case T::Anemometer:
            // Direction is State x 2 degrees, and speed is Value x 0.36: a Value of 1000 shows
            // 360.00 km/h.
            return Parts{U("Anémomètre/Girouette"), U("\n\nEtat : \n - Direction : ") + std::to_string(S_ * 2) +
                                                        U("°\n - Vitesse : ") +
                                                        Fixed2(double(o_.Value) * 3600 / 10000) + "km/h"};
        case T::TwilightProbe:
            return Parts{U("Cellule Crépusculaire"), U("\n\nEtat : \n - Obscurité : ") + Fixed2(o_.Value) + "%" +
                                                         U("\n - Seuil 1 : ") + Reached(Bit(S_, 0)) +
                                                         U("\n - Seuil 2 : ") + Reached(Bit(S_, 1))};
        case T::Scenario: {
            // An out-of-range scenario number skips the name lookup entirely.
            const bool named = ok_ && !ScenarioNameHidden(std::size_t(L_));
            return Parts{U("Scénario n°") + std::to_string(L_) + (named ? Named(ScenarioName(std::size_t(L_))) : ""),
                         U("\n\nEtat : ") + OnOff(Bit(S_, 0))};
        }
        case T::Socket: return Output("Prise\n\n");
        case T::Light: return Output("Eclairage\n\n");
        case T::OtherOutput: return Output("");
        case T::Heating: return ZoneOutput("Chauffage ");
        case T::AirConditioning: return ZoneOutput("Climatisation ");
        case T::WaterHeater: {
            // With bit 7 set the heater is on a universal output; otherwise it is the water
            // heater's own number.
            const AnsiString item = (L_ & 0x80) ? U("Cumulus \nSortie Universelle n°") + OutputNamed(L_ & 0x7F)
                                                : U("Cumulus n°") + ItemNamed(L_, kWaterHeaterNames);
            // ON shows when bit 0 or the derogated bit 2 is set, so a derogated heater always
            // reads ON.
            return Parts{item, U("\n\nEtat : ") + U(Bit(S_, 0) || Bit(S_, 2) ? "\n- ON" : "\n- OFF") +
                                   U(Bit(S_, 2) ? "\n- Dérogé" : "") + U(Bit(S_, 1) ? "\n- Délesté" : "")};
        }
        case T::Shutter: return Shutter();
        case T::Door: {
            if (L_ == 0)
                return std::nullopt;
            const AnsiString item = (L_ & 0x80) ? U("Gâche \nSortie Universelle n°") + OutputNamed(L_ & 0x7F)
                                                : U("Gâche n°") + ItemNamed(L_, kGroupNames);
            return Parts{item, U("\n\nEtat : ") + U(Bit(S_, 0) ? "Ouverte" : "Fermée")};
        }
        case T::Webcam: {
            AnsiString item = U("Caméra n°") + std::to_string(L_);
            if (ok_) {
                // Camera records are zero-based, so camera L reads record L - 1, and only when L
                // is 1-6.
                const Ipv4Octets a = CameraLanAddress(CameraRecordIn(s_.image, L_ - 1));
                item += " [" + std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) + "." +
                        std::to_string(a[3]) + "]";
            }
            return Parts{item, {}};
        }
        default: return std::nullopt; // the header, texts and unassigned types
        }
    }

    // Tells DescribeDrawingObject whether the state text may be shown.
    bool InRange() const { return ok_; }

private:
    // The bracketed name is added only when Logic is in range, so an out-of-range number shows
    // bare.
    AnsiString ItemNamed(int n, const NameBlock& block) const
    {
        return std::to_string(n) + (ok_ ? Named(BlockName(s_, block, n)) : AnsiString());
    }
    AnsiString Numbered(const char* prefixUtf8, int n, const NameBlock& block) const
    {
        return U(prefixUtf8) + ItemNamed(n, block);
    }
    AnsiString OutputNamed(int n) const { return ItemNamed(n, kOutputNames); }

    Parts TechInput(const char* headerUtf8) const
    {
        const AnsiString item = Numbered("Entrée Aut/Tech n°", L_, kTechInputNames);
        Parts p{U(headerUtf8) + item, U("\n\nEtat : \n - Seuil : ") + Reached(Bit(S_, 0)) + TechValue(o_)};
        // The information line leaves out the detector header, which only the box shows.
        p.line = item;
        return p;
    }

    Parts Probe() const
    {
        // A technical input's value is already in degrees. Zone and outdoor probes report tenths,
        // so they are scaled by 0.1.
        if (L_ & 0x80)
            return Parts{Numbered("Entrée Aut/Tech n°", L_ & 0x7F, kTechInputNames),
                         U("\n\nEtat : \n - Température : ") + Fixed2(o_.Value) + U("°C\n - Seuil : ") +
                             Reached(Bit(S_, 0))};
        const AnsiString temperature = U("\n\nEtat : \n - Température : ") + Fixed2(double(o_.Value) * 0.1) +
                                       U("°C\n - Seuil : ") + ProbeThreshold(S_);
        if (L_ >= 1 && L_ <= 8)
            return Parts{Numbered("Sonde zone n°", L_, kZoneNames), temperature + U("\n - Régulation : ") +
                                                                        Regulation(S_) + U("\n - Consigne : ") +
                                                                        SetPointMode(s_, L_)};
        // The outdoor probe has no zone, so no regulation or set-point lines follow.
        if (L_ == 9)
            return Parts{U("Sonde Extérieure"), temperature};
        // Any other number has no state text; such a number is also out of range, so Build's
        // caller would drop the state anyway.
        return Parts{U("Sonde T° n°") + std::to_string(L_), {}};
    }

    Parts Output(const char* headerUtf8) const
    {
        return Parts{U(headerUtf8) + U("Sortie Universelle n°") + OutputNamed(L_),
                     U("\n\nEtat : ") + OnOff(Bit(S_, 0))};
    }

    Parts ZoneOutput(const char* wordUtf8) const
    {
        const AnsiString item = (L_ & 0x80) ? U(wordUtf8) + U("\nSortie Universelle n°") + OutputNamed(L_ & 0x7F)
                                            : U(wordUtf8) + U("zone n°") + ItemNamed(L_, kZoneNames);
        return Parts{item, U("\n\nEtat : ") + U(Bit(S_, 0) ? "\n- ON" : "\n- OFF") +
                               U(Bit(S_, 1) ? "\n- Délesté" : "") + U(Bit(S_, 2) ? "\n- Anti-gaspi" : "")};
    }

    // Only a shutter on one X10/KNX output or on the up half of a pair has
    // a state; on a down half or on another kind of output it would read
    // and drive the wrong pair.
    std::optional<Parts> Shutter() const
    {
        if (L_ == 0)
            return std::nullopt;
        // An output that does not qualify, or an out-of-range one, gets an item with an empty
        // state.
        if (!ok_ || !ShutterDriven(L_, s_.image))
            return Parts{U("Persienne\nSortie Universelle n°") + OutputNamed(L_), {}};
        const unsigned kind = OutputKind(s_.image, L_);
        // The pair number uses the same (kind - 1) / 2 rule as the popup caption.
        const AnsiString which =
            kind == kSingleShutterKind ? AnsiString("X10 / KNX") : U("n°") + std::to_string((kind - 1) / 2);
        return Parts{U("Persienne ") + which + U("\nSortie Universelle n°") + OutputNamed(L_),
                     U("\n\nEtat : ") + U(Bit(S_, 0) ? "Ouverte" : "Fermée")};
    }

    const TObjet& o_;
    const StatusSource& s_;
    int L_;
    int S_;
    bool ok_;
};

} // namespace

DrawingObjectInfo DescribeDrawingObject(const TObjet* object, const StatusSource& s)
{
    // The box prompt has a line break; the line prompt is the same words on one line.
    DrawingObjectInfo info{U("Cliquez sur un objet pour afficher\nses informations"),
                           U("Cliquez sur un objet pour afficher ses informations")};
    if (!object)
        return info;
    const Describer d(*object, s);
    const std::optional<Parts> p = d.Build();
    if (!p)
        return info;
    // An out-of-range Logic shows the item only, without a misleading state.
    info.text = d.InRange() ? p->item + p->state : p->item;
    // Otherwise the line is Parts.line when set, else the item; with lineKept it keeps the prompt.
    if (!p->lineKept)
        info.line = p->line.value_or(p->item);
    return info;
}

} // namespace core
