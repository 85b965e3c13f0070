/*
 * Defines the two record kinds and turns a posted form into a checked record. LeggiRecord bounds
 * the body size, then has CampiForm split the body into distinct fields. It takes the
 * pipe-terminated record from "data" and accepts it only when the field count matches the kind's
 * columns and "keycall" equals the value computed from the record with the kind's key.
 */
#include "RecordDati.h"

#include "common/FirmaRecord.h"

#include <QHash>

namespace {

// Bodies above 64 KiB are refused before any parsing.
constexpr qsizetype kCorpoMassimo = 64 * 1024;

// Form fields by name; none when the body is not a form or names a field twice.
std::optional<QHash<QString, QString>> CampiForm(const QByteArray& corpo) {
    QHash<QString, QString> campi;
    // Empty pieces, as from "a=1&&b=2" or a trailing "&", are skipped.
    for (const QByteArray& parte : corpo.split('&')) {
        if (parte.isEmpty()) continue;
        const qsizetype eq = parte.indexOf('=');
        // A piece with no "=" (eq is -1) or with an empty name (eq is 0) means the body is not a
        // form.
        if (eq <= 0) return std::nullopt;
        const auto decodifica = [](QByteArray b) {
            // '+' becomes a space before percent decoding, so an encoded "%2B" still decodes to a
            // literal '+'.
            return QString::fromUtf8(QByteArray::fromPercentEncoding(b.replace('+', ' ')));
        };
        const QString nome = decodifica(parte.left(eq));
        // A repeated name would make the value ambiguous, so the whole body is refused.
        if (campi.contains(nome)) return std::nullopt;
        campi.insert(nome, decodifica(parte.mid(eq + 1)));
    }
    return campi;
}

}  // namespace

const TTipoRecord& RecordFatturaElettronica() {
    // A function-local static is built once, on the first call. The reference stays valid for the
    // life of the program, which TRecordRicevuto::Tipo and the handlers that capture it depend on.
    static const TTipoRecord tipo{
        "/quorvane/datifatturael.php", "dati_fattura_elettronica",
        {"codice_cliente", "ragione_sociale", "indirizzo", "cap", "citta", "provincia", "telefono", "email",
         "partita_iva", "codice_fiscale", "pec", "cognome_lr", "nome_lr", "codice_fiscale_lr", "telefono_lr",
         "email_lr", "regime_fiscale", "ufficio_rea", "numero_rea", "capitale_sociale", "socio_unico",
         "in_liquidazione", "ciclo_attivo", "fatture_ciclo_attivo", "ciclo_passivo", "fatture_ciclo_passivo",
         "email_rivenditore", "ciclo_pa", "fatture_ciclo_pa"},
        &ChiaveRecordFE};
    return tipo;
}

const TTipoRecord& RecordVuroStore() {
    static const TTipoRecord tipo{"/datinewVUROstore.php", "dati_vuro_store",
                                  {"codice_cliente", "nome_store", "indirizzo"}, &ChiaveRecordVuro};
    return tipo;
}

std::optional<TRecordRicevuto> LeggiRecord(const TTipoRecord& tipo, const QByteArray& corpo, QString* errore) {
    // errore is written without a null check, so every caller must pass one.
    const auto rifiuta = [errore](const char* motivo) {
        *errore = QString::fromLatin1(motivo);
        return std::nullopt;
    };
    if (corpo.size() > kCorpoMassimo) return rifiuta("body too large");
    const auto campi = CampiForm(corpo);
    if (!campi) return rifiuta("body is not a form of distinct fields");
    const QString data = campi->value(QStringLiteral("data"));
    const QString keycall = campi->value(QStringLiteral("keycall"));
    if (data.isEmpty()) return rifiuta("missing data");
    if (keycall.isEmpty()) return rifiuta("missing keycall");
    // Every field, the last one too, is followed by "|".
    if (!data.endsWith(u'|')) return rifiuta("record does not end with |");
    QStringList valori = data.split(u'|');
    // Splitting "a|b|" gives "a", "b" and "": the empty last piece comes from the closing "|" and
    // is dropped.
    valori.removeLast();
    if (valori.size() != tipo.Colonne.size()) return rifiuta("wrong number of fields");
    // The keycall is computed over the whole data string, trailing "|" included, not over the
    // split values.
    if (keycall != KeycallRecord(data, tipo.Chiave())) return rifiuta("keycall does not match the record");
    return TRecordRicevuto{&tipo, valori};
}
