// Any settings file, and one key written through it: no crash, the key
// reads back as written, and the keys it did not touch read as before.
// Input: a first line "section|key|value" (code page text), then the file.
#include "common/Ansi.h"
#include "common/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

struct Chiave {
    QString sezione, nome;
};

const Chiave kSonde[] = {
    {QStringLiteral("SERVER"), QStringLiteral("UpdateServer")},
    {QStringLiteral("CONFIG"), QStringLiteral("CodiceCliente")},
    {QStringLiteral("LOG"), QStringLiteral("WeekLog")},
};

bool Uguali(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A name or value that a line of the file can carry and give back as it is.
bool Scrivibile(const QString& s) { return s == s.trimmed() && !s.contains(u'\n'); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    static QTemporaryDir cartella;
    const QByteArray tutto(reinterpret_cast<const char*>(dati), qsizetype(n));
    const qsizetype a_capo = tutto.indexOf('\n');
    const QStringList campi = FromAnsi(a_capo < 0 ? QByteArray() : tutto.left(a_capo)).split(u'|');
    const QByteArray contenuto = a_capo < 0 ? tutto : tutto.mid(a_capo + 1);

    const QString file = cartella.filePath(QStringLiteral("prova.ini"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(contenuto);
    }
    TIniFile ini(file);
    std::optional<QString> prima[std::size(kSonde)];
    for (size_t i = 0; i < std::size(kSonde); ++i) {
        prima[i] = ini.ReadString(kSonde[i].sezione, kSonde[i].nome);
        if (prima[i].has_value() != ini.KeyExists(kSonde[i].sezione, kSonde[i].nome)) abort();
    }
    if (campi.size() != 3) return 0;
    const QString &sezione = campi[0], &nome = campi[1], &valore = campi[2];
    if (!Scrivibile(sezione) || !Scrivibile(nome) || !Scrivibile(valore) || nome.isEmpty() ||
        nome.contains(u'=') || nome.startsWith(u';') || nome.startsWith(u'#') || nome.startsWith(u'['))
        return 0;
    if (!ini.WriteString(sezione, nome, valore)) abort();
    if (ini.ReadString(sezione, nome) != valore) abort();
    for (size_t i = 0; i < std::size(kSonde); ++i) {
        if (Uguali(kSonde[i].sezione, sezione) && Uguali(kSonde[i].nome, nome)) continue;
        if (ini.ReadString(kSonde[i].sezione, kSonde[i].nome) != prima[i]) abort();
    }
    return 0;
}
