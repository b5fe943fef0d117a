<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>Generador de números de lotería</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>Elegir números para juegos de lotería, calcular las probabilidades y copiar las apuestas</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>lotería;lotto;números;apuesta;probabilidad;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>Elegir números para juegos de lotería</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane rellena hasta quince apuestas de 3 a 12 números de entre un máximo de 80. Cada bola sale como mucho una vez, o la última de otro bombo como en los juegos bonus y Powerball, y un número favorito puede tener más probabilidades de salir.</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>Listar cada apuesta en orden de sorteo o de menor a mayor</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>Copiar las apuestas al portapapeles, una línea por apuesta</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>Calcular la probabilidad de acertar k números ganadores entre n</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>Ver el número de la suerte del día</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>La ventana principal tras generar cinco apuestas</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>Primera versión.</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>Desinstalar Brelvane</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane: generador de números de lotería</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>Rellene hasta quince apuestas de lotería de 3 a 12 números entre un máximo de 80, consulte las probabilidades de cualquier apuesta y copie las apuestas al portapapeles.</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>Cargando Brelvane…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>Brelvane no puede funcionar en este navegador: necesita WebAssembly, y este navegador no lo tiene o lo tiene desactivado.</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>Brelvane no puede funcionar en este navegador: necesita WebGL para dibujar sus ventanas, y este navegador no lo tiene o lo tiene desactivado.</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>No se pudo cargar Brelvane. Compruebe la conexión y vuelva a cargar la página.</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Brelvane se ha cerrado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Iniciar de nuevo</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>brelvane::Announcer</name>
    <message>
        <source>… cut short</source>
        <translation>… recortado</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Exención de responsabilidad</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>Este programa está pensado solo para entretenimiento. Los números que genera son puramente aleatorios. El titular de los derechos de autor excluye toda garantía relativa a este software, expresa o implícita, incluida, sin limitación, toda garantía implícita de comerciabilidad o de idoneidad para un fin determinado. El titular de los derechos de autor no será responsable de daños especiales, incidentales, consecuentes, indirectos o similares debidos a una pérdida de datos o a cualquier otra causa, aunque se le haya advertido a él o a un representante suyo de la posibilidad de tales daños. En ningún caso la responsabilidad del titular de los derechos de autor por daños superará el precio pagado por la licencia de uso del software, sea cual sea la forma de la reclamación. Quien use este software asume todos los riesgos en cuanto a la calidad y el rendimiento del software y de los datos que genere.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>brelvane::LuckyNumberWindow</name>
    <message>
        <source>Today&apos;s Lucky No.</source>
        <translation>Número de la suerte</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>Su número de la suerte de hoy es</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>brelvane::MainWindow</name>
    <message>
        <source>Game %1: %2.</source>
        <translation>Apuesta %1: %2.</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>No se generó ninguna apuesta.</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>Apuestas:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>Con ??? números:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>De &#x2009;un  total de</translation>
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
        <translation>Número de apuestas</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>Números por apuesta</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>De cuántos números en total</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> Tipo de sorteo </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>Tipo de sorteo</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>Normal (cada bola sale una sola vez)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>Bonus / Powerball (última de otro bombo)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>¿Incluir número favorito?</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>Incluir número favorito</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>Número favorito</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Su favorito</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>Sorteo...</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>Fila de resultado %1</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>&amp;Número de la suerte</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>&amp;Listar números</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>En orden de sorteo</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>De menor a mayor</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>&amp;Calculadora de probabilidades</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>Ayuda &amp;rápida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Exención de responsabilidad</translation>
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
        <translation>La probabilidad de acertar los</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>números ganadores</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>en cualquier orden de entre        números es de</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>Cambie los campos y pulse «Calcular» para ver el resultado</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>Números ganadores</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>Total de números posibles</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>1 entre %1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>Ayuda rápida</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>Elegir números</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>Responda a las preguntas de la parte izquierda de la ventana y pulse «Generar».</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>Listar los números</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>Los números generados pueden listarse en orden de sorteo (el ajuste predeterminado) o de menor a mayor; elija el ajuste deseado en el menú «Listar números» de la ventana principal. Sin embargo, las apuestas bonus o Powerball solo se listan en orden de sorteo.</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>Sorteo bonus / Powerball</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>En un sorteo bonus o Powerball, cada número sale una sola vez, salvo el último, que se extrae de un bombo nuevo. Por eso puede coincidir con una de las bolas ya sorteadas en la apuesta.</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>Incluir su número favorito</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>Para dar a un número más probabilidades de salir en cada apuesta, pulse «Sí» y escriba el número en el campo azul del recuadro «¿Incluir número favorito?».</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>Imprimir o guardar</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>Para imprimir o guardar las apuestas, pulse el botón «Copiar al portapapeles» y pegue el texto en un editor de texto. Allí podrá editarlo, imprimirlo o guardarlo.</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>Cerrar la ayuda rápida</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>la campana no sonará: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>no se puede cargar libcanberra: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>no se puede cargar libcanberra</translation>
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>Elige números para juegos de lotería. Sin opciones, abre su ventana.</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 También --%2.</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>Con --odds: las dos cantidades.</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
Pruebe &apos;%2 --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1 no se aplica a las apuestas con %2, que se listan en orden de sorteo
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>no se puede escribir en la salida estándar: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>opción desconocida &apos;%1&apos;; ¿quiso decir %2?</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 solo se usa con %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 y %2 no pueden usarse juntas</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; no es un número</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 necesita K y N</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1: %2 &apos;%3&apos; no es un número</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1: argumento inesperado &apos;%2&apos; después de K y N</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1: %2 %3 no es un número entero</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2 es menor que %3</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2 es mayor que %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1: %2 %3 es menor que %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1: %2 %3 es mayor que %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1: %2 %3 es mayor que %4 %5</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>no se puede abrir una ventana: %1, o use --draw o --odds en un terminal
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>no hay pantalla; defina DISPLAY o WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>no hay complemento de plataforma Qt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>no hay complemento de plataforma Qt &apos;%1&apos;; elija uno de %2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>no se puede acceder a la pantalla (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>Genera apuestas y las muestra, una por línea, en lugar de abrir la ventana.</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>Con --draw: cuántas apuestas, de %1 a %2.</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>Con --draw: cuántos números tiene cada apuesta, de %1 a %2.</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>Con --draw: los números se sortean del 1 a este valor, de %1 a %2.</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>Con --draw: saca la última bola de cada apuesta de un bombo nuevo, como en los juegos bonus y Powerball; esas apuestas se listan en orden de sorteo.</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>Con --draw: da a este número, del 1 al total, más probabilidades de salir.</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>Con --draw: lista cada apuesta de menor a mayor.</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>Muestra la probabilidad de acertar K números ganadores entre N, K de %1 a %2 y N de %3 a %4.</translation>
    </message>
</context>
</TS>
