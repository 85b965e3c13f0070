#pragma once
// The setup catalogue: the applications that can be installed, the packages
// each one offers, and the files of every package with what to do with each.
// A tree of four classes, each owning the next; every datum carries an
// IsNull flag that stays true until its setter is called (the datum was not
// in the file).
#include "catalog/NodoCatalogo.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class TListSetup;
class TItemSetup;
class TItemDownloadSetup;

// One file of a package.
class TItemFiles : public TNodoCatalogo {
public:
    TItemFiles() = default;

    const QString& url() const { return dseurl; }
    const QString& path() const { return dsepath; }
    const QString& filename() const { return dsefilename; }
    const QString& operation() const { return dseoperation; }
    // The url is the key of the file in its package's dictionary.
    void Seturl(const QString& value);
    void Setpath(const QString& value) { dsepath = value; IsNullpath = false; }
    void Setfilename(const QString& value) { dsefilename = value; IsNullfilename = false; }
    void Setoperation(const QString& value) { dseoperation = value; IsNulloperation = false; }

    QList<TItemFiles*>* ParentListFiles = nullptr;
    TItemDownloadSetup* ParentItem = nullptr;
    QHash<QString, TItemFiles*>* ParentDicurl = nullptr;

    bool IsNullurl = true, IsNullpath = true, IsNullfilename = true, IsNulloperation = true;

    void Clear() override;
    void Assign(const TItemFiles& SourceItem, bool Ricorsive = true);
    TItemFiles* GetNext(bool Sibling = true) const;
    TItemFiles* GetPrev(bool Sibling = true) const;

protected:
    void ImpostaDato(const QString& Key, const TJsonToken& token) override;
    void ScriviDati(TEasyJSON& EJ) const override;

private:
    QString dseurl, dsepath, dsefilename, dseoperation;
};

// One installable package of an application.
class TItemDownloadSetup : public TNodoCatalogo {
public:
    TItemDownloadSetup() = default;
    ~TItemDownloadSetup() override;
    TItemDownloadSetup(const TItemDownloadSetup&) = delete;
    TItemDownloadSetup& operator=(const TItemDownloadSetup&) = delete;

    const QString& codeSetup() const { return dsecodeSetup; }
    const QString& name() const { return dsename; }
    const QString& description() const { return dsedescription; }
    // The row's background as 0xRRGGBB; 0 keeps the template's.
    quint32 color() const { return dsecolor; }
    // The proposed install folder; empty: the home folder.
    const QString& path() const { return dsepath; }
    void SetcodeSetup(const QString& value);
    void Setname(const QString& value) { dsename = value; IsNullname = false; }
    void Setdescription(const QString& value) { dsedescription = value; IsNulldescription = false; }
    void Setcolor(quint32 value) { dsecolor = value; IsNullcolor = false; }
    void Setpath(const QString& value) { dsepath = value; IsNullpath = false; }

    QList<TItemDownloadSetup*>* ParentListDownloadSetup = nullptr;
    TItemSetup* ParentItem = nullptr;
    QHash<QString, TItemDownloadSetup*>* ParentDiccodeSetup = nullptr;

    bool IsNullcodeSetup = true, IsNullname = true, IsNulldescription = true, IsNullcolor = true, IsNullpath = true;

    QHash<QString, TItemFiles*> Dicurl;
    TItemFiles* LastFiles = nullptr;
    QList<TItemFiles*> Files;

    TItemFiles* AddFiles();
    TItemFiles* InsertFiles(const TItemFiles* FindItem, bool InsertBefore);
    void DelFiles(TItemFiles* DelItem);
    bool Findurl(const QString& url);

    void Clear() override;
    void Assign(const TItemDownloadSetup& SourceItem, bool Ricorsive = true);
    TItemDownloadSetup* GetNext(bool Sibling = true) const;
    TItemDownloadSetup* GetPrev(bool Sibling = true) const;

protected:
    void ImpostaDato(const QString& Key, const TJsonToken& token) override;
    void ScriviDati(TEasyJSON& EJ) const override;
    TNodoCatalogo* NuovoFiglio(const QString& ChiaveLista) override;
    QList<TGruppoFigli> Figli() const override;

private:
    TItemFiles* Nuovo();

    QString dsecodeSetup, dsename, dsedescription;
    quint32 dsecolor = 0;
    QString dsepath;
};

// One installable application.
class TItemSetup : public TNodoCatalogo {
public:
    TItemSetup() = default;
    ~TItemSetup() override;
    TItemSetup(const TItemSetup&) = delete;
    TItemSetup& operator=(const TItemSetup&) = delete;

    const QString& codeApp() const { return dsecodeApp; }
    const QString& name() const { return dsename; }
    const QString& description() const { return dsedescription; }
    // File name of the logo under the catalogue server's "/appimages/"
    // (JSON key "logoname " with its trailing blank).
    const QString& logoname() const { return dselogoname; }
    // The logo picture, filled by the page that shows the row; never read from
    // the file. Held without its type so that the catalogue stays free of the
    // GUI: the page stores and reads a QImage.
    const std::shared_ptr<void>& logo() const { return dselogo; }
    const QString& version() const { return dseversion; }
    const QString& website() const { return dsewebsite; }
    const QString& filenameApp() const { return dsefilenameApp; }
    void SetcodeApp(const QString& value);
    void Setname(const QString& value) { dsename = value; IsNullname = false; }
    void Setdescription(const QString& value) { dsedescription = value; IsNulldescription = false; }
    void Setlogoname(const QString& value) { dselogoname = value; IsNulllogoname = false; }
    void Setlogo(std::shared_ptr<void> value) { dselogo = std::move(value); IsNulllogo = false; }
    void Setversion(const QString& value) { dseversion = value; IsNullversion = false; }
    void Setwebsite(const QString& value) { dsewebsite = value; IsNullwebsite = false; }
    void SetfilenameApp(const QString& value) { dsefilenameApp = value; IsNullfilenameApp = false; }

    QList<TItemSetup*>* ParentListSetup = nullptr;
    TListSetup* ParentItem = nullptr;
    QHash<QString, TItemSetup*>* ParentDiccodeApp = nullptr;

    bool IsNullcodeApp = true, IsNullname = true, IsNulldescription = true, IsNulllogoname = true,
         IsNulllogo = true, IsNullversion = true, IsNullwebsite = true, IsNullfilenameApp = true;

    QHash<QString, TItemDownloadSetup*> DiccodeSetup;
    TItemDownloadSetup* LastDownloadSetup = nullptr;
    QList<TItemDownloadSetup*> DownloadSetup;

    TItemDownloadSetup* AddDownloadSetup();
    TItemDownloadSetup* InsertDownloadSetup(const TItemDownloadSetup* FindItem, bool InsertBefore);
    void DelDownloadSetup(TItemDownloadSetup* DelItem);
    bool FindcodeSetup(const QString& codeSetup);

    void Clear() override;
    // The logo is not copied.
    void Assign(const TItemSetup& SourceItem, bool Ricorsive = true);
    TItemSetup* GetNext(bool Sibling = true) const;
    TItemSetup* GetPrev(bool Sibling = true) const;

protected:
    void ImpostaDato(const QString& Key, const TJsonToken& token) override;
    void ScriviDati(TEasyJSON& EJ) const override;
    TNodoCatalogo* NuovoFiglio(const QString& ChiaveLista) override;
    QList<TGruppoFigli> Figli() const override;

private:
    TItemDownloadSetup* Nuovo();

    QString dsecodeApp, dsename, dsedescription, dselogoname;
    std::shared_ptr<void> dselogo;
    QString dseversion, dsewebsite, dsefilenameApp;
};

// The catalogue: the applications in file order.
class TListSetup : public TNodoCatalogo {
public:
    TListSetup() = default;
    ~TListSetup() override;
    TListSetup(const TListSetup&) = delete;
    TListSetup& operator=(const TListSetup&) = delete;

    QHash<QString, TItemSetup*> DiccodeApp;
    TItemSetup* LastSetup = nullptr;
    QList<TItemSetup*> Setup;

    TItemSetup* AddSetup(bool InsertTop = false);
    TItemSetup* InsertSetup(const TItemSetup* FindItem, bool InsertBefore);
    void DelSetup(TItemSetup* DelItem);
    bool FindcodeApp(const QString& codeApp);

    void Clear() override;
    // The list has no data of its own: only Ricorsive copies anything.
    void Assign(const TListSetup& SourceList, bool Ricorsive = true);

protected:
    void ImpostaDato(const QString&, const TJsonToken&) override {}
    void ScriviDati(TEasyJSON&) const override {}
    TNodoCatalogo* NuovoFiglio(const QString& ChiaveLista) override;
    QList<TGruppoFigli> Figli() const override;

private:
    TItemSetup* Nuovo();
};

// The one setup catalogue of the run: made empty by the data module at start
// and freed at the end; none outside that span.
extern TListSetup* ListSetup;
