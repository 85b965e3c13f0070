<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>ControlliRaccolta</name>
    <message>
        <location filename="../../pages/ControlliRaccolta.cpp" line="44"/>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../pages/ControlliRaccolta.cpp" line="70"/>
        <source>Errore tramsissione dati, controllare connessione internet o contattare il servizio tecnico.</source>
        <translation>Data transmission error: check the internet connection or contact technical support.</translation>
    </message>
</context>
<context>
    <name>MsgBoxSistema</name>
    <message>
        <location filename="../../ui/system/MsgBoxSistema.cpp" line="31"/>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../../ui/system/MsgBoxSistema.cpp" line="32"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../ui/system/MsgBoxSistema.cpp" line="33"/>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../ui/system/MsgBoxSistema.cpp" line="34"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TCampoDati</name>
    <message>
        <location filename="../../pages/CampoDati.cpp" line="126"/>
        <source>Verificare il campo %1</source>
        <translation>Please check the field %1</translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <location filename="../../app/MainFrm.cpp" line="118"/>
        <location filename="../../app/MainFrm.cpp" line="172"/>
        <source>versione %1 by Brellicor</source>
        <translation>version %1 by Brellicor</translation>
    </message>
    <message>
        <location filename="../../app/MainFrm.cpp" line="143"/>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <location filename="../../app/MainFrm.cpp" line="203"/>
        <source>Aggiornamenti</source>
        <translation>Updates</translation>
    </message>
    <message>
        <location filename="../../app/MainFrm.cpp" line="205"/>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location filename="../../app/MainFrm.cpp" line="207"/>
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message>
        <location filename="../../app/MainFrm.cpp" line="253"/>
        <location filename="../../app/MainFrmOverlay.cpp" line="55"/>
        <source>aggiornamento . . .</source>
        <translation>updating . . .</translation>
    </message>
    <message>
        <location filename="../../app/MainFrm.cpp" line="264"/>
        <source>Raccolta dati per attivazione Fattura Elettronica</source>
        <translation>Data for activating electronic invoicing</translation>
    </message>
    <message>
        <location filename="../../app/MainFrm.cpp" line="267"/>
        <source>Raccolta dati per nuovo VURO STORE</source>
        <translation>Data for a new VURO STORE</translation>
    </message>
    <message>
        <location filename="../../app/MainFrm.cpp" line="269"/>
        <source>Imposta password</source>
        <translation>Set password</translation>
    </message>
    <message>
        <location filename="../../app/MainFrm.cpp" line="271"/>
        <source>Avvia assistenza remota</source>
        <translation>Start remote assistance</translation>
    </message>
</context>
<context>
    <name>TPannelloAutoAggiornamento</name>
    <message>
        <location filename="../../app/PannelloAutoAggiornamento.cpp" line="34"/>
        <location filename="../../app/PannelloAutoAggiornamento.cpp" line="35"/>
        <source>versione %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <location filename="../../app/PannelloAutoAggiornamento.cpp" line="87"/>
        <source>aggiornamento in corso . . .</source>
        <translation>updating . . .</translation>
    </message>
</context>
<context>
    <name>TRDSScroll</name>
    <message>
        <location filename="../../ui/controls/RDSScroll.cpp" line="26"/>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../../ui/controls/RDSScroll.cpp" line="26"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TSelDirFrm</name>
    <message>
        <location filename="../../app/SelDirFrm.cpp" line="52"/>
        <source>directory setup</source>
        <translation>setup folder</translation>
    </message>
    <message>
        <location filename="../../app/SelDirFrm.cpp" line="73"/>
        <location filename="../../app/SelDirFrm.cpp" line="81"/>
        <source>Cartella di installazione</source>
        <translation>Installation folder</translation>
    </message>
    <message>
        <location filename="../../app/SelDirFrm.cpp" line="87"/>
        <source>Sfoglia</source>
        <translation>Browse</translation>
    </message>
    <message>
        <location filename="../../app/SelDirFrm.cpp" line="89"/>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../app/SelDirFrm.cpp" line="94"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/SelDirFrm.cpp" line="131"/>
        <source>Indica la cartella in cui installare<byte value="xd"/>
</source>
        <translation>Choose the folder to install into<byte value="xd"/>
</translation>
    </message>
    <message>
        <location filename="../../app/SelDirFrm.cpp" line="144"/>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <location filename="../../app/SelDirFrm.cpp" line="150"/>
        <source>Impossibile leggere la cartella %1</source>
        <translation>Cannot read the folder %1</translation>
    </message>
    <message>
        <location filename="../../app/SelDirFrm.cpp" line="158"/>
        <source>La cartella non è vuota, saranno sovrascritti tutti i file.<byte value="xd"/>
<byte value="xd"/>
Continuare?</source>
        <translation>The folder is not empty: all its files will be overwritten.<byte value="xd"/>
<byte value="xd"/>
Continue?</translation>
    </message>
</context>
<context>
    <name>TfmAggiornamenti</name>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="180"/>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="209"/>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="213"/>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="215"/>
        <source>Disponibile versione %1</source>
        <translation>Version %1 available</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="200"/>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="187"/>
        <source>Ripristina %1</source>
        <translation>Restore %1</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="218"/>
        <source>versione %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="287"/>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="233"/>
        <source>Aggiornamento</source>
        <translation>Updating</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="338"/>
        <source>1 applicativo in aggiornamento</source>
        <translation>1 application updating</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="340"/>
        <source>%1 applicativi in aggiornamento</source>
        <translation>%1 applications updating</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="346"/>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="130"/>
        <source>Interrompi aggiornamenti</source>
        <translation>Stop updates</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="347"/>
        <source>interrompi %1</source>
        <translation>stop %1</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="355"/>
        <source>aggiornamento interrotto</source>
        <translation>update stopped</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="378"/>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="115"/>
        <source>Aggiorna tutto</source>
        <translation>Update all</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamenti.cpp" line="378"/>
        <source>Tutto aggiornato</source>
        <translation>All up to date</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="85"/>
        <source>Verificare la connessione e ritenta.</source>
        <translation>Check the connection and try again.</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="103"/>
        <source>Le tue applicazioni</source>
        <translation>Your applications</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="218"/>
        <source>Aggiornato</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <location filename="../../pages/FmAggiornamentiForm.cpp" line="238"/>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfmMsg</name>
    <message>
        <location filename="../../ui/msg/FmMsg.cpp" line="181"/>
        <source>SI</source>
        <translation>YES</translation>
    </message>
    <message>
        <location filename="../../ui/msg/FmMsg.cpp" line="182"/>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <location filename="../../ui/msg/FmMsg.cpp" line="183"/>
        <source>ANNULLA</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <location filename="../../ui/msg/FmMsg.cpp" line="186"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfmMsgDialogInput</name>
    <message>
        <location filename="../../app/FmMsgDialogInput.cpp" line="38"/>
        <location filename="../../app/FmMsgDialogInputForm.cpp" line="89"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../../app/FmMsgDialogInput.cpp" line="42"/>
        <source>Password di accesso %1</source>
        <translation>Access password %1</translation>
    </message>
    <message>
        <location filename="../../app/FmMsgDialogInput.cpp" line="45"/>
        <source>Imposta password di accesso %1</source>
        <translation>Set access password %1</translation>
    </message>
    <message>
        <location filename="../../app/FmMsgDialogInput.cpp" line="46"/>
        <location filename="../../app/FmMsgDialogInputForm.cpp" line="91"/>
        <source>Ripeti password</source>
        <translation>Repeat password</translation>
    </message>
    <message>
        <location filename="../../app/FmMsgDialogInput.cpp" line="54"/>
        <source>Scarica applicativo</source>
        <translation>Download application</translation>
    </message>
    <message>
        <location filename="../../app/FmMsgDialogInput.cpp" line="55"/>
        <source>Nome applicativo</source>
        <translation>Application name</translation>
    </message>
    <message>
        <location filename="../../app/FmMsgDialogInputForm.cpp" line="93"/>
        <source>La password non corrisponde</source>
        <translation>The passwords do not match</translation>
    </message>
    <message>
        <location filename="../../app/FmMsgDialogInputForm.cpp" line="96"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../app/FmMsgDialogInputForm.cpp" line="97"/>
        <source>Cancella</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfmRaccoltaDatiFE</name>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFE.cpp" line="172"/>
        <source>Dati azienda registrati correttamente</source>
        <translation>Company data registered</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="146"/>
        <source>Raccolta dati per adesione a servizi di conservazione digitale delle fatture</source>
        <translation>Data for joining the digital invoice storage services</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="155"/>
        <source>Conferma e invia dati</source>
        <translation>Confirm and send data</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="159"/>
        <source>CHIUDI</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="176"/>
        <source>Denominazione attività o ragione sociale</source>
        <translation>Business or company name</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="178"/>
        <source>Indirizzo sede locale</source>
        <translation>Local office address</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="179"/>
        <source>C.A.P.</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="180"/>
        <source>Città</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="181"/>
        <source>Prov.</source>
        <translation>Province</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="182"/>
        <source>Telefono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="183"/>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="184"/>
        <source>Partita IVA</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="185"/>
        <source>Codice Fiscale</source>
        <translation>Tax code</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="186"/>
        <source>PEC</source>
        <translation>PEC (certified email)</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="187"/>
        <source>Cognome legale rappresentante</source>
        <translation>Legal representative&apos;s surname</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="188"/>
        <source>Nome legale rappresentante</source>
        <translation>Legal representative&apos;s first name</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="189"/>
        <source>Codice fiscale legale rappresentante</source>
        <translation>Legal representative&apos;s tax code</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="190"/>
        <source>Telefono L. R.</source>
        <translation>Legal rep. phone</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="191"/>
        <source>Email L. R. (no pec)</source>
        <translation>Legal rep. email (not PEC)</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="195"/>
        <source>Regime fiscale</source>
        <translation>Tax regime</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="207"/>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="209"/>
        <source>Uffici REA - Numero REA</source>
        <translation>REA office - REA number</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="218"/>
        <source>Capitale sociale</source>
        <translation>Share capital</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="226"/>
        <source>Socio unico</source>
        <translation>Sole shareholder</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="227"/>
        <source>Azienda in liquidazione</source>
        <translation>Company in liquidation</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="228"/>
        <source>Adesione al CICLO ATTIVO</source>
        <translation>Join the ACTIVE CYCLE</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="229"/>
        <source>Invio e conservazione fatture clienti</source>
        <translation>Sending and storage of customer invoices</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="230"/>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="242"/>
        <source>Quantità fatture emesse</source>
        <translation>Invoices issued</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="231"/>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="235"/>
        <source>minimo 100</source>
        <translation>minimum 100</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="232"/>
        <source>Adesione al CICLO PASSIVO</source>
        <translation>Join the PASSIVE CYCLE</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="233"/>
        <source>Invio e conservazione fatture fornitori ricevute</source>
        <translation>Sending and storage of supplier invoices received</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="234"/>
        <source>Quantità fatture ricevute</source>
        <translation>Invoices received</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="237"/>
        <source>Email Rivenditore (no pec - email avvisi attivazione e scadenza)</source>
        <translation>Reseller email (not PEC - for activation and expiry notices)</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="240"/>
        <source>Adesione al CICLO P.A.</source>
        <translation>Join the PUBLIC ADMIN. CYCLE</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="241"/>
        <source>Invio e conservazione fatture pubblica amministrazione</source>
        <translation>Sending and storage of public administration invoices</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiFEForm.cpp" line="243"/>
        <source>minimo 50</source>
        <translation>minimum 50</translation>
    </message>
</context>
<context>
    <name>TfmRaccoltaDatiVuro</name>
    <message>
        <location filename="../../pages/FmRaccoltaDatiVuro.cpp" line="41"/>
        <source>Raccolta dati per un nuovo VURO STORE</source>
        <translation>Data for a new VURO STORE</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiVuro.cpp" line="73"/>
        <source>store address - city</source>
        <translation>store address - city</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiVuro.cpp" line="79"/>
        <source>Nome dello store</source>
        <translation>Store name</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiVuro.cpp" line="85"/>
        <source>Indirizzo sede locale o sottotitolo</source>
        <translation>Local address or subtitle</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiVuro.cpp" line="96"/>
        <source>Conferma e invia dati</source>
        <translation>Confirm and send data</translation>
    </message>
    <message>
        <location filename="../../pages/FmRaccoltaDatiVuro.cpp" line="133"/>
        <source>Dati nuovo VURO STORE registrati correttamente</source>
        <translation>New VURO STORE data registered</translation>
    </message>
</context>
<context>
    <name>TfmSetup</name>
    <message>
        <location filename="../../pages/FmSetup.cpp" line="107"/>
        <source>Download indice setup in corso...</source>
        <translation>Downloading the setup index...</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetup.cpp" line="115"/>
        <source>Errore connessione</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetup.cpp" line="126"/>
        <location filename="../../pages/FmSetupForm.cpp" line="74"/>
        <source>Applicazioni disponibili per l&apos;installazione</source>
        <translation>Applications available to install</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetup.cpp" line="141"/>
        <source>Versione </source>
        <translation>Version </translation>
    </message>
    <message>
        <location filename="../../pages/FmSetup.cpp" line="263"/>
        <source>Firebird non installato</source>
        <translation>Firebird not installed</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetup.cpp" line="264"/>
        <source>servizio Firebird in esecuzione</source>
        <translation>Firebird service running</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetup.cpp" line="265"/>
        <source>Firebird risulta arrestato o in errore</source>
        <translation>Firebird is stopped or failing</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetup.cpp" line="272"/>
        <source>%1 NON compatibile</source>
        <translation>%1 NOT compatible</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetup.cpp" line="273"/>
        <source>  (ver. %1)</source>
        <translation>  (ver. %1)</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetup.cpp" line="276"/>
        <source>ATTENZIONE! RILEVATO RIDOTTO SPAZIO LIBERO SU DISCO</source>
        <translation>WARNING! LOW FREE DISK SPACE</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetupForm.cpp" line="108"/>
        <source>Sito web</source>
        <translation>Website</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetupForm.cpp" line="139"/>
        <source>Installa</source>
        <translation>Install</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetupForm.cpp" line="152"/>
        <source>click per aggiornare la verifica</source>
        <translation>click to check again</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetupForm.cpp" line="198"/>
        <source>Interrompi</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetupInstalla.cpp" line="175"/>
        <source>File rifiutato: %1</source>
        <translation>File refused: %1</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetupInstalla.cpp" line="251"/>
        <source>Interrompere l&apos;installazione in corso?</source>
        <translation>Stop the installation in progress?</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetupInstalla.cpp" line="301"/>
        <source>Installazione interrotta</source>
        <translation>Installation stopped</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetupInstalla.cpp" line="303"/>
        <source>Errore download</source>
        <translation>Download error</translation>
    </message>
    <message>
        <location filename="../../pages/FmSetupInstalla.cpp" line="306"/>
        <source>Installazione completata</source>
        <translation>Installation complete</translation>
    </message>
</context>
<context>
    <name>TfmStore</name>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="80"/>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="114"/>
        <source>download in corso...</source>
        <translation>downloading...</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="155"/>
        <source>Tutte le App</source>
        <translation>All apps</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="156"/>
        <source>CATEGORIE</source>
        <translation>CATEGORIES</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="157"/>
        <source>Retail</source>
        <translation>Retail</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="158"/>
        <source>Ristorazione</source>
        <translation>Restaurants</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="160"/>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="161"/>
        <source>APP mobile</source>
        <translation>Mobile apps</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="162"/>
        <source>Moduli</source>
        <translation>Modules</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="163"/>
        <source>Utility</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="172"/>
        <source>Scarica per nome</source>
        <translation>Get by name</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="183"/>
        <source>Riduci le categorie</source>
        <translation>Collapse the categories</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="225"/>
        <source>cerca...</source>
        <translation>search...</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="226"/>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="233"/>
        <source>Cancella la ricerca</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="281"/>
        <location filename="../../pages/FmStoreForm.cpp" line="350"/>
        <source>Scopri di più</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="394"/>
        <source>Indietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="399"/>
        <source>Scheda informativa</source>
        <translation>Information sheet</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="408"/>
        <source>Apri nel browser</source>
        <translation>Open in the browser</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="425"/>
        <source>sito</source>
        <translation>website</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="426"/>
        <location filename="../../pages/FmStoreScheda.cpp" line="102"/>
        <source>scarica</source>
        <translation>download</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="430"/>
        <source>verifica</source>
        <translation>check</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="439"/>
        <source>Scarica APK Android</source>
        <translation>Download Android APK</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="441"/>
        <source>AppStore iOS</source>
        <translation>AppStore iOS</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="443"/>
        <source>PlayStore Android</source>
        <translation>PlayStore Android</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreForm.cpp" line="445"/>
        <source>wiki</source>
        <translation>wiki</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreScheda.cpp" line="127"/>
        <source>scarica ver. %1</source>
        <translation>download ver. %1</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreScheda.cpp" line="218"/>
        <source>Indica la cartella di download<byte value="xd"/>
</source>
        <translation>Choose the download folder<byte value="xd"/>
</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreScheda.cpp" line="256"/>
        <location filename="../../pages/FmStoreScheda.cpp" line="280"/>
        <location filename="../../pages/FmStoreScheda.cpp" line="283"/>
        <location filename="../../pages/FmStoreScheda.cpp" line="289"/>
        <source>download %1 in corso...</source>
        <translation>downloading %1...</translation>
    </message>
    <message>
        <location filename="../../pages/FmStoreScheda.cpp" line="312"/>
        <source>non trovato!</source>
        <translation>not found!</translation>
    </message>
</context>
<context>
    <name>TuiLabEdit</name>
    <message>
        <location filename="../../ui/controls/UiLabEdit.cpp" line="30"/>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../../ui/controls/UiLabEdit.cpp" line="31"/>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TuiVideo</name>
    <message>
        <location filename="../../ui/controls/UiVideo.cpp" line="29"/>
        <source>formato non riconosciuto</source>
        <translation>unrecognised format</translation>
    </message>
    <message>
        <location filename="../../ui/controls/UiVideo.cpp" line="40"/>
        <source>file non trovato</source>
        <translation>file not found</translation>
    </message>
    <message>
        <location filename="../../ui/controls/UiVideo.cpp" line="62"/>
        <source>errore di riproduzione</source>
        <translation>playback error</translation>
    </message>
    <message>
        <location filename="../../ui/controls/UiVideo.cpp" line="78"/>
        <source>Impossibile riprodurre il video
</source>
        <translation>Cannot play the video
</translation>
    </message>
</context>
<context>
    <name>TwsEdit</name>
    <message>
        <location filename="../../ui/controls/WsEdit.cpp" line="37"/>
        <source>Cancella la data</source>
        <translation>Clear the date</translation>
    </message>
</context>
<context>
    <name>TwsLoginFrm</name>
    <message>
        <location filename="../../ui/ws/WsLoginFrm.cpp" line="25"/>
        <source>User login</source>
        <translation>User login</translation>
    </message>
    <message>
        <location filename="../../ui/ws/WsLoginFrm.cpp" line="40"/>
        <source>LOGIN UTENTE</source>
        <translation>USER LOGIN</translation>
    </message>
    <message>
        <location filename="../../ui/ws/WsLoginFrm.cpp" line="43"/>
        <source>NOME UTENTE</source>
        <translation>USER NAME</translation>
    </message>
    <message>
        <location filename="../../ui/ws/WsLoginFrm.cpp" line="46"/>
        <source>PASSWORD</source>
        <translation>PASSWORD</translation>
    </message>
    <message>
        <location filename="../../ui/ws/WsLoginFrm.cpp" line="57"/>
        <source>Mostra password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <location filename="../../ui/ws/WsLoginFrm.cpp" line="64"/>
        <source>ricordami</source>
        <translation>remember me</translation>
    </message>
    <message>
        <location filename="../../ui/ws/WsLoginFrm.cpp" line="66"/>
        <source>CONFERMA</source>
        <translation>CONFIRM</translation>
    </message>
    <message>
        <location filename="../../ui/ws/WsLoginFrm.cpp" line="69"/>
        <source>ANNULLA</source>
        <translation>CANCEL</translation>
    </message>
</context>
</TS>
