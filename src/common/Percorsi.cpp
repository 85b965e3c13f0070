#include "common/Percorsi.h"

QString IncludiSeparatore(const QString& percorso) {
    if (percorso.isEmpty() || percorso.endsWith(u'\\') || percorso.endsWith(u'/')) return percorso;
    return percorso + (percorso.contains(u'\\') ? u'\\' : u'/');
}
