<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BoardCommandLine</name>
    <message>
        <source>Exit status: 0 when done, 1 when done with warnings (a text cut to its
limit, say), 2 when nothing was written.
</source>
        <translation>Código de salida: 0 si se hizo, 1 si se hizo con avisos (un texto recortado
a su límite, por ejemplo), 2 si no se escribió nada.
</translation>
    </message>
    <message>
        <source>one input file at a time</source>
        <translation>solo un archivo de entrada a la vez</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>un nombre de archivo</translation>
    </message>
    <message>
        <source>the file to write (- for the standard output)</source>
        <translation>el archivo que se escribe (- para la salida estándar)</translation>
    </message>
    <message>
        <source>the output file name is empty</source>
        <translation>el nombre del archivo de salida está vacío</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>reemplaza el archivo si existe</translation>
    </message>
    <message>
        <source>a4 or letter</source>
        <translation>a4 o letter</translation>
    </message>
    <message>
        <source>the sheet&apos;s paper (from the locale unless given)</source>
        <translation>el papel de la hoja (según la configuración regional si no se indica)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no paper size: give a4 or letter</source>
        <translation>&apos;%1&apos; no es un tamaño de papel: indique a4 o letter</translation>
    </message>
    <message>
        <source>mark on the sheet each text that screen&apos;s room sees cut off (%1 unless given)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>marca en la hoja cada texto que la sala ve cortado en esa pantalla (%1 si no se indica)</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --fit: laid out as on a %1 screen and scaled to the screen</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>juzga los textos como el juego los muestra con --fit: dispuestos como en una pantalla de %1 y escalados a la pantalla</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>un tamaño como 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; no es un tamaño de pantalla como 1920x1080</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>juzga los textos como el juego los muestra con --wrap: una pregunta o una respuesta en más líneas, una categoría en dos, con letra más pequeña donde haga falta</translation>
    </message>
    <message>
        <source>no command given: to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>no se indicó ninguna orden: to-csv, from-csv, to-xlsx, from-xlsx o sheet</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: give to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>orden desconocida &apos;%1&apos;: indique to-csv, from-csv, to-xlsx, from-xlsx o sheet</translation>
    </message>
    <message>
        <source>no input file given</source>
        <translation>no se indicó ningún archivo de entrada</translation>
    </message>
    <message>
        <source>-o OUT is needed: the file to write</source>
        <translation>hace falta -o OUT: el archivo que se escribe</translation>
    </message>
    <message>
        <source>%1 is for the sheet only</source>
        <translation>%1 es solo para la hoja (sheet)</translation>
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
        <translation>Convierte los archivos de preguntas de Quizmora en tablas para hojas de
cálculo y viceversa, y prepara la hoja que el presentador lee durante la noche.

  to-csv     escribe el tablero como CSV: la cabecera
             Category,Value,Clue,Response y dieciséis filas
             (en la salida estándar sin -o)
  from-csv   crea un archivo de preguntas a partir de una tabla CSV
             de una hoja de cálculo
  to-xlsx    escribe el tablero como archivo de hoja de cálculo, cada celda
             como texto: así la hoja de cálculo conserva 007, 3/4 y =2+2
             tal como se escribieron
  from-xlsx  crea un archivo de preguntas a partir de la primera hoja
             de un archivo de hoja de cálculo
  sheet      escribe la hoja del presentador en PDF: el tablero y luego
             una tabla de puntuaciones
  pack       escribe una noche y cada archivo que nombra en un solo archivo
             (.qzp), para enviarlo a otro presentador
  unpack     devuelve los archivos de una noche empaquetada en un archivo
</translation>
    </message>
    <message>
        <source>unpack writes into a folder, not to the standard output</source>
        <translation>unpack escribe en una carpeta, no en la salida estándar</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Unable to load file</source>
        <translation>No se puede cargar el archivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CBoardTool</name>
    <message>
        <source>cannot open: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board table</source>
        <extracomment>%1 is a size, such as &quot;1 MiB&quot;.</extracomment>
        <translation>el archivo supera %1: no es una tabla de tablero</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>el archivo existe; indique --force para reemplazarlo</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board&apos;s spreadsheet</source>
        <extracomment>%1 is a size, such as &quot;16 MiB&quot;.</extracomment>
        <translation>el archivo supera %1: no es la hoja de cálculo de un tablero</translation>
    </message>
</context>
<context>
    <name>CCommandLineParser</name>
    <message>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y termina</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, such as --screen; %2 what it needs, such as &quot;a screen&apos;s name or number&quot;.</extracomment>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a language code such as de or pt_BR</source>
        <translation>un código de idioma como de o pt_BR</translation>
    </message>
    <message>
        <source>show every text in that language (de, es, fr, it, pl, pt_BR; en for English) instead of the locale&apos;s</source>
        <translation>muestra cada texto en ese idioma (de, es, fr, it, pl, pt_BR; en para inglés) en lugar del de la configuración regional</translation>
    </message>
    <message>
        <source>--language needs a language code such as de or pt_BR</source>
        <translation>--language necesita un código de idioma como de o pt_BR</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t start game without a file!</source>
        <translation>¡No se puede empezar la partida sin un archivo!</translation>
    </message>
    <message>
        <source>A quiz game is on the screen</source>
        <translation>Hay un juego de preguntas en pantalla</translation>
    </message>
    <message>
        <source>Resume the game of %1 (%2 of %3 clues played)?</source>
        <translation>¿Reanudar la partida guardada a las %1 (%2 de %3 preguntas jugadas)?</translation>
    </message>
</context>
<context>
    <name>CHostConsole</name>
    <message>
        <source>Quizmora - host&apos;s view</source>
        <translation>Quizmora - vista del presentador</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Puntuaciones finales</translation>
    </message>
    <message>
        <source>played</source>
        <translation>jugada</translation>
    </message>
    <message>
        <source>A question is open: resume the kept game?</source>
        <translation>Hay una pregunta abierta: ¿reanudar la partida guardada?</translation>
    </message>
    <message>
        <source>A question is open: the scores and the names</source>
        <translation>Hay una pregunta abierta: las puntuaciones y los nombres</translation>
    </message>
    <message>
        <source>A question is open: a notice to confirm</source>
        <translation>Hay una pregunta abierta: un aviso que confirmar</translation>
    </message>
    <message>
        <source>Enter: start the game
Escape: end the game</source>
        <translation>Intro: empezar la partida
Esc: terminar la partida</translation>
    </message>
</context>
<context>
    <name>CHostSheet</name>
    <message>
        <source>%1: host&apos;s sheet</source>
        <translation>%1: hoja del presentador</translation>
    </message>
    <message>
        <source>%1 has characters no installed font can draw: %2; the sheet shows a box in their place (%3 would draw them)</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 the characters; %3 the Debian font packages that have them.</extracomment>
        <translation>%1 tiene caracteres que ninguna fuente instalada puede dibujar: %2; la hoja muestra un recuadro en su lugar (%3 los dibujaría)</translation>
    </message>
    <message>
        <source>%1, continued</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>Host&apos;s sheet, made %1, page %2</source>
        <translation>Hoja del presentador, hecha el %1, página %2</translation>
    </message>
    <message>
        <source>(no clue)</source>
        <translation>(sin pregunta)</translation>
    </message>
    <message>
        <source>(no response)</source>
        <translation>(sin respuesta)</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categoría %1</translation>
    </message>
    <message>
        <source>Cut off at %1x%2: read it aloud</source>
        <translation>Cortado a %1x%2: léalo en voz alta</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Equipo %1</translation>
    </message>
</context>
<context>
    <name>CJoinDlg</name>
    <message>
        <source>Scan the code or open the address, then pick your team</source>
        <translation>Escanea el código o abre la dirección y elige tu equipo</translation>
    </message>
    <message>
        <source>Enter: start the game</source>
        <translation>Intro: empezar la partida</translation>
    </message>
    <message>
        <source>(only this machine can join)</source>
        <translation>(solo este ordenador puede unirse)</translation>
    </message>
    <message>
        <source>%1 (unplugged)</source>
        <translation>%1 (desconectado)</translation>
    </message>
    <message>
        <source>Press a button to choose a team: %1</source>
        <translation>Pulsa un botón para elegir equipo: %1</translation>
    </message>
</context>
<context>
    <name>CNightKeeper</name>
    <message>
        <source>The game cannot be kept in %1 (%2): it is lost if Quizmora ends before the result.</source>
        <extracomment>%1 is the file the game is kept in; %2 the system&apos;s reason.</extracomment>
        <translation>La partida no se puede guardar en %1 (%2): se pierde si Quizmora termina antes del resultado.</translation>
    </message>
    <message>
        <source>the game is kept in %1 again</source>
        <translation>la partida vuelve a guardarse en %1</translation>
    </message>
</context>
<context>
    <name>CNightPackTool</name>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>el archivo existe; indique --force para reemplazarlo</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>it is no folder: give a folder to unpack into</source>
        <translation>no es una carpeta: indique una carpeta donde desempaquetar</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>no se puede crear la carpeta: %1</translation>
    </message>
</context>
<context>
    <name>CNightSaveNotice</name>
    <message>
        <source>The game is kept after every step, in %1.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>La partida se guarda tras cada paso, en %1.</translation>
    </message>
    <message>
        <source>The game can be kept again: it is in %1 once more.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>La partida se puede guardar de nuevo: vuelve a estar en %1.</translation>
    </message>
    <message>
        <source>Quizmora - the game is not kept</source>
        <translation>Quizmora – la partida no se guarda</translation>
    </message>
    <message>
        <source>Quizmora - the game is kept again</source>
        <translation>Quizmora – la partida vuelve a guardarse</translation>
    </message>
</context>
<context>
    <name>CQuestionFileChecker</name>
    <message>
        <source>cannot open: %1, not a question file</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>no se puede abrir: %1, no es un archivo de preguntas</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>1 error: not checked</source>
        <translation>1 error: sin comprobar</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not fit its header on a %2 screen even on %n lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;category 2&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>
            <numerusform>%1 no cabe en su cabecera en una pantalla de %2 ni en %n línea con letra más pequeña: la sala solo ve &quot;%3&quot;</numerusform>
            <numerusform>%1 no cabe en su cabecera en una pantalla de %2 ni en %n líneas con letra más pequeña: la sala solo ve &quot;%3&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not fit its half of a %2 screen even on more lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>%1 no cabe en su mitad de una pantalla de %2 ni en más líneas con letra más pequeña: la sala solo ve &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is %2 px wide, its box %3 px on a %4 screen: the room sees only &quot;%5&quot;</source>
        <extracomment>%1 is the line&apos;s place; %2 and %3 widths in pixels; %4 a screen size; %5 the text the room sees.</extracomment>
        <translation>%1 mide %2 px de ancho, su recuadro %3 px en una pantalla de %4: la sala solo ve &quot;%5&quot;</translation>
    </message>
    <message>
        <source>%1 has characters the game&apos;s fonts cannot draw: %2; the room sees a box in their place</source>
        <extracomment>%1 is the line&apos;s place; %2 the characters, such as &quot;U+1F600&quot;.</extracomment>
        <translation>%1 tiene caracteres que las fuentes del juego no pueden dibujar: %2; la sala ve un recuadro en su lugar</translation>
    </message>
    <message>
        <source>the board as the game shows it</source>
        <translation>el tablero tal como lo muestra el juego</translation>
    </message>
    <message>
        <source>clue:     </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>pregunta:  </translation>
    </message>
    <message>
        <source>response: </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>respuesta: </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message>
        <source>plays as written</source>
        <translation>se juega tal como está escrito</translation>
    </message>
    <message>
        <source>plays as written (%1)</source>
        <extracomment>%1 is a count of notes, such as &quot;2 notes&quot;.</extracomment>
        <translation>se juega tal como está escrito (%1)</translation>
    </message>
    <message>
        <source>%1: does not play as written</source>
        <extracomment>%1 is a count of warnings, such as &quot;2 warnings&quot;.</extracomment>
        <translation>%1: no se juega tal como está escrito</translation>
    </message>
    <message>
        <source>%1, %2: does not play as written</source>
        <extracomment>%1 is a count of warnings, %2 of notes: &quot;2 warnings, 1 note&quot;.</extracomment>
        <translation>%1, %2: no se juega tal como está escrito</translation>
    </message>
</context>
<context>
    <name>CheckerCommandLine</name>
    <message>
        <source>Checks Quizmora question files and says what the game will make of
each line, as FILE:LINE: warning: text.
</source>
        <translation>Comprueba los archivos de preguntas de Quizmora y dice qué hará el juego
con cada línea, como FILE:LINE: aviso: texto.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when every board plays as written, 1 when there is a
warning, 2 when a file cannot be read or the arguments are wrong.
</source>
        <translation>Código de salida: 0 si cada tablero se juega tal como está escrito, 1 si
hay un aviso, 2 si un archivo no se puede leer o los argumentos son erróneos.
</translation>
    </message>
    <message>
        <source>no question file given</source>
        <translation>no se indicó ningún archivo de preguntas</translation>
    </message>
    <message>
        <source>check that every text fits the screen of that size (%1 unless given; may be given more than once)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>comprueba que cada texto cabe en una pantalla de ese tamaño (%1 si no se indica; puede darse más de una vez)</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>un tamaño como 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; no es un tamaño de pantalla como 1920x1080</translation>
    </message>
    <message>
        <source>print the board as the game will show it</source>
        <translation>imprime el tablero como lo mostrará el juego</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>juzga los textos como el juego los muestra con --wrap: una pregunta o una respuesta en más líneas, una categoría en dos, con letra más pequeña donde haga falta</translation>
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
        <translation>Un tablero de preguntas a pantalla completa para cuatro equipos.

Sin FILE el juego pide un archivo de preguntas (*.qzm); con FILE
juega ese archivo. Los sonidos vienen de Sounds/ en la carpeta actual,
y los que falten allí, de la copia instalada con el juego.
</translation>
    </message>
    <message>
        <source>only one question file can be played at a time</source>
        <translation>solo se puede jugar un archivo de preguntas a la vez</translation>
    </message>
    <message>
        <source>list the screens (place, name, size, position) and exit</source>
        <translation>enumera las pantallas (puesto, nombre, tamaño, posición) y termina</translation>
    </message>
    <message>
        <source>a screen&apos;s name or number</source>
        <translation>el nombre o el número de una pantalla</translation>
    </message>
    <message>
        <source>show the game on that screen, named or by its place in the list (default: the primary screen)</source>
        <translation>muestra el juego en esa pantalla, por su nombre o su puesto en la lista (por omisión: la pantalla principal)</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name or number</source>
        <translation>--screen necesita el nombre o el número de una pantalla</translation>
    </message>
    <message>
        <source>the game on a screen other than the primary one (the largest, or the one --screen names) and, on the primary one, a console for the host that shows each response before the room sees it</source>
        <translation>el juego en una pantalla distinta de la principal (la más grande o la que nombre --screen) y, en la principal, una consola para el presentador que muestra cada respuesta antes de que la vea la sala</translation>
    </message>
    <message>
        <source>lay the room&apos;s screens out as on a %1 screen and scale them, type and all, to fill the whole screen; another shape is centred with bars</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>dispone las pantallas de la sala como en una pantalla de %1 y las escala, letra incluida, a toda la pantalla; otra proporción se centra con franjas</translation>
    </message>
    <message>
        <source>break a clue or a response too wide for the screen onto more lines, in smaller type where it must</source>
        <translation>parte en más líneas una pregunta o una respuesta demasiado ancha para la pantalla, con letra más pequeña donde haga falta</translation>
    </message>
    <message>
        <source>the teams&apos; names, such as &quot;Owls,Foxes&quot;</source>
        <translation>los nombres de los equipos, como &quot;Búhos,Zorros&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; names, in order and separated by commas (at most 40 bytes each); an empty one stays &quot;Team n&quot;</source>
        <translation>los nombres de los equipos, en orden y separados por comas (40 bytes como máximo cada uno); uno vacío sigue siendo &quot;Equipo n&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; phones and game controllers as buzzers: prints the address the phones open, and shows it with a QR code before the board and on J</source>
        <translation>los teléfonos y mandos de los equipos como pulsadores: imprime la dirección que abren los teléfonos y la muestra con un código QR antes del tablero y con J</translation>
    </message>
    <message>
        <source>the port the buzzers are served on (default: %1; 0 takes any free port)</source>
        <extracomment>%1 is the port number the game takes unless told.</extracomment>
        <translation>el puerto en que se sirven los pulsadores (por omisión: %1; 0 toma cualquier puerto libre)</translation>
    </message>
    <message>
        <source>a port number, 0 for any free one</source>
        <translation>un número de puerto, 0 para cualquiera libre</translation>
    </message>
    <message>
        <source>--buzzer-port needs a port number from 0 to 65535</source>
        <translation>--buzzer-port necesita un número de puerto de 0 a 65535</translation>
    </message>
    <message>
        <source>go on with the saved game of the board without asking</source>
        <translation>continúa la partida guardada del tablero sin preguntar</translation>
    </message>
    <message>
        <source>start a new game without asking, keeping the saved one until the first clue closes</source>
        <translation>empieza una partida nueva sin preguntar y conserva la guardada hasta que se cierre la primera pregunta</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>category %1</source>
        <extracomment>A category&apos;s line, or a category with no name, by its place from 1 to 4.</extracomment>
        <translation>categoría %1</translation>
    </message>
    <message>
        <source>%1 $%2 clue</source>
        <extracomment>%1 is the category; %2 the cell&apos;s value in dollars.</extracomment>
        <translation>%1 $%2 (pregunta)</translation>
    </message>
    <message>
        <source>%1 $%2 response</source>
        <translation>%1 $%2 (respuesta)</translation>
    </message>
</context>
<context>
    <name>HostConsoleTexts</name>
    <message>
        <source>%1 answered</source>
        <translation>%1 respondió</translation>
    </message>
    <message>
        <source>counting down</source>
        <translation>cuenta atrás en marcha</translation>
    </message>
    <message>
        <source>paused for the answer</source>
        <translation>en pausa para la respuesta</translation>
    </message>
    <message>
        <source>time is up</source>
        <translation>se acabó el tiempo</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>Penalised on this clue: nobody</source>
        <translation>Penalizados en esta pregunta: nadie</translation>
    </message>
    <message>
        <source>Penalised on this clue: %1</source>
        <translation>Penalizados en esta pregunta: %1</translation>
    </message>
    <message>
        <source>Time is up: its sound is playing</source>
        <translation>Se acabó el tiempo: suena el sonido</translation>
    </message>
    <message>
        <source>Award to %1: its sound is playing</source>
        <translation>Puntos para %1: suena el sonido</translation>
    </message>
    <message>
        <source>Penalty to %1 (-$%2): its sound is playing</source>
        <translation>Penalización para %1 (-$%2): suena el sonido</translation>
    </message>
    <message>
        <source>Wrong-answer sound: its sound is playing</source>
        <translation>Sonido de respuesta incorrecta: sonando</translation>
    </message>
</context>
<context>
    <name>QuestionFileChooser</name>
    <message>
        <source>Open Question File</source>
        <translation>Abrir archivo de preguntas</translation>
    </message>
    <message>
        <source>Quizmora Files (*.qzm)</source>
        <extracomment>The file chooser&apos;s one filter; keep &quot;(*.qzm)&quot; as it is.</extracomment>
        <translation>Archivos de Quizmora (*.qzm)</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Team %1</source>
        <extracomment>A team with no name of its own, on the board and the result.</extracomment>
        <translation>Equipo %1</translation>
    </message>
    <message>
        <source>Team %1 Wins!</source>
        <extracomment>The result: one team, by its number, has the best score.</extracomment>
        <translation>¡Gana el equipo %1!</translation>
    </message>
    <message>
        <source>Teams %1 and %2 Tie!</source>
        <extracomment>The result: two teams, by their numbers, share the best score.</extracomment>
        <translation>¡Empate entre %1 y %2!</translation>
    </message>
    <message>
        <source>Teams %1, %2, and %3 Tie!</source>
        <extracomment>The result: three teams, by their numbers, share the best score.</extracomment>
        <translation>¡Empate entre %1, %2 y %3!</translation>
    </message>
    <message>
        <source>Teams 1,2,3 and 4 Tie!</source>
        <extracomment>The result: all four teams share the best score.</extracomment>
        <translation>¡Empate entre los equipos 1, 2, 3 y 4!</translation>
    </message>
    <message>
        <source>%1 Win!</source>
        <extracomment>The result: one team, by the name the host gave it, has the best score.</extracomment>
        <translation>¡Victoria para %1!</translation>
    </message>
    <message>
        <source>%1 and %2 Tie!</source>
        <extracomment>The result: two teams, by name, share the best score.</extracomment>
        <translation>¡Empate entre %1 y %2!</translation>
    </message>
    <message>
        <source>%1, %2 and %3 Tie!</source>
        <extracomment>The result: three teams, by name, share the best score.</extracomment>
        <translation>¡Empate entre %1, %2 y %3!</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 Tie!</source>
        <extracomment>The result: all four teams, by name, share the best score.</extracomment>
        <translation>¡Empate entre %1, %2, %3 y %4!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no screen &apos;%1&apos;; the screens are:</source>
        <translation>no hay ninguna pantalla &apos;%1&apos;; las pantallas son:</translation>
    </message>
    <message>
        <source>one screen only: playing without the host&apos;s view</source>
        <translation>solo una pantalla: se juega sin la vista del presentador</translation>
    </message>
</context>
</TS>
