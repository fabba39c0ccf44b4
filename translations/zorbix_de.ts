<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HelpText</name>
    <message>
        <source>%1 MENU - %2</source>
        <extracomment>A heading of the help: the menu&apos;s name, then the item&apos;s caption in capitals.</extracomment>
        <translation>MENÜ %1 - %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the File menu in a heading</comment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>OPTION</source>
        <comment>the Options menu in a heading</comment>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>HELP</source>
        <comment>the Help menu in a heading</comment>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Sets how loud every sound plays, from %1% down to %2%. The game remembers the choice for the next time.</source>
        <translation>Stellt ein, wie laut alle Töne spielen, von %1&#xa0;% bis hinunter zu %2&#xa0;%. Das Spiel merkt sich die Wahl für das nächste Mal.</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TASTATUR</translation>
    </message>
    <message>
        <source>The %1 bar pulls the lever, like a click on the lever. Holding it down pulls once; let go and press again for the next spin. Keys %2 to %3 choose the bets $%4 to $%5, key %6 chooses $%7 and key %8 chooses $%9.</source>
        <translation>Die %1 zieht den Hebel, wie ein Klick auf den Hebel. Gedrückt halten zieht einmal; für die nächste Drehung loslassen und erneut drücken. Die Tasten %2 bis %3 wählen die Einsätze $%4 bis $%5, die Taste %6 wählt $%7 und die Taste %8 wählt $%9.</translation>
    </message>
    <message>
        <source>In player mode, key %1 is the Buy button and key %2 the Cash-In button. Alt and the underlined letter open the File, Options and Help menus.</source>
        <translation>Im Spielermodus ist die Taste %1 die Schaltfläche „Kaufen“ und die Taste %2 die Schaltfläche „Auszahlen“. Alt und der unterstrichene Buchstabe öffnen die Menüs Datei, Optionen und Hilfe.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of choices: &quot;Off, Every 15 Minutes, ... or Every 120 Minutes&quot;.</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between choices in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Shows the last games, newest first, ten to a page: when each was played, the wheels, the bet, the nine symbols with the winning lines drawn across them, what each line won, the jackpot and the bank before and after. The buttons at the bottom page back through every game the program has recorded and save the games on show as a CSV file for a spreadsheet.</source>
        <translation>Zeigt die letzten Spiele, das neueste zuerst, zehn auf einer Seite: wann jedes gespielt wurde, die Walzen, den Einsatz, die neun Symbole mit den darübergezogenen Gewinnlinien, was jede Linie gewonnen hat, den Jackpot und die Bank vorher und nachher. Mit den Schaltflächen unten blättern Sie durch alle Spiele, die das Programm aufgezeichnet hat, und speichern die gezeigten Spiele als CSV-Datei für eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Shows a small window beside the machine with this session&apos;s time played, spins, total bet, total won, net result and biggest win. A session starts when the program starts. Choose %1 again, or close the small window, to hide it. The game remembers the choice for the next time.</source>
        <translation>Zeigt neben dem Automaten ein kleines Fenster mit der Spielzeit dieser Sitzung, den Drehungen, dem gesamten Einsatz, dem gesamten Gewinn, dem Saldo und dem größten Gewinn. Eine Sitzung beginnt mit dem Start des Programms. Wählen Sie erneut %1 oder schließen Sie das kleine Fenster, um es auszublenden. Das Spiel merkt sich die Wahl für das nächste Mal.</translation>
    </message>
    <message>
        <source>Reminds you how long you have played: choose %1. At first it is %2. When a reminder is due, auto-spin pauses and, as soon as the wheels have stopped, a box shows the time played and the net result of this session. Continue plays on, auto-spin included; Stop playing switches auto-spin off and leaves the game open. The next reminder comes a full interval after you answer. The game remembers the choice.</source>
        <translation>Erinnert Sie daran, wie lange Sie gespielt haben: Wählen Sie %1. Anfangs ist es %2. Wenn eine Erinnerung fällig ist, pausiert das Auto-Drehen, und sobald die Walzen stehen, zeigt ein Fenster die Spielzeit und den Saldo dieser Sitzung. „Weiter“ spielt weiter, Auto-Drehen eingeschlossen; „Aufhören“ schaltet das Auto-Drehen aus und lässt das Spiel geöffnet. Die nächste Erinnerung kommt ein volles Intervall nach Ihrer Antwort. Das Spiel merkt sich die Wahl.</translation>
    </message>
    <message>
        <source>Sets when %1 stops by itself: after a number of spins, when this session&apos;s loss reaches an amount, on a single win above an amount, or on a jackpot. Leave a field empty for no limit; at first there is none. The limits are checked when a spin ends, never during one, and a box then says which limit stopped auto-spin. %1 does not start while the session&apos;s loss already reaches its limit. The game remembers the limits.</source>
        <translation>Legt fest, wann %1 von selbst endet: nach einer Anzahl Drehungen, wenn der Verlust dieser Sitzung einen Betrag erreicht, bei einem einzelnen Gewinn über einem Betrag oder bei einem Jackpot. Lassen Sie ein Feld leer für keine Grenze; anfangs gibt es keine. Die Grenzen werden am Ende einer Drehung geprüft, nie während einer, und ein Fenster sagt dann, welche Grenze das Auto-Drehen beendet hat. %1 startet nicht, solange der Verlust der Sitzung seine Grenze schon erreicht. Das Spiel merkt sich die Grenzen.</translation>
    </message>
    <message>
        <source>When checked, a spin that wins no more than its bet plays no sound and is not celebrated: the message line shows the win and the spin&apos;s net result, for example &quot;%1&quot; for $1.00 won at $8. A win above the bet and a jackpot are celebrated as always. Off at first; the game remembers the choice.</source>
        <translation>Wenn markiert, spielt eine Drehung, die nicht mehr als ihren Einsatz gewinnt, keinen Ton und wird nicht gefeiert: Die Meldungszeile zeigt den Gewinn und den Saldo der Drehung, zum Beispiel „%1“ für $1.00 Gewinn bei $8. Ein Gewinn über dem Einsatz und ein Jackpot werden wie immer gefeiert. Anfangs aus; das Spiel merkt sich die Wahl.</translation>
    </message>
    <message>
        <source>When checked, the wheels turn without blur and stop without bouncing, the arrows of the winning lines stay lit instead of blinking, and after a big win the bank shows its new amount at once and the lamps of the cabinet do not chase. What a spin does stays the same. Off at first; the game remembers the choice.</source>
        <translation>Wenn markiert, drehen sich die Walzen ohne Unschärfe und halten ohne Nachfedern, die Pfeile der Gewinnlinien leuchten ruhig statt zu blinken, und nach einem großen Gewinn zeigt die Bank ihren neuen Betrag sofort und die Lampen des Gehäuses laufen nicht. Was eine Drehung bewirkt, bleibt gleich. Anfangs aus; das Spiel merkt sich die Wahl.</translation>
    </message>
    <message>
        <source>Shows what every bet pays back on average, counted exactly over every way the nine windows can stop: the lines played, the return from the lines and with the jackpot at its present value, how often a spin pays anything, how often it pays less than the bet, and the odds of the jackpot. The row of the current bet is marked, and under the table each winning pattern shows its chance on one line and its pay at that bet. View Statistics shows beside its counts the return and hit frequency observed so far against these exact figures.</source>
        <translation>Zeigt, was jeder Einsatz im Mittel zurückzahlt, exakt gezählt über alle Arten, wie die neun Fenster stehen bleiben können: die gespielten Linien, die Auszahlungsquote aus den Linien und mit dem Jackpot auf seinem jetzigen Wert, wie oft eine Drehung überhaupt etwas zahlt, wie oft sie weniger als den Einsatz zahlt, und die Gewinnchance des Jackpots. Die Zeile des aktuellen Einsatzes ist markiert, und unter der Tabelle zeigt jedes Gewinnmuster seine Wahrscheinlichkeit auf einer Linie und seine Auszahlung bei diesem Einsatz. „Statistik anzeigen“ zeigt neben ihren Zählungen die bisher beobachtete Auszahlungsquote und Trefferhäufigkeit im Vergleich zu diesen exakten Werten.</translation>
    </message>
    <message>
        <source>Welcome to %1  V%2</source>
        <extracomment>The title, two blanks, then V and the version.</extracomment>
        <translation>Willkommen bei %1  V%2</translation>
    </message>
    <message>
        <source>DISCRIPTION: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation>BESCHREIBUNG: </translation>
    </message>
    <message>
        <source>%1 is a slot machine program; this help describes the normal mode of play only.</source>
        <translation>%1 ist ein Spielautomaten-Programm; diese Hilfe beschreibt nur den normalen Spielmodus.</translation>
    </message>
    <message>
        <source>COMMENTS AND SUGGESTIONS: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation>KOMMENTARE UND VORSCHLÄGE: </translation>
    </message>
    <message>
        <source>We would like to hear what you think of the game. Please write with your comments and suggestions to %1, %2, or by e-mail to %3.</source>
        <extracomment>%1 the maker, %2 its address, %3 its e-mail address.</extracomment>
        <translation>Wir möchten gern wissen, was Sie von dem Spiel halten. Bitte schreiben Sie Ihre Kommentare und Vorschläge an %1, %2, oder per E-Mail an %3.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation>ANLEITUNG: </translation>
    </message>
    <message>
        <source>Choose your bet by clicking one of the round buttons under the amounts $1 to $8, $16 and $24. The red arrows beside and above the wheel windows mark the lines that are in play. There are 8 lines: the 3 rows, the 3 columns and the 2 diagonals. A bet of $1 plays line 1, $2 lines 1 and 2, and so on up to $8, which plays all 8 lines. $16 also plays all 8 lines and doubles the $8 winnings; $24 triples them.</source>
        <translation>Wählen Sie Ihren Einsatz mit einem Klick auf einen der runden Knöpfe unter den Beträgen $1 bis $8, $16 und $24. Die roten Pfeile neben und über den Walzenfenstern markieren die Linien, die im Spiel sind. Es gibt 8 Linien: die 3 Reihen, die 3 Spalten und die 2 Diagonalen. Ein Einsatz von $1 spielt Linie 1, $2 die Linien 1 und 2 und so weiter bis $8, womit alle 8 Linien gespielt werden. $16 spielt ebenfalls alle 8 Linien und verdoppelt die Gewinne von $8; $24 verdreifacht sie.</translation>
    </message>
    <message>
        <source>Click the lever to start the wheels. The wheels stop one after another and show your result.</source>
        <translation>Klicken Sie auf den Hebel, um die Walzen zu starten. Die Walzen halten nacheinander an und zeigen Ihr Ergebnis.</translation>
    </message>
    <message>
        <source>Your winnings and losses are kept in the Bank display. When you have lost more than you have won, the bank amount is shown in parentheses.</source>
        <translation>Ihre Gewinne und Verluste stehen in der Bank-Anzeige. Wenn Sie mehr verloren als gewonnen haben, steht der Bankbetrag in Klammern.</translation>
    </message>
    <message>
        <source>The payoff values for the current bet are shown at the right of the machine, beside the symbols they pay for. To win the jackpot, all 9 windows must show the same symbol while you bet $8, $16 or $24. Every spin adds to the jackpot: $0.10 for a $1 bet, rising with the bet up to $0.17 for $8, $0.34 for $16 and $0.51 for $24. The jackpot never starts below $4000 and starts again at $4000 after it has been won. The jackpot value is saved when you leave the program.</source>
        <translation>Die Auszahlungen für den aktuellen Einsatz stehen rechts am Automaten, neben den Symbolen, für die sie zahlen. Um den Jackpot zu gewinnen, müssen alle 9 Fenster dasselbe Symbol zeigen, während Sie $8, $16 oder $24 setzen. Jede Drehung erhöht den Jackpot: $0.10 bei einem Einsatz von $1, mit dem Einsatz steigend bis $0.17 bei $8, $0.34 bei $16 und $0.51 bei $24. Der Jackpot beginnt nie unter $4000 und beginnt wieder bei $4000, nachdem er gewonnen wurde. Der Jackpotwert wird gespeichert, wenn Sie das Programm verlassen.</translation>
    </message>
    <message>
        <source>FILE MENU - NEW GAME</source>
        <translation>MENÜ DATEI - NEUES SPIEL</translation>
    </message>
    <message>
        <source>Starts a new game: after you confirm, the bank returns to $0.00. The jackpot, the statistics and your choices stay as they are.</source>
        <translation>Beginnt ein neues Spiel: Nach Ihrer Bestätigung geht die Bank auf $0.00 zurück. Der Jackpot, die Statistik und Ihre Einstellungen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>FILE MENU - REFRESH</source>
        <translation>MENÜ DATEI - NEU ZEICHNEN</translation>
    </message>
    <message>
        <source>Redraws the machine and the wheel pictures when other windows have hidden parts of them.</source>
        <translation>Zeichnet den Automaten und die Walzenbilder neu, wenn andere Fenster Teile davon verdeckt haben.</translation>
    </message>
    <message>
        <source>FILE MENU - RESET JACKPOT</source>
        <translation>MENÜ DATEI - JACKPOT ZURÜCKSETZEN</translation>
    </message>
    <message>
        <source>After you confirm, sets the jackpot back to $4000. Nothing else changes.</source>
        <translation>Setzt den Jackpot nach Ihrer Bestätigung auf $4000 zurück. Sonst ändert sich nichts.</translation>
    </message>
    <message>
        <source>FILE MENU - SAVE GAME</source>
        <translation>MENÜ DATEI - SPIEL SPEICHERN</translation>
    </message>
    <message>
        <source>Saves the bank and the jackpot to a game file of your choice, so that you can go on with this game later.</source>
        <translation>Speichert die Bank und den Jackpot in einer Spieldatei Ihrer Wahl, damit Sie dieses Spiel später fortsetzen können.</translation>
    </message>
    <message>
        <source>FILE MENU - RECALL GAME</source>
        <translation>MENÜ DATEI - SPIEL LADEN</translation>
    </message>
    <message>
        <source>Reads the bank and the jackpot back from a game file saved earlier.</source>
        <translation>Liest die Bank und den Jackpot aus einer früher gespeicherten Spieldatei zurück.</translation>
    </message>
    <message>
        <source>FILE MENU - EXIT</source>
        <translation>MENÜ DATEI - BEENDEN</translation>
    </message>
    <message>
        <source>Saves the jackpot, the statistics and your choices of sounds, wheels and bet, and ends the program.</source>
        <translation>Speichert den Jackpot, die Statistik und Ihre Wahl der Töne, Walzen und des Einsatzes und beendet das Programm.</translation>
    </message>
    <message>
        <source>OPTION MENU - ADMINISTRATION</source>
        <translation>MENÜ OPTIONEN - VERWALTUNG</translation>
    </message>
    <message>
        <source>Administration is described in the operator&apos;s manual (Help menu, Operator&apos;s Manual).</source>
        <translation>Die Verwaltung ist im Betreiberhandbuch beschrieben (Menü Hilfe, Betreiberhandbuch).</translation>
    </message>
    <message>
        <source>OPTION MENU - SOUNDS</source>
        <translation>MENÜ OPTIONEN - TÖNE</translation>
    </message>
    <message>
        <source>Switches the Jackpot, Slot Lever and Wheel Stop sounds on or off one by one. All On turns every sound on, with the first winning and losing sounds; All Off mutes them all. The Winning Sounds and Losing Sounds menus choose the sound played after a win or a loss; Randomize picks a new one for every spin.</source>
        <translation>Schaltet die Töne Jackpot, Hebel und Walzenstopp einzeln ein oder aus. „Alle an“ schaltet alle Töne ein, mit den ersten Gewinn- und Verlusttönen; „Alle aus“ schaltet sie alle stumm. Die Menüs Gewinntöne und Verlusttöne wählen den Ton nach einem Gewinn oder Verlust; „Zufällig“ wählt für jede Drehung einen neuen.</translation>
    </message>
    <message>
        <source>OPTION MENU - WHEELS</source>
        <translation>MENÜ OPTIONEN - WALZEN</translation>
    </message>
    <message>
        <source>Chooses the pictures shown on the wheels. Choose one of the twelve designs, or Randomize for a new random design at every spin; the same design may come up again. The design changes only the pictures, never the odds or the payoffs.</source>
        <translation>Wählt die Bilder auf den Walzen. Wählen Sie eines der zwölf Motive oder „Zufällig“ für ein neues zufälliges Motiv bei jeder Drehung; dasselbe Motiv kann wiederkommen. Das Motiv ändert nur die Bilder, nie die Gewinnchancen oder die Auszahlungen.</translation>
    </message>
    <message>
        <source>OPTION MENU - VIEW STATISTICS</source>
        <translation>MENÜ OPTIONEN - STATISTIK ANZEIGEN</translation>
    </message>
    <message>
        <source>Shows how often each symbol position has appeared, how often it made three in a row (match-3), the jackpots won on each symbol, and the counts of the cherry patterns.</source>
        <translation>Zeigt, wie oft jede Symbolposition erschienen ist, wie oft sie drei in einer Reihe ergab (Dreier), die auf jedem Symbol gewonnenen Jackpots und die Zählungen der Kirschmuster.</translation>
    </message>
    <message>
        <source>OPTION MENU - VIEW PLAYER INFO</source>
        <translation>MENÜ OPTIONEN - SPIELERINFO ANZEIGEN</translation>
    </message>
    <message>
        <source>Player information is described in the operator&apos;s manual (Help menu, Operator&apos;s Manual).</source>
        <translation>Die Spielerinfo ist im Betreiberhandbuch beschrieben (Menü Hilfe, Betreiberhandbuch).</translation>
    </message>
    <message>
        <source>OPTION MENU - STAY ON TOP</source>
        <translation>MENÜ OPTIONEN - IMMER IM VORDERGRUND</translation>
    </message>
    <message>
        <source>Keeps the machine above all other windows; choose it again to turn this off.</source>
        <translation>Hält den Automaten über allen anderen Fenstern; wählen Sie es erneut, um das auszuschalten.</translation>
    </message>
    <message>
        <source>OPTION MENU - AUTO-SPIN</source>
        <translation>MENÜ OPTIONEN - AUTO-DREHEN</translation>
    </message>
    <message>
        <source>The program pulls the lever by itself about every nine seconds until you choose Auto-Spin again. The bank, the jackpot and all the statistics keep updating as if you had pulled the lever yourself.</source>
        <translation>Das Programm zieht etwa alle neun Sekunden selbst den Hebel, bis Sie erneut Auto-Drehen wählen. Die Bank, der Jackpot und die ganze Statistik werden weiter fortgeschrieben, als hätten Sie den Hebel selbst gezogen.</translation>
    </message>
</context>
<context>
    <name>SlotsMenu</name>
    <message>
        <source>Game History...</source>
        <translation>Spielverlauf...</translation>
    </message>
    <message>
        <source>Auto-Spin</source>
        <translation>Auto-Drehen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Session Panel</source>
        <translation>Sitzungsanzeige</translation>
    </message>
    <message>
        <source>Reality Check</source>
        <translation>Spielzeit-Erinnerung</translation>
    </message>
    <message>
        <source>Auto-Spin Limits...</source>
        <translation>Grenzen für Auto-Drehen...</translation>
    </message>
    <message>
        <source>Celebrate only real wins</source>
        <translation>Nur echte Gewinne feiern</translation>
    </message>
    <message>
        <source>Reduced Motion</source>
        <translation>Weniger Bewegung</translation>
    </message>
    <message>
        <source>Language...</source>
        <translation>Sprache...</translation>
    </message>
    <message>
        <source>Odds and Return...</source>
        <translation>Gewinnchancen und Auszahlungsquote...</translation>
    </message>
    <message>
        <source>Operator&apos;s Manual...</source>
        <translation>Betreiberhandbuch...</translation>
    </message>
    <message>
        <source>Every %1 Minutes</source>
        <translation>Alle %1 Minuten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Neu zeichnen</translation>
    </message>
    <message>
        <source>Reset Jackpot</source>
        <translation>Jackpot zurücksetzen</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Recall Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>All On  (Default)</source>
        <extracomment>Two blanks set the note in brackets apart from the caption.</extracomment>
        <translation>Alle an  (Standard)</translation>
    </message>
    <message>
        <source>All Off  (Mute)</source>
        <extracomment>Two blanks set the note in brackets apart from the caption.</extracomment>
        <translation>Alle aus  (Stumm)</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Slot Lever</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Wheel Stop</source>
        <translation>Walzenstopp</translation>
    </message>
    <message>
        <source>Winning Sounds</source>
        <translation>Gewinntöne</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Air Raid</source>
        <translation>Fliegeralarm</translation>
    </message>
    <message>
        <source>Cannon</source>
        <translation>Kanone</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Pigs</source>
        <translation>Schweine</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Losing Sounds</source>
        <translation>Verlusttöne</translation>
    </message>
    <message>
        <source>Loser</source>
        <translation>Verlierer</translation>
    </message>
    <message>
        <source>Bong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Fog Horn</source>
        <translation>Nebelhorn</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Weinen</translation>
    </message>
    <message>
        <source>Audience Laugh</source>
        <translation>Publikumslachen</translation>
    </message>
    <message>
        <source>Male Laugh</source>
        <translation>Männerlachen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Wheels</source>
        <translation>Walzen</translation>
    </message>
    <message>
        <source>Zorbix</source>
        <translation>Zorbix</translation>
    </message>
    <message>
        <source>Country Images</source>
        <translation>Ländliche Motive</translation>
    </message>
    <message>
        <source>Traffic Signs</source>
        <translation>Verkehrszeichen</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Spielkarten</translation>
    </message>
    <message>
        <source>Computer Parts</source>
        <translation>Computerteile</translation>
    </message>
    <message>
        <source>Critters</source>
        <translation>Viecher</translation>
    </message>
    <message>
        <source>Money Wheels</source>
        <translation>Geldwalzen</translation>
    </message>
    <message>
        <source>Goodtimes</source>
        <translation>Gute Zeiten</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>Gefahrenzone</translation>
    </message>
    <message>
        <source>Facials</source>
        <translation>Gesichter</translation>
    </message>
    <message>
        <source>Tool Time</source>
        <translation>Werkzeugkiste</translation>
    </message>
    <message>
        <source>Country Flags</source>
        <translation>Landesflaggen</translation>
    </message>
    <message>
        <source>View Statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>View Player Info</source>
        <translation>Spielerinfo anzeigen</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Save Jackpot Upon Exiting</source>
        <translation>Jackpot beim Beenden speichern</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A volume step: 100%, 75%...</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>item</comment>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>zorbix::LanguageChoice</name>
    <message>
        <source>The game starts in the language it has now.</source>
        <translation>Das Spiel startet in der Sprache, die es jetzt hat.</translation>
    </message>
</context>
<context>
    <name>zorbix::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Die Sprache des Desktops</translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start.</source>
        <translation>Das Spiel spricht die gewählte Sprache ab dem nächsten Start.</translation>
    </message>
</context>
</TS>
