#pragma once
// The application catalogue of the Store: the maker's applications with their
// texts, pictures, links, downloadable files, categories and search words, and
// the list of categories. Read from the catalogue server's JSON file; the
// picture caches are filled by the Store as cards show. QtCore only: pictures
// are kept as variants holding whatever picture type the page uses.
#include "catalog/NodoCatalogo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TEasyJSON;
class TItemApps;

// One datum: the value, its setter and its "not in the file" flag.
#define QV_DATO(Tipo, Nome)                                        \
public:                                                            \
    const Tipo& Nome() const { return dse##Nome; }                 \
    void Set##Nome(const Tipo& v) {                                \
        dse##Nome = v;                                             \
        IsNull##Nome = false;                                      \
    }                                                              \
    Tipo dse##Nome{};                                              \
    bool IsNull##Nome = true;

class TItemAppCategory : public TNodoCatalogo {
    QV_DATO(QString, Category)
    QV_DATO(QString, CatsvgName)
    QV_DATO(QString, CatsvgData)
public:
    QList<TItemAppCategory*>* ParentListAppCategory = nullptr;
    TItemApps* ParentItem = nullptr;

    void Clear() override;
    void Assign(const TItemAppCategory& SourceItem);
    TItemAppCategory* GetNext(bool Sibling = true) const;
    TItemAppCategory* GetPrev(bool Sibling = true) const;

protected:
    void ImpostaDato(const QString& Key, const TJsonToken& token) override;
    void ScriviDati(TEasyJSON& EJ) const override;
};

class TItemApp : public TNodoCatalogo {
public:
    const QString& codeapp() const { return dsecodeapp; }
    // The key's setter also files the application under its new code.
    void Setcodeapp(const QString& v);
    QString dsecodeapp;
    bool IsNullcodeapp = true;
    QV_DATO(QString, name)
    QV_DATO(QString, description)
    QV_DATO(QString, shortdescription)
    QV_DATO(QString, apptype)
    QV_DATO(bool, disabled)
    QV_DATO(QString, version)
    QV_DATO(QString, website)
    QV_DATO(QString, wiki)
    QV_DATO(QString, storeSheet)
    QV_DATO(QString, iconName)
    QV_DATO(QVariant, icon)
    QV_DATO(QString, logoName)
    QV_DATO(QVariant, logo)
    QV_DATO(QString, screenName)
    QV_DATO(QVariant, screenImage)
    QV_DATO(QString, screenNameReverse)
    QV_DATO(QVariant, screenImageReverse)
    QV_DATO(QVariant, backgroundImage)
    QV_DATO(QString, backgroundName)
    QV_DATO(QString, FileExe)
    QV_DATO(QString, Apk)
    QV_DATO(QString, AppStore)
    QV_DATO(QString, PlayStore)
    QV_DATO(quint32, ColorApp)
    QV_DATO(QString, categoriesst)
    QV_DATO(QString, tagsearchst)
    QV_DATO(bool, isFree)
    QV_DATO(bool, isHelpDesk)
    QV_DATO(QString, svgName)
    QV_DATO(QString, svgData)
public:
    // The two lists have no flag: empty means none.
    QStringList TagSearch;
    QStringList categories;

    QList<TItemApp*>* ParentListApp = nullptr;
    TItemApps* ParentItem = nullptr;
    QHash<QString, TItemApp*>* ParentDiccodeapp = nullptr;

    void Clear() override;
    // Copies every datum present in the source (pictures excepted).
    void Assign(const TItemApp& SourceItem);
    TItemApp* GetNext(bool Sibling = true) const;
    TItemApp* GetPrev(bool Sibling = true) const;

protected:
    void ImpostaDato(const QString& Key, const TJsonToken& token) override;
    bool LeggiInArray(const QString& ChiaveLista, const TJsonToken& token) override;
    void ScriviDati(TEasyJSON& EJ) const override;
};

class TItemApps : public TNodoCatalogo {
    QV_DATO(QString, Distribution)
public:
    TItemApps() = default;
    ~TItemApps() override;
    TItemApps(const TItemApps&) = delete;
    TItemApps& operator=(const TItemApps&) = delete;

    // Present by the pattern; always empty for the one catalogue.
    QList<TItemApps*>* ParentListApps = nullptr;
    TItemApps* ParentItem = nullptr;

    QHash<QString, TItemApp*> Diccodeapp;
    TItemApp* LastApp = nullptr;
    QList<TItemApp*> App;
    TItemAppCategory* LastAppCategory = nullptr;
    QList<TItemAppCategory*> AppCategory;

    void Clear() override;
    // Copies the data present in the source; with `Ricorsive` also appends a copy of each child.
    void Assign(const TItemApps& SourceList, bool Ricorsive);

    TItemApp* AddApp();
    TItemApp* InsertApp(TItemApp* FindItem, bool InsertBefore);
    void DelApp(TItemApp* DelItem);
    bool Findcodeapp(const QString& codeapp);
    TItemAppCategory* AddAppCategory();
    TItemAppCategory* InsertAppCategory(TItemAppCategory* FindItem, bool InsertBefore);
    void DelAppCategory(TItemAppCategory* DelItem);

protected:
    void ImpostaDato(const QString& Key, const TJsonToken& token) override;
    TNodoCatalogo* NuovoFiglio(const QString& ChiaveLista) override;
    void ScriviDati(TEasyJSON& EJ) const override;
    QList<TGruppoFigli> Figli() const override;
};

// The catalogue of the running program: made empty by the data module at
// start and freed at the end; none before and after.
extern TItemApps* ItemApps;

#undef QV_DATO
