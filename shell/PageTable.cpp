/*
 * Holds the fixed table of the two tab sets' pages (set, page index, two texts, status text,
 * open-form code) and a map, filled at run time, that binds a row to a form class and a global
 * form pointer. Lookups by set and page or by code read only the table; lookups by class, and
 * anything that needs a pointer, go through the map, so they find nothing for a row until
 * BindPageForm has bound it. PageFormOfCode chains code, row, binding and pointer, which is how
 * the open page form is found from OpenInstallFormCode.
 */
#include "shell/PageTable.h"

#include <map>

namespace shell {

using platform::TClass;
using platform::TForm;
using enum TabSet;

// Codes are unique apart from 0, which the two exploitation rows share and FindPageRowByCode never
// matches, so those pages carry no open-form code; 15, 22 and 26 name no row. An extra row here
// fails to compile.
const std::array<PageRow, kInstallationPages + kUtilisationPages> kPageRows{{
    {Installation, 0, "Noms", "TForm_Inst_Noms", "Nomination général", 4},
    {Installation, 1, "Ent. Fil,Rad", "TForm_Inst_Entrees", "Affectation des entrées physiques", 6},
    {Installation, 2, "Sort. Fil.", "TForm_Inst_Sorties", "Affectation des sorties physiques", 9},
    {Installation, 3, "Boucles surv.", "TForm_Inst_Boucle", "Paramètrage des boucles de surveillance", 5},
    {Installation, 4, "Groupes surv.", "TForm_Inst_Groupes", "Paramètrage des groupes de surveillance", 7},
    {Installation, 5, "Ent. Tech.", "TForm_Inst_Aut_Tech", "Paramètrage des entrées d'automatisme/alarme technique",
     10},
    {Installation, 6, "Sort. Univ.", "TForm_Inst_Aux", "Paramètrage des sorties universelles", 24},
    {Installation, 7, "X10", "TForm_Inst_X10", "Paramètrage X10", 25},
    {Installation, 8, "Sondes T°", "TForm_Inst_Sondes", "Paramètrage des entrées sonde de température", 8},
    {Installation, 9, "Energie", "TForm_Inst_Energie", "Paramètrage du délestage, tarifs EDF, mode hors-gel et divers",
     3},
    {Installation, 10, "Cellule", "TForm_Inst_Cell", "Paramètrage de la cellule crépusculaire", 1},
    {Installation, 11, "Alim, Divers", "TForm_Inst_Sect_Bat",
     "Paramètrage manque secteur, défaut batterie, SYSLOG et SNMP", 21},
    {Installation, 12, "Télép., IP", "TForm_Inst_Tel", "Paramètrage des fonctions téléphoniques et IP", 11},
    {Installation, 13, "SNMP, Syslog", "TForm_Inst_Telec", "Paramètrage des protocoles Syslog et SNMP", 23},
    {Installation, 14, "Telécom., SOS", "TForm_Inst_Cont_Det",
     "Paramètrage des télécommandes, des surveillances détresse et contrainte", 2},
    {Installation, 15, "EIB", "TForm_Inst_EIB", "Paramètrage des entrées-sorties EIB/KNX", 27},
    {Utilisation, 0, "Prog. Chauff/Clim", "TForm_Util_Prog_Ch",
     "Visualisation et modification des programmes chauffage/climatisation", 17},
    {Utilisation, 1, "Cons. Chauff/Clim", "TForm_Util_Ch_Cl",
     "Visualisation et modification des consignes chauffage/climatisation", 13},
    {Utilisation, 2, "Prog. Universelles", "TForm_Util_Prog_Aux",
     "Visualisation et modification des programmes des sorties universelles", 16},
    {Utilisation, 3, "Progr. Surveillance", "TForm_Util_Prog_Surv",
     "Programmation des mises En/Hors surveillance automatique", 18},
    {Utilisation, 4, "Contrôle d'accès", "TForm_Util_Ctrl_Acces",
     "Visualisation et modification des fonctions de contrôle d'accès", 14},
    {Utilisation, 5, "Calendrier", "TForm_Util_Calend", "Programmation des actions dans le calendrier", 12},
    {Utilisation, 6, "Scénarios", "TForm_Util_Scenarios", "Programmation des scénarios d'action", 19},
    {Utilisation, 7, "Tél, IP, Caméras, Divers", "TForm_Util_Divers", "Paramètres divers ", 20},
    {Utilisation, 8, "Exploitation", "TForm_Exploitation",
     "Visualisation et exploitation générale de toute l'installation domotique", 0},
    {Utilisation, 9, "Ecrans photos", "TForm_Exploit_Perso",
     "Visualisation et exploitation du système via les écrans personnalisables", 0},
    {Utilisation, 10, "Ecrans Archit.", "TForm_Util_Dessins",
     "Visualisation et exploitation du système via les écrans dessinables", 28},
}};

namespace {

// A function-local static is built on first use, whatever the order of static initialisation; its
// keys are row addresses, which stay valid because kPageRows is a fixed array.
std::map<const PageRow*, PageBinding>& Bindings()
{
    static std::map<const PageRow*, PageBinding> bindings;
    return bindings;
}

} // namespace

// A linear scan of the 27 rows; a set and page with no row, such as page -1, gives null.
const PageRow* FindPageRow(TabSet set, int page)
{
    for (const PageRow& r : kPageRows)
        if (r.set == set && r.page == page)
            return &r;
    return nullptr;
}

// Code 0 would otherwise match the first exploitation row.
const PageRow* FindPageRowByCode(std::uint8_t code)
{
    if (code == 0)
        return nullptr;
    for (const PageRow& r : kPageRows)
        if (r.code == code)
            return &r;
    return nullptr;
}

// Only bound rows are searched, so an unbound class has no row. If two rows held the same class,
// the earlier row in the table would be returned, since the map orders its pointer keys by
// address.
const PageRow* FindPageRowByClass(TClass cls)
{
    for (const auto& [row, binding] : Bindings())
        if (binding.formClass == cls)
            return row;
    return nullptr;
}

// A set and page with no row bind nothing; binding a row again replaces its class and pointer.
void BindPageForm(TabSet set, int page, TClass formClass, TForm** pointer)
{
    if (const PageRow* row = FindPageRow(set, page))
        Bindings()[row] = {formClass, pointer};
}

void UnbindPageForms()
{
    Bindings().clear();
}

// The null row of an unknown page is looked up as a key too, and since BindPageForm never stores a
// null key, it finds nothing.
const PageBinding* FindBinding(TabSet set, int page)
{
    const auto it = Bindings().find(FindPageRow(set, page));
    return it == Bindings().end() ? nullptr : &it->second;
}

const PageBinding* FindBindingByClass(TClass cls)
{
    const PageRow* row = FindPageRowByClass(cls);
    return row ? FindBinding(row->set, row->page) : nullptr;
}

// Code 24, for example, gives the Installation row of page 6, then its binding and the form its
// pointer holds; an unbound row or an unmade form gives null.
TForm* PageFormOfCode(std::uint8_t code)
{
    const PageRow* row = FindPageRowByCode(code);
    const PageBinding* b = row ? FindBinding(row->set, row->page) : nullptr;
    return b && b->pointer ? *b->pointer : nullptr;
}

} // namespace shell
