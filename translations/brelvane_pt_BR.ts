<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>Gerador de números de loteria</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>Escolher números para jogos de loteria, calcular as probabilidades e copiar os jogos</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>loteria;dezenas;números;sorteio;aposta;jogo;probabilidade;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>Escolher números para jogos de loteria</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>O Brelvane preenche até quinze jogos de 3 a 12 números dentre até 80. Cada bola sai no máximo uma vez, ou a última de outro globo como em jogos bônus e Powerball, e um número favorito pode ter mais chances de sair.</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>Listar cada jogo na ordem do sorteio ou do menor para o maior</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>Copiar os jogos para a área de transferência, uma linha por jogo</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>Calcular a probabilidade de acertar k números sorteados entre n</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>Ver o número da sorte do dia</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>A janela principal com cinco jogos gerados</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>A primeira versão.</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>Desinstalar o Brelvane</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane: gerador de números de loteria</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>Preencha até quinze jogos de loteria de 3 a 12 números dentre até 80, veja as probabilidades de qualquer jogo e copie os jogos para a área de transferência.</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>Carregando o Brelvane…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>O Brelvane não pode ser executado neste navegador: ele precisa do WebAssembly, e este navegador não oferece suporte a ele ou o desativou.</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>O Brelvane não pode ser executado neste navegador: ele precisa do WebGL para desenhar suas janelas, e este navegador não oferece suporte a ele ou o desativou.</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>Não foi possível carregar o Brelvane. Verifique a conexão e recarregue a página.</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>O Brelvane foi encerrado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Iniciar novamente</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brelvane::Announcer</name>
    <message>
        <source>… cut short</source>
        <translation>… cortado</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>Traço</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>Este programa serve apenas para entretenimento. Os números que ele gera são puramente aleatórios. O titular dos direitos autorais se isenta de todas as garantias relativas a este software, expressas ou implícitas, incluindo, sem limitação, quaisquer garantias implícitas de comerciabilidade ou de adequação a um fim específico. O titular não será responsável por danos especiais, incidentais, consequenciais, indiretos ou semelhantes decorrentes de perda de dados ou de qualquer outro motivo, mesmo que ele ou um representante seu tenha sido avisado da possibilidade de tais danos. Em nenhum caso a responsabilidade do titular por danos excederá o preço pago pela licença de uso do software, seja qual for a forma da reivindicação. Quem usa este software assume todos os riscos quanto à qualidade e ao desempenho do software e dos dados gerados por ele.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brelvane::LuckyNumberWindow</name>
    <message>
        <source>Today&apos;s Lucky No.</source>
        <translation>Nº da sorte do dia</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>Seu número da sorte de hoje é</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>brelvane::MainWindow</name>
    <message>
        <source>Game %1: %2.</source>
        <translation>Jogo %1: %2.</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>Nenhum jogo foi gerado.</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>Número de jogos:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>De  &#x2009;??? números:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>De um total  de</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>números:</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(de 1 a 15)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(de 3 a 12)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(de 3 a 80)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Número de jogos</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>Números por jogo</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>De um total de quantos números</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> Tipo de sorteio </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>Tipo de sorteio</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>Normal (cada bola sai uma só vez)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>Bônus / Powerball (última de outro globo)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>Usar número favorito?</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>Usar número favorito</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>Número favorito</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Digite aqui</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar os jogos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>Jogos…</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>Linha de resultado %1</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copiar os jogos</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>&amp;Nº da sorte do dia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>&amp;Listar números</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>Na ordem do sorteio</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>Do menor para o maior</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>&amp;Calculadora de probabilidades</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>Ajuda &amp;rápida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>Calculadora de probabilidades</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>A probabilidade de acertar os</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>números sorteados</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>em qualquer ordem dentre        números é de</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>Altere os campos e clique em &quot;Calcular&quot; para ver o resultado</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>Números sorteados</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>Total de números possíveis</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilidade</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>1 em %1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>Ajuda rápida</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>Fazer os jogos</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>Basta responder às perguntas do lado esquerdo da janela e clicar em &quot;Gerar&quot;.</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>Listar os números</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>Os números gerados podem ser listados na ordem do sorteio (a configuração padrão) ou do menor para o maior; escolha a configuração desejada no menu &quot;Listar números&quot; da janela principal. Jogos bônus ou Powerball, porém, são sempre listados na ordem do sorteio.</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>Sorteio bônus / Powerball</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>Em um sorteio bônus ou Powerball, cada número sai uma só vez, exceto o último, que é sorteado de outro globo. Por isso, ele pode ser igual a uma das bolas já sorteadas no jogo.</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>Usar seu número favorito</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>Para dar a um número mais chances de sair em cada jogo, clique em &quot;Sim&quot; e digite o número no campo azul do quadro &quot;Usar número favorito?&quot;.</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>Imprimir ou salvar jogos</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>Para imprimir ou salvar os jogos, clique no botão &quot;Copiar os jogos&quot; e cole o texto em um editor de texto. Ali você pode editá-lo, imprimi-lo ou salvá-lo.</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>Fechar a ajuda rápida</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>o sinal sonoro ficará em silêncio: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>não foi possível carregar a libcanberra: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>não foi possível carregar a libcanberra</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>de %1 a %2</translation>
    </message>
</context>
<context>
    <name>brelvane::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>Escolhe números para jogos de loteria. Sem opções, abre sua janela.</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 Ou --%2.</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>Com --odds: as duas quantidades.</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
Tente &apos;%2 --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1 não se aplica a jogos %2, que são listados na ordem do sorteio
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>não foi possível escrever na saída padrão: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>opção desconhecida &apos;%1&apos;; você quis dizer %2?</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 só vale com %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 e %2 não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; não é um número</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 precisa de %2</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 precisa de K e N</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1: %2 &apos;%3&apos; não é um número</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1: argumento inesperado &apos;%2&apos; depois de K e N</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1: %2 %3 não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2 é menor que %3</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2 é maior que %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1: %2 %3 é menor que %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1: %2 %3 é maior que %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1: %2 %3 é maior que %4 %5</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>não foi possível abrir uma janela: %1, ou use --draw ou --odds em um terminal
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>sem tela; defina DISPLAY ou WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>plugin de plataforma Qt &apos;%1&apos; não encontrado</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>plugin de plataforma Qt &apos;%1&apos; não encontrado; escolha um entre %2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>não foi possível acessar a tela (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>Gera jogos e os mostra, um por linha, em vez de abrir a janela.</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>Com --draw: quantos jogos, de %1 a %2.</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>Com --draw: quantos números cada jogo tem, de %1 a %2.</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>Com --draw: os números são sorteados de 1 até este valor, de %1 a %2.</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>Com --draw: sorteia a última bola de cada jogo de outro globo, como em jogos bônus e Powerball; esses jogos são listados na ordem do sorteio.</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>Com --draw: dá a este número, de 1 ao total, mais chances de sair.</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>Com --draw: lista cada jogo do menor para o maior número.</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>Mostra a probabilidade de acertar K números sorteados entre N, K de %1 a %2 e N de %3 a %4.</translation>
    </message>
</context>
</TS>
