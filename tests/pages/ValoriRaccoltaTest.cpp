// The form rules that need no controls: value cleaning, field checks, whole euros.
#include "pages/ValoriRaccolta.h"

#include <gtest/gtest.h>

// The rules shown: a quote is doubled, a run of quotes becomes one doubled quote ("d'''A" gives
// "d''A"), a character between quotes is dropped ("a'§'b" gives "a''b"), pipes are removed, ends
// are trimmed, and each run of line breaks becomes " - ".
TEST(ValoriRaccolta, CleaningKeepsTheRecordParseable) {
    const struct {
        const char* typed;
        const char* cleaned;
    } cases[] = {
        {"L'Arte del Gusto", "L''Arte del Gusto"},
        {"Bar d'''Angelo", "Bar d''Angelo"},
        {"a'§'b", "a''b"},
        {"Alfa|Beta||", "AlfaBeta"},
        {"  Via Roma 1  ", "Via Roma 1"},
        {"Via Roma 1\r\nscala B", "Via Roma 1 - scala B"},
        {"riga\rsola", "riga - sola"},
        {"riga\nsola", "riga - sola"},
        {"uno\r\n\r\n\r\ndue", "uno - due"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PulisciValore(QString::fromUtf8(c.typed)), QString::fromUtf8(c.cleaned)) << c.typed;
}

// vcValore counts trimmed length against the minimum ("Ciao!" is 5 of 5, "Ciao" only 4) and
// refuses blanks even at 0; e-mail needs both @ and a dot; the VAT number's last digit is a check
// digit; the tax code is case-insensitive; empty passes at minimum 0.
TEST(ValoriRaccolta, FieldChecksByKind) {
    const struct {
        const char* value;
        int minimum;
        TVerificaCampo kind;
        bool valid;
    } cases[] = {
        {"Ciao", 5, vcValore, false},
        {"Ciao!", 5, vcValore, true},
        {"  Ciao  ", 5, vcValore, false},  // trimmed first
        {"   ", 0, vcValore, false},
        {"x", 0, vcValore, true},
        {"info@azienda", 5, vcEmail, false},
        {"info.azienda.it", 5, vcEmail, false},
        {"a@b.c", 5, vcEmail, true},
        {"00000000000", 11, vcPartitaIVA, true},
        {"01234567890", 11, vcPartitaIVA, false},  // check digit
        {"01234567897", 11, vcPartitaIVA, true},
        {"01234567897", 11, vcPartitaIVAOCodiceFiscale, true},
        {"RSSMRA85T10A562S", 11, vcPartitaIVAOCodiceFiscale, true},
        {"rssmra85t10a562s", 16, vcCodiceFiscale, true},
        {"RSSMRA85T10A562T", 16, vcCodiceFiscale, false},
        {"12345", 11, vcPartitaIVAOCodiceFiscale, false},
        {"", 0, vcCodiceFiscale, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValoreValido(QString::fromUtf8(c.value), c.minimum, c.kind), c.valid) << c.value;
}

// Keeps the whole euros before the comma and drops the cents without rounding (10000,99 gives
// 10000); empty or non-numeric text gives 0; the 15-digit case needs a result wider than 32 bits.
TEST(ValoriRaccolta, ShareCapitalInWholeEuros) {
    EXPECT_EQ(EuroInteri("10000,99"), 10000);
    EXPECT_EQ(EuroInteri("1234,50"), 1234);
    EXPECT_EQ(EuroInteri("0,99"), 0);
    EXPECT_EQ(EuroInteri(""), 0);
    EXPECT_EQ(EuroInteri("dieci"), 0);
    EXPECT_EQ(EuroInteri("999999999999999"), 999999999999999);
}
