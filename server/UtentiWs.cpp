/*
 * Reads each line as colon-separated fields into the users map and stops at the first line without
 * a name or password; users added before that line stay in the map, and a name met twice keeps its
 * last entry.
 */
#include "UtentiWs.h"

#include <QStringList>

bool LeggiUtentiWs(const QString& testo, const QString& fonte, QMap<QString, TUtenteWs>& utenti, QString* errore) {
    const QStringList righe = testo.split(u'\n');
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QString riga = righe.at(i).trimmed();
        if (riga.isEmpty() || riga.startsWith(u'#')) continue;
        const QString nome = riga.section(u':', 0, 0);
        const QString password = riga.section(u':', 1, 1);
        if (nome.isEmpty() || password.isEmpty()) {
            *errore = QStringLiteral("line %1 of %2 is not NAME:PASSWORD[:DESCRIPTION]").arg(i + 1).arg(fonte);
            return false;
        }
        // With no end index, section(2) takes everything after the second colon, so a description
        // may contain colons; the login time starts null.
        utenti.insert(nome, {password, riga.section(u':', 2), {}});
    }
    return true;
}
