<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it_IT">
<context>
    <name>ControlliRaccolta</name>
    <message>
        <source>Chiudi</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Errore tramsissione dati, controllare connessione internet o contattare il servizio tecnico.</source>
        <translation>Data transmission error: check the internet connection or contact technical support.</translation>
    </message>
</context>
<context>
    <name>MsgBoxSistema</name>
    <message>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TCampoDati</name>
    <message>
        <source>Verificare il campo %1</source>
        <translation>Please check the field %1</translation>
    </message>
</context>
<context>
    <name>TMainFrm</name>
    <message>
        <source>Cronologia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>versione %1 by Brellicor</source>
        <translation>version %1 by Brellicor</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Aggiornamenti</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>aggiornamento . . .</source>
        <translation>updating . . .</translation>
    </message>
    <message>
        <source>Raccolta dati per attivazione Fattura Elettronica</source>
        <translation>Data for activating electronic invoicing</translation>
    </message>
    <message>
        <source>Raccolta dati per nuovo VURO STORE</source>
        <translation>Data for a new VURO STORE</translation>
    </message>
    <message>
        <source>Imposta password</source>
        <translation>Set password</translation>
    </message>
    <message>
        <source>Avvia assistenza remota</source>
        <translation>Start remote assistance</translation>
    </message>
</context>
<context>
    <name>TPannelloAutoAggiornamento</name>
    <message>
        <source>versione %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>aggiornamento in corso . . .</source>
        <translation>updating . . .</translation>
    </message>
</context>
<context>
    <name>TRDSScroll</name>
    <message>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TSelDirFrm</name>
    <message>
        <source>directory setup</source>
        <translation>setup folder</translation>
    </message>
    <message>
        <source>Cartella di installazione</source>
        <translation>Installation folder</translation>
    </message>
    <message>
        <source>Sfoglia</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Indica la cartella in cui installare<byte value="xd"/>
</source>
        <translation>Choose the folder to install into<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella %1</source>
        <translation>Cannot read the folder %1</translation>
    </message>
    <message>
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
        <source>Disponibile versione %1</source>
        <translation>Version %1 available</translation>
    </message>
    <message>
        <source>Ripristina %1</source>
        <translation>Restore %1</translation>
    </message>
    <message>
        <source>versione %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Aggiornamento</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>1 applicativo in aggiornamento</source>
        <translation>1 application updating</translation>
    </message>
    <message>
        <source>%1 applicativi in aggiornamento</source>
        <translation>%1 applications updating</translation>
    </message>
    <message>
        <source>Interrompi aggiornamenti</source>
        <translation>Stop updates</translation>
    </message>
    <message>
        <source>interrompi %1</source>
        <translation>stop %1</translation>
    </message>
    <message>
        <source>aggiornamento interrotto</source>
        <translation>update stopped</translation>
    </message>
    <message>
        <source>Aggiorna tutto</source>
        <translation>Update all</translation>
    </message>
    <message>
        <source>Tutto aggiornato</source>
        <translation>All up to date</translation>
    </message>
    <message>
        <source>In aggiornamento</source>
        <translation>Updating</translation>
    </message>
    <message>
        <source>Verificare la connessione e ritenta.</source>
        <translation>Check the connection and try again.</translation>
    </message>
    <message>
        <source>Le tue applicazioni</source>
        <translation>Your applications</translation>
    </message>
    <message>
        <source>Aggiornato</source>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Versione %1 saltata</source>
        <translation>Version %1 skipped</translation>
    </message>
    <message>
        <source>Offri di nuovo</source>
        <translation>Offer again</translation>
    </message>
    <message>
        <source>Salta questa versione</source>
        <translation>Skip this version</translation>
    </message>
    <message>
        <source>Novità</source>
        <translation>What&apos;s new</translation>
    </message>
</context>
<context>
    <name>TfmMsg</name>
    <message>
        <source>SI</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ANNULLA</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfmMsgDialogInput</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password di accesso %1</source>
        <translation>Access password %1</translation>
    </message>
    <message>
        <source>Imposta password di accesso %1</source>
        <translation>Set access password %1</translation>
    </message>
    <message>
        <source>Ripeti password</source>
        <translation>Repeat password</translation>
    </message>
    <message>
        <source>Tieni premuto per vedere la password (Alt+F8 dalla tastiera)</source>
        <translation>Hold to see the password (Alt+F8 from the keyboard)</translation>
    </message>
    <message>
        <source>Scarica applicativo</source>
        <translation>Download application</translation>
    </message>
    <message>
        <source>Nome applicativo</source>
        <translation>Application name</translation>
    </message>
    <message>
        <source>La password non corrisponde</source>
        <translation>The passwords do not match</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfmRaccoltaDatiFE</name>
    <message>
        <source>Dati azienda registrati correttamente</source>
        <translation>Company data registered</translation>
    </message>
    <message>
        <source>I dati inseriti non sono stati inviati.<byte value="xd"/>
<byte value="xd"/>
Chiudere e perderli?</source>
        <translation>The data entered have not been sent.<byte value="xd"/>
<byte value="xd"/>
Close and lose them?</translation>
    </message>
    <message>
        <source>Raccolta dati per adesione a servizi di conservazione digitale delle fatture</source>
        <translation>Data for joining the digital invoice storage services</translation>
    </message>
    <message>
        <source>Conferma e invia dati</source>
        <translation>Confirm and send data</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Denominazione attività o ragione sociale</source>
        <translation>Business or company name</translation>
    </message>
    <message>
        <source>Indirizzo sede locale</source>
        <translation>Local office address</translation>
    </message>
    <message>
        <source>C.A.P.</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Città</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Prov.</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>Telefono</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Partita IVA</source>
        <translation>VAT number</translation>
    </message>
    <message>
        <source>Codice Fiscale</source>
        <translation>Tax code</translation>
    </message>
    <message>
        <source>PEC</source>
        <translation>PEC (certified email)</translation>
    </message>
    <message>
        <source>Cognome legale rappresentante</source>
        <translation>Legal representative&apos;s surname</translation>
    </message>
    <message>
        <source>Nome legale rappresentante</source>
        <translation>Legal representative&apos;s first name</translation>
    </message>
    <message>
        <source>Codice fiscale legale rappresentante</source>
        <translation>Legal representative&apos;s tax code</translation>
    </message>
    <message>
        <source>Telefono L. R.</source>
        <translation>Legal rep. phone</translation>
    </message>
    <message>
        <source>Email L. R. (no pec)</source>
        <translation>Legal rep. email (not PEC)</translation>
    </message>
    <message>
        <source>Regime fiscale</source>
        <translation>Tax regime</translation>
    </message>
    <message>
        <source>Uffici REA - Numero REA</source>
        <translation>REA office - REA number</translation>
    </message>
    <message>
        <source>Capitale sociale</source>
        <translation>Share capital</translation>
    </message>
    <message>
        <source>Socio unico</source>
        <translation>Sole shareholder</translation>
    </message>
    <message>
        <source>Azienda in liquidazione</source>
        <translation>Company in liquidation</translation>
    </message>
    <message>
        <source>Adesione al CICLO ATTIVO</source>
        <translation>Join the ACTIVE CYCLE</translation>
    </message>
    <message>
        <source>Invio e conservazione fatture clienti</source>
        <translation>Sending and storage of customer invoices</translation>
    </message>
    <message>
        <source>Quantità fatture emesse</source>
        <translation>Invoices issued</translation>
    </message>
    <message>
        <source>minimo 100</source>
        <translation>minimum 100</translation>
    </message>
    <message>
        <source>Adesione al CICLO PASSIVO</source>
        <translation>Join the PASSIVE CYCLE</translation>
    </message>
    <message>
        <source>Invio e conservazione fatture fornitori ricevute</source>
        <translation>Sending and storage of supplier invoices received</translation>
    </message>
    <message>
        <source>Quantità fatture ricevute</source>
        <translation>Invoices received</translation>
    </message>
    <message>
        <source>Email Rivenditore (no pec - email avvisi attivazione e scadenza)</source>
        <translation>Reseller email (not PEC - for activation and expiry notices)</translation>
    </message>
    <message>
        <source>Adesione al CICLO P.A.</source>
        <translation>Join the PUBLIC ADMIN. CYCLE</translation>
    </message>
    <message>
        <source>Invio e conservazione fatture pubblica amministrazione</source>
        <translation>Sending and storage of public administration invoices</translation>
    </message>
    <message>
        <source>minimo 50</source>
        <translation>minimum 50</translation>
    </message>
</context>
<context>
    <name>TfmRaccoltaDatiVuro</name>
    <message>
        <source>Raccolta dati per un nuovo VURO STORE</source>
        <translation>Data for a new VURO STORE</translation>
    </message>
    <message>
        <source>store address - city</source>
        <translation>store address - city</translation>
    </message>
    <message>
        <source>Nome dello store</source>
        <translation>Store name</translation>
    </message>
    <message>
        <source>Indirizzo sede locale o sottotitolo</source>
        <translation>Local address or subtitle</translation>
    </message>
    <message>
        <source>Conferma e invia dati</source>
        <translation>Confirm and send data</translation>
    </message>
    <message>
        <source>Dati nuovo VURO STORE registrati correttamente</source>
        <translation>New VURO STORE data registered</translation>
    </message>
</context>
<context>
    <name>TfmSetup</name>
    <message>
        <source>Download indice setup in corso...</source>
        <translation>Downloading the setup index...</translation>
    </message>
    <message>
        <source>Errore connessione</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>Applicazioni disponibili per l&apos;installazione</source>
        <translation>Applications available to install</translation>
    </message>
    <message>
        <source>Versione </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Firebird non installato</source>
        <translation>Firebird not installed</translation>
    </message>
    <message>
        <source>servizio Firebird in esecuzione</source>
        <translation>Firebird service running</translation>
    </message>
    <message>
        <source>Firebird risulta arrestato o in errore</source>
        <translation>Firebird is stopped or failing</translation>
    </message>
    <message>
        <source>%1 NON compatibile</source>
        <translation>%1 NOT compatible</translation>
    </message>
    <message>
        <source>  (ver. %1)</source>
        <translation>  (ver. %1)</translation>
    </message>
    <message>
        <source>ATTENZIONE! RILEVATO RIDOTTO SPAZIO LIBERO SU DISCO</source>
        <translation>WARNING! LOW FREE DISK SPACE</translation>
    </message>
    <message>
        <source>Sito web</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Installa</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>click per aggiornare la verifica</source>
        <translation>click to check again</translation>
    </message>
    <message>
        <source>Interrompi</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>File rifiutato: %1</source>
        <translation>File refused: %1</translation>
    </message>
    <message>
        <source>File fuori dalla cartella di installazione: %1</source>
        <translation>File outside the install folder: %1</translation>
    </message>
    <message>
        <source>File non installato: %1</source>
        <translation>File not installed: %1</translation>
    </message>
    <message>
        <source>Nessun file installato</source>
        <translation>No file installed</translation>
    </message>
    <message>
        <source>Interrompere l&apos;installazione in corso?</source>
        <translation>Stop the installation in progress?</translation>
    </message>
    <message>
        <source>Installazione interrotta</source>
        <translation>Installation stopped</translation>
    </message>
    <message>
        <source>Errore download</source>
        <translation>Download error</translation>
    </message>
    <message>
        <source>Installazione completata</source>
        <translation>Installation complete</translation>
    </message>
</context>
<context>
    <name>TfmStore</name>
    <message>
        <source>Impossibile caricare il catalogo delle applicazioni: verificare la connessione e toccare qui per riprovare.</source>
        <translation>The application catalogue could not be loaded: check the connection and tap here to try again.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>download in corso...</source>
        <translation>downloading...</translation>
    </message>
    <message>
        <source>Tutte le App</source>
        <translation>All apps</translation>
    </message>
    <message>
        <source>CATEGORIE</source>
        <translation>CATEGORIES</translation>
    </message>
    <message>
        <source>Retail</source>
        <translation>Retail</translation>
    </message>
    <message>
        <source>Ristorazione</source>
        <translation>Restaurants</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>APP mobile</source>
        <translation>Mobile apps</translation>
    </message>
    <message>
        <source>Moduli</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Utility</source>
        <translation>Utilities</translation>
    </message>
    <message>
        <source>Scarica per nome</source>
        <translation>Get by name</translation>
    </message>
    <message>
        <source>Riduci le categorie</source>
        <translation>Collapse the categories</translation>
    </message>
    <message>
        <source>cerca...</source>
        <translation>search...</translation>
    </message>
    <message>
        <source>Cerca</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Cancella la ricerca</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <source>Scopri di più</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>Indietro</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Scheda informativa</source>
        <translation>Information sheet</translation>
    </message>
    <message>
        <source>Apri nel browser</source>
        <translation>Open in the browser</translation>
    </message>
    <message>
        <source>sito</source>
        <translation>website</translation>
    </message>
    <message>
        <source>scarica</source>
        <translation>download</translation>
    </message>
    <message>
        <source>verifica</source>
        <translation>check</translation>
    </message>
    <message>
        <source>Scarica APK Android</source>
        <translation>Download Android APK</translation>
    </message>
    <message>
        <source>AppStore iOS</source>
        <translation>AppStore iOS</translation>
    </message>
    <message>
        <source>PlayStore Android</source>
        <translation>PlayStore Android</translation>
    </message>
    <message>
        <source>wiki</source>
        <translation>wiki</translation>
    </message>
    <message>
        <source>scarica ver. %1</source>
        <translation>download ver. %1</translation>
    </message>
    <message>
        <source>Indica la cartella di download<byte value="xd"/>
</source>
        <translation>Choose the download folder<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>download %1 in corso...</source>
        <translation>downloading %1...</translation>
    </message>
    <message>
        <source>non trovato!</source>
        <translation>not found!</translation>
    </message>
</context>
<context>
    <name>TuiLabEdit</name>
    <message>
        <source>Conferma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TuiVideo</name>
    <message>
        <source>formato non riconosciuto</source>
        <translation>unrecognised format</translation>
    </message>
    <message>
        <source>file non trovato</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>errore di riproduzione</source>
        <translation>playback error</translation>
    </message>
    <message>
        <source>Impossibile riprodurre il video
</source>
        <translation>Cannot play the video
</translation>
    </message>
</context>
<context>
    <name>TwsEdit</name>
    <message>
        <source>Cancella la data</source>
        <translation>Clear the date</translation>
    </message>
</context>
<context>
    <name>TwsLoginFrm</name>
    <message>
        <source>User login</source>
        <translation>User login</translation>
    </message>
    <message>
        <source>LOGIN UTENTE</source>
        <translation>USER LOGIN</translation>
    </message>
    <message>
        <source>NOME UTENTE</source>
        <translation>USER NAME</translation>
    </message>
    <message>
        <source>PASSWORD</source>
        <translation>PASSWORD</translation>
    </message>
    <message>
        <source>Mostra password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>ricordami</source>
        <translation>remember me</translation>
    </message>
    <message>
        <source>CONFERMA</source>
        <translation>CONFIRM</translation>
    </message>
    <message>
        <source>ANNULLA</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>TfmNote</name>
    <message>
        <source>%1: novità della versione %2</source>
        <translation>%1: what&apos;s new in version %2</translation>
    </message>
</context>
<context>
    <name>TfmCronologia</name>
    <message>
        <source>Cronologia degli aggiornamenti</source>
        <translation>Update history</translation>
    </message>
    <message>
        <source>Nessun aggiornamento registrato</source>
        <translation>No updates recorded</translation>
    </message>
    <message>
        <source>Ripristina %1</source>
        <translation>Restore %1</translation>
    </message>
    <message>
        <source>%1: aggiornamento alla versione %2</source>
        <translation>%1: update to version %2</translation>
    </message>
    <message>
        <source>%1: aggiornamento dalla versione %2 alla %3</source>
        <translation>%1: update from version %2 to %3</translation>
    </message>
    <message>
        <source>%1: ripristino dalla versione %2 alla %3</source>
        <translation>%1: restore from version %2 to %3</translation>
    </message>
    <message>
        <source>%1: installazione</source>
        <translation>%1: install</translation>
    </message>
    <message>
        <source>%1: installazione della versione %2</source>
        <translation>%1: install of version %2</translation>
    </message>
    <message>
        <source>%1 scaricati</source>
        <translation>%1 downloaded</translation>
    </message>
    <message>
        <source>con una patch</source>
        <translation>with a patch</translation>
    </message>
    <message>
        <source>archivio intero</source>
        <translation>whole archive</translation>
    </message>
    <message>
        <source>Riuscito</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Non riuscito</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Non riuscito: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>Interrotto</source>
        <translation>Stopped</translation>
    </message>
</context>
<context>
    <name>RigaDiComando</name>
    <message>
        <source>--update vuole il nome di almeno un&apos;applicazione</source>
        <translation>--update needs the name of at least one application</translation>
    </message>
    <message>
        <source>--password-file vuole il nome di un file</source>
        <translation>--password-file needs a file name</translation>
    </message>
    <message>
        <source>argomento sconosciuto: %1</source>
        <translation>unknown argument: %1</translation>
    </message>
    <message>
        <source>manca --list, --update o --update-all</source>
        <translation>--list, --update or --update-all is missing</translation>
    </message>
    <message>
        <source>una sola tra --list, --update, --update-all e --help</source>
        <translation>only one of --list, --update, --update-all and --help</translation>
    </message>
    <message>
        <source>--json va con --list</source>
        <translation>--json goes with --list</translation>
    </message>
    <message>
        <source>Uso:
  Quorvane --list [--json]          versione installata e pubblicata di ogni applicazione
  Quorvane --update NOME...         aggiorna le applicazioni indicate
  Quorvane --update-all             aggiorna tutte le applicazioni (tranne le versioni saltate)
  --password-file FILE              la password di accesso, se impostata (altrimenti dallo standard input)
Codici di uscita: 0 fatto, 1 qualcosa non riuscito, 2 argomenti errati, 3 niente da fare,
4 password di accesso errata.
</source>
        <translation>Usage:
  Quorvane --list [--json]          installed and published version of every application
  Quorvane --update NAME...         updates the applications named
  Quorvane --update-all             updates every application (but skipped versions)
  --password-file FILE              the access password, when one is set (else from standard input)
Exit codes: 0 done, 1 something failed, 2 bad arguments, 3 nothing to do,
4 wrong access password.
</translation>
    </message>
    <message>
        <source>non pubblicata</source>
        <translation>not published</translation>
    </message>
    <message>
        <source>versione pubblicata non letta: %1</source>
        <translation>published version not read: %1</translation>
    </message>
    <message>
        <source>aggiornata</source>
        <translation>up to date</translation>
    </message>
    <message>
        <source>versione saltata</source>
        <translation>version skipped</translation>
    </message>
    <message>
        <source>aggiornamento disponibile</source>
        <translation>update available</translation>
    </message>
    <message>
        <source>Applicazione</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Installata</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>Pubblicata</source>
        <translation>Published</translation>
    </message>
    <message>
        <source>Stato</source>
        <translation>State</translation>
    </message>
    <message>
        <source>%1: non è un&apos;applicazione della cartella %2</source>
        <translation>%1: not an application of the folder %2</translation>
    </message>
    <message>
        <source>%1: aggiornamento alla versione %2</source>
        <translation>%1: updating to version %2</translation>
    </message>
    <message>
        <source>%1: aggiornata alla versione %2</source>
        <translation>%1: updated to version %2</translation>
    </message>
    <message>
        <source>%1: aggiornamento non riuscito: %2</source>
        <translation>%1: update failed: %2</translation>
    </message>
    <message>
        <source>Niente da aggiornare</source>
        <translation>Nothing to update</translation>
    </message>
    <message>
        <source>Password di accesso: </source>
        <translation>Access password: </translation>
    </message>
    <message>
        <source>Quorvane: password di accesso errata o mancante</source>
        <translation>Quorvane: wrong or missing access password</translation>
    </message>
</context>
</TS>
