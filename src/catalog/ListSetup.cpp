/*
 * Keeps the setup catalogue as a tree of list, application, package and file, and gives each node
 * the hooks that the shared import walk and writer call. A parent makes each child through its
 * private Nuovo, which wires the child to the parent, its list and its dictionary and marks it as
 * the last one made; Add or Insert then places it. Reading sets a datum only when its key and
 * token kind match. Writing leaves out every unset datum.
 */
#include "catalog/ListSetup.h"

#include "catalog/FigliCatalogo.h"
#include "dati/EasyJSON.h"
#include "dati/JsonTokenReader.h"

#include <functional>

TListSetup* ListSetup = nullptr;

namespace {

// A text datum read from the file: only a JSON string sets it.
bool Testo(const TJsonToken& t, const QString& key, const char* nome, const std::function<void(const QString&)>& set) {
    // A key match returns true even for a non-string token, which ends the || chain in
    // ImpostaDato, so a number under "url" is dropped.
    if (key != QLatin1String(nome)) return false;
    if (t.Tipo == jtString) set(t.Testo);
    return true;
}

// An unset datum is left out; a datum set to an empty string is still written.
void Scrivi(TEasyJSON& EJ, bool isNull, const char* key, const QString& value) {
    if (!isNull) EJ.AddKey(QLatin1String(key), value);
}

}  // namespace

// ---- TItemFiles ----

void TItemFiles::Seturl(const QString& value) {
    // The file can then be found by url through the package's dictionary; a url that is already
    // there now points at this file.
    dseurl = value;
    IsNullurl = false;
    if (ParentDicurl) ParentDicurl->insert(value, this);
}

void TItemFiles::Clear() {
    dseurl.clear();
    dsepath.clear();
    dsefilename.clear();
    dseoperation.clear();
    IsNullurl = IsNullpath = IsNullfilename = IsNulloperation = true;
}

// Only set data are copied, so a datum unset in the source keeps this file's value; the url goes
// through Seturl and so enters the dictionary.
void TItemFiles::Assign(const TItemFiles& s, bool) {
    if (!s.IsNullurl) Seturl(s.url());
    if (!s.IsNullpath) Setpath(s.path());
    if (!s.IsNullfilename) Setfilename(s.filename());
    if (!s.IsNulloperation) Setoperation(s.operation());
}

// Neighbours come from the list wired into ParentListFiles; the flag is unused.
TItemFiles* TItemFiles::GetNext(bool) const { return catalogo::Vicino(ParentListFiles, this, +1); }
TItemFiles* TItemFiles::GetPrev(bool) const { return catalogo::Vicino(ParentListFiles, this, -1); }

// The first key that matches stops the chain: for "path", the "url" test fails, the path is set,
// and "filename" and "operation" are not tried.
void TItemFiles::ImpostaDato(const QString& k, const TJsonToken& t) {
    (void)(Testo(t, k, "url", [this](const QString& v) { Seturl(v); }) ||
        Testo(t, k, "path", [this](const QString& v) { Setpath(v); }) ||
        Testo(t, k, "filename", [this](const QString& v) { Setfilename(v); }) ||
        Testo(t, k, "operation", [this](const QString& v) { Setoperation(v); }));
}

void TItemFiles::ScriviDati(TEasyJSON& EJ) const {
    Scrivi(EJ, IsNullurl, "url", dseurl);
    Scrivi(EJ, IsNullpath, "path", dsepath);
    Scrivi(EJ, IsNullfilename, "filename", dsefilename);
    Scrivi(EJ, IsNulloperation, "operation", dseoperation);
}

// ---- TItemDownloadSetup ----

TItemDownloadSetup::~TItemDownloadSetup() { qDeleteAll(Files); }

// Also registers the package under its code in the application's DiccodeSetup, which FindcodeSetup
// searches.
void TItemDownloadSetup::SetcodeSetup(const QString& value) {
    dsecodeSetup = value;
    IsNullcodeSetup = false;
    if (ParentDiccodeSetup) ParentDiccodeSetup->insert(value, this);
}

// The new file is wired and marked as LastFiles but is not yet in Files: AddFiles or InsertFiles
// places it, and only from there does the destructor free it.
TItemFiles* TItemDownloadSetup::Nuovo() {
    auto* f = new TItemFiles();
    f->ParentListFiles = &Files;
    f->ParentItem = this;
    f->ParentDicurl = &Dicurl;
    LastFiles = f;
    return f;
}

TItemFiles* TItemDownloadSetup::AddFiles() {
    TItemFiles* f = Nuovo();
    Files.append(f);
    return f;
}

TItemFiles* TItemDownloadSetup::InsertFiles(const TItemFiles* FindItem, bool InsertBefore) {
    TItemFiles* f = Nuovo();
    catalogo::Inserisci(Files, f, FindItem, InsertBefore);
    return f;
}

void TItemDownloadSetup::DelFiles(TItemFiles* DelItem) { catalogo::Togli(Files, Dicurl, LastFiles, DelItem); }

bool TItemDownloadSetup::Findurl(const QString& url) { return catalogo::Trova(Dicurl, LastFiles, url); }

// Colour goes back to 0, which keeps the template's colour, and every flag goes back to unset.
void TItemDownloadSetup::Clear() {
    dsecodeSetup.clear();
    dsename.clear();
    dsedescription.clear();
    dsecolor = 0;
    dsepath.clear();
    IsNullcodeSetup = IsNullname = IsNulldescription = IsNullcolor = IsNullpath = true;
    catalogo::Svuota(Files, Dicurl, LastFiles);
}

// With Ricorsive each source file is copied into a new file appended after those already here, so
// assigning onto a non-empty package adds files rather than replacing them.
void TItemDownloadSetup::Assign(const TItemDownloadSetup& s, bool Ricorsive) {
    if (!s.IsNullcodeSetup) SetcodeSetup(s.codeSetup());
    if (!s.IsNullname) Setname(s.name());
    if (!s.IsNulldescription) Setdescription(s.description());
    if (!s.IsNullcolor) Setcolor(s.color());
    if (!s.IsNullpath) Setpath(s.path());
    if (Ricorsive)
        for (const TItemFiles* f : s.Files) AddFiles()->Assign(*f, true);
}

TItemDownloadSetup* TItemDownloadSetup::GetNext(bool) const {
    return catalogo::Vicino(ParentListDownloadSetup, this, +1);
}
TItemDownloadSetup* TItemDownloadSetup::GetPrev(bool) const {
    return catalogo::Vicino(ParentListDownloadSetup, this, -1);
}

void TItemDownloadSetup::ImpostaDato(const QString& k, const TJsonToken& t) {
    // Only an integer token sets the colour: a whole float such as 255.0 reaches here as an
    // integer, and a string such as "0xFF0000" is ignored; 16711680 gives 0xFF0000. The early
    // return keeps "color" out of the text chain.
    if (k == QLatin1String("color")) {
        if (t.Tipo == jtInteger) Setcolor(quint32(t.Intero));
        return;
    }
    (void)(Testo(t, k, "codeSetup", [this](const QString& v) { SetcodeSetup(v); }) ||
        Testo(t, k, "name", [this](const QString& v) { Setname(v); }) ||
        Testo(t, k, "description", [this](const QString& v) { Setdescription(v); }) ||
        Testo(t, k, "path", [this](const QString& v) { Setpath(v); }));
}

void TItemDownloadSetup::ScriviDati(TEasyJSON& EJ) const {
    Scrivi(EJ, IsNullcodeSetup, "codeSetup", dsecodeSetup);
    Scrivi(EJ, IsNullname, "name", dsename);
    Scrivi(EJ, IsNulldescription, "description", dsedescription);
    if (!IsNullcolor) EJ.AddKey(QStringLiteral("color"), dsecolor);
    Scrivi(EJ, IsNullpath, "path", dsepath);
}

// Only elements of the "Files" array become children; for any other array the walk makes none.
TNodoCatalogo* TItemDownloadSetup::NuovoFiglio(const QString& ChiaveLista) {
    return ChiaveLista == QLatin1String("Files") ? AddFiles() : nullptr;
}

// GetJson writes this group after the data and leaves out the "Files" key when there are no files.
QList<TNodoCatalogo::TGruppoFigli> TItemDownloadSetup::Figli() const {
    return {{QStringLiteral("Files"), catalogo::Nodi(Files)}};
}

// ---- TItemSetup ----

TItemSetup::~TItemSetup() { qDeleteAll(DownloadSetup); }

void TItemSetup::SetcodeApp(const QString& value) {
    dsecodeApp = value;
    IsNullcodeApp = false;
    if (ParentDiccodeApp) ParentDiccodeApp->insert(value, this);
}

TItemDownloadSetup* TItemSetup::Nuovo() {
    auto* d = new TItemDownloadSetup();
    d->ParentListDownloadSetup = &DownloadSetup;
    d->ParentItem = this;
    d->ParentDiccodeSetup = &DiccodeSetup;
    LastDownloadSetup = d;
    return d;
}

TItemDownloadSetup* TItemSetup::AddDownloadSetup() {
    TItemDownloadSetup* d = Nuovo();
    DownloadSetup.append(d);
    return d;
}

TItemDownloadSetup* TItemSetup::InsertDownloadSetup(const TItemDownloadSetup* FindItem, bool InsertBefore) {
    TItemDownloadSetup* d = Nuovo();
    catalogo::Inserisci(DownloadSetup, d, FindItem, InsertBefore);
    return d;
}

void TItemSetup::DelDownloadSetup(TItemDownloadSetup* DelItem) {
    catalogo::Togli(DownloadSetup, DiccodeSetup, LastDownloadSetup, DelItem);
}

bool TItemSetup::FindcodeSetup(const QString& codeSetup) {
    return catalogo::Trova(DiccodeSetup, LastDownloadSetup, codeSetup);
}

void TItemSetup::Clear() {
    dsecodeApp.clear();
    dsename.clear();
    dsedescription.clear();
    dselogoname.clear();
    // The logo is reset too; no import or Assign sets it again, only Setlogo does.
    dselogo.reset();
    dseversion.clear();
    dsewebsite.clear();
    dsefilenameApp.clear();
    IsNullcodeApp = IsNullname = IsNulldescription = IsNulllogoname = IsNulllogo = IsNullversion = IsNullwebsite =
        IsNullfilenameApp = true;
    catalogo::Svuota(DownloadSetup, DiccodeSetup, LastDownloadSetup);
}

void TItemSetup::Assign(const TItemSetup& s, bool Ricorsive) {
    if (!s.IsNullcodeApp) SetcodeApp(s.codeApp());
    if (!s.IsNullname) Setname(s.name());
    if (!s.IsNulldescription) Setdescription(s.description());
    if (!s.IsNulllogoname) Setlogoname(s.logoname());
    if (!s.IsNullversion) Setversion(s.version());
    if (!s.IsNullwebsite) Setwebsite(s.website());
    if (!s.IsNullfilenameApp) SetfilenameApp(s.filenameApp());
    if (Ricorsive)
        for (const TItemDownloadSetup* d : s.DownloadSetup) AddDownloadSetup()->Assign(*d, true);
}

TItemSetup* TItemSetup::GetNext(bool) const { return catalogo::Vicino(ParentListSetup, this, +1); }
TItemSetup* TItemSetup::GetPrev(bool) const { return catalogo::Vicino(ParentListSetup, this, -1); }

// The logo name is matched with the trailing blank of its key, the same key ScriviDati writes, so
// "logoname" without the blank sets nothing.
void TItemSetup::ImpostaDato(const QString& k, const TJsonToken& t) {
    (void)(Testo(t, k, "codeApp", [this](const QString& v) { SetcodeApp(v); }) ||
        Testo(t, k, "name", [this](const QString& v) { Setname(v); }) ||
        Testo(t, k, "description", [this](const QString& v) { Setdescription(v); }) ||
        Testo(t, k, "logoname ", [this](const QString& v) { Setlogoname(v); }) ||
        Testo(t, k, "version", [this](const QString& v) { Setversion(v); }) ||
        Testo(t, k, "website", [this](const QString& v) { Setwebsite(v); }) ||
        Testo(t, k, "filenameApp", [this](const QString& v) { SetfilenameApp(v); }));
}

void TItemSetup::ScriviDati(TEasyJSON& EJ) const {
    Scrivi(EJ, IsNullcodeApp, "codeApp", dsecodeApp);
    Scrivi(EJ, IsNullname, "name", dsename);
    Scrivi(EJ, IsNulldescription, "description", dsedescription);
    Scrivi(EJ, IsNulllogoname, "logoname ", dselogoname);
    Scrivi(EJ, IsNullversion, "version", dseversion);
    Scrivi(EJ, IsNullwebsite, "website", dsewebsite);
    Scrivi(EJ, IsNullfilenameApp, "filenameApp", dsefilenameApp);
}

TNodoCatalogo* TItemSetup::NuovoFiglio(const QString& ChiaveLista) {
    return ChiaveLista == QLatin1String("DownloadSetup") ? AddDownloadSetup() : nullptr;
}

QList<TNodoCatalogo::TGruppoFigli> TItemSetup::Figli() const {
    return {{QStringLiteral("DownloadSetup"), catalogo::Nodi(DownloadSetup)}};
}

// ---- TListSetup ----

TListSetup::~TListSetup() { qDeleteAll(Setup); }

TItemSetup* TListSetup::Nuovo() {
    auto* a = new TItemSetup();
    a->ParentListSetup = &Setup;
    a->ParentItem = this;
    a->ParentDiccodeApp = &DiccodeApp;
    LastSetup = a;
    return a;
}

// The import walk always appends, through NuovoFiglio, so the applications keep file order;
// InsertTop puts the new one first.
TItemSetup* TListSetup::AddSetup(bool InsertTop) {
    TItemSetup* a = Nuovo();
    if (InsertTop) Setup.prepend(a);
    else Setup.append(a);
    return a;
}

TItemSetup* TListSetup::InsertSetup(const TItemSetup* FindItem, bool InsertBefore) {
    TItemSetup* a = Nuovo();
    catalogo::Inserisci(Setup, a, FindItem, InsertBefore);
    return a;
}

void TListSetup::DelSetup(TItemSetup* DelItem) { catalogo::Togli(Setup, DiccodeApp, LastSetup, DelItem); }

bool TListSetup::FindcodeApp(const QString& codeApp) { return catalogo::Trova(DiccodeApp, LastSetup, codeApp); }

// With no data of its own, clearing the list only hands its children, dictionary and last pointer
// to catalogo::Svuota.
void TListSetup::Clear() { catalogo::Svuota(Setup, DiccodeApp, LastSetup); }

// Applications are appended after any already here, each with its packages and files.
void TListSetup::Assign(const TListSetup& s, bool Ricorsive) {
    if (Ricorsive)
        for (const TItemSetup* a : s.Setup) AddSetup(false)->Assign(*a, true);
}

TNodoCatalogo* TListSetup::NuovoFiglio(const QString& ChiaveLista) {
    return ChiaveLista == QLatin1String("Setup") ? AddSetup(false) : nullptr;
}

QList<TNodoCatalogo::TGruppoFigli> TListSetup::Figli() const {
    return {{QStringLiteral("Setup"), catalogo::Nodi(Setup)}};
}
