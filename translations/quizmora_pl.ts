<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>BoardCommandLine</name>
    <message>
        <source>Exit status: 0 when done, 1 when done with warnings (a text cut to its
limit, say), 2 when nothing was written.
</source>
        <translation>Kod wyjścia: 0 po wykonaniu, 1 po wykonaniu z ostrzeżeniami (np. tekst
przycięty do limitu), 2 gdy nic nie zapisano.
</translation>
    </message>
    <message>
        <source>one input file at a time</source>
        <translation>tylko jeden plik wejściowy naraz</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>nazwy pliku</translation>
    </message>
    <message>
        <source>the file to write (- for the standard output)</source>
        <translation>plik do zapisania (- dla standardowego wyjścia)</translation>
    </message>
    <message>
        <source>the output file name is empty</source>
        <translation>nazwa pliku wyjściowego jest pusta</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>zastępuje plik, jeśli istnieje</translation>
    </message>
    <message>
        <source>a4 or letter</source>
        <translation>a4 lub letter</translation>
    </message>
    <message>
        <source>the sheet&apos;s paper (from the locale unless given)</source>
        <translation>papier arkusza (z ustawień regionalnych, jeśli nie podano)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no paper size: give a4 or letter</source>
        <translation>&apos;%1&apos; to nie rozmiar papieru: podaj a4 lub letter</translation>
    </message>
    <message>
        <source>mark on the sheet each text that screen&apos;s room sees cut off (%1 unless given)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>zaznacza na arkuszu każdy tekst, który sala widzi ucięty na tym ekranie (domyślnie %1)</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --fit: laid out as on a %1 screen and scaled to the screen</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>ocenia teksty tak, jak gra pokazuje je z --fit: rozmieszczone jak na ekranie %1 i przeskalowane do ekranu</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>rozmiaru, np. 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; to nie rozmiar ekranu, np. 1920x1080</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>ocenia teksty tak, jak gra pokazuje je z --wrap: pytanie lub odpowiedź w większej liczbie wierszy, kategorię w dwóch, mniejszą czcionką tam, gdzie trzeba</translation>
    </message>
    <message>
        <source>no command given: to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>nie podano polecenia: to-csv, from-csv, to-xlsx, from-xlsx lub sheet</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: give to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>nieznane polecenie &apos;%1&apos;: podaj to-csv, from-csv, to-xlsx, from-xlsx lub sheet</translation>
    </message>
    <message>
        <source>no input file given</source>
        <translation>nie podano pliku wejściowego</translation>
    </message>
    <message>
        <source>-o OUT is needed: the file to write</source>
        <translation>potrzebne jest -o OUT: plik do zapisania</translation>
    </message>
    <message>
        <source>%1 is for the sheet only</source>
        <translation>%1 dotyczy tylko arkusza (sheet)</translation>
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
        <translation>Zamienia pliki pytań Quizmory na tabele dla arkuszy kalkulacyjnych i
z powrotem oraz przygotowuje arkusz, z którego prowadzący czyta w trakcie gry.

  to-csv     zapisuje planszę jako CSV: nagłówek Category,Value,Clue,Response
             i szesnaście wierszy (bez -o na standardowe wyjście)
  from-csv   tworzy plik pytań z tabeli CSV zapisanej w arkuszu
             kalkulacyjnym
  to-xlsx    zapisuje planszę jako plik arkusza, każdą komórkę jako tekst:
             tak arkusz zachowa 007, 3/4 i =2+2 tak, jak je wpisano
  from-xlsx  tworzy plik pytań z pierwszego arkusza pliku arkusza
             kalkulacyjnego
  sheet      zapisuje arkusz prowadzącego jako PDF: planszę, a potem
             tabelę wyników
  pack       zapisuje wieczór i każdy plik, który wymienia, w jednym pliku
             (.qzp), aby wysłać go innemu prowadzącemu
  unpack     oddaje pliki wieczoru spakowanego w jeden plik
</translation>
    </message>
    <message>
        <source>unpack writes into a folder, not to the standard output</source>
        <translation>unpack zapisuje do folderu, nie na standardowe wyjście</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Unable to load file</source>
        <translation>Nie można wczytać pliku</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>CBoardTool</name>
    <message>
        <source>cannot open: %1</source>
        <translation>nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board table</source>
        <extracomment>%1 is a size, such as &quot;1 MiB&quot;.</extracomment>
        <translation>plik przekracza %1: to nie tabela planszy</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>plik istnieje; podaj --force, aby go zastąpić</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>nie można zapisać: %1</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>nie można pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board&apos;s spreadsheet</source>
        <extracomment>%1 is a size, such as &quot;16 MiB&quot;.</extracomment>
        <translation>plik przekracza %1: to nie arkusz kalkulacyjny planszy</translation>
    </message>
</context>
<context>
    <name>CCommandLineParser</name>
    <message>
        <source>show this help and exit</source>
        <translation>pokazuje tę pomoc i kończy</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>pokazuje wersję i kończy</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, such as --screen; %2 what it needs, such as &quot;a screen&apos;s name or number&quot;.</extracomment>
        <translation>%1 wymaga %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a language code such as de or pt_BR</source>
        <translation>kodu języka, np. de lub pt_BR</translation>
    </message>
    <message>
        <source>show every text in that language (de, es, fr, it, pl, pt_BR; en for English) instead of the locale&apos;s</source>
        <translation>pokazuje każdy tekst w tym języku (de, es, fr, it, pl, pt_BR; en dla angielskiego) zamiast języka z ustawień regionalnych</translation>
    </message>
    <message>
        <source>--language needs a language code such as de or pt_BR</source>
        <translation>--language wymaga kodu języka, np. de lub pt_BR</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>The start of the usage line, as in &quot;usage: quizmora [--help]&quot;.</extracomment>
        <translation>użycie:</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Can&apos;t start game without a file!</source>
        <translation>Nie można rozpocząć gry bez pliku!</translation>
    </message>
    <message>
        <source>A quiz game is on the screen</source>
        <translation>Na ekranie trwa teleturniej</translation>
    </message>
    <message>
        <source>Resume the game of %1 (%2 of %3 clues played)?</source>
        <translation>Wznowić grę zapisaną o %1 (rozegrane pytania: %2 z %3)?</translation>
    </message>
</context>
<context>
    <name>CHostConsole</name>
    <message>
        <source>Quizmora - host&apos;s view</source>
        <translation>Quizmora - widok prowadzącego</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Wyniki końcowe</translation>
    </message>
    <message>
        <source>played</source>
        <translation>zagrane</translation>
    </message>
    <message>
        <source>A question is open: resume the kept game?</source>
        <translation>Otwarte pytanie: wznowić zapisaną grę?</translation>
    </message>
    <message>
        <source>A question is open: the scores and the names</source>
        <translation>Otwarte pytanie: wyniki i nazwy</translation>
    </message>
    <message>
        <source>A question is open: a notice to confirm</source>
        <translation>Otwarte pytanie: komunikat do potwierdzenia</translation>
    </message>
    <message>
        <source>Enter: start the game
Escape: end the game</source>
        <translation>Enter: rozpocznij grę
Escape: zakończ grę</translation>
    </message>
</context>
<context>
    <name>CHostSheet</name>
    <message>
        <source>%1: host&apos;s sheet</source>
        <translation>%1: arkusz prowadzącego</translation>
    </message>
    <message>
        <source>%1 has characters no installed font can draw: %2; the sheet shows a box in their place (%3 would draw them)</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 the characters; %3 the Debian font packages that have them.</extracomment>
        <translation>%1 zawiera znaki, których nie potrafi narysować żadna zainstalowana czcionka: %2; arkusz pokazuje w ich miejscu kwadrat (narysowałby je pakiet %3)</translation>
    </message>
    <message>
        <source>%1, continued</source>
        <translation>%1 (ciąg dalszy)</translation>
    </message>
    <message>
        <source>Host&apos;s sheet, made %1, page %2</source>
        <translation>Arkusz prowadzącego, utworzony %1, strona %2</translation>
    </message>
    <message>
        <source>(no clue)</source>
        <translation>(brak pytania)</translation>
    </message>
    <message>
        <source>(no response)</source>
        <translation>(brak odpowiedzi)</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Kategoria %1</translation>
    </message>
    <message>
        <source>Cut off at %1x%2: read it aloud</source>
        <translation>Ucięte przy %1x%2: przeczytaj na głos</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Drużyna %1</translation>
    </message>
</context>
<context>
    <name>CJoinDlg</name>
    <message>
        <source>Scan the code or open the address, then pick your team</source>
        <translation>Zeskanuj kod lub otwórz adres, a potem wybierz drużynę</translation>
    </message>
    <message>
        <source>Enter: start the game</source>
        <translation>Enter: rozpocznij grę</translation>
    </message>
    <message>
        <source>(only this machine can join)</source>
        <translation>(dołączyć może tylko ten komputer)</translation>
    </message>
    <message>
        <source>%1 (unplugged)</source>
        <translation>%1 (odłączony)</translation>
    </message>
    <message>
        <source>Press a button to choose a team: %1</source>
        <translation>Naciśnij przycisk, aby wybrać drużynę: %1</translation>
    </message>
</context>
<context>
    <name>CNightKeeper</name>
    <message>
        <source>The game cannot be kept in %1 (%2): it is lost if Quizmora ends before the result.</source>
        <extracomment>%1 is the file the game is kept in; %2 the system&apos;s reason.</extracomment>
        <translation>Gry nie da się zachować w %1 (%2): przepadnie, jeśli Quizmora zakończy się przed wynikiem.</translation>
    </message>
    <message>
        <source>the game is kept in %1 again</source>
        <translation>gra znów jest zachowywana w %1</translation>
    </message>
</context>
<context>
    <name>CNightPackTool</name>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>plik istnieje; podaj --force, aby go zastąpić</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>nie można zapisać: %1</translation>
    </message>
    <message>
        <source>it is no folder: give a folder to unpack into</source>
        <translation>to nie folder: podaj folder do rozpakowania</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>nie można utworzyć folderu: %1</translation>
    </message>
</context>
<context>
    <name>CNightSaveNotice</name>
    <message>
        <source>The game is kept after every step, in %1.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>Gra jest zachowywana po każdym kroku, w %1.</translation>
    </message>
    <message>
        <source>The game can be kept again: it is in %1 once more.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>Grę znów można zachować: znów jest w %1.</translation>
    </message>
    <message>
        <source>Quizmora - the game is not kept</source>
        <translation>Quizmora – gra nie jest zachowywana</translation>
    </message>
    <message>
        <source>Quizmora - the game is kept again</source>
        <translation>Quizmora – gra znów jest zachowywana</translation>
    </message>
</context>
<context>
    <name>CQuestionFileChecker</name>
    <message>
        <source>cannot open: %1, not a question file</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>nie można otworzyć: %1, to nie plik pytań</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>nie można otworzyć: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <source>1 error: not checked</source>
        <translation>1 błąd: nie sprawdzono</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not fit its header on a %2 screen even on %n lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;category 2&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>
            <numerusform>%1 nie mieści się w swoim nagłówku na ekranie %2 nawet w %n wierszu mniejszą czcionką: sala widzi tylko &quot;%3&quot;</numerusform>
            <numerusform>%1 nie mieści się w swoim nagłówku na ekranie %2 nawet w %n wierszach mniejszą czcionką: sala widzi tylko &quot;%3&quot;</numerusform>
            <numerusform>%1 nie mieści się w swoim nagłówku na ekranie %2 nawet w %n wierszach mniejszą czcionką: sala widzi tylko &quot;%3&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not fit its half of a %2 screen even on more lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>%1 nie mieści się w swojej połowie ekranu %2 nawet w większej liczbie wierszy mniejszą czcionką: sala widzi tylko &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is %2 px wide, its box %3 px on a %4 screen: the room sees only &quot;%5&quot;</source>
        <extracomment>%1 is the line&apos;s place; %2 and %3 widths in pixels; %4 a screen size; %5 the text the room sees.</extracomment>
        <translation>%1 ma %2 px szerokości, a pole %3 px na ekranie %4: sala widzi tylko &quot;%5&quot;</translation>
    </message>
    <message>
        <source>%1 has characters the game&apos;s fonts cannot draw: %2; the room sees a box in their place</source>
        <extracomment>%1 is the line&apos;s place; %2 the characters, such as &quot;U+1F600&quot;.</extracomment>
        <translation>%1 zawiera znaki, których czcionki gry nie potrafią narysować: %2; sala widzi w ich miejscu kwadrat</translation>
    </message>
    <message>
        <source>the board as the game shows it</source>
        <translation>plansza tak, jak pokazuje ją gra</translation>
    </message>
    <message>
        <source>clue:     </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>pytanie:   </translation>
    </message>
    <message>
        <source>response: </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>odpowiedź: </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n uwaga</numerusform>
            <numerusform>%n uwagi</numerusform>
            <numerusform>%n uwag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n ostrzeżenie</numerusform>
            <numerusform>%n ostrzeżenia</numerusform>
            <numerusform>%n ostrzeżeń</numerusform>
        </translation>
    </message>
    <message>
        <source>plays as written</source>
        <translation>gra tak, jak zapisano</translation>
    </message>
    <message>
        <source>plays as written (%1)</source>
        <extracomment>%1 is a count of notes, such as &quot;2 notes&quot;.</extracomment>
        <translation>gra tak, jak zapisano (%1)</translation>
    </message>
    <message>
        <source>%1: does not play as written</source>
        <extracomment>%1 is a count of warnings, such as &quot;2 warnings&quot;.</extracomment>
        <translation>%1: nie gra tak, jak zapisano</translation>
    </message>
    <message>
        <source>%1, %2: does not play as written</source>
        <extracomment>%1 is a count of warnings, %2 of notes: &quot;2 warnings, 1 note&quot;.</extracomment>
        <translation>%1, %2: nie gra tak, jak zapisano</translation>
    </message>
</context>
<context>
    <name>CheckerCommandLine</name>
    <message>
        <source>Checks Quizmora question files and says what the game will make of
each line, as FILE:LINE: warning: text.
</source>
        <translation>Sprawdza pliki pytań Quizmory i mówi, co gra zrobi z każdym wierszem,
w postaci FILE:LINE: ostrzeżenie: tekst.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when every board plays as written, 1 when there is a
warning, 2 when a file cannot be read or the arguments are wrong.
</source>
        <translation>Kod wyjścia: 0, gdy każda plansza gra tak, jak ją zapisano, 1, gdy jest
ostrzeżenie, 2, gdy pliku nie da się odczytać lub argumenty są błędne.
</translation>
    </message>
    <message>
        <source>no question file given</source>
        <translation>nie podano pliku pytań</translation>
    </message>
    <message>
        <source>check that every text fits the screen of that size (%1 unless given; may be given more than once)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>sprawdza, czy każdy tekst mieści się na ekranie tego rozmiaru (domyślnie %1; można podać kilka razy)</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>rozmiaru, np. 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; to nie rozmiar ekranu, np. 1920x1080</translation>
    </message>
    <message>
        <source>print the board as the game will show it</source>
        <translation>wypisuje planszę tak, jak pokaże ją gra</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>ocenia teksty tak, jak gra pokazuje je z --wrap: pytanie lub odpowiedź w większej liczbie wierszy, kategorię w dwóch, mniejszą czcionką tam, gdzie trzeba</translation>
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
        <translation>Plansza quizu na pełnym ekranie dla czterech drużyn.

Bez FILE gra prosi o plik pytań (*.qzm); z FILE gra ten plik.
Dźwięki pochodzą z Sounds/ w bieżącym folderze, a brakujące tam
z kopii zainstalowanej razem z grą.
</translation>
    </message>
    <message>
        <source>only one question file can be played at a time</source>
        <translation>naraz można grać tylko jeden plik pytań</translation>
    </message>
    <message>
        <source>list the screens (place, name, size, position) and exit</source>
        <translation>wypisuje ekrany (miejsce, nazwa, rozmiar, położenie) i kończy</translation>
    </message>
    <message>
        <source>a screen&apos;s name or number</source>
        <translation>nazwy lub numeru ekranu</translation>
    </message>
    <message>
        <source>show the game on that screen, named or by its place in the list (default: the primary screen)</source>
        <translation>pokazuje grę na tym ekranie, wskazanym nazwą lub miejscem na liście (domyślnie: ekran główny)</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name or number</source>
        <translation>--screen wymaga nazwy lub numeru ekranu</translation>
    </message>
    <message>
        <source>the game on a screen other than the primary one (the largest, or the one --screen names) and, on the primary one, a console for the host that shows each response before the room sees it</source>
        <translation>gra na ekranie innym niż główny (największym lub wskazanym przez --screen), a na głównym konsola prowadzącego, która pokazuje każdą odpowiedź, zanim zobaczy ją sala</translation>
    </message>
    <message>
        <source>lay the room&apos;s screens out as on a %1 screen and scale them, type and all, to fill the whole screen; another shape is centred with bars</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>układa ekrany sali jak na ekranie %1 i skaluje je razem z czcionką na cały ekran; inne proporcje są wyśrodkowane z pasami</translation>
    </message>
    <message>
        <source>break a clue or a response too wide for the screen onto more lines, in smaller type where it must</source>
        <translation>łamie na więcej wierszy pytanie lub odpowiedź zbyt szerokie dla ekranu, mniejszą czcionką tam, gdzie trzeba</translation>
    </message>
    <message>
        <source>the teams&apos; names, such as &quot;Owls,Foxes&quot;</source>
        <translation>nazw drużyn, np. &quot;Sowy,Lisy&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; names, in order and separated by commas (at most 40 bytes each); an empty one stays &quot;Team n&quot;</source>
        <translation>nazwy drużyn, po kolei i rozdzielone przecinkami (każda najwyżej 40 bajtów); pusta pozostaje &quot;Drużyna n&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; phones and game controllers as buzzers: prints the address the phones open, and shows it with a QR code before the board and on J</source>
        <translation>telefony i kontrolery drużyn jako przyciski: wypisuje adres, który otwierają telefony, i pokazuje go z kodem QR przed planszą i pod J</translation>
    </message>
    <message>
        <source>the port the buzzers are served on (default: %1; 0 takes any free port)</source>
        <extracomment>%1 is the port number the game takes unless told.</extracomment>
        <translation>port, na którym działają przyciski (domyślnie: %1; 0 bierze dowolny wolny port)</translation>
    </message>
    <message>
        <source>a port number, 0 for any free one</source>
        <translation>numeru portu, 0 dla dowolnego wolnego</translation>
    </message>
    <message>
        <source>--buzzer-port needs a port number from 0 to 65535</source>
        <translation>--buzzer-port wymaga numeru portu od 0 do 65535</translation>
    </message>
    <message>
        <source>go on with the saved game of the board without asking</source>
        <translation>kontynuuje zapisaną grę tej planszy bez pytania</translation>
    </message>
    <message>
        <source>start a new game without asking, keeping the saved one until the first clue closes</source>
        <translation>zaczyna nową grę bez pytania, zachowując zapisaną do zamknięcia pierwszego pytania</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message>
        <source>error</source>
        <translation>błąd</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>ostrzeżenie</translation>
    </message>
    <message>
        <source>note</source>
        <translation>uwaga</translation>
    </message>
    <message>
        <source>category %1</source>
        <extracomment>A category&apos;s line, or a category with no name, by its place from 1 to 4.</extracomment>
        <translation>kategoria %1</translation>
    </message>
    <message>
        <source>%1 $%2 clue</source>
        <extracomment>%1 is the category; %2 the cell&apos;s value in dollars.</extracomment>
        <translation>%1 $%2 (pytanie)</translation>
    </message>
    <message>
        <source>%1 $%2 response</source>
        <translation>%1 $%2 (odpowiedź)</translation>
    </message>
</context>
<context>
    <name>HostConsoleTexts</name>
    <message>
        <source>%1 answered</source>
        <translation>odpowiedź: %1</translation>
    </message>
    <message>
        <source>counting down</source>
        <translation>odliczanie trwa</translation>
    </message>
    <message>
        <source>paused for the answer</source>
        <translation>wstrzymane na odpowiedź</translation>
    </message>
    <message>
        <source>time is up</source>
        <translation>czas minął</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>zatrzymane</translation>
    </message>
    <message>
        <source>Penalised on this clue: nobody</source>
        <translation>Kary za to pytanie: nikt</translation>
    </message>
    <message>
        <source>Penalised on this clue: %1</source>
        <translation>Kary za to pytanie: %1</translation>
    </message>
    <message>
        <source>Time is up: its sound is playing</source>
        <translation>Czas minął: odtwarzanie dźwięku</translation>
    </message>
    <message>
        <source>Award to %1: its sound is playing</source>
        <translation>Punkty dla %1: odtwarzanie dźwięku</translation>
    </message>
    <message>
        <source>Penalty to %1 (-$%2): its sound is playing</source>
        <translation>Kara dla %1 (-$%2): odtwarzanie dźwięku</translation>
    </message>
    <message>
        <source>Wrong-answer sound: its sound is playing</source>
        <translation>Dźwięk złej odpowiedzi: odtwarzanie</translation>
    </message>
</context>
<context>
    <name>QuestionFileChooser</name>
    <message>
        <source>Open Question File</source>
        <translation>Otwórz plik pytań</translation>
    </message>
    <message>
        <source>Quizmora Files (*.qzm)</source>
        <extracomment>The file chooser&apos;s one filter; keep &quot;(*.qzm)&quot; as it is.</extracomment>
        <translation>Pliki Quizmory (*.qzm)</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Team %1</source>
        <extracomment>A team with no name of its own, on the board and the result.</extracomment>
        <translation>Drużyna %1</translation>
    </message>
    <message>
        <source>Team %1 Wins!</source>
        <extracomment>The result: one team, by its number, has the best score.</extracomment>
        <translation>Wygrywa drużyna %1!</translation>
    </message>
    <message>
        <source>Teams %1 and %2 Tie!</source>
        <extracomment>The result: two teams, by their numbers, share the best score.</extracomment>
        <translation>Remis: %1 i %2!</translation>
    </message>
    <message>
        <source>Teams %1, %2, and %3 Tie!</source>
        <extracomment>The result: three teams, by their numbers, share the best score.</extracomment>
        <translation>Remis: %1, %2 i %3!</translation>
    </message>
    <message>
        <source>Teams 1,2,3 and 4 Tie!</source>
        <extracomment>The result: all four teams share the best score.</extracomment>
        <translation>Remis: drużyny 1, 2, 3 i 4!</translation>
    </message>
    <message>
        <source>%1 Win!</source>
        <extracomment>The result: one team, by the name the host gave it, has the best score.</extracomment>
        <translation>Zwycięstwo: %1!</translation>
    </message>
    <message>
        <source>%1 and %2 Tie!</source>
        <extracomment>The result: two teams, by name, share the best score.</extracomment>
        <translation>Remis: %1 i %2!</translation>
    </message>
    <message>
        <source>%1, %2 and %3 Tie!</source>
        <extracomment>The result: three teams, by name, share the best score.</extracomment>
        <translation>Remis: %1, %2 i %3!</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 Tie!</source>
        <extracomment>The result: all four teams, by name, share the best score.</extracomment>
        <translation>Remis: %1, %2, %3 i %4!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no screen &apos;%1&apos;; the screens are:</source>
        <translation>brak ekranu &apos;%1&apos;; ekrany to:</translation>
    </message>
    <message>
        <source>one screen only: playing without the host&apos;s view</source>
        <translation>tylko jeden ekran: gra bez widoku prowadzącego</translation>
    </message>
</context>
</TS>
