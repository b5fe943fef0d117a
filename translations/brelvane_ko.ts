<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>로또 번호 생성기</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>로또 게임 번호를 고르고, 당첨 확률을 계산하고, 게임을 복사합니다</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>로또;복권;로또번호;번호;생성기;추천;추첨;당첨;확률;게임;파워볼;lotto;lottery;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>로또 게임 번호 고르기</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane에서는 최대 80개의 번호 중에서 3~12개 번호로 된 로또 게임을 최대 15개까지 만들 수 있습니다. 모든 공을 한 번씩만 추첨하거나, 보너스 게임과 Powerball 게임처럼 마지막 공을 따로 추첨할 수 있으며, 좋아하는 번호가 더 잘 나오게 할 수도 있습니다.</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>각 게임을 추첨 순서 또는 오름차순으로 표시</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>게임을 한 줄에 하나씩 클립보드에 복사</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>n개 중 당첨 번호 k개를 맞힐 확률 계산</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>오늘의 행운 번호 보기</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>게임 5개를 추첨한 뒤의 주 창</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>첫 릴리스입니다.</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>Brelvane 제거</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane: 로또 번호 생성기</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>최대 80개의 번호 중에서 3~12개 번호로 된 로또 게임을 최대 15개까지 만들고, 각 게임의 당첨 확률을 확인하고, 게임을 클립보드에 복사하세요.</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>Brelvane 불러오는 중…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>이 브라우저에서는 Brelvane 프로그램을 실행할 수 없습니다. WebAssembly가 필요한데, 이 브라우저에서 지원되지 않거나 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>이 브라우저에서는 Brelvane 프로그램을 실행할 수 없습니다. 창을 그리려면 WebGL이 필요한데, 이 브라우저에서 지원되지 않거나 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>Brelvane 프로그램을 불러오지 못했습니다. 연결을 확인한 다음 페이지를 새로 고치세요.</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Brelvane 프로그램이 종료되었습니다.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>brelvane::Announcer</name>
    <message>
        <source>… cut short</source>
        <translation>… 이하 생략</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>%1행</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>구분선</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>면책 조항</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>이 프로그램은 오락용으로만 만들어졌습니다. 이 프로그램이 생성하는 번호는 모두 순전히 무작위입니다. 저작권자는 상품성 또는 특정 목적에의 적합성에 대한 묵시적 보증을 포함하되 이에 국한되지 않는, 이 소프트웨어와 관련된 명시적이거나 묵시적인 모든 보증을 부인합니다. 저작권자는 저작권자 또는 그 대리인이 그러한 손해의 가능성을 통지받았더라도, 데이터 손실 또는 기타 사유로 인한 특별 손해, 부수적 손해, 결과적 손해, 간접 손해 또는 이와 유사한 손해에 대해 책임을 지지 않습니다. 어떠한 경우에도 손해에 대한 저작권자의 책임은 청구의 형식과 관계없이 이 소프트웨어의 사용 라이선스에 대해 지불한 금액을 초과하지 않습니다. 이 소프트웨어의 품질과 성능, 그리고 이 소프트웨어가 생성한 데이터에 관한 모든 위험은 소프트웨어 사용자가 부담합니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>brelvane::LuckyNumberWindow</name>
    <message>
        <source>Today&apos;s Lucky No.</source>
        <translation>오늘의 행운 번호</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>오늘의 행운 번호는</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>brelvane::MainWindow</name>
    <message>
        <source>Game %1: %2.</source>
        <translation>게임 %1: %2.</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>추첨된 게임이 없습니다.</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>게임 수:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>번호 ???개 선택:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>추첨 대상 번호 총</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>개 중에서:</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(1 ~ 15)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(3 ~ 12)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(3 ~ 80)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>게임 수</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>게임당 번호 개수</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>전체 번호 개수</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> 추첨 방식 </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>추첨 방식</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>일반 (각 공을                 한 번만 추첨)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>보너스 / Powerball (마지막 공 따로 추첨)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>좋아하는 번호 반영</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>좋아하는 번호 반영</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>좋아하는 번호</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>No</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>번호 입력</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>추첨</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>결과 ...</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>결과 %1행</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>메뉴 표시줄</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>클립보드에 복사(&amp;C)</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>오늘의 행운 번호(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>번호 정렬(&amp;L)</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>추첨 순서대로</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>확률 계산기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>빠른 도움말(&amp;Q)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>프로그램 정보</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>면책 조항</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>확률 계산기</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>로또 당첨 번호</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>개를 모두</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>순서에 관계없이 전체 번호             개 중 맞힐 확률은</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>파란색 입력란을 고친 뒤 [계산]을 누르세요</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>당첨 번호</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>전체 번호 개수</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>당첨 확률</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>%1분의 1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>빠른 도움말</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>번호 고르기</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>창 왼쪽의 질문에 답한 다음 [추첨] 버튼을 누르세요.</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>번호 정렬</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>생성된 번호는 추첨 순서대로(기본 설정) 또는 오름차순으로 표시할 수 있으며, 주 창의 [번호 정렬] 메뉴에서 원하는 설정을 클릭하면 됩니다. 단, 보너스 / Powerball 방식 게임은 추첨 순서대로만 표시됩니다.</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>보너스 / Powerball 방식 추첨</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>보너스 / Powerball 방식 추첨에서는 각 번호가 한 번씩만 나오지만, 마지막 번호는 별도의 추첨기에서 뽑습니다. 따라서 마지막 번호는 같은 게임에서 이미 나온 번호와 같을 수도 있습니다.</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>좋아하는 번호 반영하기</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>특정 번호가 각 게임에서 더 잘 뽑히게 하려면 [켬]을 클릭하고 ‘좋아하는 번호 반영’ 상자의 파란색 입력란에 그 번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>번호 인쇄 및 저장</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>번호를 인쇄하거나 저장하려면 [클립보드에 복사] 버튼을 누른 다음 메모장 같은 텍스트 편집기에 붙여 넣으세요. 거기에서 내용을 편집하거나 인쇄하거나 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>빠른 도움말 닫기</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>알림음이 울리지 않습니다: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>libcanberra를 불러올 수 없음: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>libcanberra를 불러올 수 없음</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>%1부터 %2까지</translation>
    </message>
</context>
<context>
    <name>brelvane::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>로또 게임 번호를 골라 줍니다. 옵션 없이 실행하면 프로그램 창을 엽니다.</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 --%2도 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>--odds 사용 시: 두 개의 수.</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
자세한 내용은 &apos;%2 --help&apos;를 실행해 보세요.
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%2 게임은 추첨 순서대로 출력되므로 %1 옵션이 적용되지 않습니다
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>표준 출력에 쓸 수 없습니다: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>알 수 없는 옵션 &apos;%1&apos;; %2 옵션을 찾으셨나요?</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 옵션에는 값을 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 옵션에는 값이 필요합니다</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>예상하지 못한 인자 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 옵션은 %2 옵션과 함께만 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1, %2 옵션은 함께 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos;은(는) 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 옵션에는 %2 옵션이 필요합니다</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 옵션에는 K와 N이 필요합니다</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1: %2 &apos;%3&apos;은(는) 숫자가 아닙니다</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1: K와 N 뒤에 예상하지 못한 인자 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1: %2 %3은(는) 정수가 아닙니다</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2은(는) %3보다 작습니다</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2은(는) %3 %4보다 큽니다</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1: %2 %3은(는) %4보다 작습니다</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1: %2 %3은(는) %4보다 큽니다</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1: %2 %3은(는) %4 %5보다 큽니다</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>창을 열 수 없습니다: %1. 터미널에서는 --draw 또는 --odds를 사용할 수 있습니다
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>디스플레이 없음; DISPLAY 또는 WAYLAND_DISPLAY를 설정하세요</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>Qt 플랫폼 플러그인 &apos;%1&apos; 없음</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>Qt 플랫폼 플러그인 &apos;%1&apos; 없음; 다음 중 하나를 선택하세요: %2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>디스플레이에 연결할 수 없음 (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>버전을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>창을 여는 대신 게임을 추첨하여 한 줄에 하나씩 출력합니다.</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>--draw 사용 시: 게임 수, %1~%2.</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>--draw 사용 시: 게임당 번호 개수, %1~%2.</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>--draw 사용 시: 1부터 이 값까지의 번호에서 추첨합니다. %1~%2.</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>--draw 사용 시: 보너스·Powerball 게임처럼 각 게임의 마지막 공을 별도의 추첨기에서 뽑습니다. 이런 게임은 추첨 순서대로 출력됩니다.</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>--draw 사용 시: 이 번호(1부터 전체 번호 개수까지)가 나올 확률을 높입니다.</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>--draw 사용 시: 각 게임을 오름차순으로 출력합니다.</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>N개 중 당첨 번호 K개를 맞힐 확률을 출력합니다. K는 %1~%2, N은 %3~%4.</translation>
    </message>
</context>
</TS>
