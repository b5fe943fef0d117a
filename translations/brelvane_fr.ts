<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Metadata</name>
    <message>
        <source>Lottery Number Picker</source>
        <extracomment>The kind of program a desktop&apos;s menu shows under its name.</extracomment>
        <translation>Générateur de numéros de loterie</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games, work out the odds and copy the games</source>
        <extracomment>The menu entry&apos;s tooltip, and the Windows Start-menu shortcut&apos;s description.</extracomment>
        <translation>Choisir des numéros pour les jeux de loterie, calculer les probabilités et copier les grilles</translation>
        <extra-nsis>ShortcutDescription</extra-nsis>
    </message>
    <message>
        <source>lottery;lotto;numbers;odds;powerball;</source>
        <extracomment>Words a desktop&apos;s search finds the program by, each followed by a semicolon.</extracomment>
        <translation>loto;loterie;numéros;grille;probabilité;powerball;</translation>
    </message>
    <message>
        <source>Pick numbers for lottery games</source>
        <extracomment>A software centre&apos;s one-line summary.</extracomment>
        <translation>Choisir des numéros pour les jeux de loterie</translation>
    </message>
    <message>
        <source>Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.</source>
        <translation>Brelvane remplit jusqu&apos;à quinze grilles de 3 à 12 numéros parmi 80 au plus. Chaque boule est tirée au plus une fois, ou la dernière est tirée d&apos;une nouvelle urne comme dans les jeux bonus et Powerball. Un numéro fétiche peut en outre avoir plus de chances de sortir.</translation>
    </message>
    <message>
        <source>List each game in the order drawn or from lowest to highest</source>
        <translation>Lister chaque grille dans l&apos;ordre du tirage ou du plus petit au plus grand</translation>
    </message>
    <message>
        <source>Copy the games to the clipboard, one line per game</source>
        <translation>Copier les grilles dans le presse-papiers, une ligne par grille</translation>
    </message>
    <message>
        <source>Work out the odds of any k winning numbers from n</source>
        <translation>Calculer la probabilité de trouver k numéros gagnants sur n</translation>
    </message>
    <message>
        <source>See a lucky number of the day</source>
        <translation>Voir le numéro porte-bonheur du jour</translation>
    </message>
    <message>
        <source>The main window after a draw of five games</source>
        <extracomment>A software centre&apos;s caption under the picture of the main window.</extracomment>
        <translation>La fenêtre principale avec cinq grilles générées</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>What a software centre says of this version.</extracomment>
        <translation>Première version.</translation>
    </message>
    <message>
        <source>Uninstall Brelvane</source>
        <extracomment>The Windows Start-menu shortcut that removes the program.</extracomment>
        <translation>Désinstaller Brelvane</translation>
        <extra-nsis>UninstallShortcut</extra-nsis>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Brelvane: lottery number picker</source>
        <translation>Brelvane&#xa0;: générateur de numéros de loterie</translation>
    </message>
    <message>
        <source>Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.</source>
        <translation>Remplissez jusqu&apos;à quinze grilles de loterie de 3 à 12 numéros parmi 80 au plus, consultez les probabilités de chaque grille et copiez les grilles dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Loading Brelvane…</source>
        <translation>Chargement de Brelvane…</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.</source>
        <translation>Brelvane ne peut pas fonctionner dans ce navigateur&#xa0;: il lui faut WebAssembly, et ce navigateur ne le prend pas en charge ou l&apos;a désactivé.</translation>
    </message>
    <message>
        <source>Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.</source>
        <translation>Brelvane ne peut pas fonctionner dans ce navigateur&#xa0;: il lui faut WebGL pour dessiner ses fenêtres, et ce navigateur ne le prend pas en charge ou l&apos;a désactivé.</translation>
    </message>
    <message>
        <source>Brelvane could not be loaded. Check the connection, then reload the page.</source>
        <translation>Brelvane n&apos;a pas pu être chargé. Vérifiez la connexion, puis rechargez la page.</translation>
    </message>
    <message>
        <source>Brelvane has ended.</source>
        <translation>Brelvane s&apos;est fermé.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The close box of a window&apos;s title bar, as screen readers name it.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>brelvane::AboutWindow</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>… tronqué</translation>
    </message>
</context>
<context>
    <name>brelvane::BallPicture</name>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
</context>
<context>
    <name>brelvane::Decoration</name>
    <message>
        <source>Line</source>
        <translation>Trait</translation>
    </message>
</context>
<context>
    <name>brelvane::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Exclusion de responsabilité</translation>
    </message>
    <message>
        <source>This program is designed for entertainment purposes only. Any numbers generated by this program are purely random. The Copyright Owner hereby disclaims all warranties relating to this software, whether express or implied, including without limitation any implied warranties of merchantability or fitness for a particular purpose. The Copyright Owner will not be liable for any special, incidental, consequential, indirect or similar damages due to a loss of data or any other reason, even if the Copyright Owner or an agent of the Copyright Owner has been advised of the possibility of such damages. In no event shall the Copyright Owner&apos;s liability for any damages ever exceed the price paid for the license to use the software, regardless of the form of the claim. The person using this software bears all risks as to the quality and performance of the software or any data generated by it.</source>
        <translation>Ce programme est conçu uniquement pour le divertissement. Les numéros qu&apos;il génère sont purement aléatoires. Le titulaire des droits d&apos;auteur exclut toute garantie relative à ce logiciel, expresse ou implicite, y compris, sans s&apos;y limiter, toute garantie implicite de qualité marchande ou d&apos;adéquation à un usage particulier. Le titulaire des droits d&apos;auteur ne sera pas responsable des dommages spéciaux, accessoires, consécutifs, indirects ou similaires dus à une perte de données ou à toute autre cause, même si lui-même ou l&apos;un de ses mandataires a été informé de la possibilité de tels dommages. En aucun cas la responsabilité du titulaire des droits d&apos;auteur ne dépassera le prix payé pour la licence d&apos;utilisation du logiciel, quelle que soit la forme de la réclamation. L&apos;utilisateur assume tous les risques quant à la qualité et aux performances du logiciel et des données générées par celui-ci.</translation>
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
        <translation>Porte-bonheur du jour</translation>
    </message>
    <message>
        <source>Your Lucky Number for the day is</source>
        <translation>Votre numéro porte-bonheur du jour est</translation>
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
        <translation>Grille %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No games were drawn.</source>
        <translation>Aucune grille n&apos;a été générée.</translation>
    </message>
    <message>
        <source>Brelvane</source>
        <translation>Brelvane</translation>
    </message>
    <message>
        <source>Number of Games:</source>
        <translation>Nombre de grilles&#xa0;:</translation>
    </message>
    <message>
        <source>Pick ??? Numbers:</source>
        <extracomment>Cyan question marks are laid over these: begin them where &quot;Pick &quot; ends, with blanks before them if need be.</extracomment>
        <translation>De  &#x2009;??? numéros&#xa0;:</translation>
    </message>
    <message>
        <source>From a total of</source>
        <extracomment>Cyan question marks follow it directly, then &quot;Numbers:&quot; on the line below: end it where the English ends, with blanks between its words if need be.</extracomment>
        <translation>Sur &#x2009;un total de</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>numéros&#xa0;:</translation>
    </message>
    <message>
        <source>(min1 / max 15)</source>
        <translation>(de 1 à 15)</translation>
    </message>
    <message>
        <source>(min 3 / max 12)</source>
        <translation>(de 3 à 12)</translation>
    </message>
    <message>
        <source>(min3 / max 80)</source>
        <translation>(de 3 à 80)</translation>
    </message>
    <message>
        <source> ???</source>
        <translation> ???</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Nombre de grilles</translation>
    </message>
    <message>
        <source>Pick how many Numbers</source>
        <translation>Numéros par grille</translation>
    </message>
    <message>
        <source>From a total of how many Numbers</source>
        <translation>Sur un total de combien de numéros</translation>
    </message>
    <message>
        <source> Draw Style </source>
        <translation> Type de tirage </translation>
    </message>
    <message>
        <source>Draw Style</source>
        <translation>Type de tirage</translation>
    </message>
    <message>
        <source>Normal (each ball           drawn only once)</source>
        <extracomment>The run of blanks breaks the line: two lines in all.</extracomment>
        <translation>Normal (chaque boule tirée une seule fois)</translation>
    </message>
    <message>
        <source>Bonus / Powerball (last ball from new batch)</source>
        <translation>Bonus / Powerball (dernière d&apos;une 2e urne)</translation>
    </message>
    <message>
        <source>Factor in Favourite Number ?</source>
        <translation>Favoriser un numéro fétiche&#xa0;?</translation>
    </message>
    <message>
        <source>Factor in Favourite Number</source>
        <translation>Favoriser un numéro fétiche</translation>
    </message>
    <message>
        <source>Favourite Number</source>
        <translation>Numéro fétiche</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Enter Number</source>
        <translation>Saisir ici</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Results ...</source>
        <translation>Grilles…</translation>
    </message>
    <message>
        <source>Result row %1</source>
        <translation>Ligne de résultat %1</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Today&apos;s &amp;Lucky No.</source>
        <translation>&amp;Porte-bonheur du jour</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;List Numbers</source>
        <translation>&amp;Liste des numéros</translation>
    </message>
    <message>
        <source>In Order Drawn</source>
        <translation>Dans l&apos;ordre du tirage</translation>
    </message>
    <message>
        <source>From lowest to highest</source>
        <translation>Du plus petit au plus grand</translation>
    </message>
    <message>
        <source>&amp;Probability Calculator</source>
        <translation>Calculateur de &amp;probabilités</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Quick Help</source>
        <translation>&amp;Aide rapide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Exclusion de responsabilité</translation>
    </message>
</context>
<context>
    <name>brelvane::OddsCalculator</name>
    <message>
        <source>Probability Calculator</source>
        <translation>Calculateur de probabilités</translation>
    </message>
    <message>
        <source>The probability of selecting the</source>
        <translation>La probabilité de trouver les</translation>
    </message>
    <message>
        <source>winning lotto numbers</source>
        <translation>numéros gagnants</translation>
    </message>
    <message>
        <source>in any order from a total of        possible numbers is</source>
        <extracomment>The entry for the total stands over the run of blanks: end the words before it where &quot;of&quot; ends, and begin the words after it where &quot;possible&quot; begins.</extracomment>
        <translation>dans le désordre parmi les         numéros est de</translation>
    </message>
    <message>
        <source>Edit the blue text fields, then press calculate to view results</source>
        <translation>Modifiez les champs, puis cliquez sur «&#xa0;Calculer&#xa0;»</translation>
    </message>
    <message>
        <source>Winning numbers</source>
        <translation>Numéros gagnants</translation>
    </message>
    <message>
        <source>Total of possible numbers</source>
        <translation>Total des numéros possibles</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Probabilité</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>%1 to one</source>
        <extracomment>The odds that end the sentence &quot;... possible numbers is&quot;; %1 is the count, 7059052.</extracomment>
        <translation>1 sur %1</translation>
    </message>
</context>
<context>
    <name>brelvane::QuickHelpWindow</name>
    <message>
        <source>Quick Help</source>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <source>Making a Selection</source>
        <translation>Faire une sélection</translation>
    </message>
    <message>
        <source>Simply answer the questions on the left side of the selector, then press calculate.</source>
        <translation>Répondez simplement aux questions à gauche de la fenêtre, puis cliquez sur «&#xa0;Générer&#xa0;».</translation>
    </message>
    <message>
        <source>Listing the Numbers</source>
        <translation>Liste des numéros</translation>
    </message>
    <message>
        <source>The numbers generated by the selector can be listed either in the order drawn (the default setting) or from lowest to highest by clicking on the desired setting in the List Numbers column of the main menu. However, powerball selections can only be listed in the order drawn.</source>
        <translation>Les numéros générés peuvent être listés dans l&apos;ordre du tirage (réglage par défaut) ou du plus petit au plus grand, en cliquant sur le réglage voulu dans le menu «&#xa0;Liste des numéros&#xa0;» de la fenêtre principale. Les grilles bonus ou Powerball sont toutefois toujours listées dans l&apos;ordre du tirage.</translation>
    </message>
    <message>
        <source>Bonus / Powerball Style Draw</source>
        <translation>Tirage bonus / Powerball</translation>
    </message>
    <message>
        <source>With a bonus or powerball style draw each number appears only once, except for the last number which is drawn from a new batch. This means that it may be the same as one of the other balls already drawn in the game.</source>
        <translation>Dans un tirage bonus ou Powerball, chaque numéro ne sort qu&apos;une fois, sauf le dernier, tiré d&apos;une nouvelle urne. Il peut donc être identique à l&apos;une des boules déjà tirées dans la grille.</translation>
    </message>
    <message>
        <source>To Factor In Your Favourite Number</source>
        <translation>Favoriser votre numéro fétiche</translation>
    </message>
    <message>
        <source>To give a particular number a greater chance of being selected in each game click &quot;Yes&quot; and enter the number in the blue text field of the &quot;Factor In Favourite Number&quot; box.</source>
        <translation>Pour donner à un numéro plus de chances de sortir dans chaque grille, cliquez sur «&#xa0;Oui&#xa0;» et saisissez ce numéro dans le champ bleu du cadre «&#xa0;Favoriser un numéro fétiche&#xa0;».</translation>
    </message>
    <message>
        <source>Printing or Saving Selections</source>
        <translation>Imprimer ou enregistrer</translation>
    </message>
    <message>
        <source>To print or save a selection of numbers simply press the Copy to Clipboard button then paste the selected text into a notepad or wordpad document. From there you can edit, print or save the information.</source>
        <translation>Pour imprimer ou enregistrer des grilles, cliquez sur «&#xa0;Copier dans le presse-papiers&#xa0;», puis collez le texte dans un éditeur de texte. Vous pourrez alors le modifier, l&apos;imprimer ou l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>Close Quick Help</source>
        <translation>Fermer l&apos;aide rapide</translation>
    </message>
</context>
<context>
    <name>brelvane::SoundThemeBell</name>
    <message>
        <source>the bell stays silent: %1
</source>
        <translation>pas de signal sonore&#xa0;: %1
</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded: %1</source>
        <translation>impossible de charger libcanberra&#xa0;: %1</translation>
    </message>
    <message>
        <source>libcanberra cannot be loaded</source>
        <translation>impossible de charger libcanberra</translation>
    </message>
</context>
<context>
    <name>brelvane::WindowDesign</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>The numbers a box accepts, as a screen reader reads them after the box&apos;s name: %1 is the least, %2 the most (&quot;1 to 15&quot;).</extracomment>
        <translation>de %1 à %2</translation>
    </message>
</context>
<context>
    <name>brelvane::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Picks numbers for lottery games. Without options it opens its window.</source>
        <translation>Choisit des numéros pour les jeux de loterie. Sans option, ouvre sa fenêtre.</translation>
    </message>
    <message>
        <source>%1 Also --%2.</source>
        <translation>%1 Ou --%2.</translation>
    </message>
    <message>
        <source>With --odds: the two counts.</source>
        <translation>Avec --odds&#xa0;: les deux nombres.</translation>
    </message>
    <message>
        <source>%1
Try &apos;%2 --help&apos; for more information.
</source>
        <translation>%1
Saisissez «&#xa0;%2 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 games, which are listed in the order drawn
</source>
        <translation>%1 ne s&apos;applique pas aux grilles %2, listées dans l&apos;ordre du tirage
</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1
</source>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;; did you mean %2?</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»&#xa0;; vouliez-vous dire %2&#xa0;?</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 requiert une valeur</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 s&apos;utilise avec %2</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be given together</source>
        <translation>%1 et %2 s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 requiert %2</translation>
    </message>
    <message>
        <source>%1 needs K and N</source>
        <translation>%1 requiert K et N</translation>
    </message>
    <message>
        <source>%1: %2 &apos;%3&apos; is not a number</source>
        <translation>%1&#xa0;: %2 «&#xa0;%3&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos; after K and N</source>
        <translation>%1&#xa0;: argument inattendu «&#xa0;%2&#xa0;» après K et N</translation>
    </message>
    <message>
        <source>%1: %2 %3 is not a whole number</source>
        <translation>%1&#xa0;: %2 %3 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 %2 is less than %3</source>
        <translation>%1 %2 est inférieur à %3</translation>
    </message>
    <message>
        <source>%1 %2 is more than %3 %4</source>
        <translation>%1 %2 est supérieur à %3 %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is less than %4</source>
        <translation>%1&#xa0;: %2 %3 est inférieur à %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4</source>
        <translation>%1&#xa0;: %2 %3 est supérieur à %4</translation>
    </message>
    <message>
        <source>%1: %2 %3 is more than %4 %5</source>
        <translation>%1&#xa0;: %2 %3 est supérieur à %4 %5</translation>
    </message>
    <message>
        <source>cannot open a window: %1, or use --draw or --odds in a terminal
</source>
        <translation>impossible d&apos;ouvrir une fenêtre&#xa0;: %1, ou utilisez --draw ou --odds dans un terminal
</translation>
    </message>
    <message>
        <source>no display; set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>aucun affichage&#xa0;; définissez DISPLAY ou WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;</source>
        <translation>aucun greffon de plateforme Qt «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no Qt platform plugin &apos;%1&apos;; choose one of %2</source>
        <translation>aucun greffon de plateforme Qt «&#xa0;%1&#xa0;»&#xa0;; choisissez parmi %2</translation>
    </message>
    <message>
        <source>cannot reach the display (%1)</source>
        <translation>impossible d&apos;atteindre l&apos;affichage (%1)</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Draw games and print them, one line each, instead of opening the window.</source>
        <translation>Génère des grilles et les affiche, une par ligne, au lieu d&apos;ouvrir la fenêtre.</translation>
    </message>
    <message>
        <source>With --draw: how many games, %1 to %2.</source>
        <translation>Avec --draw&#xa0;: combien de grilles, de %1 à %2.</translation>
    </message>
    <message>
        <source>With --draw: how many numbers a game picks, %1 to %2.</source>
        <translation>Avec --draw&#xa0;: combien de numéros par grille, de %1 à %2.</translation>
    </message>
    <message>
        <source>With --draw: the numbers are drawn from 1 to this, %1 to %2.</source>
        <translation>Avec --draw&#xa0;: les numéros sont tirés de 1 jusqu&apos;à ce nombre, de %1 à %2.</translation>
    </message>
    <message>
        <source>With --draw: take the last ball of each game from a new batch, as in bonus and powerball games; such games are listed in the order drawn.</source>
        <translation>Avec --draw&#xa0;: tire la dernière boule de chaque grille d&apos;une nouvelle urne, comme dans les jeux bonus et Powerball&#xa0;; ces grilles sont listées dans l&apos;ordre du tirage.</translation>
    </message>
    <message>
        <source>With --draw: give this number, from 1 to the total, a greater chance to appear.</source>
        <translation>Avec --draw&#xa0;: donne à ce numéro, de 1 au total, plus de chances de sortir.</translation>
    </message>
    <message>
        <source>With --draw: list each game from lowest to highest.</source>
        <translation>Avec --draw&#xa0;: liste chaque grille du plus petit au plus grand numéro.</translation>
    </message>
    <message>
        <source>Print the odds of selecting K winning numbers from N, K %1 to %2 and N %3 to %4.</source>
        <translation>Affiche la probabilité de trouver K numéros gagnants sur N, K de %1 à %2 et N de %3 à %4.</translation>
    </message>
</context>
</TS>
