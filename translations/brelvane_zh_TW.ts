<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>樂透選號器</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>挑選樂透號碼、計算中獎機率，並複製各注號碼</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>樂透;樂透彩;彩券;大樂透;威力彩;今彩539;六合彩;選號;電腦選號;號碼;明牌;機率;中獎機率;lottery;lotto;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>挑選樂透號碼</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane 最多可選出十五注樂透號碼，每注 3 至 12 個號碼，號碼範圍最多 80 個。每顆球最多只抽出一次；也可比照特別號與 Powerball 玩法，讓最後一球改從另一組新球中抽出。還能讓偏好號碼有更高的機會出現。</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>每注號碼可依抽出順序或由小到大列出</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>將各注號碼複製到剪貼簿，每注一行</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>計算從 n 個號碼中選中 k 個中獎號碼的機率</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>查看今日幸運號碼</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>選出五注號碼後的主視窗</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>首次發行。</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>解除安裝 Brelvane</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane：樂透選號器</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>最多可選出十五注樂透號碼，每注 3 至 12 個號碼，號碼範圍最多 80 個；還能查看每注的中獎機率，並將各注號碼複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>正在載入 Brelvane…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>Brelvane 無法在此瀏覽器中執行：它需要 WebAssembly，但此瀏覽器不支援或已停用此功能。</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>Brelvane 無法在此瀏覽器中執行：它需要 WebGL 來繪製視窗，但此瀏覽器不支援或已停用此功能。</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>無法載入 Brelvane。請檢查網路連線，然後重新載入頁面。</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Brelvane 已結束。</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>brelvane::Announcer</name>
    <message>
        <source>… cut short</source>
        <translation>… 已截斷</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>第 %1 列</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>線條</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>免責聲明</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>本程式僅供娛樂之用，所產生的任何號碼皆純屬隨機。著作權人特此聲明，不就本軟體提供任何明示或默示之擔保，包括但不限於適售性或特定用途適用性之默示擔保。對於因資料遺失或其他任何原因所致之特殊、附帶、衍生、間接或類似損害，即使著作權人或其代理人已被告知可能發生此類損害，著作權人亦不負賠償責任。無論請求之形式為何，著作權人對任何損害之賠償責任，於任何情況下均不超過取得本軟體使用授權所支付之價金。使用本軟體者，須自行承擔本軟體之品質與效能及其所產生之任何資料的一切風險。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>brelvane::LuckyNumberWindow</name>
    <message>
        <source>Today&apos;s Lucky No.</source>
        <translation>今日幸運號碼</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>今天的幸運號碼是</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>brelvane::MainWindow</name>
    <message>
        <source>Game %1: %2.</source>
        <translation>第 %1 注：%2。</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>尚未選出任何號碼。</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>注數：</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>選   ??? 個號碼：</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>選號範圍&#x200a;&#x200a;總共有</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>個號碼：</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(1 至 15)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(3 至 12)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(3 至 80)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>注數</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>每注幾個號碼</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>從總共幾個號碼中選</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> 抽號方式 </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>抽號方式</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>一般（每顆球                    只抽一次）</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>特別號 / Powerball          （最後一球另抽）</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>是否納入偏好號碼？</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>納入偏好號碼</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>偏好號碼</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>輸入號碼</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>選號</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>結果...</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>結果第 %1 列</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>功能表列</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>複製到剪貼簿(&amp;C)</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>今日幸運號碼(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>號碼排序(&amp;L)</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>依抽出順序</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>由小到大</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>機率計算機(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>快速說明(&amp;Q)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免責聲明</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>機率計算機</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>在不限順序的情況下選中全部</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>個中獎號碼</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>的機率，若可選號碼總共有          個，則為</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>修改藍色欄位中的數字，再按「計算」查看結果</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>中獎號碼個數</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>號碼總數</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>機率</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>%1 分之 1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>快速說明</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>如何選號</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>只要回答視窗左側的問題，再按「選號」即可。</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>號碼排序</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>選出的號碼可依抽出順序（預設）或由小到大排列，只要在主視窗功能表的「號碼排序」中點選想要的設定即可。不過，特別號 / Powerball 玩法的號碼只能依抽出順序排列。</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>特別號 / Powerball 抽號方式</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>採用特別號或 Powerball 抽號方式時，每個號碼只會出現一次，但最後一個號碼是從另一組新球中抽出，因此可能與同一注中已抽出的其他號碼相同。</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>納入您的偏好號碼</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>若要讓某個號碼在每一注中有更高的機會被選中，請點選「是」，並在「是否納入偏好號碼？」方框的藍色欄位中輸入該號碼。</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>列印或儲存號碼</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>若要列印或儲存選出的號碼，只要按「複製到剪貼簿」按鈕，再將文字貼到記事本等文字編輯器中，即可在其中編輯、列印或儲存。</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>關閉快速說明</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>提示音將不會播放：%1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>無法載入 libcanberra：%1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>無法載入 libcanberra</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>%1 至 %2</translation>
    </message>
</context>
<context>
    <name>brelvane::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 與 %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>挑選樂透號碼。未指定任何選項時會開啟程式視窗。</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1亦可寫成 --%2。</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>搭配 --odds：K 與 N 兩個數目。</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
請執行「%2 --help」以取得更多資訊。
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1 不適用於以 %2 選出的號碼，這類號碼一律依抽出順序列出
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>無法寫入標準輸出：%1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知的選項「%1」</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>未知的選項「%1」；您是指 %2 嗎？</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受任何值</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一個值</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>非預期的引數「%1」</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 只能搭配 %2 使用</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 與 %2 不能同時使用</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1：「%2」不是數字</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 需要搭配 %2 使用</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 需要 K 與 N</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1：%2「%3」不是數字</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1：K 與 N 之後有非預期的引數「%2」</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1：%2 %3 不是整數</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2 小於 %3</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2 大於 %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1：%2 %3 小於 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1：%2 %3 大於 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1：%2 %3 大於 %4 %5</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>無法開啟視窗：%1；也可以在終端機中改用 --draw 或 --odds
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>找不到顯示伺服器；請設定 DISPLAY 或 WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>找不到 Qt 平台外掛程式「%1」</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>找不到 Qt 平台外掛程式「%1」；請改用下列其中之一：%2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>無法連線到顯示伺服器（%1）</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>顯示此說明並結束。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>顯示版本資訊並結束。</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>選出各注號碼並印出（每注一行），而不開啟視窗。</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>搭配 --draw：注數，%1 至 %2。</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>搭配 --draw：每注的號碼個數，%1 至 %2。</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>搭配 --draw：號碼從 1 到此數值之間抽出，此值可為 %1 至 %2。</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>搭配 --draw：比照特別號與 Powerball 玩法，每注最後一球改從另一組新球中抽出；這類號碼一律依抽出順序列出。</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>搭配 --draw：讓這個號碼（1 至號碼總數之間）有更高的機會出現。</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>搭配 --draw：每注號碼由小到大列出。</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>印出從 N 個號碼中選中 K 個中獎號碼的機率，K 為 %1 至 %2，N 為 %3 至 %4。</translation>
    </message>
</context>
</TS>
