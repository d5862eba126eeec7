<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BoardCommandLine</name>
    <message>
        <source>Exit status: 0 when done, 1 when done with warnings (a text cut to its
limit, say), 2 when nothing was written.
</source>
        <translation>Code de sortie : 0 si c&apos;est fait, 1 si c&apos;est fait avec des avertissements
(un texte coupé à sa limite, par exemple), 2 si rien n&apos;a été écrit.
</translation>
    </message>
    <message>
        <source>one input file at a time</source>
        <translation>un seul fichier d&apos;entrée à la fois</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>un nom de fichier</translation>
    </message>
    <message>
        <source>the file to write (- for the standard output)</source>
        <translation>le fichier à écrire (- pour la sortie standard)</translation>
    </message>
    <message>
        <source>the output file name is empty</source>
        <translation>le nom du fichier de sortie est vide</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>remplace le fichier s&apos;il existe</translation>
    </message>
    <message>
        <source>a4 or letter</source>
        <translation>a4 ou letter</translation>
    </message>
    <message>
        <source>the sheet&apos;s paper (from the locale unless given)</source>
        <translation>le papier de la fiche (d&apos;après la locale si absent)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no paper size: give a4 or letter</source>
        <translation>&apos;%1&apos; n&apos;est pas un format de papier : indiquez a4 ou letter</translation>
    </message>
    <message>
        <source>mark on the sheet each text that screen&apos;s room sees cut off (%1 unless given)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>marque sur la fiche chaque texte que la salle voit coupé sur cet écran (%1 si absent)</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --fit: laid out as on a %1 screen and scaled to the screen</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>juge les textes tels que le jeu les affiche avec --fit : disposés comme sur un écran %1 et mis à l&apos;échelle de l&apos;écran</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>une taille comme 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; n&apos;est pas une taille d&apos;écran comme 1920x1080</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>juge les textes tels que le jeu les affiche avec --wrap : une question ou une réponse sur plusieurs lignes, une catégorie sur deux, en plus petit là où il le faut</translation>
    </message>
    <message>
        <source>no command given: to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>aucune commande donnée : to-csv, from-csv, to-xlsx, from-xlsx ou sheet</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: give to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>commande inconnue &apos;%1&apos; : indiquez to-csv, from-csv, to-xlsx, from-xlsx ou sheet</translation>
    </message>
    <message>
        <source>no input file given</source>
        <translation>aucun fichier d&apos;entrée donné</translation>
    </message>
    <message>
        <source>-o OUT is needed: the file to write</source>
        <translation>-o OUT est nécessaire : le fichier à écrire</translation>
    </message>
    <message>
        <source>%1 is for the sheet only</source>
        <translation>%1 ne sert qu&apos;à la fiche (sheet)</translation>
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
        <translation>Transforme les fichiers de questions Quizmora en tableaux pour tableur et
inversement, et prépare la fiche que l&apos;animateur lit pendant la soirée.

  to-csv     écrit le plateau en CSV : l&apos;en-tête Category,Value,Clue,Response
             et seize lignes (sur la sortie standard sans -o)
  from-csv   crée un fichier de questions à partir d&apos;un tableau CSV de tableur
  to-xlsx    écrit le plateau en fichier de tableur, chaque cellule en texte :
             ainsi le tableur garde 007, 3/4 et =2+2 tels que saisis
  from-xlsx  crée un fichier de questions à partir de la première feuille
             d&apos;un fichier de tableur
  sheet      écrit la fiche de l&apos;animateur en PDF : le plateau, puis un
             tableau des scores
  pack       écrit une soirée et chaque fichier qu&apos;elle nomme dans un seul
             fichier (.qzp), à envoyer à un autre animateur
  unpack     rend les fichiers d&apos;une soirée réunie dans un seul fichier
</translation>
    </message>
    <message>
        <source>unpack writes into a folder, not to the standard output</source>
        <translation>unpack écrit dans un dossier, pas sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Unable to load file</source>
        <translation>Impossible de charger le fichier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>CBoardTool</name>
    <message>
        <source>cannot open: %1</source>
        <translation>impossible d&apos;ouvrir : %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>impossible de lire : %1</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board table</source>
        <extracomment>%1 is a size, such as &quot;1 MiB&quot;.</extracomment>
        <translation>le fichier dépasse %1 : ce n&apos;est pas un tableau de plateau</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>le fichier existe ; indiquez --force pour le remplacer</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>impossible d&apos;écrire : %1</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board&apos;s spreadsheet</source>
        <extracomment>%1 is a size, such as &quot;16 MiB&quot;.</extracomment>
        <translation>le fichier dépasse %1 : ce n&apos;est pas le tableur d&apos;un plateau</translation>
    </message>
</context>
<context>
    <name>CCommandLineParser</name>
    <message>
        <source>show this help and exit</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>affiche la version et quitte</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, such as --screen; %2 what it needs, such as &quot;a screen&apos;s name or number&quot;.</extracomment>
        <translation>%1 attend %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a language code such as de or pt_BR</source>
        <translation>un code de langue comme de ou pt_BR</translation>
    </message>
    <message>
        <source>show every text in that language (de, es, fr, it, pl, pt_BR; en for English) instead of the locale&apos;s</source>
        <translation>affiche chaque texte dans cette langue (de, es, fr, it, pl, pt_BR ; en pour l&apos;anglais) au lieu de celle de la locale</translation>
    </message>
    <message>
        <source>--language needs a language code such as de or pt_BR</source>
        <translation>--language attend un code de langue comme de ou pt_BR</translation>
    </message>
    <message>
        <source>usage:</source>
        <extracomment>The start of the usage line, as in &quot;usage: quizmora [--help]&quot;.</extracomment>
        <translation>usage :</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can&apos;t start game without a file!</source>
        <translation>Impossible de lancer la partie sans fichier !</translation>
    </message>
    <message>
        <source>A quiz game is on the screen</source>
        <translation>Un jeu de quiz est à l&apos;écran</translation>
    </message>
    <message>
        <source>Resume the game of %1 (%2 of %3 clues played)?</source>
        <translation>Reprendre la partie enregistrée à %1 (questions jouées : %2 sur %3) ?</translation>
    </message>
</context>
<context>
    <name>CHostConsole</name>
    <message>
        <source>Quizmora - host&apos;s view</source>
        <translation>Quizmora - vue de l&apos;animateur</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Scores finaux</translation>
    </message>
    <message>
        <source>played</source>
        <translation>jouée</translation>
    </message>
    <message>
        <source>A question is open: resume the kept game?</source>
        <translation>Une question est ouverte : reprendre la partie enregistrée ?</translation>
    </message>
    <message>
        <source>A question is open: the scores and the names</source>
        <translation>Une question est ouverte : les scores et les noms</translation>
    </message>
    <message>
        <source>A question is open: a notice to confirm</source>
        <translation>Une question est ouverte : un avis à confirmer</translation>
    </message>
    <message>
        <source>Enter: start the game
Escape: end the game</source>
        <translation>Entrée : lancer la partie
Échap : terminer la partie</translation>
    </message>
</context>
<context>
    <name>CHostSheet</name>
    <message>
        <source>%1: host&apos;s sheet</source>
        <translation>%1 : fiche de l&apos;animateur</translation>
    </message>
    <message>
        <source>%1 has characters no installed font can draw: %2; the sheet shows a box in their place (%3 would draw them)</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 the characters; %3 the Debian font packages that have them.</extracomment>
        <translation>%1 contient des caractères qu&apos;aucune police installée ne sait dessiner : %2 ; la fiche montre un carré à leur place (%3 les dessinerait)</translation>
    </message>
    <message>
        <source>%1, continued</source>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>Host&apos;s sheet, made %1, page %2</source>
        <translation>Fiche de l&apos;animateur, faite le %1, page %2</translation>
    </message>
    <message>
        <source>(no clue)</source>
        <translation>(pas de question)</translation>
    </message>
    <message>
        <source>(no response)</source>
        <translation>(pas de réponse)</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Catégorie %1</translation>
    </message>
    <message>
        <source>Cut off at %1x%2: read it aloud</source>
        <translation>Coupé en %1x%2 : à lire à voix haute</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Équipe %1</translation>
    </message>
</context>
<context>
    <name>CJoinDlg</name>
    <message>
        <source>Scan the code or open the address, then pick your team</source>
        <translation>Scannez le code ou ouvrez l&apos;adresse, puis choisissez l&apos;équipe</translation>
    </message>
    <message>
        <source>Enter: start the game</source>
        <translation>Entrée : lancer la partie</translation>
    </message>
    <message>
        <source>(only this machine can join)</source>
        <translation>(seul cet ordinateur peut rejoindre)</translation>
    </message>
    <message>
        <source>%1 (unplugged)</source>
        <translation>%1 (débranché)</translation>
    </message>
    <message>
        <source>Press a button to choose a team: %1</source>
        <translation>Appuyez sur un bouton pour choisir une équipe : %1</translation>
    </message>
</context>
<context>
    <name>CNightKeeper</name>
    <message>
        <source>The game cannot be kept in %1 (%2): it is lost if Quizmora ends before the result.</source>
        <extracomment>%1 is the file the game is kept in; %2 the system&apos;s reason.</extracomment>
        <translation>La partie ne peut pas être gardée dans %1 (%2) : elle est perdue si Quizmora s&apos;arrête avant le résultat.</translation>
    </message>
    <message>
        <source>the game is kept in %1 again</source>
        <translation>la partie est de nouveau gardée dans %1</translation>
    </message>
</context>
<context>
    <name>CNightPackTool</name>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>le fichier existe ; indiquez --force pour le remplacer</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>impossible d&apos;écrire : %1</translation>
    </message>
    <message>
        <source>it is no folder: give a folder to unpack into</source>
        <translation>ce n&apos;est pas un dossier : indiquez un dossier où décompresser</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>impossible de créer le dossier : %1</translation>
    </message>
</context>
<context>
    <name>CNightSaveNotice</name>
    <message>
        <source>The game is kept after every step, in %1.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>La partie est gardée après chaque étape, dans %1.</translation>
    </message>
    <message>
        <source>The game can be kept again: it is in %1 once more.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>La partie peut de nouveau être gardée : elle est de nouveau dans %1.</translation>
    </message>
    <message>
        <source>Quizmora - the game is not kept</source>
        <translation>Quizmora – la partie n&apos;est pas gardée</translation>
    </message>
    <message>
        <source>Quizmora - the game is kept again</source>
        <translation>Quizmora – la partie est de nouveau gardée</translation>
    </message>
</context>
<context>
    <name>CQuestionFileChecker</name>
    <message>
        <source>cannot open: %1, not a question file</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>impossible d&apos;ouvrir : %1, ce n&apos;est pas un fichier de questions</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>impossible d&apos;ouvrir : %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>impossible de lire : %1</translation>
    </message>
    <message>
        <source>1 error: not checked</source>
        <translation>1 erreur : non vérifié</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not fit its header on a %2 screen even on %n lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;category 2&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>
            <numerusform>%1 ne tient pas dans son en-tête sur un écran %2, même sur %n ligne en plus petit : la salle ne voit que &quot;%3&quot;</numerusform>
            <numerusform>%1 ne tient pas dans son en-tête sur un écran %2, même sur %n lignes en plus petit : la salle ne voit que &quot;%3&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not fit its half of a %2 screen even on more lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>%1 ne tient pas dans sa moitié d&apos;un écran %2, même sur plusieurs lignes en plus petit : la salle ne voit que &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is %2 px wide, its box %3 px on a %4 screen: the room sees only &quot;%5&quot;</source>
        <extracomment>%1 is the line&apos;s place; %2 and %3 widths in pixels; %4 a screen size; %5 the text the room sees.</extracomment>
        <translation>%1 fait %2 px de large, la case %3 px sur un écran %4 : la salle ne voit que &quot;%5&quot;</translation>
    </message>
    <message>
        <source>%1 has characters the game&apos;s fonts cannot draw: %2; the room sees a box in their place</source>
        <extracomment>%1 is the line&apos;s place; %2 the characters, such as &quot;U+1F600&quot;.</extracomment>
        <translation>%1 contient des caractères que les polices du jeu ne savent pas dessiner : %2 ; la salle voit un carré à leur place</translation>
    </message>
    <message>
        <source>the board as the game shows it</source>
        <translation>le plateau tel que le jeu le montre</translation>
    </message>
    <message>
        <source>clue:     </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>question : </translation>
    </message>
    <message>
        <source>response: </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>réponse :  </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n remarque</numerusform>
            <numerusform>%n remarques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n avertissement</numerusform>
            <numerusform>%n avertissements</numerusform>
        </translation>
    </message>
    <message>
        <source>plays as written</source>
        <translation>se joue tel qu&apos;écrit</translation>
    </message>
    <message>
        <source>plays as written (%1)</source>
        <extracomment>%1 is a count of notes, such as &quot;2 notes&quot;.</extracomment>
        <translation>se joue tel qu&apos;écrit (%1)</translation>
    </message>
    <message>
        <source>%1: does not play as written</source>
        <extracomment>%1 is a count of warnings, such as &quot;2 warnings&quot;.</extracomment>
        <translation>%1 : ne se joue pas tel qu&apos;écrit</translation>
    </message>
    <message>
        <source>%1, %2: does not play as written</source>
        <extracomment>%1 is a count of warnings, %2 of notes: &quot;2 warnings, 1 note&quot;.</extracomment>
        <translation>%1, %2 : ne se joue pas tel qu&apos;écrit</translation>
    </message>
</context>
<context>
    <name>CheckerCommandLine</name>
    <message>
        <source>Checks Quizmora question files and says what the game will make of
each line, as FILE:LINE: warning: text.
</source>
        <translation>Vérifie les fichiers de questions Quizmora et dit ce que le jeu fera de
chaque ligne, sous la forme FILE:LINE: avertissement : texte.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when every board plays as written, 1 when there is a
warning, 2 when a file cannot be read or the arguments are wrong.
</source>
        <translation>Code de sortie : 0 si chaque plateau se joue tel qu&apos;écrit, 1 s&apos;il y a un
avertissement, 2 si un fichier est illisible ou si les arguments sont faux.
</translation>
    </message>
    <message>
        <source>no question file given</source>
        <translation>aucun fichier de questions donné</translation>
    </message>
    <message>
        <source>check that every text fits the screen of that size (%1 unless given; may be given more than once)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>vérifie que chaque texte tient sur un écran de cette taille (%1 si absent ; peut être donné plusieurs fois)</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>une taille comme 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; n&apos;est pas une taille d&apos;écran comme 1920x1080</translation>
    </message>
    <message>
        <source>print the board as the game will show it</source>
        <translation>affiche le plateau tel que le jeu le montrera</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>juge les textes tels que le jeu les affiche avec --wrap : une question ou une réponse sur plusieurs lignes, une catégorie sur deux, en plus petit là où il le faut</translation>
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
        <translation>Un plateau de quiz en plein écran pour quatre équipes.

Sans FILE, le jeu demande un fichier de questions (*.qzm) ; avec
FILE, il joue ce fichier. Les sons viennent de Sounds/ dans le dossier
courant, et ceux qui y manquent, de la copie installée avec le jeu.
</translation>
    </message>
    <message>
        <source>only one question file can be played at a time</source>
        <translation>un seul fichier de questions peut être joué à la fois</translation>
    </message>
    <message>
        <source>list the screens (place, name, size, position) and exit</source>
        <translation>liste les écrans (rang, nom, taille, position) et quitte</translation>
    </message>
    <message>
        <source>a screen&apos;s name or number</source>
        <translation>le nom ou le numéro d&apos;un écran</translation>
    </message>
    <message>
        <source>show the game on that screen, named or by its place in the list (default: the primary screen)</source>
        <translation>affiche le jeu sur cet écran, désigné par son nom ou son rang dans la liste (par défaut : l&apos;écran principal)</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name or number</source>
        <translation>--screen attend le nom ou le numéro d&apos;un écran</translation>
    </message>
    <message>
        <source>the game on a screen other than the primary one (the largest, or the one --screen names) and, on the primary one, a console for the host that shows each response before the room sees it</source>
        <translation>le jeu sur un autre écran que l&apos;écran principal (le plus grand, ou celui que nomme --screen) et, sur l&apos;écran principal, une console pour l&apos;animateur qui montre chaque réponse avant que la salle la voie</translation>
    </message>
    <message>
        <source>lay the room&apos;s screens out as on a %1 screen and scale them, type and all, to fill the whole screen; another shape is centred with bars</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>dispose les écrans de la salle comme sur un écran %1 et les agrandit, texte compris, à tout l&apos;écran ; une autre forme est centrée avec des bandes</translation>
    </message>
    <message>
        <source>break a clue or a response too wide for the screen onto more lines, in smaller type where it must</source>
        <translation>coupe sur plusieurs lignes une question ou une réponse trop large pour l&apos;écran, en plus petit là où il le faut</translation>
    </message>
    <message>
        <source>the teams&apos; names, such as &quot;Owls,Foxes&quot;</source>
        <translation>les noms des équipes, par exemple &quot;Hiboux,Renards&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; names, in order and separated by commas (at most 40 bytes each); an empty one stays &quot;Team n&quot;</source>
        <translation>les noms des équipes, dans l&apos;ordre et séparés par des virgules (40 octets au plus chacun) ; un nom vide reste &quot;Équipe n&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; phones and game controllers as buzzers: prints the address the phones open, and shows it with a QR code before the board and on J</source>
        <translation>les téléphones et manettes des équipes comme buzzers : affiche l&apos;adresse qu&apos;ouvrent les téléphones, et la montre avec un code QR avant le plateau et sur J</translation>
    </message>
    <message>
        <source>the port the buzzers are served on (default: %1; 0 takes any free port)</source>
        <extracomment>%1 is the port number the game takes unless told.</extracomment>
        <translation>le port sur lequel les buzzers sont servis (par défaut : %1 ; 0 prend un port libre)</translation>
    </message>
    <message>
        <source>a port number, 0 for any free one</source>
        <translation>un numéro de port, 0 pour un port libre</translation>
    </message>
    <message>
        <source>--buzzer-port needs a port number from 0 to 65535</source>
        <translation>--buzzer-port attend un numéro de port de 0 à 65535</translation>
    </message>
    <message>
        <source>go on with the saved game of the board without asking</source>
        <translation>reprend la partie enregistrée du plateau sans demander</translation>
    </message>
    <message>
        <source>start a new game without asking, keeping the saved one until the first clue closes</source>
        <translation>commence une nouvelle partie sans demander, en gardant l&apos;ancienne jusqu&apos;à la fin de la première question</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>note</source>
        <translation>remarque</translation>
    </message>
    <message>
        <source>category %1</source>
        <extracomment>A category&apos;s line, or a category with no name, by its place from 1 to 4.</extracomment>
        <translation>catégorie %1</translation>
    </message>
    <message>
        <source>%1 $%2 clue</source>
        <extracomment>%1 is the category; %2 the cell&apos;s value in dollars.</extracomment>
        <translation>%1 $%2 (question)</translation>
    </message>
    <message>
        <source>%1 $%2 response</source>
        <translation>%1 $%2 (réponse)</translation>
    </message>
</context>
<context>
    <name>HostConsoleTexts</name>
    <message>
        <source>%1 answered</source>
        <translation>%1 a répondu</translation>
    </message>
    <message>
        <source>counting down</source>
        <translation>compte à rebours en cours</translation>
    </message>
    <message>
        <source>paused for the answer</source>
        <translation>en pause pour la réponse</translation>
    </message>
    <message>
        <source>time is up</source>
        <translation>temps écoulé</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>Penalised on this clue: nobody</source>
        <translation>Pénalités sur cette question : personne</translation>
    </message>
    <message>
        <source>Penalised on this clue: %1</source>
        <translation>Pénalités sur cette question : %1</translation>
    </message>
    <message>
        <source>Time is up: its sound is playing</source>
        <translation>Temps écoulé : son en cours</translation>
    </message>
    <message>
        <source>Award to %1: its sound is playing</source>
        <translation>Points pour %1 : son en cours</translation>
    </message>
    <message>
        <source>Penalty to %1 (-$%2): its sound is playing</source>
        <translation>Pénalité pour %1 (-$%2) : son en cours</translation>
    </message>
    <message>
        <source>Wrong-answer sound: its sound is playing</source>
        <translation>Son de mauvaise réponse : en cours</translation>
    </message>
</context>
<context>
    <name>QuestionFileChooser</name>
    <message>
        <source>Open Question File</source>
        <translation>Ouvrir un fichier de questions</translation>
    </message>
    <message>
        <source>Quizmora Files (*.qzm)</source>
        <extracomment>The file chooser&apos;s one filter; keep &quot;(*.qzm)&quot; as it is.</extracomment>
        <translation>Fichiers Quizmora (*.qzm)</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Team %1</source>
        <extracomment>A team with no name of its own, on the board and the result.</extracomment>
        <translation>Équipe %1</translation>
    </message>
    <message>
        <source>Team %1 Wins!</source>
        <extracomment>The result: one team, by its number, has the best score.</extracomment>
        <translation>L&apos;équipe %1 gagne&#xa0;!</translation>
    </message>
    <message>
        <source>Teams %1 and %2 Tie!</source>
        <extracomment>The result: two teams, by their numbers, share the best score.</extracomment>
        <translation>Égalité&#xa0;: %1 et %2&#xa0;!</translation>
    </message>
    <message>
        <source>Teams %1, %2, and %3 Tie!</source>
        <extracomment>The result: three teams, by their numbers, share the best score.</extracomment>
        <translation>Égalité&#xa0;: %1, %2 et %3&#xa0;!</translation>
    </message>
    <message>
        <source>Teams 1,2,3 and 4 Tie!</source>
        <extracomment>The result: all four teams share the best score.</extracomment>
        <translation>Égalité&#xa0;: équipes 1, 2, 3 et 4&#xa0;!</translation>
    </message>
    <message>
        <source>%1 Win!</source>
        <extracomment>The result: one team, by the name the host gave it, has the best score.</extracomment>
        <translation>Victoire&#xa0;: %1&#xa0;!</translation>
    </message>
    <message>
        <source>%1 and %2 Tie!</source>
        <extracomment>The result: two teams, by name, share the best score.</extracomment>
        <translation>Égalité&#xa0;: %1 et %2&#xa0;!</translation>
    </message>
    <message>
        <source>%1, %2 and %3 Tie!</source>
        <extracomment>The result: three teams, by name, share the best score.</extracomment>
        <translation>Égalité&#xa0;: %1, %2 et %3&#xa0;!</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 Tie!</source>
        <extracomment>The result: all four teams, by name, share the best score.</extracomment>
        <translation>Égalité&#xa0;: %1, %2, %3 et %4&#xa0;!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no screen &apos;%1&apos;; the screens are:</source>
        <translation>pas d&apos;écran &apos;%1&apos; ; les écrans sont :</translation>
    </message>
    <message>
        <source>one screen only: playing without the host&apos;s view</source>
        <translation>un seul écran : partie sans la vue de l&apos;animateur</translation>
    </message>
</context>
</TS>
