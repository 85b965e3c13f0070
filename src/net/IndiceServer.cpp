#include "net/IndiceServer.h"

#include "common/Contesto.h"
#include "common/Log.h"
#include "common/OperazioniFile.h"
#include "net/HttpGetText.h"
#include "net/IndirizzoLog.h"

#include <QFile>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QUrl>

namespace {

// The clock of a client may be this far behind the maker's.
constexpr qint64 kTolleranzaOrologioSecondi = 24 * 60 * 60;

// Reads and writes of the remembered serials, from any network task.
QMutex& MutexSeriali() {
    static QMutex m;
    return m;
}

QString FileSeriali() { return Contesto().DirectoryHome + QStringLiteral("upgidx.dat"); }

QUrl IndirizzoCompleto(const QString& url) {
    return QUrl(url.contains(QLatin1String("://")) ? url : QStringLiteral("http://") + url);
}

// "scheme://host:port": the publishing root a file's address belongs to.
QString Radice(const QString& url) {
    const QUrl u = IndirizzoCompleto(url);
    if (!u.isValid() || u.host().isEmpty()) return {};
    const int porta = u.port(u.scheme() == QLatin1String("https") ? 443 : 80);
    return u.scheme().toLower() + QStringLiteral("://") + u.host().toLower() + u':' + QString::number(porta);
}

QMap<QString, qint64> LeggiSeriali() {
    QMap<QString, qint64> seriali;
    QFile file(FileSeriali());
    if (!file.open(QIODevice::ReadOnly)) return seriali;
    for (const QByteArray& riga : file.readAll().split('\n')) {
        const qsizetype spazio = riga.lastIndexOf(' ');
        bool ok = false;
        const qint64 seriale = riga.mid(spazio + 1).trimmed().toLongLong(&ok);
        if (spazio > 0 && ok) seriali.insert(QString::fromUtf8(riga.left(spazio)), seriale);
    }
    return seriali;
}

// Flushed to disk before it replaces the old list, so a power cut never loses a serial once used.
bool ScriviSeriali(const QMap<QString, qint64>& seriali) {
    QByteArray testo;
    for (auto it = seriali.cbegin(); it != seriali.cend(); ++it) testo += it.key().toUtf8() + ' ' + QByteArray::number(*it) + '\n';
    return ScriviFileIntero(FileSeriali(), testo);
}

// The serial of `radice` as the highest seen; false when it is lower than one seen before.
bool AccettaSeriale(const QString& radice, qint64 seriale, qint64& visto) {
    const QMutexLocker lock(&MutexSeriali());
    QMap<QString, qint64> seriali = LeggiSeriali();
    visto = seriali.value(radice, 0);
    if (seriale < visto) return false;
    if (seriale > visto) {
        seriali.insert(radice, seriale);
        if (!ScriviSeriali(seriali)) Log(QStringLiteral("Indice di %1: seriale non registrato in %2").arg(radice, FileSeriali()));
    }
    return true;
}

// LeggiIndice, once for the same text and key: the files of one run (many
// lookups at once) come with the same index, whose signature then needs no
// second check. The judgement of its expiry and serial is made each time.
bool LeggiIndiceUnaVolta(const QByteArray& testo, const QByteArray& chiave, TIndicePubblicazione& indice, QString* errore) {
    static QMutex m;
    static QByteArray ultimoTesto, ultimaChiave;
    static TIndicePubblicazione ultimo;
    {
        const QMutexLocker lock(&m);
        if (testo == ultimoTesto && chiave == ultimaChiave) {
            indice = ultimo;
            return true;
        }
    }
    if (!LeggiIndice(testo, chiave, indice, errore)) return false;
    const QMutexLocker lock(&m);
    ultimoTesto = testo;
    ultimaChiave = chiave;
    ultimo = indice;
    return true;
}

// Once per server and run: its files are judged by their own signatures.
void LogSenzaIndice(const QString& radice) {
    static QMutex m;
    static QSet<QString> detti;
    const QMutexLocker lock(&m);
    if (detti.contains(radice)) return;
    detti.insert(radice);
    Log(QStringLiteral("Il server %1 non pubblica un indice firmato: valgono le firme dei singoli file").arg(IndirizzoPerLog(radice)));
}

}  // namespace

QString PercorsoPubblicato(const QString& url) {
    return PercorsoIndice(IndirizzoCompleto(url).path(QUrl::FullyDecoded));
}

qint64 SerialeVisto(const QString& url) {
    const QMutexLocker lock(&MutexSeriali());
    return LeggiSeriali().value(Radice(url), 0);
}

QString IndirizzoIndice(const QString& url) {
    const QString radice = Radice(url);
    return radice.isEmpty() ? QString() : radice + u'/' + NomeFileIndice();
}

TEsito<std::optional<TIndicePubblicazione>> IndiceDelServer(const QString& url, const QByteArray& chiave,
                                                            const TLeggiBytes& leggi) {
    const QString radice = Radice(url);
    if (radice.isEmpty()) return Errore(TTipoErrore::Rifiutato, QStringLiteral("Indirizzo non valido"));
    int status = 0;
    const QByteArray testo = leggi(IndirizzoIndice(url), &status);
    const auto rifiutato = [&status](const QString& perche) { return Errore(TTipoErrore::Rifiutato, perche, status); };
    if (status != 200) {
        // Once seen, an index that is gone is a server that stopped signing or a path that strips it.
        if (SerialeVisto(url) > 0)
            return rifiutato(QStringLiteral("Indice della pubblicazione mancante (HTTP %1), ma già ricevuto da questo server").arg(status));
        if (status == 404 || status == 410) {
            LogSenzaIndice(radice);
            return std::optional<TIndicePubblicazione>();
        }
        return rifiutato(QStringLiteral("Indice della pubblicazione non leggibile (HTTP %1)").arg(status));
    }
    TIndicePubblicazione indice;
    QString errore;
    if (!LeggiIndiceUnaVolta(testo, chiave, indice, &errore)) return rifiutato(errore);
    const QDateTime ora = QDateTime::currentDateTimeUtc();
    if (indice.Scadenza.addSecs(kTolleranzaOrologioSecondi) < ora)
        return rifiutato(QStringLiteral("Indice della pubblicazione scaduto il %1").arg(indice.Scadenza.toString(Qt::ISODate)));
    qint64 visto = 0;
    if (!AccettaSeriale(radice, indice.Seriale, visto))
        return rifiutato(QStringLiteral("Indice della pubblicazione più vecchio di uno già ricevuto (seriale %1, visto %2)")
                             .arg(indice.Seriale)
                             .arg(visto));
    return std::optional<TIndicePubblicazione>(std::move(indice));
}
