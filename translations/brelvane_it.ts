<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>Generatore di numeri del lotto</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>Scegliere numeri per giochi del lotto, calcolare le probabilità e copiare le giocate</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>lotto;lotteria;numeri;giocata;probabilità;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>Scegliere numeri per giochi del lotto</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane compila fino a quindici giocate da 3 a 12 numeri su un massimo di 80. Ogni pallina esce al massimo una volta, oppure l&apos;ultima da un&apos;altra urna come nei giochi bonus e powerball, e un numero preferito può avere più probabilità di uscire.</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>Elencare ogni giocata in ordine di estrazione o in ordine crescente</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>Copiare le giocate negli appunti, una riga per giocata</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>Calcolare la probabilità di indovinare k numeri vincenti su n</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>Vedere il numero fortunato del giorno</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>La finestra principale dopo aver generato cinque giocate</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>La prima versione.</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>Disinstalla Brelvane</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane: generatore di numeri del lotto</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>Compila fino a quindici giocate del lotto da 3 a 12 numeri su un massimo di 80, visualizza le probabilità di ogni giocata e copia le giocate negli appunti.</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>Caricamento di Brelvane…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>Brelvane non può funzionare in questo browser: richiede WebAssembly, e questo browser non lo supporta o lo ha disattivato.</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>Brelvane non può funzionare in questo browser: richiede WebGL per disegnare le sue finestre, e questo browser non lo supporta o lo ha disattivato.</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>Impossibile caricare Brelvane. Controlla la connessione, poi ricarica la pagina.</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Brelvane è stato chiuso.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
        <translation>… troncato</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Esclusione di responsabilità</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>Questo programma è pensato solo a scopo di intrattenimento. I numeri che genera sono puramente casuali. Il titolare del copyright declina ogni garanzia relativa a questo software, espressa o implicita, comprese, senza limitazioni, le garanzie implicite di commerciabilità o di idoneità a uno scopo particolare. Il titolare del copyright non sarà responsabile di danni speciali, incidentali, consequenziali, indiretti o simili dovuti a perdita di dati o a qualsiasi altra causa, anche se egli o un suo incaricato è stato avvisato della possibilità di tali danni. In nessun caso la responsabilità del titolare del copyright per danni supererà il prezzo pagato per la licenza d&apos;uso del software, qualunque sia la forma della pretesa. Chi usa questo software si assume ogni rischio riguardo alla qualità e alle prestazioni del software e dei dati da esso generati.</translation>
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
        <translation>Numero fortunato</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>Il tuo numero fortunato di oggi è</translation>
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
        <translation>Giocata %1: %2.</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>Nessuna giocata generata.</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>Quante giocate:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>Con ??? numeri:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>Su  un totale di</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>numeri:</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(da 1 a 15)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(da 3 a 12)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(da 3 a 80)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Quante giocate</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>Con quanti numeri</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>Su un totale di quanti numeri</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> Tipo di estrazione </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>Tipo di estrazione</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>Normale (ogni pallina esce una sola volta)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>Bonus / Powerball (ultima da un&apos;altra urna)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>Favorire il numero preferito?</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>Favorire il numero preferito</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>Numero preferito</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Scrivi qui</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>Risultati…</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>Riga %1 dei risultati</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copia negli appunti</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>&amp;Numero fortunato</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>&amp;Elenca numeri</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>In ordine di estrazione</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>In ordine crescente</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>&amp;Calcolo probabilità</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>&amp;Guida rapida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Esclusione di responsabilità</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>Calcolo probabilità</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>La probabilità di indovinare i</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>numeri vincenti</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>in un ordine qualsiasi fra i         numeri è di</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>Modifica i campi, poi premi «Calcola» per vedere il risultato</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>Numeri vincenti</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>Totale dei numeri possibili</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilità</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>1 su %1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>Guida rapida</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>Come scegliere</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>Rispondi alle domande nella parte sinistra della finestra, poi premi «Genera».</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>Elencare i numeri</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>I numeri generati possono essere elencati in ordine di estrazione (l&apos;impostazione predefinita) o in ordine crescente, scegliendo l&apos;impostazione desiderata nel menu «Elenca numeri» della finestra principale. Le giocate bonus o powerball però sono sempre elencate in ordine di estrazione.</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>Estrazione Bonus / Powerball</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>In un&apos;estrazione bonus o powerball ogni numero esce una sola volta, tranne l&apos;ultimo, estratto da un&apos;urna nuova. Può quindi coincidere con una delle palline già estratte nella giocata.</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>Favorire il tuo numero preferito</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>Per dare a un numero più probabilità di uscire in ogni giocata, fai clic su «Sì» e inserisci il numero nel campo blu del riquadro «Favorire il numero preferito?».</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>Stampare o salvare</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>Per stampare o salvare le giocate, premi il pulsante «Copia negli appunti» e incolla il testo in un editor di testo. Da lì puoi modificarlo, stamparlo o salvarlo.</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>Chiudi la guida rapida</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>segnale acustico non disponibile: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>impossibile caricare libcanberra: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>impossibile caricare libcanberra</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>da %1 a %2</translation>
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
        <translation>Sceglie numeri per giochi del lotto. Senza opzioni apre la sua finestra.</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 Oppure --%2.</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>Con --odds: i due valori.</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
Usare &apos;%2 --help&apos; per ulteriori informazioni.
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1 non si applica alle giocate %2, elencate in ordine di estrazione
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>impossibile scrivere sull&apos;output standard: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>opzione sconosciuta &apos;%1&apos;; forse si intendeva %2?</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 vale solo con %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 e %2 non possono essere usate insieme</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; non è un numero</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 richiede %2</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 richiede K e N</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1: %2 &apos;%3&apos; non è un numero</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1: argomento inatteso &apos;%2&apos; dopo K e N</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1: %2 %3 non è un numero intero</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2 è minore di %3</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2 è maggiore di %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1: %2 %3 è minore di %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1: %2 %3 è maggiore di %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1: %2 %3 è maggiore di %4 %5</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>impossibile aprire una finestra: %1, oppure usare --draw o --odds in un terminale
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>nessun display; impostare DISPLAY o WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>nessun plugin di piattaforma Qt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>nessun plugin di piattaforma Qt &apos;%1&apos;; sceglierne uno tra %2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>impossibile raggiungere il display (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>Genera giocate e le stampa, una per riga, invece di aprire la finestra.</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>Con --draw: quante giocate, da %1 a %2.</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>Con --draw: quanti numeri ha ogni giocata, da %1 a %2.</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>Con --draw: i numeri si estraggono da 1 a N, con N da %1 a %2.</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>Con --draw: estrae l&apos;ultima pallina di ogni giocata da un&apos;urna nuova, come nei giochi bonus e powerball; queste giocate sono elencate in ordine di estrazione.</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>Con --draw: dà a questo numero, da 1 al totale, più probabilità di uscire.</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>Con --draw: elenca ogni giocata in ordine crescente.</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>Stampa la probabilità di indovinare K numeri vincenti su N, K da %1 a %2 e N da %3 a %4.</translation>
    </message>
</context>
</TS>
