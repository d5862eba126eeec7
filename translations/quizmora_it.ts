<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BoardCommandLine</name>
    <message>
        <source>Exit status: 0 when done, 1 when done with warnings (a text cut to its
limit, say), 2 when nothing was written.
</source>
        <translation>Codice di uscita: 0 se fatto, 1 se fatto con avvisi (un testo tagliato al
suo limite, per esempio), 2 se non è stato scritto nulla.
</translation>
    </message>
    <message>
        <source>one input file at a time</source>
        <translation>un solo file di ingresso alla volta</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>un nome di file</translation>
    </message>
    <message>
        <source>the file to write (- for the standard output)</source>
        <translation>il file da scrivere (- per lo standard output)</translation>
    </message>
    <message>
        <source>the output file name is empty</source>
        <translation>il nome del file di uscita è vuoto</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>sostituisce il file se esiste</translation>
    </message>
    <message>
        <source>a4 or letter</source>
        <translation>a4 o letter</translation>
    </message>
    <message>
        <source>the sheet&apos;s paper (from the locale unless given)</source>
        <translation>la carta del foglio (dalle impostazioni locali se non indicata)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no paper size: give a4 or letter</source>
        <translation>&apos;%1&apos; non è un formato di carta: indicare a4 o letter</translation>
    </message>
    <message>
        <source>mark on the sheet each text that screen&apos;s room sees cut off (%1 unless given)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>segna sul foglio ogni testo che la sala vede tagliato su quello schermo (%1 se non indicato)</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --fit: laid out as on a %1 screen and scaled to the screen</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>valuta i testi come il gioco li mostra con --fit: disposti come su uno schermo %1 e scalati allo schermo</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>una dimensione come 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; non è una dimensione di schermo come 1920x1080</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>valuta i testi come il gioco li mostra con --wrap: una domanda o una risposta su più righe, una categoria su due, in caratteri più piccoli dove serve</translation>
    </message>
    <message>
        <source>no command given: to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>nessun comando indicato: to-csv, from-csv, to-xlsx, from-xlsx o sheet</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: give to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>comando sconosciuto &apos;%1&apos;: indicare to-csv, from-csv, to-xlsx, from-xlsx o sheet</translation>
    </message>
    <message>
        <source>no input file given</source>
        <translation>nessun file di ingresso indicato</translation>
    </message>
    <message>
        <source>-o OUT is needed: the file to write</source>
        <translation>serve -o OUT: il file da scrivere</translation>
    </message>
    <message>
        <source>%1 is for the sheet only</source>
        <translation>%1 vale solo per il foglio (sheet)</translation>
    </message>
    <message>
        <source>Turns Quizmora question files into tables for spreadsheets and back, and
makes the host&apos;s sheet to read from on the night.

  to-csv     write the board as CSV: the header Category,Value,Clue,Response
             and sixteen rows (to standard output without -o)
  from-csv   make a question file from a CSV table a spreadsheet wrote
  to-xlsx    write the board as a spreadsheet file, every cell kept as text:
             the way to a spreadsheet that keeps 007, 3/4 and =2+2 as typed
  from-xlsx  make a question file from the first sheet of a spreadsheet file
  sheet      write the host&apos;s sheet as PDF: the board, then a score table
  pack       write a night and every file it names into one file (.qzp),
             to send to another host
  unpack     give back the files of a night packed into one file
</source>
        <translation>Trasforma i file di domande di Quizmora in tabelle per fogli di calcolo e
viceversa, e prepara il foglio da cui il conduttore legge durante la serata.

  to-csv     scrive il tabellone in CSV: l&apos;intestazione
             Category,Value,Clue,Response e sedici righe
             (sullo standard output senza -o)
  from-csv   crea un file di domande da una tabella CSV di un foglio di calcolo
  to-xlsx    scrive il tabellone come file di foglio di calcolo, ogni cella
             come testo: così il foglio di calcolo tiene 007, 3/4 e =2+2
             come sono stati scritti
  from-xlsx  crea un file di domande dal primo foglio di un file di foglio
             di calcolo
  sheet      scrive il foglio del conduttore in PDF: il tabellone, poi una
             tabella dei punteggi
  pack       scrive una serata e ogni file che nomina in un solo file (.qzp),
             da mandare a un altro conduttore
  unpack     restituisce i file di una serata raccolta in un solo file
</translation>
    </message>
    <message>
        <source>unpack writes into a folder, not to the standard output</source>
        <translation>unpack scrive in una cartella, non sullo standard output</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Unable to load file</source>
        <translation>Impossibile caricare il file</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>CBoardTool</name>
    <message>
        <source>cannot open: %1</source>
        <translation>impossibile aprire: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board table</source>
        <extracomment>%1 is a size, such as &quot;1 MiB&quot;.</extracomment>
        <translation>il file supera %1: non è una tabella di tabellone</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>il file esiste; indicare --force per sostituirlo</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>impossibile scrivere: %1</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>impossibile scrivere sullo standard output</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board&apos;s spreadsheet</source>
        <extracomment>%1 is a size, such as &quot;16 MiB&quot;.</extracomment>
        <translation>il file supera %1: non è il foglio di calcolo di un tabellone</translation>
    </message>
</context>
<context>
    <name>CCommandLineParser</name>
    <message>
        <source>show this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, such as --screen; %2 what it needs, such as &quot;a screen&apos;s name or number&quot;.</extracomment>
        <translation>%1 richiede %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a language code such as de or pt_BR</source>
        <translation>un codice di lingua come de o pt_BR</translation>
    </message>
    <message>
        <source>show every text in that language (de, es, fr, it, pl, pt_BR; en for English) instead of the locale&apos;s</source>
        <translation>mostra ogni testo in quella lingua (de, es, fr, it, pl, pt_BR; en per l&apos;inglese) invece di quella delle impostazioni locali</translation>
    </message>
    <message>
        <source>--language needs a language code such as de or pt_BR</source>
        <translation>--language richiede un codice di lingua come de o pt_BR</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>The start of the usage line, as in &quot;usage: quizmora [--help]&quot;.</extracomment>
        <translation>uso:</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can&apos;t start game without a file!</source>
        <translation>Impossibile avviare la partita senza un file!</translation>
    </message>
    <message>
        <source>A quiz game is on the screen</source>
        <translation>Un gioco a quiz è sullo schermo</translation>
    </message>
    <message>
        <source>Resume the game of %1 (%2 of %3 clues played)?</source>
        <translation>Riprendere la partita salvata alle %1 (domande giocate: %2 su %3)?</translation>
    </message>
</context>
<context>
    <name>CHostConsole</name>
    <message>
        <source>Quizmora - host&apos;s view</source>
        <translation>Quizmora - vista del conduttore</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Punteggi finali</translation>
    </message>
    <message>
        <source>played</source>
        <translation>giocata</translation>
    </message>
    <message>
        <source>A question is open: resume the kept game?</source>
        <translation>C&apos;è una domanda aperta: riprendere la partita salvata?</translation>
    </message>
    <message>
        <source>A question is open: the scores and the names</source>
        <translation>C&apos;è una domanda aperta: i punteggi e i nomi</translation>
    </message>
    <message>
        <source>A question is open: a notice to confirm</source>
        <translation>C&apos;è una domanda aperta: un avviso da confermare</translation>
    </message>
    <message>
        <source>Enter: start the game
Escape: end the game</source>
        <translation>Invio: inizia la partita
Esc: termina la partita</translation>
    </message>
</context>
<context>
    <name>CHostSheet</name>
    <message>
        <source>%1: host&apos;s sheet</source>
        <translation>%1: foglio del conduttore</translation>
    </message>
    <message>
        <source>%1 has characters no installed font can draw: %2; the sheet shows a box in their place (%3 would draw them)</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 the characters; %3 the Debian font packages that have them.</extracomment>
        <translation>%1 ha caratteri che nessun font installato sa disegnare: %2; il foglio mostra un riquadro al loro posto (%3 li disegnerebbe)</translation>
    </message>
    <message>
        <source>%1, continued</source>
        <translation>%1 (continua)</translation>
    </message>
    <message>
        <source>Host&apos;s sheet, made %1, page %2</source>
        <translation>Foglio del conduttore, fatto il %1, pagina %2</translation>
    </message>
    <message>
        <source>(no clue)</source>
        <translation>(nessuna domanda)</translation>
    </message>
    <message>
        <source>(no response)</source>
        <translation>(nessuna risposta)</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categoria %1</translation>
    </message>
    <message>
        <source>Cut off at %1x%2: read it aloud</source>
        <translation>Tagliato a %1x%2: leggerlo ad alta voce</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Squadra %1</translation>
    </message>
</context>
<context>
    <name>CJoinDlg</name>
    <message>
        <source>Scan the code or open the address, then pick your team</source>
        <translation>Inquadra il codice o apri l&apos;indirizzo, poi scegli la squadra</translation>
    </message>
    <message>
        <source>Enter: start the game</source>
        <translation>Invio: inizia la partita</translation>
    </message>
    <message>
        <source>(only this machine can join)</source>
        <translation>(solo questo computer può partecipare)</translation>
    </message>
    <message>
        <source>%1 (unplugged)</source>
        <translation>%1 (scollegato)</translation>
    </message>
    <message>
        <source>Press a button to choose a team: %1</source>
        <translation>Premi un pulsante per scegliere una squadra: %1</translation>
    </message>
</context>
<context>
    <name>CNightKeeper</name>
    <message>
        <source>The game cannot be kept in %1 (%2): it is lost if Quizmora ends before the result.</source>
        <extracomment>%1 is the file the game is kept in; %2 the system&apos;s reason.</extracomment>
        <translation>La partita non può essere conservata in %1 (%2): va persa se Quizmora termina prima del risultato.</translation>
    </message>
    <message>
        <source>the game is kept in %1 again</source>
        <translation>la partita è di nuovo conservata in %1</translation>
    </message>
</context>
<context>
    <name>CNightPackTool</name>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>il file esiste; indicare --force per sostituirlo</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>impossibile scrivere: %1</translation>
    </message>
    <message>
        <source>it is no folder: give a folder to unpack into</source>
        <translation>non è una cartella: indicare una cartella in cui estrarre</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>impossibile creare la cartella: %1</translation>
    </message>
</context>
<context>
    <name>CNightSaveNotice</name>
    <message>
        <source>The game is kept after every step, in %1.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>La partita è conservata dopo ogni passo, in %1.</translation>
    </message>
    <message>
        <source>The game can be kept again: it is in %1 once more.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>La partita può di nuovo essere conservata: è di nuovo in %1.</translation>
    </message>
    <message>
        <source>Quizmora - the game is not kept</source>
        <translation>Quizmora – la partita non viene conservata</translation>
    </message>
    <message>
        <source>Quizmora - the game is kept again</source>
        <translation>Quizmora – la partita è di nuovo conservata</translation>
    </message>
</context>
<context>
    <name>CQuestionFileChecker</name>
    <message>
        <source>cannot open: %1, not a question file</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>impossibile aprire: %1, non è un file di domande</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>impossibile aprire: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>impossibile leggere: %1</translation>
    </message>
    <message>
        <source>1 error: not checked</source>
        <translation>1 errore: non controllato</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not fit its header on a %2 screen even on %n lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;category 2&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>
            <numerusform>%1 non sta nella sua intestazione su uno schermo %2 nemmeno su %n riga in caratteri più piccoli: la sala vede solo &quot;%3&quot;</numerusform>
            <numerusform>%1 non sta nella sua intestazione su uno schermo %2 nemmeno su %n righe in caratteri più piccoli: la sala vede solo &quot;%3&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not fit its half of a %2 screen even on more lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>%1 non sta nella sua metà di uno schermo %2 nemmeno su più righe in caratteri più piccoli: la sala vede solo &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is %2 px wide, its box %3 px on a %4 screen: the room sees only &quot;%5&quot;</source>
        <extracomment>%1 is the line&apos;s place; %2 and %3 widths in pixels; %4 a screen size; %5 the text the room sees.</extracomment>
        <translation>%1 misura %2 px di larghezza, il riquadro %3 px su uno schermo %4: la sala vede solo &quot;%5&quot;</translation>
    </message>
    <message>
        <source>%1 has characters the game&apos;s fonts cannot draw: %2; the room sees a box in their place</source>
        <extracomment>%1 is the line&apos;s place; %2 the characters, such as &quot;U+1F600&quot;.</extracomment>
        <translation>%1 ha caratteri che i font del gioco non sanno disegnare: %2; la sala vede un riquadro al loro posto</translation>
    </message>
    <message>
        <source>the board as the game shows it</source>
        <translation>il tabellone come lo mostra il gioco</translation>
    </message>
    <message>
        <source>clue:     </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>domanda:  </translation>
    </message>
    <message>
        <source>response: </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>risposta: </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n note</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avviso</numerusform>
            <numerusform>%n avvisi</numerusform>
        </translation>
    </message>
    <message>
        <source>plays as written</source>
        <translation>si gioca come è scritto</translation>
    </message>
    <message>
        <source>plays as written (%1)</source>
        <extracomment>%1 is a count of notes, such as &quot;2 notes&quot;.</extracomment>
        <translation>si gioca come è scritto (%1)</translation>
    </message>
    <message>
        <source>%1: does not play as written</source>
        <extracomment>%1 is a count of warnings, such as &quot;2 warnings&quot;.</extracomment>
        <translation>%1: non si gioca come è scritto</translation>
    </message>
    <message>
        <source>%1, %2: does not play as written</source>
        <extracomment>%1 is a count of warnings, %2 of notes: &quot;2 warnings, 1 note&quot;.</extracomment>
        <translation>%1, %2: non si gioca come è scritto</translation>
    </message>
</context>
<context>
    <name>CheckerCommandLine</name>
    <message>
        <source>Checks Quizmora question files and says what the game will make of
each line, as FILE:LINE: warning: text.
</source>
        <translation>Controlla i file di domande di Quizmora e dice che cosa farà il gioco di
ogni riga, come FILE:LINE: avviso: testo.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when every board plays as written, 1 when there is a
warning, 2 when a file cannot be read or the arguments are wrong.
</source>
        <translation>Codice di uscita: 0 se ogni tabellone si gioca come è scritto, 1 se c&apos;è un
avviso, 2 se un file non si può leggere o gli argomenti sono sbagliati.
</translation>
    </message>
    <message>
        <source>no question file given</source>
        <translation>nessun file di domande indicato</translation>
    </message>
    <message>
        <source>check that every text fits the screen of that size (%1 unless given; may be given more than once)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>controlla che ogni testo stia su uno schermo di quella dimensione (%1 se non indicata; si può dare più volte)</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>una dimensione come 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; non è una dimensione di schermo come 1920x1080</translation>
    </message>
    <message>
        <source>print the board as the game will show it</source>
        <translation>stampa il tabellone come lo mostrerà il gioco</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>valuta i testi come il gioco li mostra con --wrap: una domanda o una risposta su più righe, una categoria su due, in caratteri più piccoli dove serve</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A full-screen quiz board for four teams.

Without FILE the game asks for a question file (*.qzm); with FILE it
plays that file. Sounds come from Sounds/ in the current folder, and
any missing there from the copy installed with the game.
</source>
        <translation>Un tabellone di quiz a schermo intero per quattro squadre.

Senza FILE il gioco chiede un file di domande (*.qzm); con FILE gioca
quel file. I suoni vengono da Sounds/ nella cartella corrente e, quelli
che mancano lì, dalla copia installata con il gioco.
</translation>
    </message>
    <message>
        <source>only one question file can be played at a time</source>
        <translation>si può giocare un solo file di domande alla volta</translation>
    </message>
    <message>
        <source>list the screens (place, name, size, position) and exit</source>
        <translation>elenca gli schermi (posto, nome, dimensione, posizione) ed esce</translation>
    </message>
    <message>
        <source>a screen&apos;s name or number</source>
        <translation>il nome o il numero di uno schermo</translation>
    </message>
    <message>
        <source>show the game on that screen, named or by its place in the list (default: the primary screen)</source>
        <translation>mostra il gioco su quello schermo, per nome o per posto nell&apos;elenco (predefinito: lo schermo principale)</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name or number</source>
        <translation>--screen richiede il nome o il numero di uno schermo</translation>
    </message>
    <message>
        <source>the game on a screen other than the primary one (the largest, or the one --screen names) and, on the primary one, a console for the host that shows each response before the room sees it</source>
        <translation>il gioco su uno schermo diverso da quello principale (il più grande, o quello indicato da --screen) e, su quello principale, una console per il conduttore che mostra ogni risposta prima che la veda la sala</translation>
    </message>
    <message>
        <source>lay the room&apos;s screens out as on a %1 screen and scale them, type and all, to fill the whole screen; another shape is centred with bars</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>dispone le schermate della sala come su uno schermo %1 e le scala, caratteri compresi, a tutto lo schermo; un&apos;altra forma viene centrata con bande</translation>
    </message>
    <message>
        <source>break a clue or a response too wide for the screen onto more lines, in smaller type where it must</source>
        <translation>spezza su più righe una domanda o una risposta troppo larga per lo schermo, in caratteri più piccoli dove serve</translation>
    </message>
    <message>
        <source>the teams&apos; names, such as &quot;Owls,Foxes&quot;</source>
        <translation>i nomi delle squadre, come &quot;Gufi,Volpi&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; names, in order and separated by commas (at most 40 bytes each); an empty one stays &quot;Team n&quot;</source>
        <translation>i nomi delle squadre, in ordine e separati da virgole (al massimo 40 byte ciascuno); uno vuoto resta &quot;Squadra n&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; phones and game controllers as buzzers: prints the address the phones open, and shows it with a QR code before the board and on J</source>
        <translation>i telefoni e i controller delle squadre come pulsanti: stampa l&apos;indirizzo che aprono i telefoni e lo mostra con un codice QR prima del tabellone e con J</translation>
    </message>
    <message>
        <source>the port the buzzers are served on (default: %1; 0 takes any free port)</source>
        <extracomment>%1 is the port number the game takes unless told.</extracomment>
        <translation>la porta su cui sono serviti i pulsanti (predefinita: %1; 0 prende una porta libera qualsiasi)</translation>
    </message>
    <message>
        <source>a port number, 0 for any free one</source>
        <translation>un numero di porta, 0 per una libera qualsiasi</translation>
    </message>
    <message>
        <source>--buzzer-port needs a port number from 0 to 65535</source>
        <translation>--buzzer-port richiede un numero di porta da 0 a 65535</translation>
    </message>
    <message>
        <source>go on with the saved game of the board without asking</source>
        <translation>riprende la partita salvata del tabellone senza chiedere</translation>
    </message>
    <message>
        <source>start a new game without asking, keeping the saved one until the first clue closes</source>
        <translation>inizia una nuova partita senza chiedere, tenendo quella salvata finché non si chiude la prima domanda</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avviso</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>category %1</source>
        <extracomment>A category&apos;s line, or a category with no name, by its place from 1 to 4.</extracomment>
        <translation>categoria %1</translation>
    </message>
    <message>
        <source>%1 $%2 clue</source>
        <extracomment>%1 is the category; %2 the cell&apos;s value in dollars.</extracomment>
        <translation>%1 $%2 (domanda)</translation>
    </message>
    <message>
        <source>%1 $%2 response</source>
        <translation>%1 $%2 (risposta)</translation>
    </message>
</context>
<context>
    <name>HostConsoleTexts</name>
    <message>
        <source>%1 answered</source>
        <translation>%1 ha risposto</translation>
    </message>
    <message>
        <source>counting down</source>
        <translation>conto alla rovescia in corso</translation>
    </message>
    <message>
        <source>paused for the answer</source>
        <translation>in pausa per la risposta</translation>
    </message>
    <message>
        <source>time is up</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>fermo</translation>
    </message>
    <message>
        <source>Penalised on this clue: nobody</source>
        <translation>Penalità su questa domanda: nessuno</translation>
    </message>
    <message>
        <source>Penalised on this clue: %1</source>
        <translation>Penalità su questa domanda: %1</translation>
    </message>
    <message>
        <source>Time is up: its sound is playing</source>
        <translation>Tempo scaduto: il suono è in riproduzione</translation>
    </message>
    <message>
        <source>Award to %1: its sound is playing</source>
        <translation>Punti a %1: il suono è in riproduzione</translation>
    </message>
    <message>
        <source>Penalty to %1 (-$%2): its sound is playing</source>
        <translation>Penalità a %1 (-$%2): il suono è in riproduzione</translation>
    </message>
    <message>
        <source>Wrong-answer sound: its sound is playing</source>
        <translation>Suono di risposta sbagliata: in riproduzione</translation>
    </message>
</context>
<context>
    <name>QuestionFileChooser</name>
    <message>
        <source>Open Question File</source>
        <translation>Apri file di domande</translation>
    </message>
    <message>
        <source>Quizmora Files (*.qzm)</source>
        <extracomment>The file chooser&apos;s one filter; keep &quot;(*.qzm)&quot; as it is.</extracomment>
        <translation>File di Quizmora (*.qzm)</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Team %1</source>
        <extracomment>A team with no name of its own, on the board and the result.</extracomment>
        <translation>Squadra %1</translation>
    </message>
    <message>
        <source>Team %1 Wins!</source>
        <extracomment>The result: one team, by its number, has the best score.</extracomment>
        <translation>Vince la squadra %1!</translation>
    </message>
    <message>
        <source>Teams %1 and %2 Tie!</source>
        <extracomment>The result: two teams, by their numbers, share the best score.</extracomment>
        <translation>Pareggio tra %1 e %2!</translation>
    </message>
    <message>
        <source>Teams %1, %2, and %3 Tie!</source>
        <extracomment>The result: three teams, by their numbers, share the best score.</extracomment>
        <translation>Pareggio tra %1, %2 e %3!</translation>
    </message>
    <message>
        <source>Teams 1,2,3 and 4 Tie!</source>
        <extracomment>The result: all four teams share the best score.</extracomment>
        <translation>Pareggio tra le squadre 1, 2, 3 e 4!</translation>
    </message>
    <message>
        <source>%1 Win!</source>
        <extracomment>The result: one team, by the name the host gave it, has the best score.</extracomment>
        <translation>Vittoria per %1!</translation>
    </message>
    <message>
        <source>%1 and %2 Tie!</source>
        <extracomment>The result: two teams, by name, share the best score.</extracomment>
        <translation>Pareggio tra %1 e %2!</translation>
    </message>
    <message>
        <source>%1, %2 and %3 Tie!</source>
        <extracomment>The result: three teams, by name, share the best score.</extracomment>
        <translation>Pareggio tra %1, %2 e %3!</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 Tie!</source>
        <extracomment>The result: all four teams, by name, share the best score.</extracomment>
        <translation>Pareggio tra %1, %2, %3 e %4!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no screen &apos;%1&apos;; the screens are:</source>
        <translation>nessuno schermo &apos;%1&apos;; gli schermi sono:</translation>
    </message>
    <message>
        <source>one screen only: playing without the host&apos;s view</source>
        <translation>un solo schermo: si gioca senza la vista del conduttore</translation>
    </message>
</context>
</TS>
