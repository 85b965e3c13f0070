/*
 * Checks the messages from CheckCodiceFiscale and CheckPartitaIVA. An empty string or a valid code
 * gives an empty message; otherwise exactly one message comes back, with length checked before
 * characters and characters checked before the control code.
 */
#include "common/ControlliFiscali.h"

#include <gtest/gtest.h>

// Lower-case letters are accepted. Letters outside ASCII, such as ß or the dotless ı, count as
// invalid characters. Changing either the last character or one in the body breaks the control
// code.
TEST(CheckCodiceFiscale, MessagesInOrder) {
    const QString lunghezza = QStringLiteral(
        "La lunghezza del codice fiscale non è corretta: il codice fiscale dovrebbe essere lungo esattamente 16 caratteri.");
    const QString caratteri = QStringLiteral(
        "Il codice fiscale contiene dei caratteri non validi: i soli caratteri validi sono le lettere e le cifre.");
    const QString controllo = QStringLiteral("Il codice fiscale non è corretto: il codice di controllo non corrisponde.");
    const struct { QString codice; QString atteso; } casi[] = {
        {"", ""},
        {"RSSMRA85T10A562S", ""},
        {"rssmra85t10a562s", ""},
        {"BNCGVN70A01H501H", ""},
        {"MRTMTT91D08F205J", ""},
        {"RSSMRA85T10A562", lunghezza},
        {"RSSMRA85T10A562SX", lunghezza},
        {"RSSMRA85T10A562T", controllo},
        {"RSSMRB85T10A562S", controllo},
        {"RSSMRA85 10A562S", caratteri},
        {"RSSMRA85-10A562S", caratteri},
        {QStringLiteral("RSSMRA85ß10A562S"), caratteri},
        {QStringLiteral("RSSMRA85T10A562ı"), caratteri},
        {"RSSMRA85-10A56", lunghezza},  // length comes first
    };
    for (const auto& c : casi) EXPECT_EQ(CheckCodiceFiscale(c.codice), c.atteso) << c.codice.toStdString();
}

// Only digits are allowed, and eleven zeros pass as valid. "0123456789A" has the right length, so
// the failure it reports concerns the characters.
TEST(CheckPartitaIVA, MessagesInOrder) {
    const QString lunghezza = QStringLiteral(
        "La lunghezza della partita IVA non è corretta: la partita IVA dovrebbe essere lunga esattamente 11 caratteri.");
    const QString caratteri = QStringLiteral(
        "La partita IVA contiene dei caratteri non ammessi: la partita IVA dovrebbe contenere solo cifre.");
    const QString controllo = QStringLiteral("La partita IVA non è valida: il codice di controllo non corrisponde.");
    const struct { QString numero; QString atteso; } casi[] = {
        {"", ""},
        {"00000000000", ""},
        {"01234567897", ""},
        {"12345678903", ""},
        {"07971620476", ""},
        {"01234567890", controllo},
        {"12345678930", controllo},
        {"0123456789A", caratteri},
        {"A1234567897", caratteri},
        {"0123456789", lunghezza},
        {"012345678970", lunghezza},
    };
    for (const auto& c : casi) EXPECT_EQ(CheckPartitaIVA(c.numero), c.atteso) << c.numero.toStdString();
}
