// The controls of the e-invoicing page: title bar, the two field groups in
// their scroll boxes, the bottom bar and the tax-regime pop-up.
#include "pages/CampoDati.h"
#include "pages/ControlliRaccolta.h"
#include "pages/FmRaccoltaDatiFE.h"

#include "ui/controls/WsCheck.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"
#include "ui/msg/MsgFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QValidator>

namespace {

// Left and right margin in pixels of every row Riga stacks. The vertical margins are fixed at 6
// above and 4 below, so each row takes 10 pixels more than its own height.
constexpr int kMargine = 16;

// A row of a group: full width, stacked under the previous one.
template <class T>
T* Riga(T* w, int altezza) {
    // Only the height changes, because top alignment gives the row its parent's width. The same
    // pointer comes back, so Spunta and Quantita can build and stack a row in one expression.
    w->resize(w->width(), altezza);
    SetAlignOf(w, alTop);
    SetMarginsOf(w, QMargins(kMargine, 6, kMargine, 4));
    return w;
}

// A check-box row. It is 30 high with a caption alone and 48 with a sub-caption, as the three
// cycle boxes have, so the second line fits.
TwsCheck* Spunta(QWidget* parent, const QString& name, const QString& caption, const QString& sub = {}) {
    auto* ck = new TwsCheck(parent);
    ck->SetName(name);
    ck->SetCaption(caption);
    if (!sub.isEmpty()) ck->SetSubCaption(sub);
    ck->SetHitTest(true);
    return Riga(ck, sub.isEmpty() ? 30 : 48);
}

// A drop-down row of invoice quantities: 22 values from 100 to 30000, or 23 from 50 when
// conCinquanta is set, as for the P.A. cycle. It starts with no entry selected (index -1) and
// disabled. Only the OnChange wired in CreaGruppoServizi enables it, while its cycle box is
// ticked.
TCampoDati* Quantita(QWidget* parent, const QString& name, const QString& label, const QString& minimo,
                     bool conCinquanta) {
    auto* cb = new TCampoDati(parent, name, label, TCampoDati::inLista);
    QStringList valori{"100", "200", "300", "400", "500", "750", "1000", "1250", "1500", "2000", "3000",
                       "4000", "5000", "6000", "7000", "8000", "9000", "10000", "15000", "20000", "25000", "30000"};
    if (conCinquanta) valori.prepend(QStringLiteral("50"));
    cb->Lista->addItems(valori);
    cb->Lista->setCurrentIndex(-1);
    cb->SetPrompt(minimo);
    cb->Lista->setEnabled(false);
    return Riga(cb, cb->height());
}

// Share capital as typed: digits and one ",", at most two decimals, a number of zero or more.
class TValidatoreCapitale : public QValidator {
public:
    using QValidator::QValidator;
    // Runs on every edit, and an Invalid answer makes the line edit refuse the change. Empty is
    // accepted, so the field can be cleared. Any character but a digit or a comma is refused,
    // which also rules out signs and dots. At most one comma and two decimals are allowed:
    // "1500,25" passes, while "12,345" fails because 6 - 2 - 1 = 3 digits follow the comma at
    // index 2.
    State validate(QString& input, int&) const override {
        if (input.isEmpty()) return Acceptable;
        for (const QChar c : input)
            if (!c.isDigit() && c != u',') return Invalid;
        const qsizetype virgola = input.indexOf(u',');
        if (input.count(u',') > 1 || (virgola >= 0 && input.size() - virgola - 1 > 2)) return Invalid;
        bool ok = false;
        // A comma at either end is completed with a 0, so a value still being typed parses in the
        // Italian locale, where the comma is the decimal separator: "12," is read as "12,0" and
        // ",5" as "0,5".
        const QString numero = input.endsWith(u',') ? input + u'0' : input.startsWith(u',') ? u'0' + input : input;
        const double v = QLocale(QLocale::Italian).toDouble(numero, &ok);
        return ok && v >= 0 ? Acceptable : Invalid;
    }
};

}  // namespace

// Built on the first call and shared afterwards. Row 0 is an empty entry, so each code has the
// same index here as its row in PopupRF, and that row number is what ScegliRF receives.
const QStringList& TfmRaccoltaDatiFE::ListaRF() {
    static const QStringList lista{
        QString(),
        QStringLiteral("RF01 - Regime Ordinario"),
        QStringLiteral("RF02 - Regime Contribuenti minimi (art.1, c.96-117, L.244/07)"),
        QStringLiteral("RF04 - Regime Agricoltura e attività connesse e pesca (art.34 e 34-bis, D.P.R. 633/72)"),
        QStringLiteral("RF05 - Regime Vendita sali e tabacchi(art.74, c.1, D.P.R. 633/72)"),
        QStringLiteral("RF06 - Regime Commercio fiammiferi (art.74, c.1, D.P.R. 633/72)"),
        QStringLiteral("RF07 - Regime Editoria (art.74, c.1, D.P.R. 633/72)"),
        QStringLiteral("RF08 - Regime Gestione servizi telefonia pubblica (art.74, c.1, D.P.R. 633/72)"),
        QStringLiteral("RF09 - Regime Rivendita documenti di trasporto pubblico e di sosta (art.74, c.1, D.P.R. 633/72)"),
        QStringLiteral("RF10 - Regime Intrattenimenti, giochi e altre attività di cui alla tariffa allegata al DPR "
                       "640/72 (art.74, c.6, D.P.R. 633/72)"),
        QStringLiteral("RF11 - Regime Agenzie viaggi e turismo (art.74-ter, D.P.R. 633/72)"),
        QStringLiteral("RF12 - Regime Agriturismo (art.5, c.2, L. 413/91)"),
        QStringLiteral("RF13 - Regime Vendite a domicilio (art.25-bis, c.6, D.P.R. 600/73)"),
        QStringLiteral("RF14 - Regime Rivendita beni usati, oggetti d'arte, d'antiquariato o da collezione (art.36, "
                       "D.L. 41/95)"),
        QStringLiteral("RF15 - Regime Agenzie di vendite all'asta di oggetti d'arte, antiquariato o da collezione "
                       "(art.40-bis, D.L. 41/95)"),
        QStringLiteral("RF16 - IVA per cassa P.A. (art. 6, c.5, D.P.R. 633/1972)"),
        QStringLiteral("RF17 - IVA per cassa (art. 32-bis, D.L. 83/2012)"),
        QStringLiteral("RF18 - Altro"),
        QStringLiteral("RF19 - Regime forfettario"),
    };
    return lista;
}

// Builds the page once: the background, then the two bars, then a centre filling what they leave.
// The centre is split into psLeft, a 1-pixel Splitter and psRight, and each scroll box is driven
// by its own TuiList.
void TfmRaccoltaDatiFE::CreaControlli() {
    resize(860, 600);
    SetHitTest(true);
    rSfondo = SfondoRaccolta(this);
    CreaBarre();

    auto* layCentro = new TLayout(rSfondo);
    layCentro->SetName(QStringLiteral("layCentro"));
    layCentro->SetAlign(alClient);
    layCentro->SetHitTest(true);
    psLeft = new TScrollBox(layCentro);
    psLeft->SetName(QStringLiteral("psLeft"));
    psLeft->SetAlign(alLeft);
    psLeft->SetScrollDirections(sdVertical);
    // Aligned left after psLeft, so it sits between the two scroll boxes while psRight takes the
    // rest. The 12-pixel margins keep the line off the top and bottom edges.
    Splitter = new TRectangle(layCentro);
    Splitter->SetName(QStringLiteral("Splitter"));
    Splitter->resize(1, 10);
    Splitter->SetAlign(alLeft);
    Splitter->SetMargins(QMargins(0, 12, 0, 12));
    Splitter->SetFill(0xFFD5DAE1);
    Splitter->SetStroke(0);
    psRight = new TScrollBox(layCentro);
    psRight->SetName(QStringLiteral("psRight"));
    psRight->SetAlign(alClient);
    psRight->SetScrollDirections(sdVertical);
    uiList = new TuiList(this);
    uiList->SetScroll(psLeft);
    uiList->SetBouncesEffect(false);
    uiList2 = new TuiList(this);
    uiList2->SetScroll(psRight);
    uiList2->SetBouncesEffect(false);

    // The company and services groups are built into these two layouts, which belong to the page
    // rather than to a scroll box.
    layDati = new TLayout(this);
    layDati->SetName(QStringLiteral("layDati"));
    layDati->SetHitTest(true);
    layDati2 = new TLayout(this);
    layDati2->SetName(QStringLiteral("layDati2"));
    layDati2->SetHitTest(true);
    CreaGruppoAzienda();
    CreaGruppoServizi();
    CreaPopupRF();
    MsgFrame1 = new TMsgFrame(this);
    MsgFrame1->setObjectName(QStringLiteral("MsgFrame1"));
    // MsgFrame passes seven arguments; only the code and the result are forwarded.
    MsgFrame1->OnMsgClose = [this](QObject*, const QString& code, TMsgEventResult result, TMsgType, const QString&,
                                   TuiListNode*, TRDSNode*) { MsgFrame1MsgClose(code, result); };
}

void TfmRaccoltaDatiFE::CreaBarre() {
    layTop = BarraTitoloRaccolta(
        rSfondo, tr("Raccolta dati per adesione a servizi di conservazione digitale delle fatture"),
        &btChiudiTop);
    btChiudiTop->OnClick = [this](QObject*) { Chiudi(btChiudiTop); };

    layBottom = new TLayout(rSfondo);
    layBottom->SetName(QStringLiteral("layBottom"));
    layBottom->resize(860, 64);
    layBottom->SetAlign(alBottom);
    layBottom->SetHitTest(true);
    // Both buttons hang from the right of the 64-high bar. With 12 pixels above and below, each
    // keeps 40 pixels of height and a 20-pixel gap on its right.
    btInvia = PulsanteRaccolta(layBottom, QStringLiteral("btInvia"), tr("Conferma e invia dati"), 260);
    btInvia->SetAlign(alRight);
    btInvia->SetMargins(QMargins(0, 12, 20, 12));
    btInvia->OnClick = [this](QObject*) { btInviaClick(); };
    btChiudi = PulsanteRaccolta(layBottom, QStringLiteral("btChiudi"), tr("CHIUDI"), 160);
    btChiudi->SetAlign(alRight);
    btChiudi->SetMargins(QMargins(0, 12, 20, 12));
    btChiudi->SetFill(0xFF0D2436);
    btChiudi->OnClick = [this](QObject*) { Chiudi(btChiudi); };
    // Starts hidden, so at first only btChiudiTop closes the page; both controls go through
    // Chiudi.
    btChiudi->hide();
}

void TfmRaccoltaDatiFE::CreaGruppoAzienda() {
    // Creates a field in layDati and stores it through the member reference. Prompt and filter are
    // set only when non-empty. Calls run in order, so the rows stack in the order of the calls
    // below.
    const auto campo = [this](TCampoDati*& c, const char* name, const QString& label, const QString& prompt = {},
                              const QString& filtro = {}) {
        c = new TCampoDati(layDati, QLatin1String(name), label);
        if (!prompt.isEmpty()) c->SetPrompt(prompt);
        if (!filtro.isEmpty()) c->SetFiltro(filtro);
        Riga(c, c->height());
    };
    // Filter for CAP, both telephone fields and Partita IVA. The codice fiscale fields get none,
    // as that code mixes letters and digits.
    const QString cifre = QStringLiteral("[0-9]");
    campo(eRagioneSociale, "eRagioneSociale", tr("Denominazione attività o ragione sociale"),
          QStringLiteral("Azienda S.r.l."));
    campo(eIndirizzo, "eIndirizzo", tr("Indirizzo sede locale"));
    campo(eCap, "eCap", tr("C.A.P."), {}, cifre);
    campo(eCitta, "eCitta", tr("Città"));
    campo(eProv, "eProv", tr("Prov."));
    campo(eTelefono, "eTelefono", tr("Telefono"), {}, cifre);
    campo(eEmail, "eEmail", tr("Email"), QStringLiteral("info@azienda.it"));
    campo(ePartitaIVA, "ePartitaIVA", tr("Partita IVA"), {}, cifre);
    campo(eCodiceFiscale, "eCodiceFiscale", tr("Codice Fiscale"));
    campo(ePec, "ePec", tr("PEC"), QStringLiteral("azienda@pec.it"));
    campo(eCognomeLR, "eCognomeLR", tr("Cognome legale rappresentante"));
    campo(ENomeLR, "ENomeLR", tr("Nome legale rappresentante"));
    campo(ECodFiscLR, "ECodFiscLR", tr("Codice fiscale legale rappresentante"));
    campo(eTelefonoLR, "eTelefonoLR", tr("Telefono L. R."), {}, cifre);
    campo(eEmailLR, "eEmailLR", tr("Email L. R. (no pec)"), QStringLiteral("mario.rossi@email.it"));
}

void TfmRaccoltaDatiFE::CreaGruppoServizi() {
    // An alphanumeric filter suits codes such as RF01. The opener shows PopupRF through
    // ApriPopupRF. The page filters the edit's events, so its eventFilter sees them before the
    // edit does.
    eRegimeFiscale = new TCampoDati(layDati2, QStringLiteral("eRegimeFiscale"), tr("Regime fiscale"));
    eRegimeFiscale->SetFiltro(QStringLiteral("[0-9A-Za-z]"));
    eRegimeFiscale->SetApri([this] { ApriPopupRF(); });
    eRegimeFiscale->SetSotto({});
    eRegimeFiscale->Edit->installEventFilter(this);
    Riga(eRegimeFiscale, eRegimeFiscale->height());

    // The office and the number of the register share one line under one label.
    auto* layRea = new TLayout(layDati2);
    // layRea is 400 by 64. eUfficioRea covers x 0 to 110, and eNumeroRea starts at 120, 280 wide
    // and anchored right, so it stretches with layRea, leaving a 10-pixel gap.
    layRea->SetName(QStringLiteral("layRea"));
    layRea->SetHitTest(true);
    layRea->resize(400, 64);
    eUfficioRea = new TCampoDati(layRea, QStringLiteral("eUfficioRea"), tr("Uffici REA - Numero REA"));
    eUfficioRea->setGeometry(0, 0, 110, 64);
    eNumeroRea = new TCampoDati(layRea, QStringLiteral("eNumeroRea"), tr("Uffici REA - Numero REA"));
    eNumeroRea->setGeometry(120, 0, 400 - 120, 64);
    eNumeroRea->SetAnchors(TAnchors(akLeft | akTop | akRight));
    // Both own labels are hidden; txRea spans the top 20 pixels with eUfficioRea's label text,
    // which both fields share.
    for (TCampoDati* c : {eUfficioRea, eNumeroRea}) c->txEtichetta->setVisible(false);
    auto* txRea = Testo(layRea, QStringLiteral("txRea"), eUfficioRea->Etichetta(), 13, 0xFF4A5260);
    txRea->setGeometry(2, 0, 396, 20);
    txRea->SetAnchors(TAnchors(akLeft | akTop | akRight));
    Riga(layRea, 64);

    eCapitaleSociale = new TCampoDati(layDati2, QStringLiteral("eCapitaleSociale"), tr("Capitale sociale"));
    eCapitaleSociale->SetPrompt(QStringLiteral("0,00"));
    eCapitaleSociale->SetUnita(QStringLiteral("euro"));
    // The validator is parented to the edit, so it is deleted with it. Fifteen characters fit, for
    // example, 12 digits, the comma and 2 decimals.
    eCapitaleSociale->Edit->setValidator(new TValidatoreCapitale(eCapitaleSociale->Edit));
    eCapitaleSociale->Edit->setMaxLength(15);
    // Qt emits editingFinished on Return or on focus loss, and only while the validator answers
    // Acceptable.
    connect(eCapitaleSociale->Edit, &QLineEdit::editingFinished, this, [this] { eCapitaleSocialeExit(); });
    Riga(eCapitaleSociale, eCapitaleSociale->height());

    // Stacked in call order: two company flags, then each cycle's box followed by its quantity
    // list, with the reseller email between the passive and the P.A. cycles.
    ckSocioUnico = Spunta(layDati2, QStringLiteral("ckSocioUnico"), tr("Socio unico"));
    ckLiquidazione = Spunta(layDati2, QStringLiteral("ckLiquidazione"), tr("Azienda in liquidazione"));
    ckCicloAttivo = Spunta(layDati2, QStringLiteral("ckCicloAttivo"), tr("Adesione al CICLO ATTIVO"),
                           tr("Invio e conservazione fatture clienti"));
    cbCicloAttivo = Quantita(layDati2, QStringLiteral("cbCicloAttivo"), tr("Quantità fatture emesse"),
                             tr("minimo 100"), false);
    ckCicloPassivo = Spunta(layDati2, QStringLiteral("ckCicloPassivo"), tr("Adesione al CICLO PASSIVO"),
                            tr("Invio e conservazione fatture fornitori ricevute"));
    cbCicloPassivo = Quantita(layDati2, QStringLiteral("cbCicloPassivo"), tr("Quantità fatture ricevute"),
                              tr("minimo 100"), false);
    eEmailRiv = new TCampoDati(layDati2, QStringLiteral("eEmailRiv"),
                               tr("Email Rivenditore (no pec - email avvisi attivazione e scadenza)"));
    eEmailRiv->SetPrompt(QStringLiteral("assistenza@rivenditore.it"));
    Riga(eEmailRiv, eEmailRiv->height());
    ckCicloAttivoPA = Spunta(layDati2, QStringLiteral("ckCicloAttivoPA"), tr("Adesione al CICLO P.A."),
                             tr("Invio e conservazione fatture pubblica amministrazione"));
    cbCicloAttivoPA = Quantita(layDati2, QStringLiteral("cbCicloAttivoPA"), tr("Quantità fatture emesse"),
                               tr("minimo 50"), true);

    // Each list can be chosen only while its cycle is ticked.
    const auto abilita = [](TwsCheck* ck, TCampoDati* cb) {
        // Unticking disables the list again but leaves any chosen quantity selected.
        ck->OnChange = [ck, cb](QObject*) { cb->Lista->setEnabled(ck->isChecked()); };
    };
    abilita(ckCicloAttivo, cbCicloAttivo);
    abilita(ckCicloPassivo, cbCicloPassivo);
    abilita(ckCicloAttivoPA, cbCicloAttivoPA);
}

void TfmRaccoltaDatiFE::CreaPopupRF() {
    // The Qt::Popup flag makes it a top-level pop-up that Qt closes on a click outside it.
    PopupRF = new QListWidget(this);
    PopupRF->setObjectName(QStringLiteral("PopupRF"));
    PopupRF->setWindowFlags(Qt::Popup);
    PopupRF->addItems(ListaRF());
    PopupRF->setStyleSheet(QStringLiteral("QListWidget { background: #FFFFFF; border: 1px solid #C9D0DA; color: #202227; }"
                                          "QListWidget::item { padding: 4px 8px; }"
                                          "QListWidget::item:selected { background: #F77715; color: #FFFFFF; }"));
    // Both a click and an activation pass the row number, which matches the index in ListaRF.
    connect(PopupRF, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { ScegliRF(PopupRF->row(i)); });
    connect(PopupRF, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { ScegliRF(PopupRF->row(i)); });
}
