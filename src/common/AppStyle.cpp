/*
 * Chooses and fills the brand record. The brand follows the executable's name, and colours,
 * captions, resources and catalogue file names then follow the brand. For Zelma, NomeProdottoBrand
 * also renames the product names in a text.
 */
#include "common/AppStyle.h"

#include "common/Impostazioni.h"

TAppStyleName BrandDaNomeFile(const QString& nomeFile) {
    // The match ignores case and looks only at the start of the name: "zelmoor.exe" gives Zelma,
    // and any other name gives Aurem.
    return nomeFile.toUpper().startsWith(u"ZELM") ? TAppStyleName::Zelma : TAppStyleName::Aurem;
}

void ImpostaAppStyle(TAppStyle& s, TAppStyleName brand) {
    // The record is reset first, so a field left out by one branch stays empty. For example, Aurem
    // has no RisorsaAutoAggiornamento.
    s = TAppStyle{};
    // Any brand other than Zelma, Castrel included, gets the Aurem record.
    s.StyleName = brand == TAppStyleName::Zelma ? TAppStyleName::Zelma : TAppStyleName::Aurem;
    if (s.StyleName == TAppStyleName::Zelma) {
        s.ColorePrimario = 0xFFFFFFFF;
        s.ColoreSelezione = 0xFF585857;
        s.ColoreMenu = 0xFFFFFFFF;
        s.ColoreScritte = 0xFF353535;
        s.CaptionApplication = QStringLiteral("Zelmoor - Aggiornamento pacchetti software TARVEX");
        // The address comes from the SERVER section of the settings; with no entry it is an empty
        // string.
        s.HomePageUrl = IniStr(QStringLiteral("SERVER"), QStringLiteral("HomePageZelma"), {});
        s.RisorsaLogoMenu = QStringLiteral("LogoZelmoorMenu");
        s.RisorsaLogoSuChiaro = QStringLiteral("LogoZelmoorMenu");
        s.RisorsaSfondo = QStringLiteral("SfondoBianco");
        s.RisorsaAutoAggiornamento = QStringLiteral("AutoAggiornamentoZelma");
        s.AppsFile = QStringLiteral("appszelma.dse");
        s.SetupFile = QStringLiteral("indexsetupzelma.dse");
        s.isUtilizzaOmbre = true;
    } else {
        s.ColorePrimario = 0xFF1B405D;
        s.ColoreSelezione = 0xFF4BA9DF;
        s.ColoreMenu = 0xFF1B405D;
        s.ColoreScritte = 0xFFFFFFFF;
        s.CaptionApplication = QStringLiteral("Quorvane - Aggiornamento pacchetti software BRELLICOR");
        s.HomePageUrl = IniStr(QStringLiteral("SERVER"), QStringLiteral("HomePageAurem"), {});
        s.RisorsaLogoMenu = QStringLiteral("LogoQuorvaneMenu");
        s.RisorsaLogoSuChiaro = QStringLiteral("LogoQuorvane");
        s.RisorsaSfondo = QStringLiteral("SfondoBlu");
        s.AppsFile = QStringLiteral("apps.dse");
        s.SetupFile = QStringLiteral("indexsetup.dse");
        s.isUtilizzaOmbre = false;
    }
}

void NomeProdottoBrand(QString& testo, TAppStyleName brand) {
    // Texts under any other brand are left untouched.
    if (brand != TAppStyleName::Zelma) return;
    static const std::pair<const char16_t*, const char16_t*> kNomi[] = {
        {u"Mondrix", u"Tarvex"}, {u"KORVA", u"Tarvixo"}, {u"Sorvane", u"Quillon"},
        {u"Mondrel", u"Norvale"}, {u"Ebrano", u"Pellaro"}};
    // Names are found regardless of case but written as spelled in the table, so "KORVA" and
    // "korva" both become "Tarvixo".
    for (const auto& [da, a] : kNomi) testo.replace(QString::fromUtf16(da), QString::fromUtf16(a), Qt::CaseInsensitive);
}
