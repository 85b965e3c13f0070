#include "common/Percorsi.h"

QString IncludiSeparatore(const QString& percorso) {
    if (percorso.isEmpty() || percorso.endsWith(u'\\') || percorso.endsWith(u'/')) return percorso;
    return percorso + (percorso.contains(u'\\') ? u'\\' : u'/');
}

bool isSottoCartella(const QString& cartella, const QString& percorso) {
    if (cartella.isEmpty() || percorso.isEmpty()) return false;
    if (percorso == cartella) return true;
    // A root already ends in its separator.
    return percorso.startsWith(cartella.endsWith(u'/') ? cartella : cartella + u'/');
}
