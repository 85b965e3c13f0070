/*
 * Builds, on each call, one JSON text of kApplicazioniBench application records followed by a
 * one-entry AppCategory list. The records differ only in their index, their categoriesst string
 * and their isFree value, so searches and category filters give predictable matches.
 */
#pragma once
// The benchmarks' application catalogue: 5,000 applications as the catalogue
// server publishes them, every datum of a card present.
#include <QString>

constexpr int kApplicazioniBench = 5000;

inline QString CatalogoAppsBench() {
    // Picked by index modulo 6: application 7 gets "RISTORAZIONE", and application 9 gets
    // "MOBILE|RETAIL".
    static const char* const categorie[] = {"RETAIL", "RISTORAZIONE", "PLANNING", "MOBILE|RETAIL", "MODULO", "UTILITY"};
    QString t = QStringLiteral("{\"Distribution\":\"BENCH\",\"App\":[");
    for (int i = 0; i < kApplicazioniBench; ++i) {
        if (i) t += u',';
        // Every %1 takes the index. isFree is the boolean true for multiples of 3 and the number 0
        // otherwise, so both forms occur.
        t += QStringLiteral(
                 "{\"codeapp\":\"A%1\",\"name\":\"Applicazione %1\",\"description\":\"Gestione di cassa, magazzino e "
                 "ordini per il punto vendita numero %1, con fatturazione elettronica.\",\"apptype\":\"W\","
                 "\"disabled\":0,\"TagSearch\":[\"cassa\",\"negozio\"],\"categories\":[\"RETAIL\"],\"version\":\"21.05\","
                 "\"website\":\"https://www.example.com/a%1\",\"storeSheet\":\"a%1.html\",\"logoName\":\"\","
                 "\"screenName\":\"\",\"FileExe\":\"App%1.exe\",\"ColorApp\":4281545523,\"categoriesst\":\"%2\","
                 "\"tagsearchst\":\"cassa, magazzino; codice%1\",\"isFree\":%3,\"isHelpDesk\":false}")
                 .arg(i)
                 .arg(QLatin1String(categorie[i % 6]))
                 .arg(i % 3 == 0 ? QStringLiteral("true") : QStringLiteral("0"));
    }
    t += QStringLiteral("],\"AppCategory\":[{\"Category\":\"RETAIL\"}]}");
    return t;
}
