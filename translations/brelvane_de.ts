<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>Lottozahlen-Generator</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>Zahlen für Lottotipps wählen, Gewinnchancen berechnen und die Tipps kopieren</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>Lotto;Lotterie;Zahlen;Tipp;Gewinnchance;Powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>Zahlen für Lottotipps wählen</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane füllt bis zu fünfzehn Lottotipps mit 3 bis 12 aus bis zu 80 Zahlen. Jede Kugel wird höchstens einmal gezogen, oder die letzte kommt wie bei Bonus- und Powerball-Spielen aus einer zweiten Trommel. Eine Lieblingszahl kann eine größere Chance bekommen, gezogen zu werden.</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>Jeden Tipp in Ziehungsreihenfolge oder aufsteigend sortiert auflisten</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>Die Tipps in die Zwischenablage kopieren, eine Zeile je Tipp</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>Die Wahrscheinlichkeit für k Gewinnzahlen aus n berechnen</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>Die Glückszahl des Tages ansehen</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>Das Hauptfenster mit fünf ausgefüllten Tipps</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>Die erste Veröffentlichung.</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>Brelvane deinstallieren</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane: Lottozahlen-Generator</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>Bis zu fünfzehn Lottotipps mit 3 bis 12 aus bis zu 80 Zahlen erstellen, die Gewinnchancen jedes Tipps anzeigen und die Tipps in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>Brelvane wird geladen…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>Brelvane kann in diesem Browser nicht ausgeführt werden: Es benötigt WebAssembly, das dieser Browser nicht unterstützt oder deaktiviert hat.</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>Brelvane kann in diesem Browser nicht ausgeführt werden: Es benötigt zum Zeichnen seiner Fenster WebGL, das dieser Browser nicht unterstützt oder deaktiviert hat.</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>Brelvane konnte nicht geladen werden. Prüfen Sie die Verbindung und laden Sie dann die Seite neu.</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Brelvane wurde beendet.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über Brelvane</translation>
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
        <translation>… gekürzt</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>Dieses Programm dient nur der Unterhaltung. Alle von ihm erzeugten Zahlen sind rein zufällig. Der Rechteinhaber schließt jede ausdrückliche oder stillschweigende Gewährleistung für diese Software aus, insbesondere jede stillschweigende Gewährleistung der Marktgängigkeit oder der Eignung für einen bestimmten Zweck. Der Rechteinhaber haftet nicht für besondere, mittelbare, Neben-, Folge- oder ähnliche Schäden durch Datenverlust oder aus sonstigen Gründen, auch wenn er oder sein Beauftragter auf die Möglichkeit solcher Schäden hingewiesen wurde. Die Haftung des Rechteinhabers übersteigt in keinem Fall den für die Lizenz zur Nutzung der Software gezahlten Preis, gleich aus welchem Rechtsgrund. Wer diese Software nutzt, trägt alle Risiken hinsichtlich ihrer Qualität und Leistung und der von ihr erzeugten Daten.</translation>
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
        <translation>Glückszahl des Tages</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>Ihre Glückszahl für heute ist</translation>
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
        <translation>Tipp %1: %2.</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>Es wurden keine Zahlen gezogen.</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>Anzahl Tipps:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>Mit  ??? Zahlen:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>Aus  insgesamt</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Zahlen:</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(1 bis 15)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(3 bis 12)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(3 bis 80)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Anzahl Tipps</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>Zahlen pro Tipp</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>Aus insgesamt wie vielen Zahlen</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> Ziehungsart </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>Ziehungsart</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>Normal (jede Kugel nur einmal gezogen)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>Bonus / Powerball (letzte aus 2. Trommel)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>Lieblingszahl einbeziehen</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>Lieblingszahl einbeziehen</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>Lieblingszahl</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>Tipps ...</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>Tippzeile %1</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>In &amp;Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>&amp;Glückszahl des Tages</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>&amp;Auflistung</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>In Ziehungsreihenfolge</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>Aufsteigend sortiert</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>&amp;Wahrscheinlichkeitsrechner</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>&amp;Kurzhilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Brelvane</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>Wahrscheinlichkeitsrechner</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>Die Wahrscheinlichkeit, alle</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>Gewinnzahlen</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>in beliebiger Reihenfolge aus      Zahlen zu tippen, ist</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>Zahlen in den Feldern ändern, dann auf „Berechnen“ klicken</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>Gewinnzahlen</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>Anzahl möglicher Zahlen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>1 zu %1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>Tipps erstellen</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>Beantworten Sie einfach die Fragen links im Fenster und klicken Sie dann auf „Ziehen“.</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>Zahlen auflisten</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>Die gezogenen Zahlen werden in Ziehungsreihenfolge (Voreinstellung) oder aufsteigend sortiert aufgelistet, je nach Einstellung im Menü „Auflistung“ des Hauptfensters. Bonus- und Powerball-Tipps werden jedoch immer in Ziehungsreihenfolge aufgelistet.</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>Bonus-/Powerball-Ziehung</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>Bei einer Bonus- oder Powerball-Ziehung kommt jede Zahl nur einmal vor, außer der letzten, die aus einer zweiten Trommel gezogen wird. Sie kann also eine schon im selben Tipp gezogene Zahl wiederholen.</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>Ihre Lieblingszahl einbeziehen</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>Um einer bestimmten Zahl in jedem Tipp eine größere Chance zu geben, klicken Sie auf „Ein“ und geben Sie die Zahl in das blaue Textfeld im Rahmen „Lieblingszahl einbeziehen“ ein.</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>Tipps drucken oder speichern</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>Um Tipps zu drucken oder zu speichern, klicken Sie auf „In Zwischenablage kopieren“ und fügen Sie den Text in einen Texteditor ein. Dort können Sie ihn bearbeiten, drucken oder speichern.</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>Kurzhilfe schließen</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>Signalton bleibt stumm: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>libcanberra kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>libcanberra kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>brelvane::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>Wählt Zahlen für Lottotipps. Ohne Optionen wird das Programmfenster geöffnet.</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 Auch als --%2.</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>Mit --odds: die beiden Werte.</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
„%2 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1 gilt nicht für Tipps mit %2, die in Ziehungsreihenfolge aufgelistet werden
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>Schreiben in die Standardausgabe nicht möglich: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>unbekannte Option „%1“; meinten Sie %2?</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 erwartet einen Wert</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 gilt nur mit %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 und %2 können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 erfordert %2</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 erfordert K und N</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1: %2 „%3“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1: unerwartetes Argument „%2“ nach K und N</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1: %2 %3 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2 ist kleiner als %3</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2 ist größer als %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1: %2 %3 ist kleiner als %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1: %2 %3 ist größer als %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1: %2 %3 ist größer als %4 %5</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>Fenster kann nicht geöffnet werden: %1, oder im Terminal --draw oder --odds verwenden
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>keine Anzeige; DISPLAY oder WAYLAND_DISPLAY setzen</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>kein Qt-Plattform-Plugin „%1“</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>kein Qt-Plattform-Plugin „%1“; verfügbar: %2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>Anzeige nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>Zahlen für die Tipps ziehen und je Tipp eine Zeile ausgeben, statt das Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>Mit --draw: wie viele Tipps, %1 bis %2.</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>Mit --draw: wie viele Zahlen ein Tipp hat, %1 bis %2.</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>Mit --draw: gezogen wird aus den Zahlen 1 bis zu diesem Wert, %1 bis %2.</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>Mit --draw: die letzte Kugel jedes Tipps aus einer zweiten Trommel ziehen, wie bei Bonus- und Powerball-Spielen; solche Tipps werden in Ziehungsreihenfolge aufgelistet.</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>Mit --draw: dieser Zahl, von 1 bis zur Gesamtzahl, eine größere Chance geben.</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>Mit --draw: jeden Tipp aufsteigend sortiert auflisten.</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>Die Wahrscheinlichkeit ausgeben, K Gewinnzahlen aus N zu tippen, K %1 bis %2 und N %3 bis %4.</translation>
    </message>
</context>
</TS>
