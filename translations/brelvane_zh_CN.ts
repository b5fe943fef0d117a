<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>彩票选号器</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>为彩票随机选号、计算中奖概率并复制各注号码</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>彩票;乐透;选号;机选;号码;摇号;中奖;概率;福彩;体彩;双色球;大乐透;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>为各类彩票随机选号</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane 最多可生成十五注彩票号码，每注 3 至 12 个号码，从最多 80 个号码中选取。可以让每个球最多只摇出一次，也可以像特别号和 Powerball 玩法那样，从另一组球中摇出最后一个球；还可以让某个喜爱的号码有更大的机会出现。</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>每注号码可按摇出顺序或从小到大列出</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>将各注号码复制到剪贴板，每注一行</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>计算从 n 个号码中选中 k 个中奖号码的概率</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>查看今日幸运号码</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>摇出五注号码后的主窗口</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>首次发布。</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>卸载 Brelvane</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane：彩票选号器</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>最多生成十五注彩票号码，每注 3 至 12 个号码，从最多 80 个号码中选取；还可查看任意一注的中奖概率，并将各注号码复制到剪贴板。</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>正在加载 Brelvane…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>Brelvane 无法在此浏览器中运行：它需要 WebAssembly，而此浏览器不支持或已将其禁用。</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>Brelvane 无法在此浏览器中运行：它需要 WebGL 来绘制窗口，而此浏览器不支持或已将其禁用。</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>Brelvane 加载失败。请检查网络连接，然后刷新页面。</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Brelvane 已退出。</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>brelvane::Announcer</name>
    <message>
        <source>… cut short</source>
        <translation>… 已截断</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>分隔线</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>免责声明</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>本程序仅供娱乐。本程序生成的任何号码均为纯随机结果。版权所有者特此声明，不对本软件作任何明示或默示的担保，包括但不限于对适销性或特定用途适用性的任何默示担保。对于因数据丢失或任何其他原因造成的任何特殊、附带、后果性、间接或类似损害，即使版权所有者或其代理人已被告知发生此类损害的可能性，版权所有者亦不承担任何责任。无论索赔形式如何，版权所有者对任何损害承担的责任在任何情况下均不超过为获得本软件使用许可而支付的价款。本软件的使用者自行承担与本软件及其生成的任何数据的质量和性能有关的全部风险。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>brelvane::LuckyNumberWindow</name>
    <message>
        <source>Today&apos;s Lucky No.</source>
        <translation>今日幸运号码</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>您今天的幸运号码是</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>尚未摇出任何号码。</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>注数：</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>每注&#x200a;??? 个号码：</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>号&#x2009;码&#x2009;池&#x2009;中&#x2009;共&#x2009;有</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>个号码：</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>（1～15）</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>（3～12）</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>（3～80）</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>注数</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>每注号码个数</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>号码总数</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> 摇号方式 </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>摇号方式</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>普通（每个球                        只摇出一次）</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>特别号 / Powerball          （末球从另一组摇出）</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>偏重喜爱号码？</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>偏重喜爱号码</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>喜爱号码</translation>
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
        <translation>输入号码</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>摇号</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>结果…</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>第 %1 行结果</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>复制到剪贴板(&amp;C)</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>今日幸运号码(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>排序(&amp;L)</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>按摇出顺序</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>从小到大</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>概率计算器(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>快速帮助(&amp;Q)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免责声明</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>概率计算器</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>从所有可选号码中选中全部</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>个中奖号码的概率</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>（不计顺序，号码总数为             个）为</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>修改蓝色输入框中的数字，然后单击“计算”查看结果</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>中奖号码个数</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>号码总数</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>概率</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>%1分之一</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>快速帮助</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>如何选号</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>只需回答窗口左侧的各项问题，然后单击“摇号”即可。</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>号码排序</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>选号器生成的号码既可以按摇出顺序（默认设置）排列，也可以从小到大排列，只需在主窗口菜单栏的“排序”菜单中单击所需的设置即可。不过，特别号 / Powerball 方式摇出的号码只能按摇出顺序排列。</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>特别号 / Powerball 摇号方式</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>采用特别号或 Powerball 方式摇号时，每个号码只出现一次，但最后一个号码除外，它从另一组球中摇出。因此，它可能与该注中已摇出的某个号码相同。</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>如何偏重喜爱号码</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>若要让某个号码在每注中有更大的机会被选中，请单击“是”，然后在“偏重喜爱号码？”栏的蓝色输入框中输入该号码。</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>打印或保存号码</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>若要打印或保存所选号码，只需单击“复制到剪贴板”按钮，然后将文本粘贴到记事本等文本编辑器中，即可在其中编辑、打印或保存。</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>关闭快速帮助</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>提示音将不会响起：%1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>无法加载 libcanberra：%1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>无法加载 libcanberra</translation>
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
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>为彩票选号。不带选项运行时将打开程序窗口。</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1也可写作 --%2。</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>配合 --odds 使用：两个数值。</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
请尝试执行“%2 --help”来获取更多信息。
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1 不适用于 %2 方式的号码，这些号码按摇出顺序列出
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>无法写入标准输出：%1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>未知选项“%1”；您是指 %2 吗？</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 只能与 %2 一起使用</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 和 %2 不能同时使用</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1：“%2”不是数字</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 需要 %2</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 需要 K 和 N</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1：%2 的值“%3”不是数字</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1：K 和 N 之后有多余的参数“%2”</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1：%2 的值 %3 不是整数</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 的值 %2 小于 %3</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 的值 %2 大于 %3 的值 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1：%2 的值 %3 小于 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1：%2 的值 %3 大于 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1：%2 的值 %3 大于 %4 的值 %5</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>无法打开窗口：%1，或者在终端中改用 --draw 或 --odds
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>未找到显示服务器；请设置 DISPLAY 或 WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>找不到 Qt 平台插件“%1”</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>找不到 Qt 平台插件“%1”；请从以下插件中选择：%2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>无法连接到显示服务器（%1）</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助信息并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本信息并退出。</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>摇出号码并逐行输出（每注一行），而不打开窗口。</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>配合 --draw 使用：注数，%1 至 %2。</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>配合 --draw 使用：每注的号码个数，%1 至 %2。</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>配合 --draw 使用：从 1 到此数之间摇出号码，取值 %1 至 %2。</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>配合 --draw 使用：像特别号和 Powerball 玩法那样，每注的最后一个球从另一组球中摇出；这样的各注号码按摇出顺序列出。</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>配合 --draw 使用：让此号码（1 至号码总数）有更大的机会出现。</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>配合 --draw 使用：每注号码从小到大列出。</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>输出从 N 个号码中选中 K 个中奖号码的概率，K 取 %1 至 %2，N 取 %3 至 %4。</translation>
    </message>
</context>
</TS>
