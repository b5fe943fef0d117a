<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>Loto Sayı Seçici</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>Loto kolonları için sayı seçin, kazanma olasılığını hesaplayın ve kolonları kopyalayın</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>loto;piyango;sayısal;sayı;numara;çekiliş;kolon;kupon;olasılık;ihtimal;şans;rastgele;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>Loto kolonları için sayı seçin</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane, en çok 80 sayılık bir havuzdan 3 ila 12 sayılık, on beşe kadar loto kolonu doldurur. İsterseniz her top en fazla bir kez çekilir, isterseniz bonus ve Powerball oyunlarındaki gibi son top ayrı bir küreden gelir. Favori bir sayının çıkma şansını da artırabilirsiniz.</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>Her kolonu çekiliş sırasıyla ya da küçükten büyüğe listeleme</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>Kolonları panoya, her kolon bir satırda olacak şekilde kopyalama</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>n sayıdan k kazanan sayıyı bilme olasılığını hesaplama</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>Günün şanslı sayısını görme</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>Beş kolonluk bir çekilişten sonra ana pencere</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>İlk sürüm.</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>Brelvane Programını Kaldır</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane: loto sayı seçici</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>En çok 80 sayılık bir havuzdan 3 ila 12 sayılık, on beşe kadar loto kolonu doldurun, her kolonun kazanma olasılığını görün ve kolonları panoya kopyalayın.</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>Brelvane yükleniyor…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>Brelvane bu tarayıcıda çalışamıyor: WebAssembly gerekiyor; bu tarayıcıda WebAssembly yok ya da devre dışı.</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>Brelvane bu tarayıcıda çalışamıyor: pencerelerini çizmek için WebGL gerekiyor; bu tarayıcıda WebGL yok ya da devre dışı.</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>Brelvane yüklenemedi. Bağlantıyı kontrol edip sayfayı yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Brelvane kapandı.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>brelvane::Announcer</name>
    <message>
        <source>… cut short</source>
        <translation>… kısaltıldı</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>Satır %1</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Sorumluluk Reddi</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>Bu program yalnızca eğlence amaçlıdır. Program tarafından üretilen tüm sayılar tamamen rastgeledir. Telif hakkı sahibi, bu yazılımla ilgili açık veya örtülü tüm garantileri, başta ticari elverişlilik veya belirli bir amaca uygunluk garantileri olmak üzere, reddeder. Telif hakkı sahibi, kendisine veya temsilcisine bu tür zararların olasılığı bildirilmiş olsa bile, veri kaybından veya başka bir nedenden doğan özel, arızi, sonuçsal, dolaylı veya benzeri zararlardan sorumlu değildir. Telif hakkı sahibinin herhangi bir zarara ilişkin sorumluluğu, talebin biçimi ne olursa olsun, hiçbir durumda yazılımın kullanım lisansı için ödenen bedeli aşamaz. Yazılımın ve onunla üretilen verilerin kalitesi ve performansıyla ilgili tüm riskler, yazılımı kullanan kişiye aittir.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>brelvane::LuckyNumberWindow</name>
    <message>
        <source>Today&apos;s Lucky No.</source>
        <translation>Günün Şanslı Sayısı</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>Bugünkü şanslı sayınız</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>brelvane::MainWindow</name>
    <message>
        <source>Game %1: %2.</source>
        <translation>Kolon %1: %2.</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>Hiç kolon çekilmedi.</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>Kolon Sayısı:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>Seç &#x200a;&#x200a;??? Sayı:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>Havuzda   olan</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Sayıdan:</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(1 ile 15 arası)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(3 ile 12 arası)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(3 ile 80 arası)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Kolon sayısı</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>Kaç sayı seçilecek</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>Toplam kaç sayıdan</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> Çekiliş Türü </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>Çekiliş türü</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>Normal (her top           bir kez çekilir)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>Bonus / Powerball (son top ayrı küreden)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>Favori Sayınız Var mı?</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>Favori sayınız var mı</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>Favori sayı</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Var</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Sayı Girin</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Çekiliş Yap</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Panoya Kopyala</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>Sonuç ...</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>Sonuç satırı %1</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menü çubuğu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Panoya Kopyala</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>&amp;Günün Şanslı Sayısı</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>&amp;Sıralama</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>Çekiliş Sırasına Göre</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>Küçükten Büyüğe</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>&amp;Olasılık Hesaplayıcı</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>&amp;Hızlı Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Sorumluluk Reddi</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>Olasılık Hesaplayıcı</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>Çekilişteki</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>kazanan loto sayısını</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>herhangi bir sırayla toplam        sayıdan bilme şansı</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>Mavi alanları düzenleyip “Hesapla” düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>Kazanan sayılar</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>Toplam sayı adedi</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Olasılık</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>1/%1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>Hızlı Yardım</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>Sayı Seçimi</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>Pencerenin solundaki soruları yanıtlayıp “Çekiliş Yap” düğmesine tıklamanız yeterli.</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>Sayıları Listeleme</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>Üretilen sayılar, ana penceredeki “Sıralama” menüsünde seçilen ayara göre çekiliş sırasıyla (varsayılan ayar) ya da küçükten büyüğe listelenir. Ancak Bonus / Powerball kolonları her zaman çekiliş sırasıyla listelenir.</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>Bonus / Powerball Çekilişi</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>Bonus / Powerball türü çekilişte her sayı yalnızca bir kez çıkar; ancak son sayı ayrı bir küreden çekilir. Bu nedenle son sayı, aynı kolonda daha önce çekilmiş sayılardan biriyle aynı olabilir.</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>Favori Sayı Kullanımı</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>Belirli bir sayının her kolonda seçilme şansını artırmak için “Var” seçeneğini işaretleyin ve sayıyı “Favori Sayınız Var mı?” bölümündeki mavi metin kutusuna yazın.</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>Yazdırma ve Kaydetme</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>Kolonları yazdırmak veya kaydetmek için “Panoya Kopyala” düğmesine tıklayın, ardından metni Not Defteri ya da WordPad gibi bir metin düzenleyiciye yapıştırın. Orada bilgileri düzenleyebilir, yazdırabilir veya kaydedebilirsiniz.</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>Hızlı Yardımı Kapat</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>uyarı sesi çalınmayacak: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>libcanberra yüklenemiyor: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>libcanberra yüklenemiyor</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>%1 ile %2 arası</translation>
    </message>
</context>
<context>
    <name>brelvane::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>Loto kolonları için sayı seçer. Seçeneksiz çalıştırılırsa penceresini açar.</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 Diğer adı: --%2.</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>--odds ile: iki sayı.</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
Daha fazla bilgi için &apos;%2 --help&apos; yazın.
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1, çekiliş sırasıyla listelenen %2 kolonlarına uygulanmaz
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>standart çıktıya yazılamıyor: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>bilinmeyen seçenek &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>bilinmeyen seçenek &apos;%1&apos;; şunu mu demek istediniz: %2?</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 değer almaz</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 bir değer gerektirir</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>beklenmeyen argüman &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 yalnızca %2 ile kullanılır</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 ve %2 birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; bir sayı değil</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 için %2 gerekir</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 için K ve N gerekir</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1: %2 &apos;%3&apos; bir sayı değil</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1: K ve N&apos;den sonra beklenmeyen argüman &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1: %2 %3 bir tam sayı değil</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2, en az %3 olmalı</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2, %3 %4 değerinden büyük</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1: %2 %3, en az %4 olmalı</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1: %2 %3, en fazla %4 olabilir</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1: %2 %3, %4 %5 değerinden büyük</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>pencere açılamıyor: %1; ya da bir uçbirimde --draw veya --odds kullanın
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>ekran yok; DISPLAY veya WAYLAND_DISPLAY değişkenini ayarlayın</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>&apos;%1&apos; Qt platform eklentisi yok</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>&apos;%1&apos; Qt platform eklentisi yok; şunlardan birini seçin: %2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>ekrana ulaşılamıyor (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>Pencereyi açmak yerine kolonları çeker ve her satıra bir kolon yazar.</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>--draw ile: kolon sayısı, %1 ile %2 arası.</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>--draw ile: bir kolondaki sayı adedi, %1 ile %2 arası.</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>--draw ile: sayılar 1&apos;den bu değere kadar çekilir; %1 ile %2 arası.</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>--draw ile: bonus ve powerball oyunlarındaki gibi her kolonun son topunu ayrı bir küreden çeker; bu kolonlar çekiliş sırasıyla listelenir.</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>--draw ile: 1 ile toplam arasındaki bu sayının çıkma şansını artırır.</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>--draw ile: her kolonu küçükten büyüğe listeler.</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>N sayı içinden K kazanan sayıyı bilme olasılığını yazar; K %1 ile %2, N %3 ile %4 arası.</translation>
    </message>
</context>
</TS>
