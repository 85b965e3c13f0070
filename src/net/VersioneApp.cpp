#include "net/VersioneApp.h"

#include "common/Ansi.h"
#include "common/Impostazioni.h"
#include "net/Estensione.h"
#include "net/IndirizziServer.h"
#include "net/NomiProdotto.h"
#include "net/ScaricaPubblicato.h"

#include <algorithm>

namespace {

// The version file's text; empty when the server has none (any status but 200:
// a web server's error page is no version file), or when it fails the checks
// of a published file: a forged version file could point at any archive.
QString TestoFileVer(const QString& nomeFileVer, int* status = nullptr) {
    if (status) *status = 0;
    const QString indirizzo = IndirizzoFileAggiornamento(nomeFileVer);
    if (indirizzo.isEmpty()) return {};
    return FromAnsi(LeggiPubblicato(indirizzo, TControllo::Firma, status));
}

// Name with its extension replaced by ".ver" (appended when it has none), ASCII letters lower-cased.
QString NomeVer(const QString& nomeApp) {
    QString nome = CambiaEstensione(nomeApp, QStringLiteral(".ver"));
    // ASCII letters only, as the server's names are.
    for (QChar& c : nome)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return nome;
}

}  // namespace

QDate DataNulla() { return QDate(1899, 12, 31); }

QString IndirizzoUpdateServer() { return IndirizzoServer(QStringLiteral("UpdateServer")); }

QString IndirizzoFileAggiornamento(const QString& nomeFile) {
    const QString server = IndirizzoUpdateServer();
    return server.isEmpty() ? QString() : server + QStringLiteral("/quorvane/") + nomeFile;
}

QString NomeFileVer(const QString& nomeApp) { return NomeVer(NomeProdottoVer(nomeApp)); }

QString CampoVersione(const QString& testo, int indice) { return testo.split(u'|').value(indice); }

QString FormattaVersione(const QString& cifre) {
    const qsizetype cut = std::max<qsizetype>(0, cifre.size() - 2);
    return cifre.left(cut) + u'.' + cifre.mid(cut);
}

int InteroVersione(const QString& testo) {
    // Digits and nothing else: a trailing line end or blank must not be taken as part of a number.
    const bool cifre = !testo.isEmpty() && std::all_of(testo.begin(), testo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!cifre) return 0;
    bool ok = false;
    const int n = testo.toInt(&ok, 10);
    return ok ? n : 0;
}

QDate DataVersione(const QString& campo) {
    const QDate d(InteroVersione(campo.mid(4, 4)), InteroVersione(campo.mid(2, 2)), InteroVersione(campo.mid(0, 2)));
    return d.isValid() ? d : DataNulla();
}

TVersioneApp InterpretaVersione(const QString& testo) {
    TVersioneApp v;
    v.NomeFile = CampoVersione(testo, 0);
    const QString cifre = CampoVersione(testo, 1);
    v.intVersione = InteroVersione(cifre);
    v.Versione = FormattaVersione(cifre);
    v.Data = DataVersione(CampoVersione(testo, 2));
    return v;
}

bool LeggiVersioneApp(const QString& nomeApp, QString& nomeFile, QString& versione, int& intVersione, QDate& data,
                      int* status) {
    const QString testo = TestoFileVer(NomeFileVer(nomeApp), status);
    const TVersioneApp v = InterpretaVersione(testo);
    nomeFile = v.NomeFile;
    versione = v.Versione;
    intVersione = v.intVersione;
    data = v.Data;
    return !testo.isEmpty();
}

QString LeggiVersioneTesto(const QString& nomeApp) {
    // Unlike the full lookup, the name is not rewritten through NomeProdottoVer.
    const QString cifre = CampoVersione(TestoFileVer(NomeVer(nomeApp)), 1);
    return cifre.isEmpty() ? QString() : FormattaVersione(cifre);
}
