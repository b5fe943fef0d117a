<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>מחולל מספרי לוטו</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>בחירת מספרים לטבלאות לוטו, חישוב סיכויי הזכייה והעתקת הטבלאות</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>לוטו;הגרלה;הגרלות;מספרים;טבלה;טופס;סיכויים;מספר חזק;מחולל;מספר מזל;lotto;lottery;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>בחירת מספרים לטבלאות לוטו</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>עם Brelvane אפשר למלא עד חמש עשרה טבלאות לוטו של 3 עד 12 מספרים מתוך מאגר של עד 80. אפשר להגריל כל כדור פעם אחת לכל היותר, או להגריל את הכדור האחרון מסדרת כדורים חדשה, כמו במשחקי בונוס ו-Powerball, ולתת למספר מועדף סיכוי גבוה יותר לעלות בהגרלה.</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>הצגת כל טבלה לפי סדר ההגרלה או מהנמוך לגבוה</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>העתקת הטבלאות ללוח, שורה לכל טבלה</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>חישוב הסיכוי לנחש k מספרים זוכים מתוך n</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>הצגת מספר המזל היומי</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>החלון הראשי אחרי הגרלה של חמש טבלאות</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>הגרסה הראשונה.</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>הסרת Brelvane</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane: מחולל מספרי לוטו</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>מילוי של עד חמש עשרה טבלאות לוטו של 3 עד 12 מספרים מתוך מאגר של עד 80, הצגת סיכויי הזכייה של כל טבלה והעתקת הטבלאות ללוח.</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>טעינת Brelvane…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>לא ניתן להפעיל את Brelvane בדפדפן זה: נדרש WebAssembly, שאינו נתמך בדפדפן זה או מושבת בו.</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>לא ניתן להפעיל את Brelvane בדפדפן זה: כדי להציג את החלונות נדרש WebGL, שאינו נתמך בדפדפן זה או מושבת בו.</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>לא ניתן היה לטעון את Brelvane. יש לבדוק את החיבור ואז לרענן את הדף.</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>הפעלת Brelvane הסתיימה.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>הפעלה מחדש</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>brelvane::Announcer</name>
    <message>
        <source>… cut short</source>
        <translation>… הטקסט קוצר</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>שורה %1</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>קו</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>הגבלת אחריות</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>תוכנה זו נועדה לשם בידור בלבד. כל המספרים שהיא מפיקה אקראיים לחלוטין. בעל זכויות היוצרים מסיר בזאת כל אחריות, מפורשת או משתמעת, בנוגע לתוכנה זו, לרבות וללא הגבלה כל אחריות משתמעת לסחירות או להתאמה למטרה מסוימת. בעל זכויות היוצרים לא יישא באחריות לכל נזק מיוחד, מקרי, תוצאתי, עקיף או דומה שנגרם עקב אובדן נתונים או מכל סיבה אחרת, גם אם בעל זכויות היוצרים או מי מטעמו הוזהר מפני האפשרות שייגרמו נזקים כאלה. בשום מקרה לא תעלה אחריותו של בעל זכויות היוצרים לנזק כלשהו על המחיר ששולם עבור הרישיון לשימוש בתוכנה, וזאת בלי קשר לעילת התביעה. המשתמש בתוכנה נושא בכל הסיכונים הנוגעים לאיכותה ולביצועיה של התוכנה ולכל נתון שהופק באמצעותה.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>brelvane::LuckyNumberWindow</name>
    <message>
        <source>Today&apos;s Lucky No.</source>
        <translation>מספר המזל היומי</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>מספר המזל שלך להיום הוא</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>brelvane::MainWindow</name>
    <message>
        <source>Game %1: %2.</source>
        <translation>טבלה %1: %2.</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>לא הוגרלו טבלאות.</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>מספר טבלאות:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>עם &#x2009;??? מספרים:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>מתוך מאגר של</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>מספרים:</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(1 עד 15)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(3 עד 12)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(3 עד 80)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>מספר טבלאות</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>כמה מספרים בכל טבלה</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>מתוך מאגר של כמה מספרים</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> סוג הגרלה </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>סוג הגרלה</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>רגילה (כל כדור           מוגרל פעם אחת)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>בונוס / Powerball (האחרון מוגרל בנפרד)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>לכלול מספר מועדף?</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>לכלול מספר מועדף</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>מספר מועדף</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>הזנת מספר</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>הגרלה</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>תוצאות...</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>שורת תוצאות %1</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>שורת התפריטים</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;העתקה ללוח</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>&amp;מספר המזל היומי</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>&amp;סדר המספרים</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>לפי סדר ההגרלה</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>מהנמוך לגבוה</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>&amp;מחשבון סיכויים</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>&amp;עזרה מהירה</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>הגבלת אחריות</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>מחשבון סיכויים</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>הסיכוי לנחש נכון את</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>המספרים הזוכים</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>בכל סדר שהוא מתוך סך של        מספרים הוא</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>יש לערוך את השדות הכחולים וללחוץ על &quot;חישוב&quot;</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>מספרים זוכים</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>סך המספרים האפשריים</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>חישוב</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>הסיכוי</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>1 ל-%1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>עזרה מהירה</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>בחירת מספרים</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>יש לענות על השאלות בצד ימין של החלון, ואז ללחוץ על &quot;הגרלה&quot;.</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>סדר המספרים</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>המספרים שהתוכנה מגרילה מוצגים לפי סדר ההגרלה (ברירת המחדל) או מהנמוך לגבוה, לפי ההגדרה שנבחרה בתפריט &quot;סדר המספרים&quot; בחלון הראשי. עם זאת, טבלאות בהגרלת בונוס / Powerball מוצגות תמיד לפי סדר ההגרלה.</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>הגרלת בונוס / Powerball</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>בהגרלת בונוס או Powerball כל מספר מופיע פעם אחת בלבד, מלבד המספר האחרון, שמוגרל מסדרת כדורים חדשה. לכן הוא עשוי להיות זהה לאחד הכדורים שכבר הוגרלו באותה טבלה.</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>הכללת מספר מועדף</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>כדי לתת למספר מסוים סיכוי גבוה יותר לעלות בכל טבלה, יש ללחוץ על &quot;כן&quot; ולהזין את המספר בשדה הכחול שבמסגרת &quot;לכלול מספר מועדף?&quot;.</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>הדפסה ושמירה</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>כדי להדפיס או לשמור את הטבלאות, יש ללחוץ על הלחצן &quot;העתקה ללוח&quot; ולהדביק את הטקסט בעורך טקסט. שם אפשר לערוך, להדפיס או לשמור אותו.</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>סגירת העזרה המהירה</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>צליל ההתראה לא יושמע: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>לא ניתן לטעון את libcanberra: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>לא ניתן לטעון את libcanberra</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>%1 עד %2</translation>
    </message>
</context>
<context>
    <name>brelvane::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 וגם %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>בחירת מספרים לטבלאות לוטו. בהפעלה ללא אפשרויות נפתח חלון התוכנה.</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 שם חלופי: --%2.</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>עם --odds: שני המספרים.</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
למידע נוסף יש להריץ &quot;%2 --help&quot;.
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1 לא חל על טבלאות עם %2, שמוצגות לפי סדר ההגרלה
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>לא ניתן לכתוב לפלט הסטנדרטי: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>אפשרות לא מוכרת &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>אפשרות לא מוכרת &quot;%1&quot;; אולי %2?</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 לא מקבל ערך</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 דורש ערך</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>ארגומנט לא צפוי &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 פועל רק עם %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>לא ניתן לציין את %1 ואת %2 יחד</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &quot;%2&quot; אינו מספר</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 דורש %2</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 דורש K ו-N</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1: %2 &quot;%3&quot; אינו מספר</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1: ארגומנט לא צפוי &quot;%2&quot; אחרי K ו-N</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1: %2 %3 אינו מספר שלם</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2 קטן מ-%3</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2 גדול מאשר %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1: %2 %3 קטן מ-%4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1: %2 %3 גדול מ-%4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1: %2 %3 גדול מ-%4 %5</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>לא ניתן לפתוח חלון: %1; אפשר גם להריץ במסוף עם --draw או --odds
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>אין תצוגה; יש להגדיר את DISPLAY או את WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>אין תוסף פלטפורמה של Qt בשם &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>אין תוסף פלטפורמה של Qt בשם &quot;%1&quot;; יש לבחור אחד מאלה: %2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>לא ניתן להתחבר לתצוגה (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>הצגת העזרה הזו ויציאה.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>הצגת הגרסה ויציאה.</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>הגרלת טבלאות והדפסתן, שורה לכל טבלה, במקום פתיחת החלון.</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>עם --draw: מספר הטבלאות, %1 עד %2.</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>עם --draw: כמה מספרים בכל טבלה, %1 עד %2.</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>עם --draw: המספרים מוגרלים מ-1 ועד ערך זה, %1 עד %2.</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>עם --draw: הכדור האחרון בכל טבלה מוגרל מסדרת כדורים חדשה, כמו במשחקי בונוס ו-Powerball; טבלאות כאלה מוצגות לפי סדר ההגרלה.</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>עם --draw: מספר זה, מ-1 ועד גודל המאגר, יקבל סיכוי גבוה יותר לעלות בהגרלה.</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>עם --draw: הצגת כל טבלה מהנמוך לגבוה.</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>הדפסת הסיכוי לנחש K מספרים זוכים מתוך N, כאשר K בין %1 ל-%2 ו-N בין %3 ל-%4.</translation>
    </message>
</context>
</TS>
