<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BoardCommandLine</name>
    <message>
        <source>Exit status: 0 when done, 1 when done with warnings (a text cut to its
limit, say), 2 when nothing was written.
</source>
        <translation>Exit-Status: 0 wenn erledigt, 1 wenn mit Warnungen erledigt (etwa ein
Text auf seine Höchstlänge gekürzt), 2 wenn nichts geschrieben wurde.
</translation>
    </message>
    <message>
        <source>one input file at a time</source>
        <translation>nur eine Eingabedatei auf einmal</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>einen Dateinamen</translation>
    </message>
    <message>
        <source>the file to write (- for the standard output)</source>
        <translation>die zu schreibende Datei (- für die Standardausgabe)</translation>
    </message>
    <message>
        <source>the output file name is empty</source>
        <translation>der Name der Ausgabedatei ist leer</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>die Datei ersetzen, wenn es sie gibt</translation>
    </message>
    <message>
        <source>a4 or letter</source>
        <translation>a4 oder letter</translation>
    </message>
    <message>
        <source>the sheet&apos;s paper (from the locale unless given)</source>
        <translation>das Papier des Blatts (ohne Angabe aus dem Gebietsschema)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no paper size: give a4 or letter</source>
        <translation>&apos;%1&apos; ist kein Papierformat: a4 oder letter angeben</translation>
    </message>
    <message>
        <source>mark on the sheet each text that screen&apos;s room sees cut off (%1 unless given)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>auf dem Blatt jeden Text markieren, den der Saal an diesem Bildschirm abgeschnitten sieht (ohne Angabe %1)</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --fit: laid out as on a %1 screen and scaled to the screen</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>die Texte so beurteilen, wie das Spiel sie mit --fit zeigt: wie auf einem %1-Bildschirm angeordnet und auf den Bildschirm skaliert</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>eine Größe wie 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; ist keine Bildschirmgröße wie 1920x1080</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>die Texte so beurteilen, wie das Spiel sie mit --wrap zeigt: eine Frage oder Antwort auf mehr Zeilen, eine Kategorie auf zwei, wo nötig kleiner</translation>
    </message>
    <message>
        <source>no command given: to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>kein Befehl angegeben: to-csv, from-csv, to-xlsx, from-xlsx oder sheet</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: give to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>unbekannter Befehl &apos;%1&apos;: to-csv, from-csv, to-xlsx, from-xlsx oder sheet angeben</translation>
    </message>
    <message>
        <source>no input file given</source>
        <translation>keine Eingabedatei angegeben</translation>
    </message>
    <message>
        <source>-o OUT is needed: the file to write</source>
        <translation>-o OUT ist nötig: die zu schreibende Datei</translation>
    </message>
    <message>
        <source>%1 is for the sheet only</source>
        <translation>%1 gilt nur für das Blatt (sheet)</translation>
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
        <translation>Macht aus Quizmora-Fragendateien Tabellen für Tabellenkalkulationen und
zurück und erstellt das Blatt, von dem die Spielleitung am Abend abliest.

  to-csv     schreibt das Spielbrett als CSV: die Kopfzeile
             Category,Value,Clue,Response und sechzehn Zeilen
             (ohne -o auf die Standardausgabe)
  from-csv   macht eine Fragendatei aus einer CSV-Tabelle einer
             Tabellenkalkulation
  to-xlsx    schreibt das Spielbrett als Tabellendatei, jede Zelle als Text:
             so behält eine Tabellenkalkulation 007, 3/4 und =2+2 wie getippt
  from-xlsx  macht eine Fragendatei aus dem ersten Blatt einer Tabellendatei
  sheet      schreibt das Blatt der Spielleitung als PDF: das Spielbrett,
             dann eine Punktetabelle
  pack       schreibt einen Abend und jede Datei, die er nennt, in eine Datei
             (.qzp), um sie einer anderen Spielleitung zu schicken
  unpack     gibt die Dateien eines in eine Datei gepackten Abends zurück
</translation>
    </message>
    <message>
        <source>unpack writes into a folder, not to the standard output</source>
        <translation>unpack schreibt in einen Ordner, nicht auf die Standardausgabe</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Unable to load file</source>
        <translation>Datei kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CBoardTool</name>
    <message>
        <source>cannot open: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board table</source>
        <extracomment>%1 is a size, such as &quot;1 MiB&quot;.</extracomment>
        <translation>die Datei ist größer als %1: das ist keine Spielbretttabelle</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>die Datei gibt es schon; mit --force wird sie ersetzt</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>kann nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board&apos;s spreadsheet</source>
        <extracomment>%1 is a size, such as &quot;16 MiB&quot;.</extracomment>
        <translation>die Datei ist größer als %1: das ist keine Tabellendatei eines Spielbretts</translation>
    </message>
</context>
<context>
    <name>CCommandLineParser</name>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, such as --screen; %2 what it needs, such as &quot;a screen&apos;s name or number&quot;.</extracomment>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a language code such as de or pt_BR</source>
        <translation>einen Sprachcode wie de oder pt_BR</translation>
    </message>
    <message>
        <source>show every text in that language (de, es, fr, it, pl, pt_BR; en for English) instead of the locale&apos;s</source>
        <translation>jeden Text in dieser Sprache zeigen (de, es, fr, it, pl, pt_BR; en für Englisch) statt in der des Gebietsschemas</translation>
    </message>
    <message>
        <source>--language needs a language code such as de or pt_BR</source>
        <translation>--language braucht einen Sprachcode wie de oder pt_BR</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>The start of the usage line, as in &quot;usage: quizmora [--help]&quot;.</extracomment>
        <translation>Aufruf:</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can&apos;t start game without a file!</source>
        <translation>Ohne Datei kann das Spiel nicht beginnen!</translation>
    </message>
    <message>
        <source>A quiz game is on the screen</source>
        <translation>Ein Quizspiel ist auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Resume the game of %1 (%2 of %3 clues played)?</source>
        <translation>Das um %1 gespeicherte Spiel fortsetzen (%2 von %3 Fragen gespielt)?</translation>
    </message>
</context>
<context>
    <name>CHostConsole</name>
    <message>
        <source>Quizmora - host&apos;s view</source>
        <translation>Quizmora - Ansicht der Spielleitung</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Endstand</translation>
    </message>
    <message>
        <source>played</source>
        <translation>gespielt</translation>
    </message>
    <message>
        <source>A question is open: resume the kept game?</source>
        <translation>Eine Frage ist offen: das gespeicherte Spiel fortsetzen?</translation>
    </message>
    <message>
        <source>A question is open: the scores and the names</source>
        <translation>Eine Frage ist offen: die Punktestände und die Namen</translation>
    </message>
    <message>
        <source>A question is open: a notice to confirm</source>
        <translation>Eine Frage ist offen: ein Hinweis zum Bestätigen</translation>
    </message>
    <message>
        <source>Enter: start the game
Escape: end the game</source>
        <translation>Eingabe: Spiel starten
Escape: Spiel beenden</translation>
    </message>
</context>
<context>
    <name>CHostSheet</name>
    <message>
        <source>%1: host&apos;s sheet</source>
        <translation>%1: Blatt der Spielleitung</translation>
    </message>
    <message>
        <source>%1 has characters no installed font can draw: %2; the sheet shows a box in their place (%3 would draw them)</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 the characters; %3 the Debian font packages that have them.</extracomment>
        <translation>%1 enthält Zeichen, die keine installierte Schrift darstellen kann: %2; das Blatt zeigt an ihrer Stelle ein Kästchen (%3 würde sie darstellen)</translation>
    </message>
    <message>
        <source>%1, continued</source>
        <translation>%1, Fortsetzung</translation>
    </message>
    <message>
        <source>Host&apos;s sheet, made %1, page %2</source>
        <translation>Blatt der Spielleitung, erstellt %1, Seite %2</translation>
    </message>
    <message>
        <source>(no clue)</source>
        <translation>(keine Frage)</translation>
    </message>
    <message>
        <source>(no response)</source>
        <translation>(keine Antwort)</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Kategorie %1</translation>
    </message>
    <message>
        <source>Cut off at %1x%2: read it aloud</source>
        <translation>Abgeschnitten bei %1x%2: vorlesen</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
</context>
<context>
    <name>CJoinDlg</name>
    <message>
        <source>Scan the code or open the address, then pick your team</source>
        <translation>Code scannen oder Adresse öffnen, dann das Team wählen</translation>
    </message>
    <message>
        <source>Enter: start the game</source>
        <translation>Eingabe: Spiel starten</translation>
    </message>
    <message>
        <source>(only this machine can join)</source>
        <translation>(nur dieser Rechner kann beitreten)</translation>
    </message>
    <message>
        <source>%1 (unplugged)</source>
        <translation>%1 (nicht angeschlossen)</translation>
    </message>
    <message>
        <source>Press a button to choose a team: %1</source>
        <translation>Eine Taste drücken, um ein Team zu wählen: %1</translation>
    </message>
</context>
<context>
    <name>CNightKeeper</name>
    <message>
        <source>The game cannot be kept in %1 (%2): it is lost if Quizmora ends before the result.</source>
        <extracomment>%1 is the file the game is kept in; %2 the system&apos;s reason.</extracomment>
        <translation>Das Spiel kann nicht in %1 gesichert werden (%2): es geht verloren, wenn Quizmora vor dem Ergebnis endet.</translation>
    </message>
    <message>
        <source>the game is kept in %1 again</source>
        <translation>das Spiel wird wieder in %1 gesichert</translation>
    </message>
</context>
<context>
    <name>CNightPackTool</name>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>die Datei gibt es schon; mit --force wird sie ersetzt</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>it is no folder: give a folder to unpack into</source>
        <translation>das ist kein Ordner: einen Ordner zum Entpacken angeben</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>der Ordner kann nicht angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>CNightSaveNotice</name>
    <message>
        <source>The game is kept after every step, in %1.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>Das Spiel wird nach jedem Schritt gesichert, in %1.</translation>
    </message>
    <message>
        <source>The game can be kept again: it is in %1 once more.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>Das Spiel kann wieder gesichert werden: es liegt wieder in %1.</translation>
    </message>
    <message>
        <source>Quizmora - the game is not kept</source>
        <translation>Quizmora – das Spiel wird nicht gesichert</translation>
    </message>
    <message>
        <source>Quizmora - the game is kept again</source>
        <translation>Quizmora – das Spiel wird wieder gesichert</translation>
    </message>
</context>
<context>
    <name>CQuestionFileChecker</name>
    <message>
        <source>cannot open: %1, not a question file</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>kann nicht geöffnet werden: %1, keine Fragendatei</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>1 error: not checked</source>
        <translation>1 Fehler: nicht geprüft</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not fit its header on a %2 screen even on %n lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;category 2&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>
            <numerusform>%1 passt selbst auf %n Zeile in kleinerer Schrift nicht in die Kopfzeile auf einem %2-Bildschirm: der Saal sieht nur &quot;%3&quot;</numerusform>
            <numerusform>%1 passt selbst auf %n Zeilen in kleinerer Schrift nicht in die Kopfzeile auf einem %2-Bildschirm: der Saal sieht nur &quot;%3&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not fit its half of a %2 screen even on more lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>%1 passt selbst auf mehr Zeilen in kleinerer Schrift nicht in die Hälfte eines %2-Bildschirms: der Saal sieht nur &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is %2 px wide, its box %3 px on a %4 screen: the room sees only &quot;%5&quot;</source>
        <extracomment>%1 is the line&apos;s place; %2 and %3 widths in pixels; %4 a screen size; %5 the text the room sees.</extracomment>
        <translation>%1 ist %2 px breit, das Feld %3 px auf einem %4-Bildschirm: der Saal sieht nur &quot;%5&quot;</translation>
    </message>
    <message>
        <source>%1 has characters the game&apos;s fonts cannot draw: %2; the room sees a box in their place</source>
        <extracomment>%1 is the line&apos;s place; %2 the characters, such as &quot;U+1F600&quot;.</extracomment>
        <translation>%1 enthält Zeichen, die die Schriften des Spiels nicht darstellen können: %2; der Saal sieht an ihrer Stelle ein Kästchen</translation>
    </message>
    <message>
        <source>the board as the game shows it</source>
        <translation>das Spielbrett, wie das Spiel es zeigt</translation>
    </message>
    <message>
        <source>clue:     </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>Frage:    </translation>
    </message>
    <message>
        <source>response: </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>Antwort:  </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>plays as written</source>
        <translation>spielt wie geschrieben</translation>
    </message>
    <message>
        <source>plays as written (%1)</source>
        <extracomment>%1 is a count of notes, such as &quot;2 notes&quot;.</extracomment>
        <translation>spielt wie geschrieben (%1)</translation>
    </message>
    <message>
        <source>%1: does not play as written</source>
        <extracomment>%1 is a count of warnings, such as &quot;2 warnings&quot;.</extracomment>
        <translation>%1: spielt nicht wie geschrieben</translation>
    </message>
    <message>
        <source>%1, %2: does not play as written</source>
        <extracomment>%1 is a count of warnings, %2 of notes: &quot;2 warnings, 1 note&quot;.</extracomment>
        <translation>%1, %2: spielt nicht wie geschrieben</translation>
    </message>
</context>
<context>
    <name>CheckerCommandLine</name>
    <message>
        <source>Checks Quizmora question files and says what the game will make of
each line, as FILE:LINE: warning: text.
</source>
        <translation>Prüft Quizmora-Fragendateien und sagt, was das Spiel aus jeder Zeile
macht, als FILE:LINE: Warnung: Text.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when every board plays as written, 1 when there is a
warning, 2 when a file cannot be read or the arguments are wrong.
</source>
        <translation>Exit-Status: 0 wenn jedes Spielbrett wie geschrieben spielt, 1 bei einer
Warnung, 2 wenn eine Datei nicht lesbar ist oder die Argumente falsch sind.
</translation>
    </message>
    <message>
        <source>no question file given</source>
        <translation>keine Fragendatei angegeben</translation>
    </message>
    <message>
        <source>check that every text fits the screen of that size (%1 unless given; may be given more than once)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>prüfen, ob jeder Text auf einen Bildschirm dieser Größe passt (ohne Angabe %1; mehrfach möglich)</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>eine Größe wie 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; ist keine Bildschirmgröße wie 1920x1080</translation>
    </message>
    <message>
        <source>print the board as the game will show it</source>
        <translation>das Spielbrett so ausgeben, wie das Spiel es zeigen wird</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>die Texte so beurteilen, wie das Spiel sie mit --wrap zeigt: eine Frage oder Antwort auf mehr Zeilen, eine Kategorie auf zwei, wo nötig kleiner</translation>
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
        <translation>Ein Quiz-Spielbrett im Vollbild für vier Teams.

Ohne FILE fragt das Spiel nach einer Fragendatei (*.qzm); mit FILE
spielt es diese Datei. Klänge kommen aus Sounds/ im aktuellen Ordner,
und was dort fehlt, aus der mit dem Spiel installierten Kopie.
</translation>
    </message>
    <message>
        <source>only one question file can be played at a time</source>
        <translation>es kann nur eine Fragendatei auf einmal gespielt werden</translation>
    </message>
    <message>
        <source>list the screens (place, name, size, position) and exit</source>
        <translation>die Bildschirme auflisten (Platz, Name, Größe, Position) und beenden</translation>
    </message>
    <message>
        <source>a screen&apos;s name or number</source>
        <translation>den Namen oder die Nummer eines Bildschirms</translation>
    </message>
    <message>
        <source>show the game on that screen, named or by its place in the list (default: the primary screen)</source>
        <translation>das Spiel auf diesem Bildschirm zeigen, per Name oder Platz in der Liste (Vorgabe: der Hauptbildschirm)</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name or number</source>
        <translation>--screen braucht den Namen oder die Nummer eines Bildschirms</translation>
    </message>
    <message>
        <source>the game on a screen other than the primary one (the largest, or the one --screen names) and, on the primary one, a console for the host that shows each response before the room sees it</source>
        <translation>das Spiel auf einem anderen Bildschirm als dem Hauptbildschirm (dem größten oder dem von --screen genannten) und auf dem Hauptbildschirm eine Konsole für die Spielleitung, die jede Antwort zeigt, bevor der Saal sie sieht</translation>
    </message>
    <message>
        <source>lay the room&apos;s screens out as on a %1 screen and scale them, type and all, to fill the whole screen; another shape is centred with bars</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>die Saalansichten wie auf einem %1-Bildschirm anordnen und samt Schrift auf den ganzen Bildschirm skalieren; ein anderes Seitenverhältnis wird mit Balken zentriert</translation>
    </message>
    <message>
        <source>break a clue or a response too wide for the screen onto more lines, in smaller type where it must</source>
        <translation>eine für den Bildschirm zu breite Frage oder Antwort auf mehr Zeilen umbrechen, wo nötig kleiner</translation>
    </message>
    <message>
        <source>the teams&apos; names, such as &quot;Owls,Foxes&quot;</source>
        <translation>die Namen der Teams, etwa &quot;Eulen,Füchse&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; names, in order and separated by commas (at most 40 bytes each); an empty one stays &quot;Team n&quot;</source>
        <translation>die Namen der Teams, der Reihe nach und durch Kommas getrennt (je höchstens 40 Bytes); ein leerer bleibt &quot;Team n&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; phones and game controllers as buzzers: prints the address the phones open, and shows it with a QR code before the board and on J</source>
        <translation>die Telefone und Gamecontroller der Teams als Buzzer: gibt die Adresse aus, die die Telefone öffnen, und zeigt sie mit einem QR-Code vor dem Spielbrett und auf J</translation>
    </message>
    <message>
        <source>the port the buzzers are served on (default: %1; 0 takes any free port)</source>
        <extracomment>%1 is the port number the game takes unless told.</extracomment>
        <translation>der Port, auf dem die Buzzer bereitgestellt werden (Vorgabe: %1; 0 nimmt einen freien Port)</translation>
    </message>
    <message>
        <source>a port number, 0 for any free one</source>
        <translation>eine Portnummer, 0 für einen freien</translation>
    </message>
    <message>
        <source>--buzzer-port needs a port number from 0 to 65535</source>
        <translation>--buzzer-port braucht eine Portnummer von 0 bis 65535</translation>
    </message>
    <message>
        <source>go on with the saved game of the board without asking</source>
        <translation>das gespeicherte Spiel des Spielbretts ohne Nachfrage fortsetzen</translation>
    </message>
    <message>
        <source>start a new game without asking, keeping the saved one until the first clue closes</source>
        <translation>ohne Nachfrage ein neues Spiel beginnen; das gespeicherte bleibt, bis die erste Frage geschlossen wird</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>category %1</source>
        <extracomment>A category&apos;s line, or a category with no name, by its place from 1 to 4.</extracomment>
        <translation>Kategorie %1</translation>
    </message>
    <message>
        <source>%1 $%2 clue</source>
        <extracomment>%1 is the category; %2 the cell&apos;s value in dollars.</extracomment>
        <translation>%1 $%2 (Frage)</translation>
    </message>
    <message>
        <source>%1 $%2 response</source>
        <translation>%1 $%2 (Antwort)</translation>
    </message>
</context>
<context>
    <name>HostConsoleTexts</name>
    <message>
        <source>%1 answered</source>
        <translation>%1 hat geantwortet</translation>
    </message>
    <message>
        <source>counting down</source>
        <translation>Countdown läuft</translation>
    </message>
    <message>
        <source>paused for the answer</source>
        <translation>für die Antwort angehalten</translation>
    </message>
    <message>
        <source>time is up</source>
        <translation>Zeit ist um</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>Penalised on this clue: nobody</source>
        <translation>Strafen bei dieser Frage: niemand</translation>
    </message>
    <message>
        <source>Penalised on this clue: %1</source>
        <translation>Strafen bei dieser Frage: %1</translation>
    </message>
    <message>
        <source>Time is up: its sound is playing</source>
        <translation>Zeit ist um: der Ton läuft</translation>
    </message>
    <message>
        <source>Award to %1: its sound is playing</source>
        <translation>Punkte für %1: der Ton läuft</translation>
    </message>
    <message>
        <source>Penalty to %1 (-$%2): its sound is playing</source>
        <translation>Strafe für %1 (-$%2): der Ton läuft</translation>
    </message>
    <message>
        <source>Wrong-answer sound: its sound is playing</source>
        <translation>Ton für eine falsche Antwort: er läuft</translation>
    </message>
</context>
<context>
    <name>QuestionFileChooser</name>
    <message>
        <source>Open Question File</source>
        <translation>Fragendatei öffnen</translation>
    </message>
    <message>
        <source>Quizmora Files (*.qzm)</source>
        <extracomment>The file chooser&apos;s one filter; keep &quot;(*.qzm)&quot; as it is.</extracomment>
        <translation>Quizmora-Dateien (*.qzm)</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Team %1</source>
        <extracomment>A team with no name of its own, on the board and the result.</extracomment>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>Team %1 Wins!</source>
        <extracomment>The result: one team, by its number, has the best score.</extracomment>
        <translation>Team %1 gewinnt!</translation>
    </message>
    <message>
        <source>Teams %1 and %2 Tie!</source>
        <extracomment>The result: two teams, by their numbers, share the best score.</extracomment>
        <translation>Gleichstand: %1 und %2</translation>
    </message>
    <message>
        <source>Teams %1, %2, and %3 Tie!</source>
        <extracomment>The result: three teams, by their numbers, share the best score.</extracomment>
        <translation>Gleichstand: %1, %2 und %3</translation>
    </message>
    <message>
        <source>Teams 1,2,3 and 4 Tie!</source>
        <extracomment>The result: all four teams share the best score.</extracomment>
        <translation>Gleichstand: Teams 1, 2, 3 und 4</translation>
    </message>
    <message>
        <source>%1 Win!</source>
        <extracomment>The result: one team, by the name the host gave it, has the best score.</extracomment>
        <translation>Sieg für %1!</translation>
    </message>
    <message>
        <source>%1 and %2 Tie!</source>
        <extracomment>The result: two teams, by name, share the best score.</extracomment>
        <translation>%1 und %2: Gleichstand!</translation>
    </message>
    <message>
        <source>%1, %2 and %3 Tie!</source>
        <extracomment>The result: three teams, by name, share the best score.</extracomment>
        <translation>%1, %2 und %3: Gleichstand!</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 Tie!</source>
        <extracomment>The result: all four teams, by name, share the best score.</extracomment>
        <translation>%1, %2, %3 und %4: Gleichstand!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no screen &apos;%1&apos;; the screens are:</source>
        <translation>kein Bildschirm &apos;%1&apos;; die Bildschirme sind:</translation>
    </message>
    <message>
        <source>one screen only: playing without the host&apos;s view</source>
        <translation>nur ein Bildschirm: Spiel ohne die Ansicht der Spielleitung</translation>
    </message>
</context>
</TS>
