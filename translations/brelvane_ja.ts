<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>ロト数字ジェネレーター</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>ロトの数字を選び、当選確率を計算して、結果をコピーします</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>ロト;宝くじ;ロト6;ロト7;ミニロト;数字;番号;抽選;当選;確率;予想;パワーボール;lotto;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>ロトの数字を自動で選ぶ</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane は、最大80個の数字から3～12個を選ぶロトの口を、最大15口まで作成します。どの球も1回だけ抽選するか、ボーナスや Powerball のように最後の1球だけを別の抽選機から抽選するかを選べます。好きな数字を出やすくすることもできます。</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>各口の数字を抽選順または小さい順に表示</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>結果を1口1行でクリップボードにコピー</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>n 個の中から k 個の当選数字を当てる確率を計算</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>今日のラッキーナンバーを表示</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>5口を抽選した後のメインウィンドウ</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>最初のリリースです。</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>Brelvane のアンインストール</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane: ロト数字ジェネレーター</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>最大80個の数字から3～12個を選ぶロトの口を最大15口まで作成し、各口の当選確率を確かめて、クリップボードにコピーできます。</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>Brelvane を読み込み中…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>Brelvane はこのブラウザーでは動作しません。WebAssembly が必要ですが、このブラウザーは対応していないか、無効になっています。</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>Brelvane はこのブラウザーでは動作しません。ウィンドウの描画に WebGL が必要ですが、このブラウザーは対応していないか、無効になっています。</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>Brelvane を読み込めませんでした。接続を確認してから、ページを再読み込みしてください。</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Brelvane は終了しました。</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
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
        <translation>… 以下省略</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>%1行目</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>免責事項</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>本プログラムは娯楽のみを目的としています。本プログラムが生成する数字はすべて無作為なものです。著作権者は、本ソフトウェアに関して、商品性および特定目的への適合性に関する黙示の保証を含みこれらに限られない、明示または黙示を問わず一切の保証を否認します。著作権者は、データの損失その他いかなる理由による特別損害、付随的損害、結果的損害、間接損害またはこれらに類する損害についても、たとえ著作権者またはその代理人がその損害の可能性を知らされていた場合であっても、責任を負いません。いかなる場合も、請求の形式にかかわらず、損害に対する著作権者の責任は、本ソフトウェアの使用許諾に対して支払われた代金を超えないものとします。本ソフトウェアの品質および性能、ならびに本ソフトウェアが生成するデータに関する危険はすべて、本ソフトウェアの使用者が負うものとします。</translation>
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
        <translation>ラッキーナンバー</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>今日のあなたの            ラッキーナンバーは</translation>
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
        <translation>%1口目: %2。</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>抽選された口はありません。</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>口数:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>選択&#x200a;??? 個:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>数字は、&#x2009;全部で</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>個:</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(1～15)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(3～12)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(3～80)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>口数</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>1口の数字の個数</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>数字の総数</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> 抽選方式 </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>抽選方式</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>通常 (数字の                 重複なし)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>ボーナス / Powerball          (最後の1球は別途抽選)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>好きな数字の優先</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>好きな数字の優先</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>好きな数字</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>有</translation>
    </message>
    <message>
        <source>No</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>数字を入力</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>抽選</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>結果をコピー</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>結果 ...</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>結果の%1行目</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>メニューバー</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>結果をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>ラッキーナンバー(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>並び順(&amp;L)</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>抽選順</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>小さい順</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>確率計算(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>クイックヘルプ(&amp;Q)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>免責事項</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>確率計算</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>当選数字</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>個を当てる確率は</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>順番を問わず、数字の総数が        個のとき</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>青い欄の数字を変えて「計算」を押してください</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>当選数字の個数</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>数字の総数</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>確率</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>%1分の1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>クイックヘルプ</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>数字の選び方</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>画面左側の質問に答えて、「抽選」を押すだけです。</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>数字の並び順</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>抽選された数字は、抽選順 (初期設定) または小さい順で表示できます。メニューの「並び順」で、表示したい順序をクリックしてください。ただし、ボーナス / Powerball 方式の口は、常に抽選順で表示されます。</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>ボーナス / Powerball 方式</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>ボーナス / Powerball 方式の抽選では、どの数字も1回しか出ませんが、最後の数字だけは別の抽選機から抽選されます。そのため、同じ口ですでに出た数字と重なることがあります。</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>好きな数字を優先するには</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>特定の数字が各口で選ばれやすくなるようにするには、「有」をクリックし、「好きな数字の優先」枠の青い入力欄にその数字を入力します。</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>印刷と保存</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>選んだ数字を印刷または保存するには、「結果をコピー」ボタンを押してから、メモ帳やワードパッドなどに貼り付けます。そこで編集、印刷、保存ができます。</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>ベルは鳴りません: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>libcanberra を読み込めません: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>libcanberra を読み込めません</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>%1から%2</translation>
    </message>
</context>
<context>
    <name>brelvane::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>ロトの数字を選びます。オプションを付けずに起動すると、ウィンドウを開きます。</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 --%2 でも指定できます。</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>--odds 使用時: 2つの数値。</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
詳しくは &apos;%2 --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%2 の口は抽選順で表示されるため、%1 は使えません
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>標準出力に書き込めません: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>不明なオプション &apos;%1&apos;。%2 のことですか？</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 に値は指定できません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 は %2 と一緒に使います</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 と %2 は同時に指定できません</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; は数値ではありません</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 には %2 が必要です</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 には K と N が必要です</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1: %2 &apos;%3&apos; は数値ではありません</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1: K と N の後に予期しない引数 &apos;%2&apos; があります</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1: %2 %3 は整数ではありません</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2 は %3 未満です</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2 は %3 %4 を超えています</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1: %2 %3 は %4 未満です</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1: %2 %3 は %4 を超えています</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1: %2 %3 は %4 %5 を超えています</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>ウィンドウを開けません: %1。端末で --draw または --odds を使うこともできます
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>ディスプレイがありません。DISPLAY または WAYLAND_DISPLAY を設定してください</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>Qt プラットフォームプラグイン &apos;%1&apos; がありません</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>Qt プラットフォームプラグイン &apos;%1&apos; がありません。%2 のいずれかを選んでください</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>ディスプレイに接続できません (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>ウィンドウを開かずに抽選し、1口を1行で出力します。</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>--draw 使用時: 口数 (%1～%2)。</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>--draw 使用時: 1口の数字の個数 (%1～%2)。</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>--draw 使用時: 1からこの値までの数字から抽選します (%1～%2)。</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>--draw 使用時: ボーナスや Powerball のように、各口の最後の1球を別の抽選機から抽選します。この口は抽選順で表示されます。</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>--draw 使用時: この数字 (1～総数) を出やすくします。</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>--draw 使用時: 各口を小さい順に並べます。</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>N 個の中から K 個の当選数字を当てる確率を出力します (K は %1～%2、N は %3～%4)。</translation>
    </message>
</context>
</TS>
