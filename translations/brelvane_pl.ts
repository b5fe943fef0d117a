<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>Generator liczb lotto</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>Typowanie liczb do zakładów lotto, obliczanie szans i kopiowanie zakładów</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>lotto;loteria;liczby;losowanie;zakład;kupon;szanse;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>Typowanie liczb do zakładów lotto</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane wypełnia do piętnastu zakładów zawierających od 3 do 12 spośród maksymalnie 80 liczb. Każda kula może zostać wylosowana najwyżej raz albo ostatnia kula pochodzi z drugiego bębna, jak w grach typu Bonus i Powerball. Ulubionej liczbie można też dać większą szansę na wylosowanie.</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>Wyświetlanie każdego zakładu w kolejności losowania lub rosnąco</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>Kopiowanie zakładów do schowka, po jednym wierszu na zakład</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>Obliczanie szansy trafienia k liczb wygrywających z n</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>Wyświetlanie szczęśliwej liczby dnia</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>Okno główne po wylosowaniu pięciu zakładów</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>Pierwsze wydanie.</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>Odinstaluj Brelvane</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane: generator liczb lotto</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>Wypełnij do piętnastu zakładów zawierających od 3 do 12 spośród maksymalnie 80 liczb, sprawdź szanse każdego zakładu i skopiuj zakłady do schowka.</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>Wczytywanie Brelvane…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>Brelvane nie może działać w tej przeglądarce: wymaga WebAssembly, którego ta przeglądarka nie obsługuje lub ma wyłączone.</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>Brelvane nie może działać w tej przeglądarce: do rysowania okien wymaga WebGL, którego ta przeglądarka nie obsługuje lub ma wyłączone.</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>Nie udało się wczytać Brelvane. Sprawdź połączenie, a następnie odśwież stronę.</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Program Brelvane zakończył działanie.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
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
        <translation>… skrócono</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Zastrzeżenia prawne</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>Ten program służy wyłącznie do rozrywki. Generowane przez niego liczby są całkowicie losowe. Właściciel praw autorskich wyłącza wszelkie gwarancje dotyczące tego oprogramowania, wyraźne i dorozumiane, w szczególności gwarancje przydatności handlowej lub przydatności do określonego celu. Nie odpowiada on za szkody szczególne, przypadkowe, wynikowe, pośrednie ani podobne, wynikłe z utraty danych lub z innej przyczyny, nawet jeśli on lub jego przedstawiciel został uprzedzony o możliwości ich wystąpienia. Odpowiedzialność właściciela praw autorskich za jakiekolwiek szkody w żadnym wypadku nie przekroczy ceny zapłaconej za licencję na korzystanie z oprogramowania, bez względu na podstawę roszczenia. Użytkownik oprogramowania ponosi całe ryzyko związane z jego jakością i działaniem oraz z generowanymi przez nie danymi.</translation>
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
        <translation>Szczęśliwa liczba dnia</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>Twoja szczęśliwa liczba na dziś to</translation>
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
        <translation>Zakład %1: %2.</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>Nie wylosowano żadnych zakładów.</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>Liczba zakładów:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>Po  &#x2009;??? liczb:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>Z  puli  &#x200a;łącznie</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>liczb:</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(od 1 do 15)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(od 3 do 12)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(od 3 do 80)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Liczba zakładów</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>Ile liczb w zakładzie</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>Ile liczb w puli</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> Rodzaj losowania </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>Rodzaj losowania</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>Zwykłe (każda kula           losowana tylko raz)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>Bonus / Powerball (ostatnia z 2. bębna)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>Uwzględnić ulubioną liczbę?</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>Uwzględnić ulubioną liczbę</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>Ulubiona liczba</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Wpisz liczbę</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Losuj</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>Wyniki ...</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>Wiersz wyników %1</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>Szczęśliwa &amp;liczba dnia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>&amp;Kolejność</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>W kolejności losowania</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>Kalkulator &amp;szans</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>&amp;Szybka pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Zastrzeżenia prawne</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>Kalkulator szans</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>Szansa na trafienie wszystkich</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>liczb wygrywających</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>w dowolnej kolejności z puli        liczb wynosi</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>Zmień liczby w niebieskich polach i kliknij „Oblicz”</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>Liczby wygrywające</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>Pula liczb</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Szansa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>1 do %1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>Szybka pomoc</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>Typowanie liczb</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>Odpowiedz na pytania po lewej stronie okna, a następnie kliknij „Losuj”.</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>Kolejność liczb</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>Wygenerowane liczby mogą być wyświetlane w kolejności losowania (ustawienie domyślne) lub rosnąco, zależnie od ustawienia wybranego w menu „Kolejność” okna głównego. Zakłady typu Bonus / Powerball są jednak zawsze wyświetlane w kolejności losowania.</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>Losowanie Bonus / Powerball</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>W losowaniu typu Bonus / Powerball każda liczba pojawia się tylko raz, z wyjątkiem ostatniej, losowanej z drugiego bębna. Może ona więc powtórzyć liczbę wylosowaną wcześniej w tym samym zakładzie.</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>Uwzględnianie ulubionej liczby</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>Aby dać wybranej liczbie większą szansę na wylosowanie w każdym zakładzie, kliknij „Tak” i wpisz tę liczbę w niebieskim polu tekstowym w ramce „Uwzględnić ulubioną liczbę?”.</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>Drukowanie i zapisywanie</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>Aby wydrukować lub zapisać zakłady, kliknij przycisk „Kopiuj do schowka”, a następnie wklej je do edytora tekstu. Tam możesz je edytować, wydrukować lub zapisać.</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>Zamknij szybką pomoc</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>sygnał dźwiękowy nie będzie odtwarzany: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>nie można wczytać libcanberra: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>nie można wczytać libcanberra</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>od %1 do %2</translation>
    </message>
</context>
<context>
    <name>brelvane::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>Typuje liczby do zakładów lotto. Uruchomiony bez opcji otwiera okno programu.</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 Także jako --%2.</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>Z opcją --odds: obie liczby.</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
Polecenie „%2 --help” wyświetli więcej informacji.
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1 nie dotyczy zakładów z opcją %2, które są wypisywane w kolejności losowania
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>nie można pisać na standardowe wyjście: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>nieznana opcja „%1”; czy chodziło o %2?</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 działa tylko z %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 i %2 nie mogą być użyte razem</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: „%2” nie jest liczbą</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 wymaga %2</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 wymaga K i N</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1: %2 „%3” nie jest liczbą</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1: nieoczekiwany argument „%2” po K i N</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1: %2 %3 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2 jest mniejsze od %3</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2 jest większe od %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1: %2 %3 jest mniejsze od %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1: %2 %3 jest większe od %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1: %2 %3 jest większe od %4 %5</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>nie można otworzyć okna: %1; można też użyć --draw lub --odds w terminalu
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>brak ekranu; ustaw DISPLAY lub WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>brak wtyczki platformy Qt „%1”</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>brak wtyczki platformy Qt „%1”; wybierz jedną z: %2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>nie można połączyć się z ekranem (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>Losuje zakłady i wypisuje je, po jednym w wierszu, zamiast otwierać okno.</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>Z opcją --draw: liczba zakładów, od %1 do %2.</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>Z opcją --draw: ile liczb ma każdy zakład, od %1 do %2.</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>Z opcją --draw: liczby są losowane od 1 do tej wartości, od %1 do %2.</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>Z opcją --draw: losuje ostatnią kulę każdego zakładu z drugiego bębna, jak w grach typu Bonus i Powerball; takie zakłady są wypisywane w kolejności losowania.</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>Z opcją --draw: daje tej liczbie, od 1 do wielkości puli, większą szansę na wylosowanie.</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>Z opcją --draw: wypisuje każdy zakład rosnąco.</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>Wypisuje szansę trafienia K liczb wygrywających z N, K od %1 do %2 i N od %3 do %4.</translation>
    </message>
</context>
</TS>
