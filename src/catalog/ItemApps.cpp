/*
 * Implements the Store's catalogue nodes: a root TItemApps that owns the applications and the
 * categories, each filled field by field as a JSON walk hands it values. One table, kCampiApp,
 * drives Clear, ImpostaDato, ScriviDati and Assign through member pointers, so a field listed
 * there is cleared, read, written and copied the same way. Each datum's IsNull flag stays true
 * until the file or Assign sets it, and only set data are written back. Applications are indexed
 * by codeapp in the root's dictionary, which the code's setter keeps filled.
 */
#include "catalog/ItemApps.h"

#include "catalog/FigliCatalogo.h"
#include "dati/EasyJSON.h"
#include "dati/JsonTokenReader.h"

#include <array>
#include <utility>

TItemApps* ItemApps = nullptr;

namespace {

// The data of an application in file order, as the walk reads them and GetJson writes them.
struct TCampoApp {
    // Selects which member pointers a row uses: Testo uses Valore and Flag, Booleano uses
    // ValoreBool and Flag. Colore and Liste rows carry no pointers and are handled by name in each
    // method.
    enum TTipo { Testo, Booleano, Colore, Liste };
    QLatin1String Chiave;
    TTipo Tipo;
    QString TItemApp::*Valore = nullptr;
    bool TItemApp::*Flag = nullptr;
    bool TItemApp::*ValoreBool = nullptr;
};

// QV_TESTO(name) yields key "name", member dsename and flag IsNullname. The JSON key is the
// member's suffix, case included.
#define QV_TESTO(n) TCampoApp{QLatin1String(#n), TCampoApp::Testo, &TItemApp::dse##n, &TItemApp::IsNull##n, nullptr}
#define QV_BOOL(n) TCampoApp{QLatin1String(#n), TCampoApp::Booleano, nullptr, &TItemApp::IsNull##n, &TItemApp::dse##n}

// Row order is the order ScriviDati writes keys, and the TagSearch row is where both lists are
// written, so categories follows TagSearch directly. The picture caches have no row and are never
// read, written or copied here.
const std::array kCampiApp{
    QV_TESTO(codeapp),      QV_TESTO(name),        QV_TESTO(description),
    QV_TESTO(shortdescription), QV_TESTO(apptype), QV_BOOL(disabled),
    TCampoApp{QLatin1String("TagSearch"), TCampoApp::Liste},
    QV_TESTO(version),      QV_TESTO(website),     QV_TESTO(wiki),
    QV_TESTO(storeSheet),   QV_TESTO(iconName),    QV_TESTO(logoName),
    QV_TESTO(screenName),   QV_TESTO(screenNameReverse), QV_TESTO(backgroundName),
    QV_TESTO(FileExe),      QV_TESTO(Apk),         QV_TESTO(AppStore),
    QV_TESTO(PlayStore),
    TCampoApp{QLatin1String("ColorApp"), TCampoApp::Colore},
    QV_TESTO(categoriesst), QV_TESTO(tagsearchst), QV_BOOL(isFree),
    QV_BOOL(isHelpDesk),    QV_TESTO(svgName),     QV_TESTO(svgData),
};

#undef QV_TESTO
#undef QV_BOOL

const QString kTagSearch = QStringLiteral("TagSearch");
const QString kCategories = QStringLiteral("categories");
const QString kApp = QStringLiteral("App");
const QString kAppCategory = QStringLiteral("AppCategory");

// An empty list writes no key at all.
void ScriviLista(TEasyJSON& ej, const QString& chiave, const QStringList& lista) {
    if (lista.isEmpty()) return;
    ej.BeginArrayValue(chiave);
    for (const QString& s : lista) ej.ArrayValue(s);
    ej.EndArrayValue();
}

}  // namespace

// ---- TItemAppCategory ----

void TItemAppCategory::Clear() {
    dseCategory.clear();
    dseCatsvgName.clear();
    dseCatsvgData.clear();
    IsNullCategory = IsNullCatsvgName = IsNullCatsvgData = true;
}

void TItemAppCategory::ImpostaDato(const QString& chiave, const TJsonToken& valore) {
    // A value that is not a string is ignored, leaving the datum as it was.
    if (valore.Tipo != jtString) return;
    if (chiave == QLatin1String("Category")) SetCategory(valore.Testo);
    else if (chiave == QLatin1String("CatsvgName")) SetCatsvgName(valore.Testo);
    else if (chiave == QLatin1String("CatsvgData")) SetCatsvgData(valore.Testo);
}

void TItemAppCategory::ScriviDati(TEasyJSON& ej) const {
    if (!IsNullCategory) ej.AddKey(QStringLiteral("Category"), dseCategory);
    if (!IsNullCatsvgName) ej.AddKey(QStringLiteral("CatsvgName"), dseCatsvgName);
    if (!IsNullCatsvgData) ej.AddKey(QStringLiteral("CatsvgData"), dseCatsvgData);
}

void TItemAppCategory::Assign(const TItemAppCategory& s) {
    if (!s.IsNullCategory) SetCategory(s.dseCategory);
    if (!s.IsNullCatsvgName) SetCatsvgName(s.dseCatsvgName);
    if (!s.IsNullCatsvgData) SetCatsvgData(s.dseCatsvgData);
}

TItemAppCategory* TItemAppCategory::GetNext(bool) const { return catalogo::Vicino(ParentListAppCategory, this, 1); }
TItemAppCategory* TItemAppCategory::GetPrev(bool) const { return catalogo::Vicino(ParentListAppCategory, this, -1); }

// ---- TItemApp ----

void TItemApp::Setcodeapp(const QString& v) {
    // The dictionary gains an entry under the new code, but an entry under an earlier code stays
    // and still leads here; this is why Togli removes entries by value.
    dsecodeapp = v;
    IsNullcodeapp = false;
    if (ParentDiccodeapp) ParentDiccodeapp->insert(v, this);
}

void TItemApp::Clear() {
    for (const TCampoApp& c : kCampiApp) {
        // Booleans go back to false and every flagged datum is marked absent. The Liste and Colore
        // rows have no pointers and are reset after the loop.
        if (c.Valore) (this->*c.Valore).clear();
        if (c.ValoreBool) this->*c.ValoreBool = false;
        if (c.Flag) this->*c.Flag = true;
    }
    TagSearch.clear();
    categories.clear();
    dseColorApp = 0;
    IsNullColorApp = true;
    using Immagine = std::pair<QVariant*, bool*>;
    // The picture caches are outside kCampiApp, so they are reset here separately.
    for (const Immagine& i : {Immagine{&dseicon, &IsNullicon}, Immagine{&dselogo, &IsNulllogo},
                              Immagine{&dsescreenImage, &IsNullscreenImage},
                              Immagine{&dsescreenImageReverse, &IsNullscreenImageReverse},
                              Immagine{&dsebackgroundImage, &IsNullbackgroundImage}}) {
        *i.first = QVariant();
        *i.second = true;
    }
}

// Finds the row by a linear scan of the table. An unknown key, or a value of the wrong type for
// the row, changes nothing.
void TItemApp::ImpostaDato(const QString& chiave, const TJsonToken& valore) {
    for (const TCampoApp& c : kCampiApp) {
        if (chiave != c.Chiave) continue;
        switch (c.Tipo) {
        case TCampoApp::Testo:
            if (valore.Tipo != jtString) return;
            // The code goes through its setter so that the dictionary learns it.
            if (c.Valore == &TItemApp::dsecodeapp) {
                Setcodeapp(valore.Testo);
            } else {
                this->*c.Valore = valore.Testo;
                this->*c.Flag = false;
            }
            return;
        // For example, 2 reads as false, and a string or a float leaves the datum untouched.
        case TCampoApp::Booleano:
            // Given as a JSON Boolean, or as an integer that means true only when it is 1.
            if (valore.Tipo == jtBoolean) this->*c.ValoreBool = valore.Booleano;
            else if (valore.Tipo == jtInteger) this->*c.ValoreBool = valore.Intero == 1;
            else return;
            // The flag clears only once a value has been accepted.
            this->*c.Flag = false;
            return;
        case TCampoApp::Colore:
            // The cast wraps negative integers modulo 2^32, so -1 becomes 4294967295.
            if (valore.Tipo == jtInteger) SetColorApp(static_cast<quint32>(valore.Intero));
            return;
        case TCampoApp::Liste:
            // List elements arrive through LeggiInArray, not here.
            return;
        }
    }
}

bool TItemApp::LeggiInArray(const QString& chiaveLista, const TJsonToken& valore) {
    // Appends, so a list that appears twice in one object grows. Any other array name, or any
    // element that is not a string, is refused, and the reader then passes it on to the current
    // child.
    if (valore.Tipo != jtString) return false;
    if (chiaveLista == kTagSearch) TagSearch.append(valore.Testo);
    else if (chiaveLista == kCategories) categories.append(valore.Testo);
    else return false;
    return true;
}

void TItemApp::ScriviDati(TEasyJSON& ej) const {
    for (const TCampoApp& c : kCampiApp) {
        switch (c.Tipo) {
        case TCampoApp::Testo:
            if (!(this->*c.Flag)) ej.AddKey(QString(c.Chiave), this->*c.Valore);
            break;
        case TCampoApp::Booleano:
            if (!(this->*c.Flag)) ej.AddKey(QString(c.Chiave), this->*c.ValoreBool);
            break;
        case TCampoApp::Colore:
            if (!IsNullColorApp) ej.AddKey(QString(c.Chiave), dseColorApp);
            break;
        case TCampoApp::Liste:
            ScriviLista(ej, kTagSearch, TagSearch);
            ScriviLista(ej, kCategories, categories);
            break;
        }
    }
}

void TItemApp::Assign(const TItemApp& s) {
    for (const TCampoApp& c : kCampiApp) {
        // Rows without a flag are skipped, as are data absent in the source; each copied datum is
        // marked present.
        if (!c.Flag || s.*c.Flag) continue;
        if (c.Valore == &TItemApp::dsecodeapp) Setcodeapp(s.dsecodeapp);
        else if (c.Valore) this->*c.Valore = s.*c.Valore;
        else this->*c.ValoreBool = s.*c.ValoreBool;
        this->*c.Flag = false;
    }
    if (!s.IsNullColorApp) SetColorApp(s.dseColorApp);
    // The lists are replaced outright, even by an empty source list.
    TagSearch = s.TagSearch;
    categories = s.categories;
}

// The Sibling argument is not used. The neighbour comes from the parent list and is null at either
// end or when the item has no list.
TItemApp* TItemApp::GetNext(bool) const { return catalogo::Vicino(ParentListApp, this, 1); }
TItemApp* TItemApp::GetPrev(bool) const { return catalogo::Vicino(ParentListApp, this, -1); }

// ---- TItemApps ----

TItemApps::~TItemApps() { Clear(); }

void TItemApps::Clear() {
    dseDistribution.clear();
    IsNullDistribution = true;
    // Svuota also empties the code dictionary; categories have no dictionary, so they are freed
    // directly.
    catalogo::Svuota(App, Diccodeapp, LastApp);
    qDeleteAll(AppCategory);
    AppCategory.clear();
    LastAppCategory = nullptr;
}

void TItemApps::ImpostaDato(const QString& chiave, const TJsonToken& valore) {
    if (valore.Tipo == jtString && chiave == QLatin1String("Distribution")) SetDistribution(valore.Testo);
}

// Called for each element of a top-level array. Any other array name yields null, and that
// element's tokens are dropped.
TNodoCatalogo* TItemApps::NuovoFiglio(const QString& chiaveArray) {
    if (chiaveArray == kApp) return AddApp();
    if (chiaveArray == kAppCategory) return AddAppCategory();
    return nullptr;
}

TItemApp* TItemApps::InsertApp(TItemApp* FindItem, bool InsertBefore) {
    auto* a = new TItemApp;
    a->ParentListApp = &App;
    a->ParentItem = this;
    // The application is wired to this root before it is listed, so a later Setcodeapp files it in
    // Diccodeapp. Until a code is set it is not in the dictionary.
    a->ParentDiccodeapp = &Diccodeapp;
    catalogo::Inserisci(App, a, FindItem, InsertBefore);
    LastApp = a;
    return a;
}

TItemApp* TItemApps::AddApp() { return InsertApp(nullptr, false); }

void TItemApps::DelApp(TItemApp* DelItem) { catalogo::Togli(App, Diccodeapp, LastApp, DelItem); }

// On success LastApp points at the found application; on failure LastApp keeps its previous value.
bool TItemApps::Findcodeapp(const QString& codeapp) { return catalogo::Trova(Diccodeapp, LastApp, codeapp); }

TItemAppCategory* TItemApps::InsertAppCategory(TItemAppCategory* FindItem, bool InsertBefore) {
    auto* c = new TItemAppCategory;
    c->ParentListAppCategory = &AppCategory;
    c->ParentItem = this;
    catalogo::Inserisci(AppCategory, c, FindItem, InsertBefore);
    LastAppCategory = c;
    return c;
}

TItemAppCategory* TItemApps::AddAppCategory() { return InsertAppCategory(nullptr, false); }

void TItemApps::DelAppCategory(TItemAppCategory* DelItem) {
    if (!DelItem || !AppCategory.removeOne(DelItem)) return;
    if (LastAppCategory == DelItem) LastAppCategory = nullptr;
    delete DelItem;
}

void TItemApps::ScriviDati(TEasyJSON& ej) const {
    if (!IsNullDistribution) ej.AddKey(QStringLiteral("Distribution"), dseDistribution);
}

QList<TNodoCatalogo::TGruppoFigli> TItemApps::Figli() const {
    // The group names are the same array names NuovoFiglio accepts.
    return {{kApp, catalogo::Nodi(App)}, {kAppCategory, catalogo::Nodi(AppCategory)}};
}

void TItemApps::Assign(const TItemApps& s, bool Ricorsive) {
    if (!s.IsNullDistribution) SetDistribution(s.dseDistribution);
    if (!Ricorsive) return;
    // Children are appended, not merged, so assigning twice duplicates them. The copied
    // applications enter Diccodeapp through Setcodeapp.
    for (const TItemApp* a : s.App) AddApp()->Assign(*a);
    for (const TItemAppCategory* c : s.AppCategory) AddAppCategory()->Assign(*c);
}
