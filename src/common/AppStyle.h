#pragma once
#include <QString>
#include <cstdint>

enum class TAppStyleName { Aurem = 0, Zelma = 1, Castrel = 2 };

// The brand record: everything that differs between the two brands.
struct TAppStyle {
    TAppStyleName StyleName = TAppStyleName::Aurem;
    std::uint32_t ColorePrimario = 0;
    std::uint32_t ColoreSelezione = 0;
    std::uint32_t ColoreMenu = 0;
    std::uint32_t ColoreScritte = 0;
    QString CaptionApplication;
    QString HomePageUrl;
    QString RisorsaLogoMenu;
    QString RisorsaLogoSuChiaro;  // the logo drawn to stand on a white card
    QString RisorsaSfondo;
    QString RisorsaAutoAggiornamento;
    QString AppsFile;
    QString SetupFile;
    bool isUtilizzaOmbre = false;
};

// The brand chosen by an executable's file name (no folder).
TAppStyleName BrandDaNomeFile(const QString& nomeFile);

// Fills the record for `brand`; the web-site addresses come from the settings.
void ImpostaAppStyle(TAppStyle& style, TAppStyleName brand);

// Rewrites the maker's product names inside `testo` into the brand's own.
void NomeProdottoBrand(QString& testo, TAppStyleName brand);
