#include "net/NomiProdotto.h"

#include <QStringList>
#include <utility>

namespace {

void SostituisciPrimo(QString& testo, const QString& cerca, const QString& con) {
    const qsizetype at = testo.indexOf(cerca, 0, Qt::CaseInsensitive);
    if (at >= 0) testo.replace(at, cerca.size(), con);
}

}  // namespace

QString NomeProdottoVer(const QString& nomeProdotto) {
    QString nome = nomeProdotto;
    static const std::pair<QString, QString> kSostituzioni[] = {
        {QStringLiteral("Quillon"), QStringLiteral("Sorvane")},
        {QStringLiteral("Castrelux"), QStringLiteral("Mondrel")},
        {QStringLiteral("Vittrel"), QStringLiteral("Mondrel")},
        {QStringLiteral("Aurendo"), QStringLiteral("Mondrel")},
        {QStringLiteral("Castrelo"), QStringLiteral("Mondrix")},
        {QStringLiteral("Tarvex"), QStringLiteral("Mondrix")},
        {QStringLiteral("Tarvixo"), QStringLiteral("KORVA")},
        {QStringLiteral("Pellarin"), QStringLiteral("Ebranil")},
    };
    for (const auto& [cerca, con] : kSostituzioni) SostituisciPrimo(nome, cerca, con);
    return nome;
}

QString NormalizzaNomeProdotto(const QString& nome) {
    static const QStringList kNomi = {
        QStringLiteral("Tarvex"),  QStringLiteral("Tarvixo"),  QStringLiteral("Quillon"),
        QStringLiteral("Norvale"), QStringLiteral("Pellaro"),  QStringLiteral("Castrelo"),
        QStringLiteral("Castrelux"),
    };
    QString out = nome;
    for (const QString& n : kNomi) SostituisciPrimo(out, n, n);
    return out;
}
