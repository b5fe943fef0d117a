<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>Генератор чисел для лотереи</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>Подбор чисел для лотереи, расчёт шансов и копирование комбинаций</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>лотерея;лото;числа;номера;комбинация;тираж;розыгрыш;шансы;вероятность;генератор;билет;спортлото;гослото;powerball;пауэрбол;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>Подбор чисел для лотереи</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane составляет до пятнадцати лотерейных комбинаций по 3–12 чисел из набора до 80 чисел. Каждый шар выпадает не более одного раза, либо последний шар берётся из второго барабана, как в лотереях с бонусным шаром и Powerball. Любимому числу можно дать больше шансов выпасть.</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>Вывод каждой комбинации в порядке выпадения или по возрастанию</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>Копирование комбинаций в буфер обмена, по одной на строку</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>Расчёт шансов угадать любые k выигрышных чисел из n</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>Показ счастливого числа дня</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>Главное окно после подбора пяти комбинаций</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>Первый выпуск.</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>Удалить Brelvane</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane: генератор чисел для лотереи</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>Составьте до пятнадцати лотерейных комбинаций по 3–12 чисел из набора до 80 чисел, узнайте шансы любой комбинации и скопируйте комбинации в буфер обмена.</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>Загрузка Brelvane…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>Brelvane не может работать в этом браузере: нужна поддержка WebAssembly, а в этом браузере её нет или она отключена.</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>Brelvane не может работать в этом браузере: для отрисовки окон нужна поддержка WebGL, а в этом браузере её нет или она отключена.</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>Не удалось загрузить Brelvane. Проверьте подключение и перезагрузите страницу.</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Работа Brelvane завершена.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Запустить снова</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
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
        <translation>… сокращено</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>Строка %1</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Отказ от ответственности</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>Эта программа предназначена только для развлечения. Все выдаваемые ею числа случайны. Правообладатель отказывается от всех явных и подразумеваемых гарантий на эту программу, в том числе от подразумеваемых гарантий товарной пригодности и пригодности для определённой цели. Он не несёт ответственности за особый, случайный, косвенный, последующий или подобный ущерб, вызванный потерей данных или иной причиной, даже если он или его представитель был предупреждён о возможности такого ущерба. Ни при каких обстоятельствах ответственность правообладателя за любой ущерб не превысит цену, уплаченную за лицензию на программу, независимо от основания иска. Все риски, связанные с качеством и работой программы и созданных ею данных, несёт её пользователь.</translation>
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
        <translation>Счастливое число</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>Ваше счастливое число на сегодня:</translation>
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
        <translation>Комбинация %1: %2.</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>Комбинаций пока нет.</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>Комбинаций:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>По  &#x200a;??? чисел:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>Всего&#x200a; на&#x200a; поле</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>чисел:</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(от 1 до 15)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(от 3 до 12)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(от 3 до 80)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Число комбинаций</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>Сколько чисел в комбинации</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>Сколько всего чисел на поле</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> Тип розыгрыша </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>Тип розыгрыша</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>Обычный (шары           не повторяются)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>Бонус / Powerball (из 2‑го барабана)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>Учесть любимое число?</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>Учесть любимое число</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>Любимое число</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Ввод числа</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Подобрать</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>Итоги ...</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>Строка результатов %1</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>&amp;Счастливое число дня</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>&amp;Порядок</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>В порядке выпадения</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>&amp;Калькулятор шансов</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>&amp;Краткая справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Отказ от ответственности</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>Калькулятор шансов</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>Вероятность угадать все</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>выпавших чисел</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>в&#x200a; любом&#x200a; порядке&#x200a; из&#x200a; всех       &#x2009;&#x200a;возможных —</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>Измените числа в синих полях и нажмите «Расчёт»</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>Выигрышные числа</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>Всего возможных чисел</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Шансы</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>1 из %1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>Краткая справка</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>Подбор чисел</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>Просто ответьте на вопросы в левой части окна и нажмите «Подобрать».</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>Порядок чисел</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>Подобранные числа выводятся в порядке выпадения (по умолчанию) или по возрастанию — в зависимости от настройки в меню «Порядок» главного окна. Но&#xa0;в режиме Бонус / Powerball числа всегда выводятся в порядке выпадения.</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>Режим Бонус / Powerball</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>В режиме Бонус / Powerball каждое число выпадает только один раз, кроме последнего, которое берётся из второго барабана. Поэтому оно может совпасть с числом, уже выпавшим в этой комбинации.</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>Как учесть любимое число</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>Чтобы дать определённому числу больше шансов выпасть в каждой комбинации, выберите «Да» и введите это число в синее поле в рамке «Учесть любимое число?».</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>Печать и сохранение</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>Чтобы распечатать или сохранить комбинации, нажмите кнопку «Копировать в буфер» и вставьте текст в текстовый редактор, например в Блокнот или WordPad. Там его можно изменить, распечатать или сохранить.</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>Закрыть справку</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>звуковой сигнал не будет воспроизводиться: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>не удаётся загрузить libcanberra: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>не удаётся загрузить libcanberra</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>от %1 до %2</translation>
    </message>
</context>
<context>
    <name>brelvane::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>Подбирает числа для лотереи. Без параметров открывает окно программы.</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 Синоним: --%2.</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>С --odds: числа K и N.</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
По команде «%2 --help» можно получить дополнительную информацию.
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1 не действует для комбинаций с %2: они выводятся в порядке выпадения
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>не удаётся записать в стандартный вывод: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>неизвестный параметр «%1»; возможно, имелся в виду %2?</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 не принимает значения</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно указать значение</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 используется только с %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 и %2 нельзя указывать вместе</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: «%2» — не число</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>для %1 нужно указать %2</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>для %1 нужно указать K и N</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1: %2 «%3» — не число</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1: лишний аргумент «%2» после K и N</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1: %2 %3 — не целое число</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2 меньше %3</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2 больше, чем %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1: %2 %3 меньше %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1: %2 %3 больше %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1: %2 %3 больше, чем %4 %5</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>не удаётся открыть окно: %1; в терминале можно использовать --draw или --odds
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>нет дисплея; задайте DISPLAY или WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>нет плагина платформы Qt «%1»</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>нет плагина платформы Qt «%1»; выберите один из: %2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>не удаётся подключиться к дисплею (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>Подобрать комбинации и вывести их, по одной на строку, не открывая окна.</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>С --draw: число комбинаций, от %1 до %2.</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>С --draw: сколько чисел в комбинации, от %1 до %2.</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>С --draw: числа берутся из диапазона от 1 до N, где N от %1 до %2.</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>С --draw: брать последний шар каждой комбинации из второго барабана, как в лотереях с бонусным шаром и Powerball; такие комбинации выводятся в порядке выпадения.</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>С --draw: дать этому числу (от 1 до общего количества) больше шансов выпасть.</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>С --draw: выводить числа каждой комбинации по возрастанию.</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>Вывести шансы угадать K выигрышных чисел из N; K от %1 до %2, N от %3 до %4.</translation>
    </message>
</context>
</TS>
