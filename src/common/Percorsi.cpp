/*
 * Path text helpers that work on the string alone, never on the file system; the start of an
 * extension is found once by InizioEstensione and shared by EstensioneFile and CambiaEstensione.
 */
#include "common/Percorsi.h"
#include <algorithm>

QString IncludiSeparatore(const QString& percorso) {
    if (percorso.isEmpty() || percorso.endsWith(u'\\') || percorso.endsWith(u'/')) return percorso;
    return percorso + (percorso.contains(u'\\') ? u'\\' : u'/');
}

bool isSottoCartella(const QString& cartella, const QString& percorso) {
    if (cartella.isEmpty() || percorso.isEmpty()) return false;
    // Equal paths match first; the slash added to the prefix keeps "/a/bc" from counting as below
    // "/a/b".
    if (percorso == cartella) return true;
    // A root already ends in its separator.
    return percorso.startsWith(cartella.endsWith(u'/') ? cartella : cartella + u'/');
}

namespace {

qsizetype InizioEstensione(const QString& nome) {
    const qsizetype dot = nome.lastIndexOf(u'.');
    const qsizetype sep = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    return dot > sep ? dot : nome.size();
}

}  // namespace

QString EstensioneFile(const QString& nome) { return nome.mid(InizioEstensione(nome)); }

QString CambiaEstensione(const QString& nome, const QString& estensione) {
    return nome.left(InizioEstensione(nome)) + estensione;
}
