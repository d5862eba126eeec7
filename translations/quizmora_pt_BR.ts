<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BoardCommandLine</name>
    <message>
        <source>Exit status: 0 when done, 1 when done with warnings (a text cut to its
limit, say), 2 when nothing was written.
</source>
        <translation>Código de saída: 0 quando concluído, 1 quando concluído com avisos (um texto
cortado no limite, por exemplo), 2 quando nada foi gravado.
</translation>
    </message>
    <message>
        <source>one input file at a time</source>
        <translation>apenas um arquivo de entrada por vez</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>um nome de arquivo</translation>
    </message>
    <message>
        <source>the file to write (- for the standard output)</source>
        <translation>o arquivo a gravar (- para a saída padrão)</translation>
    </message>
    <message>
        <source>the output file name is empty</source>
        <translation>o nome do arquivo de saída está vazio</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>substitui o arquivo se ele existir</translation>
    </message>
    <message>
        <source>a4 or letter</source>
        <translation>a4 ou letter</translation>
    </message>
    <message>
        <source>the sheet&apos;s paper (from the locale unless given)</source>
        <translation>o papel da folha (pela localidade se não for indicado)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no paper size: give a4 or letter</source>
        <translation>&apos;%1&apos; não é um tamanho de papel: informe a4 ou letter</translation>
    </message>
    <message>
        <source>mark on the sheet each text that screen&apos;s room sees cut off (%1 unless given)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>marca na folha cada texto que a sala vê cortado nessa tela (%1 se não for indicado)</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --fit: laid out as on a %1 screen and scaled to the screen</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>avalia os textos como o jogo os mostra com --fit: dispostos como numa tela de %1 e ajustados à tela</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>um tamanho como 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; não é um tamanho de tela como 1920x1080</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>avalia os textos como o jogo os mostra com --wrap: uma pergunta ou uma resposta em mais linhas, uma categoria em duas, em letra menor onde for preciso</translation>
    </message>
    <message>
        <source>no command given: to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>nenhum comando informado: to-csv, from-csv, to-xlsx, from-xlsx ou sheet</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: give to-csv, from-csv, to-xlsx, from-xlsx or sheet</source>
        <translation>comando desconhecido &apos;%1&apos;: informe to-csv, from-csv, to-xlsx, from-xlsx ou sheet</translation>
    </message>
    <message>
        <source>no input file given</source>
        <translation>nenhum arquivo de entrada informado</translation>
    </message>
    <message>
        <source>-o OUT is needed: the file to write</source>
        <translation>-o OUT é necessário: o arquivo a gravar</translation>
    </message>
    <message>
        <source>%1 is for the sheet only</source>
        <translation>%1 serve apenas para a folha (sheet)</translation>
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
        <translation>Transforma arquivos de perguntas do Quizmora em tabelas para planilhas e
vice-versa, e prepara a folha que o apresentador lê durante a noite.

  to-csv     grava o tabuleiro como CSV: o cabeçalho
             Category,Value,Clue,Response e dezesseis linhas
             (na saída padrão sem -o)
  from-csv   cria um arquivo de perguntas a partir de uma tabela CSV
             de uma planilha
  to-xlsx    grava o tabuleiro como arquivo de planilha, cada célula como
             texto: assim a planilha mantém 007, 3/4 e =2+2 como digitados
  from-xlsx  cria um arquivo de perguntas a partir da primeira aba de um
             arquivo de planilha
  sheet      grava a folha do apresentador em PDF: o tabuleiro e depois
             uma tabela de pontos
  pack       grava uma noite e cada arquivo que ela cita num só arquivo
             (.qzp), para enviar a outro apresentador
  unpack     devolve os arquivos de uma noite empacotada num só arquivo
</translation>
    </message>
    <message>
        <source>unpack writes into a folder, not to the standard output</source>
        <translation>unpack grava numa pasta, não na saída padrão</translation>
    </message>
</context>
<context>
    <name>CBoardDlg</name>
    <message>
        <source>Unable to load file</source>
        <translation>Não foi possível carregar o arquivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>CBoardTool</name>
    <message>
        <source>cannot open: %1</source>
        <translation>não é possível abrir: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>não é possível ler: %1</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board table</source>
        <extracomment>%1 is a size, such as &quot;1 MiB&quot;.</extracomment>
        <translation>o arquivo passa de %1: não é uma tabela de tabuleiro</translation>
    </message>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>o arquivo já existe; informe --force para substituí-lo</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>não é possível gravar: %1</translation>
    </message>
    <message>
        <source>cannot write to the standard output</source>
        <translation>não é possível gravar na saída padrão</translation>
    </message>
    <message>
        <source>the file is over %1: this is no board&apos;s spreadsheet</source>
        <extracomment>%1 is a size, such as &quot;16 MiB&quot;.</extracomment>
        <translation>o arquivo passa de %1: não é a planilha de um tabuleiro</translation>
    </message>
</context>
<context>
    <name>CCommandLineParser</name>
    <message>
        <source>show this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is an option, such as --screen; %2 what it needs, such as &quot;a screen&apos;s name or number&quot;.</extracomment>
        <translation>%1 precisa de %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a language code such as de or pt_BR</source>
        <translation>um código de idioma como de ou pt_BR</translation>
    </message>
    <message>
        <source>show every text in that language (de, es, fr, it, pl, pt_BR; en for English) instead of the locale&apos;s</source>
        <translation>mostra cada texto nesse idioma (de, es, fr, it, pl, pt_BR; en para inglês) em vez do idioma da localidade</translation>
    </message>
    <message>
        <source>--language needs a language code such as de or pt_BR</source>
        <translation>--language precisa de um código de idioma como de ou pt_BR</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can&apos;t start game without a file!</source>
        <translation>Não é possível começar o jogo sem um arquivo!</translation>
    </message>
    <message>
        <source>A quiz game is on the screen</source>
        <translation>Um jogo de perguntas está na tela</translation>
    </message>
    <message>
        <source>Resume the game of %1 (%2 of %3 clues played)?</source>
        <translation>Retomar o jogo salvo às %1 (%2 de %3 perguntas jogadas)?</translation>
    </message>
</context>
<context>
    <name>CHostConsole</name>
    <message>
        <source>Quizmora - host&apos;s view</source>
        <translation>Quizmora - visão do apresentador</translation>
    </message>
    <message>
        <source>Final scores</source>
        <translation>Placar final</translation>
    </message>
    <message>
        <source>played</source>
        <translation>jogada</translation>
    </message>
    <message>
        <source>A question is open: resume the kept game?</source>
        <translation>Há uma pergunta aberta: retomar o jogo salvo?</translation>
    </message>
    <message>
        <source>A question is open: the scores and the names</source>
        <translation>Há uma pergunta aberta: as pontuações e os nomes</translation>
    </message>
    <message>
        <source>A question is open: a notice to confirm</source>
        <translation>Há uma pergunta aberta: um aviso para confirmar</translation>
    </message>
    <message>
        <source>Enter: start the game
Escape: end the game</source>
        <translation>Enter: começar o jogo
Esc: encerrar o jogo</translation>
    </message>
</context>
<context>
    <name>CHostSheet</name>
    <message>
        <source>%1: host&apos;s sheet</source>
        <translation>%1: folha do apresentador</translation>
    </message>
    <message>
        <source>%1 has characters no installed font can draw: %2; the sheet shows a box in their place (%3 would draw them)</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 the characters; %3 the Debian font packages that have them.</extracomment>
        <translation>%1 tem caracteres que nenhuma fonte instalada consegue desenhar: %2; a folha mostra um quadrado no lugar deles (%3 os desenharia)</translation>
    </message>
    <message>
        <source>%1, continued</source>
        <translation>%1 (continuação)</translation>
    </message>
    <message>
        <source>Host&apos;s sheet, made %1, page %2</source>
        <translation>Folha do apresentador, feita em %1, página %2</translation>
    </message>
    <message>
        <source>(no clue)</source>
        <translation>(sem pergunta)</translation>
    </message>
    <message>
        <source>(no response)</source>
        <translation>(sem resposta)</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categoria %1</translation>
    </message>
    <message>
        <source>Cut off at %1x%2: read it aloud</source>
        <translation>Cortado em %1x%2: leia em voz alta</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Equipe %1</translation>
    </message>
</context>
<context>
    <name>CJoinDlg</name>
    <message>
        <source>Scan the code or open the address, then pick your team</source>
        <translation>Leia o código ou abra o endereço e escolha seu time</translation>
    </message>
    <message>
        <source>Enter: start the game</source>
        <translation>Enter: começar o jogo</translation>
    </message>
    <message>
        <source>(only this machine can join)</source>
        <translation>(só este computador pode entrar)</translation>
    </message>
    <message>
        <source>%1 (unplugged)</source>
        <translation>%1 (desconectado)</translation>
    </message>
    <message>
        <source>Press a button to choose a team: %1</source>
        <translation>Aperte um botão para escolher um time: %1</translation>
    </message>
</context>
<context>
    <name>CNightKeeper</name>
    <message>
        <source>The game cannot be kept in %1 (%2): it is lost if Quizmora ends before the result.</source>
        <extracomment>%1 is the file the game is kept in; %2 the system&apos;s reason.</extracomment>
        <translation>O jogo não pode ser guardado em %1 (%2): ele se perde se o Quizmora terminar antes do resultado.</translation>
    </message>
    <message>
        <source>the game is kept in %1 again</source>
        <translation>o jogo volta a ser guardado em %1</translation>
    </message>
</context>
<context>
    <name>CNightPackTool</name>
    <message>
        <source>the file exists; give --force to replace it</source>
        <translation>o arquivo já existe; informe --force para substituí-lo</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>não é possível gravar: %1</translation>
    </message>
    <message>
        <source>it is no folder: give a folder to unpack into</source>
        <translation>não é uma pasta: informe uma pasta onde desempacotar</translation>
    </message>
    <message>
        <source>cannot make the folder: %1</source>
        <translation>não é possível criar a pasta: %1</translation>
    </message>
</context>
<context>
    <name>CNightSaveNotice</name>
    <message>
        <source>The game is kept after every step, in %1.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>O jogo é guardado após cada passo, em %1.</translation>
    </message>
    <message>
        <source>The game can be kept again: it is in %1 once more.</source>
        <extracomment>%1 is the file the game is kept in.</extracomment>
        <translation>O jogo pode ser guardado de novo: ele está em %1 outra vez.</translation>
    </message>
    <message>
        <source>Quizmora - the game is not kept</source>
        <translation>Quizmora – o jogo não está sendo guardado</translation>
    </message>
    <message>
        <source>Quizmora - the game is kept again</source>
        <translation>Quizmora – o jogo volta a ser guardado</translation>
    </message>
</context>
<context>
    <name>CQuestionFileChecker</name>
    <message>
        <source>cannot open: %1, not a question file</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No such file or directory&quot;.</extracomment>
        <translation>não é possível abrir: %1, não é um arquivo de perguntas</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>não é possível abrir: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>não é possível ler: %1</translation>
    </message>
    <message>
        <source>1 error: not checked</source>
        <translation>1 erro: não verificado</translation>
    </message>
    <message numerus="yes">
        <source>%1 does not fit its header on a %2 screen even on %n lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;category 2&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>
            <numerusform>%1 não cabe no seu cabeçalho numa tela de %2 nem em %n linha com letra menor: a sala vê só &quot;%3&quot;</numerusform>
            <numerusform>%1 não cabe no seu cabeçalho numa tela de %2 nem em %n linhas com letra menor: a sala vê só &quot;%3&quot;</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 does not fit its half of a %2 screen even on more lines in smaller type: the room sees only &quot;%3&quot;</source>
        <extracomment>%1 is the line&apos;s place, such as &quot;History $200 clue&quot;; %2 a screen size; %3 the text the room sees.</extracomment>
        <translation>%1 não cabe na sua metade de uma tela de %2 nem em mais linhas com letra menor: a sala vê só &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 is %2 px wide, its box %3 px on a %4 screen: the room sees only &quot;%5&quot;</source>
        <extracomment>%1 is the line&apos;s place; %2 and %3 widths in pixels; %4 a screen size; %5 the text the room sees.</extracomment>
        <translation>%1 tem %2 px de largura, sua caixa %3 px numa tela de %4: a sala vê só &quot;%5&quot;</translation>
    </message>
    <message>
        <source>%1 has characters the game&apos;s fonts cannot draw: %2; the room sees a box in their place</source>
        <extracomment>%1 is the line&apos;s place; %2 the characters, such as &quot;U+1F600&quot;.</extracomment>
        <translation>%1 tem caracteres que as fontes do jogo não conseguem desenhar: %2; a sala vê um quadrado no lugar deles</translation>
    </message>
    <message>
        <source>the board as the game shows it</source>
        <translation>o tabuleiro como o jogo o mostra</translation>
    </message>
    <message>
        <source>clue:     </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>pergunta: </translation>
    </message>
    <message>
        <source>response: </source>
        <extracomment>The two labels line up: pad the shorter with spaces to the longer&apos;s width.</extracomment>
        <translation>resposta: </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n observação</numerusform>
            <numerusform>%n observações</numerusform>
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
        <translation>joga como está escrito</translation>
    </message>
    <message>
        <source>plays as written (%1)</source>
        <extracomment>%1 is a count of notes, such as &quot;2 notes&quot;.</extracomment>
        <translation>joga como está escrito (%1)</translation>
    </message>
    <message>
        <source>%1: does not play as written</source>
        <extracomment>%1 is a count of warnings, such as &quot;2 warnings&quot;.</extracomment>
        <translation>%1: não joga como está escrito</translation>
    </message>
    <message>
        <source>%1, %2: does not play as written</source>
        <extracomment>%1 is a count of warnings, %2 of notes: &quot;2 warnings, 1 note&quot;.</extracomment>
        <translation>%1, %2: não joga como está escrito</translation>
    </message>
</context>
<context>
    <name>CheckerCommandLine</name>
    <message>
        <source>Checks Quizmora question files and says what the game will make of
each line, as FILE:LINE: warning: text.
</source>
        <translation>Verifica arquivos de perguntas do Quizmora e diz o que o jogo fará de
cada linha, como FILE:LINE: aviso: texto.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when every board plays as written, 1 when there is a
warning, 2 when a file cannot be read or the arguments are wrong.
</source>
        <translation>Código de saída: 0 quando todo tabuleiro joga como está escrito, 1 quando
há um aviso, 2 quando um arquivo não pode ser lido ou os argumentos estão
errados.
</translation>
    </message>
    <message>
        <source>no question file given</source>
        <translation>nenhum arquivo de perguntas informado</translation>
    </message>
    <message>
        <source>check that every text fits the screen of that size (%1 unless given; may be given more than once)</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>verifica se cada texto cabe numa tela desse tamanho (%1 se não for indicado; pode ser dado mais de uma vez)</translation>
    </message>
    <message>
        <source>a size such as 1920x1080</source>
        <translation>um tamanho como 1920x1080</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no screen size such as 1920x1080</source>
        <translation>&apos;%1&apos; não é um tamanho de tela como 1920x1080</translation>
    </message>
    <message>
        <source>print the board as the game will show it</source>
        <translation>imprime o tabuleiro como o jogo o mostrará</translation>
    </message>
    <message>
        <source>judge the texts as the game shows them with --wrap: a clue or a response on more lines, a category on two, in smaller type where they must</source>
        <translation>avalia os textos como o jogo os mostra com --wrap: uma pergunta ou uma resposta em mais linhas, uma categoria em duas, em letra menor onde for preciso</translation>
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
        <translation>Um tabuleiro de perguntas em tela cheia para quatro equipes.

Sem FILE o jogo pede um arquivo de perguntas (*.qzm); com FILE
ele joga esse arquivo. Os sons vêm de Sounds/ na pasta atual e, os que
faltarem ali, da cópia instalada com o jogo.
</translation>
    </message>
    <message>
        <source>only one question file can be played at a time</source>
        <translation>só é possível jogar um arquivo de perguntas por vez</translation>
    </message>
    <message>
        <source>list the screens (place, name, size, position) and exit</source>
        <translation>lista as telas (posição na lista, nome, tamanho, posição) e sai</translation>
    </message>
    <message>
        <source>a screen&apos;s name or number</source>
        <translation>nome ou número de uma tela</translation>
    </message>
    <message>
        <source>show the game on that screen, named or by its place in the list (default: the primary screen)</source>
        <translation>mostra o jogo nessa tela, pelo nome ou pela posição na lista (padrão: a tela principal)</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name or number</source>
        <translation>--screen precisa do nome ou do número de uma tela</translation>
    </message>
    <message>
        <source>the game on a screen other than the primary one (the largest, or the one --screen names) and, on the primary one, a console for the host that shows each response before the room sees it</source>
        <translation>o jogo numa tela diferente da principal (a maior, ou a que --screen indicar) e, na principal, um console para o apresentador que mostra cada resposta antes que a sala a veja</translation>
    </message>
    <message>
        <source>lay the room&apos;s screens out as on a %1 screen and scale them, type and all, to fill the whole screen; another shape is centred with bars</source>
        <extracomment>%1 is a screen size, such as 1024x768.</extracomment>
        <translation>dispõe as telas da sala como numa tela de %1 e as ajusta, letras e tudo, à tela inteira; outro formato fica centralizado com faixas</translation>
    </message>
    <message>
        <source>break a clue or a response too wide for the screen onto more lines, in smaller type where it must</source>
        <translation>quebra em mais linhas uma pergunta ou uma resposta larga demais para a tela, em letra menor onde for preciso</translation>
    </message>
    <message>
        <source>the teams&apos; names, such as &quot;Owls,Foxes&quot;</source>
        <translation>nomes das equipes, como &quot;Corujas,Raposas&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; names, in order and separated by commas (at most 40 bytes each); an empty one stays &quot;Team n&quot;</source>
        <translation>os nomes das equipes, em ordem e separados por vírgulas (no máximo 40 bytes cada); um vazio continua &quot;Equipe n&quot;</translation>
    </message>
    <message>
        <source>the teams&apos; phones and game controllers as buzzers: prints the address the phones open, and shows it with a QR code before the board and on J</source>
        <translation>os celulares e controles das equipes como buzzers: imprime o endereço que os celulares abrem e o mostra com um código QR antes do tabuleiro e com J</translation>
    </message>
    <message>
        <source>the port the buzzers are served on (default: %1; 0 takes any free port)</source>
        <extracomment>%1 is the port number the game takes unless told.</extracomment>
        <translation>a porta em que os buzzers são servidos (padrão: %1; 0 usa qualquer porta livre)</translation>
    </message>
    <message>
        <source>a port number, 0 for any free one</source>
        <translation>um número de porta, 0 para qualquer uma livre</translation>
    </message>
    <message>
        <source>--buzzer-port needs a port number from 0 to 65535</source>
        <translation>--buzzer-port precisa de um número de porta de 0 a 65535</translation>
    </message>
    <message>
        <source>go on with the saved game of the board without asking</source>
        <translation>continua o jogo salvo do tabuleiro sem perguntar</translation>
    </message>
    <message>
        <source>start a new game without asking, keeping the saved one until the first clue closes</source>
        <translation>começa um jogo novo sem perguntar, mantendo o salvo até fechar a primeira pergunta</translation>
    </message>
</context>
<context>
    <name>FindingWords</name>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>note</source>
        <translation>observação</translation>
    </message>
    <message>
        <source>category %1</source>
        <extracomment>A category&apos;s line, or a category with no name, by its place from 1 to 4.</extracomment>
        <translation>categoria %1</translation>
    </message>
    <message>
        <source>%1 $%2 clue</source>
        <extracomment>%1 is the category; %2 the cell&apos;s value in dollars.</extracomment>
        <translation>%1 $%2 (pergunta)</translation>
    </message>
    <message>
        <source>%1 $%2 response</source>
        <translation>%1 $%2 (resposta)</translation>
    </message>
</context>
<context>
    <name>HostConsoleTexts</name>
    <message>
        <source>%1 answered</source>
        <translation>%1 respondeu</translation>
    </message>
    <message>
        <source>counting down</source>
        <translation>contagem regressiva em andamento</translation>
    </message>
    <message>
        <source>paused for the answer</source>
        <translation>pausado para a resposta</translation>
    </message>
    <message>
        <source>time is up</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>parado</translation>
    </message>
    <message>
        <source>Penalised on this clue: nobody</source>
        <translation>Penalizados nesta pergunta: ninguém</translation>
    </message>
    <message>
        <source>Penalised on this clue: %1</source>
        <translation>Penalizados nesta pergunta: %1</translation>
    </message>
    <message>
        <source>Time is up: its sound is playing</source>
        <translation>Tempo esgotado: o som está tocando</translation>
    </message>
    <message>
        <source>Award to %1: its sound is playing</source>
        <translation>Pontos para %1: o som está tocando</translation>
    </message>
    <message>
        <source>Penalty to %1 (-$%2): its sound is playing</source>
        <translation>Penalidade para %1 (-$%2): o som está tocando</translation>
    </message>
    <message>
        <source>Wrong-answer sound: its sound is playing</source>
        <translation>Som de resposta errada: tocando</translation>
    </message>
</context>
<context>
    <name>QuestionFileChooser</name>
    <message>
        <source>Open Question File</source>
        <translation>Abrir arquivo de perguntas</translation>
    </message>
    <message>
        <source>Quizmora Files (*.qzm)</source>
        <extracomment>The file chooser&apos;s one filter; keep &quot;(*.qzm)&quot; as it is.</extracomment>
        <translation>Arquivos do Quizmora (*.qzm)</translation>
    </message>
</context>
<context>
    <name>RoomTexts</name>
    <message>
        <source>Team %1</source>
        <extracomment>A team with no name of its own, on the board and the result.</extracomment>
        <translation>Equipe %1</translation>
    </message>
    <message>
        <source>Team %1 Wins!</source>
        <extracomment>The result: one team, by its number, has the best score.</extracomment>
        <translation>Vitória da equipe %1!</translation>
    </message>
    <message>
        <source>Teams %1 and %2 Tie!</source>
        <extracomment>The result: two teams, by their numbers, share the best score.</extracomment>
        <translation>Empate entre %1 e %2!</translation>
    </message>
    <message>
        <source>Teams %1, %2, and %3 Tie!</source>
        <extracomment>The result: three teams, by their numbers, share the best score.</extracomment>
        <translation>Empate entre %1, %2 e %3!</translation>
    </message>
    <message>
        <source>Teams 1,2,3 and 4 Tie!</source>
        <extracomment>The result: all four teams share the best score.</extracomment>
        <translation>Empate entre as equipes 1, 2, 3 e 4!</translation>
    </message>
    <message>
        <source>%1 Win!</source>
        <extracomment>The result: one team, by the name the host gave it, has the best score.</extracomment>
        <translation>Vitória de %1!</translation>
    </message>
    <message>
        <source>%1 and %2 Tie!</source>
        <extracomment>The result: two teams, by name, share the best score.</extracomment>
        <translation>Empate entre %1 e %2!</translation>
    </message>
    <message>
        <source>%1, %2 and %3 Tie!</source>
        <extracomment>The result: three teams, by name, share the best score.</extracomment>
        <translation>Empate entre %1, %2 e %3!</translation>
    </message>
    <message>
        <source>%1, %2, %3 and %4 Tie!</source>
        <extracomment>The result: all four teams, by name, share the best score.</extracomment>
        <translation>Empate entre %1, %2, %3 e %4!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no screen &apos;%1&apos;; the screens are:</source>
        <translation>nenhuma tela &apos;%1&apos;; as telas são:</translation>
    </message>
    <message>
        <source>one screen only: playing without the host&apos;s view</source>
        <translation>apenas uma tela: jogando sem a visão do apresentador</translation>
    </message>
</context>
</TS>
