#include "net/ScaricaPubblicato.h"

#include "common/Log.h"
#include "net/HttpClient.h"
#include "net/HttpGetText.h"
#include "net/IndirizzoLog.h"
#include "net/PassiPosa.h"

#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace {

// A broken connection is resumed this many times before the download fails.
constexpr int kRiprese = 3;

QByteArray Intestazione(const QList<QByteArray>& righe, const QByteArray& nome) {
    for (const QByteArray& riga : righe) {
        const qsizetype dp = riga.indexOf(':');
        if (dp > 0 && riga.left(dp).trimmed().compare(nome, Qt::CaseInsensitive) == 0) return riga.mid(dp + 1).trimmed();
    }
    return {};
}

// What identifies one state of the server's file: its ETag (a strong one),
// else its modification time. Empty: no way to tell a change, so no resume.
QByteArray Validatore(const QList<QByteArray>& righe) {
    const QByteArray etag = Intestazione(righe, "ETag");
    if (!etag.isEmpty() && !etag.startsWith("W/")) return etag;
    return Intestazione(righe, "Last-Modified");
}

// "bytes 1000-4999/5000" -> start 1000, total 5000; false when it is not that shape.
bool LeggiContentRange(const QByteArray& testo, qint64& inizio, qint64& totale) {
    static const QRegularExpression kForma(QStringLiteral("^bytes\\s+(\\d+)-(\\d+)/(\\d+)$"));
    const auto m = kForma.match(QString::fromLatin1(testo));
    if (!m.hasMatch()) return false;
    inizio = m.captured(1).toLongLong();
    totale = m.captured(3).toLongLong();
    return true;
}

// The state of one download across its requests.
struct TRipresa {
    QFile& File;
    THttpClient& Client;
    TVerificaPubblicazione& Verifica;
    const TOsservaArrivo& Osserva;
    QByteArray Validatore;  // of the reply that began the file
    qint64 Totale = -1;     // its length; -1: not announced
    bool Cambiato = false;  // a resumed reply belongs to another state of the file

    // The first request, or one the server answered with the whole file: it starts over.
    bool Inizio(const QList<QByteArray>& righe) {
        Validatore = ::Validatore(righe);
        bool ok = false;
        Totale = Intestazione(righe, "Content-Length").toLongLong(&ok);
        if (!ok) Totale = -1;
        Client.ByteGiaPresenti = 0;
        Verifica.InArrivoDaCapo();
        if (Osserva.DaCapo) Osserva.DaCapo();
        return File.resize(0) && File.seek(0);
    }

    // A partial reply must continue the very file begun, where it stopped.
    bool Seguito(const QList<QByteArray>& righe, qint64 presenti) {
        qint64 inizio = -1, totale = -1;
        Cambiato = !LeggiContentRange(Intestazione(righe, "Content-Range"), inizio, totale) || inizio != presenti ||
                   totale != Totale || ::Validatore(righe) != Validatore;
        return !Cambiato;
    }
};

// The whole body into `out`, resuming after a broken connection where the
// server can tell that its file is unchanged. True when it all arrived.
bool Ricevi(THttpClient& client, const QString& url, QFile& out, TVerificaPubblicazione& verifica, const TOsservaArrivo& osserva) {
    TRipresa ripresa{out, client, verifica, osserva};
    // Checked while it is written: no second reading once it is whole.
    client.OnScritti = [&verifica, &osserva](const char* dati, qint64 lunghezza) {
        verifica.InArrivo(dati, lunghezza);
        if (osserva.Dati) osserva.Dati(dati, lunghezza);
    };
    const std::unique_ptr<THttpClient, void (*)(THttpClient*)> staccaAlla(&client, [](THttpClient* c) { c->OnScritti = nullptr; });
    for (int tentativo = 0;; ++tentativo) {
        const qint64 presenti = tentativo == 0 || ripresa.Validatore.isEmpty() ? 0 : out.size();
        client.Intestazioni.clear();
        if (presenti > 0)
            client.Intestazioni << "Range: bytes=" + QByteArray::number(presenti) + '-' << "If-Range: " + ripresa.Validatore;
        client.ByteGiaPresenti = presenti;
        ripresa.Cambiato = false;
        client.OnRisposta = [&](int status, const QList<QByteArray>& righe) {
            if (status == 206 && presenti > 0) return ripresa.Seguito(righe, presenti);
            if (status >= 200 && status < 300) return ripresa.Inizio(righe);
            return true;
        };
        if (!out.open(presenti > 0 ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const bool ok = client.Get(url, out);
        out.close();
        if (ok && (client.StatusCode() == 200 || (presenti > 0 && client.StatusCode() == 206))) return true;
        if (tentativo >= kRiprese) return false;
        if (ripresa.Cambiato) {
            Log(QStringLiteral("Download ") + IndirizzoPerLog(url) + QStringLiteral(": il file è cambiato sul server, si riparte da capo"));
            ripresa.Validatore.clear();
            continue;
        }
        if (!client.isConnessioneCaduta()) return false;
        Log(QStringLiteral("Download ") + IndirizzoPerLog(url) + QStringLiteral(": connessione interrotta a ") +
            QString::number(out.size()) + QStringLiteral(" byte, ripresa"));
    }
}

}  // namespace

TScarico ScaricaPubblicato(THttpClient& client, const QString& url, const QString& staging, QString* errore,
                           const TOsservaArrivo& osserva) {
    const auto fallito = [&](TScarico esito, const QString& perche) {
        QFile::remove(staging);
        if (errore) *errore = perche;
        return esito;
    };
    TVerificaPubblicazione verifica;
    if (!verifica.Prepara(url, true)) return fallito(TScarico::Rifiutato, verifica.Errore());
    PassoPosa("pubblicazione letta");
    QFile::remove(staging);
    {
        QFile out(staging);
        if (!Ricevi(client, url, out, verifica, osserva))
            return fallito(TScarico::NonRicevuto, client.ErrorText().isEmpty() ? out.errorString() : client.ErrorText());
    }
    PassoPosa("ricevuto");
    if (!verifica.VerificaFile(staging)) return fallito(TScarico::Rifiutato, verifica.Errore());
    PassoPosa("verificato");
    return TScarico::Ricevuto;
}

QByteArray LeggiPubblicato(const QString& url, TControllo controllo, int* status, QString* errore, const TLeggiBytes& leggi) {
    if (status) *status = 0;
    if (errore) errore->clear();
    TVerificaPubblicazione verifica;
    const auto rifiutato = [&] {
        Log(IndirizzoPerLog(url) + QStringLiteral(" rifiutato: ") + verifica.Errore());
        if (errore) *errore = verifica.Errore();
        return QByteArray();
    };
    if (!verifica.Prepara(url, false, controllo, leggi)) return rifiutato();
    int risposta = 0;
    const QByteArray dati = leggi(url, &risposta);
    if (status) *status = risposta;
    if (risposta != 200) return {};
    if (!verifica.VerificaDati(dati)) return rifiutato();
    return dati;
}
