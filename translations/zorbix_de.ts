<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a read-out is, then what it shows: &quot;Bank: $12.00&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>AdminPasswords</name>
    <message>
        <source>The password could not be hashed.</source>
        <translation>Das Kennwort konnte nicht gehasht werden.</translation>
    </message>
    <message>
        <source>A password cannot be empty.</source>
        <translation>Ein Kennwort darf nicht leer sein.</translation>
    </message>
</context>
<context>
    <name>Anchor</name>
    <message>
        <source>The journal&apos;s anchor %1 cannot be read: %2. Without it the end of the game journal cannot be checked, so both were left as they were; removing %1 lets the game check and write its journal again.</source>
        <translation>Der Anker %1 des Journals kann nicht gelesen werden: %2. Ohne ihn kann das Ende des Spieljournals nicht geprüft werden, daher blieben beide, wie sie waren; wird %1 entfernt, kann das Spiel sein Journal wieder prüfen und schreiben.</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>sie ist viel zu groß</translation>
    </message>
    <message>
        <source>its row is not a row number</source>
        <translation>ihre Zeile ist keine Zeilennummer</translation>
    </message>
    <message>
        <source>line &quot;%1&quot; is not part of an anchor</source>
        <translation>Zeile „%1“ gehört zu keinem Anker</translation>
    </message>
    <message>
        <source>it lacks the row or its hash</source>
        <translation>ihr fehlt die Zeile oder ihr Hash</translation>
    </message>
    <message>
        <source>The books were altered outside the game: in the game journal %1, %2.%3%3Reports over a period that holds row %4 say so; their figures from that row on cannot be trusted.</source>
        <translation>Die Bücher wurden außerhalb des Spiels verändert: im Spieljournal %1, %2.%3%3Berichte über einen Zeitraum, der Zeile %4 enthält, sagen es; ihren Zahlen ab dieser Zeile ist nicht zu trauen.</translation>
    </message>
    <message>
        <source>No new journal was started in its place. Put it back, or move %1 out of the data folder to start a new journal.</source>
        <translation>Es wurde kein neues Journal an seiner Stelle begonnen. Legen Sie es zurück, oder verschieben Sie %1 aus dem Datenordner, um ein neues Journal zu beginnen.</translation>
    </message>
    <message>
        <source>Nothing was restored from the journal, and it was left as it was. Put it back as it was, or move it and %1 out of the data folder to start a new journal.</source>
        <translation>Aus dem Journal wurde nichts wiederhergestellt, und es blieb, wie es war. Stellen Sie es wieder her, wie es war, oder verschieben Sie es und %1 aus dem Datenordner, um ein neues Journal zu beginnen.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file has no handle to sync</source>
        <translation>die Datei hat kein Handle zum Synchronisieren</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The previous file was kept.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Die vorige Datei wurde behalten.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. Nothing was written.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>%1 was saved, but its folder could not be synced to disk: %2</source>
        <translation>%1 wurde gespeichert, aber sein Ordner konnte nicht auf die Platte geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>AutoSpin</name>
    <message>
        <source>Auto-spin stopped after %1 spin.</source>
        <translation>Auto-Drehen nach %1 Drehung beendet.</translation>
    </message>
    <message>
        <source>Auto-spin stopped after %1 spins.</source>
        <translation>Auto-Drehen nach %1 Drehungen beendet.</translation>
    </message>
    <message>
        <source>Auto-spin stopped: the session&apos;s loss has reached %1.</source>
        <translation>Auto-Drehen beendet: Der Verlust der Sitzung hat %1 erreicht.</translation>
    </message>
    <message>
        <source>Auto-spin stopped: a single win above %1.</source>
        <translation>Auto-Drehen beendet: ein einzelner Gewinn über %1.</translation>
    </message>
    <message>
        <source>Auto-spin stopped: jackpot won.</source>
        <translation>Auto-Drehen beendet: Jackpot gewonnen.</translation>
    </message>
    <message>
        <source>Auto-spin cannot start: the session&apos;s loss has already reached %1. Raise or clear the loss limit in Options, Auto-Spin Limits... to play on.</source>
        <translation>Auto-Drehen kann nicht starten: Der Verlust der Sitzung hat %1 schon erreicht. Erhöhen oder löschen Sie die Verlustgrenze unter Optionen, Grenzen für Auto-Drehen..., um weiterzuspielen.</translation>
    </message>
</context>
<context>
    <name>AutoSpinLimits</name>
    <message>
        <source>an amount of $0.00 or more</source>
        <translation>einen Betrag von $0.00 oder mehr</translation>
    </message>
    <message>
        <source>an amount above $0.00</source>
        <translation>einen Betrag über $0.00</translation>
    </message>
    <message>
        <source>%1: %2. Enter %3, such as 50 or 12.50, or leave the field empty for no limit.</source>
        <translation>%1: %2. Geben Sie %3 ein, etwa 50 oder 12.50, oder lassen Sie das Feld leer für keine Grenze.</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number of cents. Enter %3, such as 50 or 12.50, or leave the field empty for no limit.</source>
        <translation>%1: %2 ist keine ganze Zahl von Cents. Geben Sie %3 ein, etwa 50 oder 12.50, oder lassen Sie das Feld leer für keine Grenze.</translation>
    </message>
    <message>
        <source>%1: %2 is too low. Enter %3, or leave the field empty for no limit.</source>
        <translation>%1: %2 ist zu niedrig. Geben Sie %3 ein, oder lassen Sie das Feld leer für keine Grenze.</translation>
    </message>
    <message>
        <source>Stop after spins: enter a whole number from 1 to %1, or leave the field empty for no limit.</source>
        <translation>Aufhören nach Drehungen: Geben Sie eine ganze Zahl von 1 bis %1 ein, oder lassen Sie das Feld leer für keine Grenze.</translation>
    </message>
    <message>
        <source>Session loss limit</source>
        <translation>Verlustgrenze der Sitzung</translation>
    </message>
    <message>
        <source>Single win limit</source>
        <translation>Grenze für Einzelgewinn</translation>
    </message>
</context>
<context>
    <name>BookText</name>
    <message>
        <source>Intact: the journal holds no rows in this period.</source>
        <translation>Unversehrt: Das Journal enthält in diesem Zeitraum keine Zeilen.</translation>
    </message>
    <message>
        <source>Intact: all %1 journal rows of this period fit their hash chain.</source>
        <translation>Unversehrt: Alle %1 Journalzeilen dieses Zeitraums passen zu ihrer Hash-Kette.</translation>
    </message>
    <message>
        <source>ALTERED from row %1 on: %2. The journal was changed outside the game; figures from row %1 on cannot be trusted.</source>
        <translation>VERÄNDERT ab Zeile %1: %2. Das Journal wurde außerhalb des Spiels geändert; den Zahlen ab Zeile %1 ist nicht zu trauen.</translation>
    </message>
    <message>
        <source>NOT CHECKED: row %1 cannot be read (%2).</source>
        <translation>NICHT GEPRÜFT: Zeile %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Spielstätte</translation>
    </message>
</context>
<context>
    <name>Books</name>
    <message>
        <source>The period has no valid dates.</source>
        <translation>Der Zeitraum hat keine gültigen Daten.</translation>
    </message>
    <message>
        <source>The end of the period (%1) lies before its start (%2).</source>
        <translation>Das Ende des Zeitraums (%1) liegt vor seinem Beginn (%2).</translation>
    </message>
</context>
<context>
    <name>CashInReprint</name>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Ausgezahlt</translation>
    </message>
    <message>
        <source>*** REPRINT *** of the cash-in report printed %1 (journal row %2)</source>
        <translation>*** NACHDRUCK *** des Auszahlungsbelegs vom %1 (Journalzeile %2)</translation>
    </message>
    <message>
        <source>Reprinted %1 from the journal; the row fits its hash chain.</source>
        <translation>Am %1 aus dem Journal nachgedruckt; die Zeile passt zu ihrer Hash-Kette.</translation>
    </message>
    <message>
        <source>Reprinted %1 from the journal. THE ROW WAS ALTERED: this may not be what was printed.</source>
        <translation>Am %1 aus dem Journal nachgedruckt. DIE ZEILE WURDE VERÄNDERT: Dies ist womöglich nicht, was gedruckt wurde.</translation>
    </message>
    <message>
        <source>Nothing was printed for the cash-in of journal row %1 (%2): there is no report to reprint.</source>
        <translation>Für die Auszahlung in Journalzeile %1 (%2) wurde nichts gedruckt: Es gibt keinen Beleg zum Nachdrucken.</translation>
    </message>
</context>
<context>
    <name>ClockCaption</name>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>, a slot machine.</source>
        <translation>, ein Spielautomat.</translation>
    </message>
    <message>
        <source>Keep settings, statistics and the running-copy lock in DIR.</source>
        <translation>Einstellungen, Statistik und die Sperre der laufenden Kopie in DIR ablegen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--data-dir needs a folder name.</source>
        <translation>--data-dir braucht einen Ordnernamen.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>There is no folder for the game&apos;s files.</source>
        <translation>Es gibt keinen Ordner für die Dateien des Spiels.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: it is gone.</source>
        <translation>Der Datenordner %1 kann nicht benutzt werden: Er ist nicht mehr da.</translation>
    </message>
</context>
<context>
    <name>ExitGame</name>
    <message>
        <source>
<byte value="xd"/>
<byte value="xd"/>The jackpot, the statistics and the choices of sounds, wheels and bet could not be saved.
<byte value="xd"/>
<byte value="xd"/>Try again?  (No quits without saving them.)</source>
        <translation>
<byte value="xd"/>
<byte value="xd"/>Der Jackpot, die Statistik und die Wahl der Töne, Walzen und des Einsatzes konnten nicht gespeichert werden.
<byte value="xd"/>
<byte value="xd"/>Noch einmal versuchen?  (Nein beendet, ohne sie zu speichern.)</translation>
    </message>
</context>
<context>
    <name>FairPlay</name>
    <message>
        <source>The game keeps your choice until it ends.</source>
        <translation>Das Spiel behält Ihre Wahl, bis es endet.</translation>
    </message>
    <message>
        <source>Auto-Spin Off</source>
        <translation>Auto-Drehen aus</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Aufhören</translation>
    </message>
</context>
<context>
    <name>FairPlayText</name>
    <message>
        <source>1 in %1</source>
        <extracomment>Odds: &quot;1 in 1,234&quot;.</extracomment>
        <translation>1 zu %1</translation>
    </message>
    <message>
        <source>never</source>
        <comment>a chance of nothing</comment>
        <translation>nie</translation>
    </message>
    <message>
        <source>%1% (1 in %2)</source>
        <extracomment>A chance: &quot;9.57% (1 in 10.4)&quot;.</extracomment>
        <translation>%1% (1 zu %2)</translation>
    </message>
</context>
<context>
    <name>FileGuards</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not make the folder %1 private: %2</source>
        <translation>Der Ordner %1 konnte nicht privat gemacht werden: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: something else has that name</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: Etwas anderes trägt diesen Namen</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>%1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not make %1 private: %2</source>
        <translation>%1 konnte nicht privat gemacht werden: %2</translation>
    </message>
    <message>
        <source> is a symbolic link, which the game never follows for its own files; remove the link, or put the file itself in its place</source>
        <translation> ist ein symbolischer Link, dem das Spiel bei seinen eigenen Dateien nie folgt; entfernen Sie den Link oder legen Sie die Datei selbst an seine Stelle</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2, so another user could put links or files of their own in place of the game&apos;s files. %3, or start the game with --data-dir naming a folder that only you can change.</source>
        <translation>Der Datenordner %1 kann nicht benutzt werden: %2, also könnte ein anderer Benutzer eigene Links oder Dateien an die Stelle der Dateien des Spiels setzen. %3, oder starten Sie das Spiel mit --data-dir und einem Ordner, den nur Sie ändern können.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2.</source>
        <translation>Der Datenordner %1 kann nicht benutzt werden: %2.</translation>
    </message>
    <message>
        <source>the folder %1 above it</source>
        <translation>der Ordner %1 darüber</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2 is not a folder.</source>
        <translation>Der Datenordner %1 kann nicht benutzt werden: %2 ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>Use a folder of your own</source>
        <translation>Benutzen Sie einen eigenen Ordner</translation>
    </message>
    <message>
        <source>Keep the data folder in folders of your own</source>
        <translation>Legen Sie den Datenordner in eigene Ordner</translation>
    </message>
    <message>
        <source>%1 may be written by %2</source>
        <translation>%1 darf von %2 geschrieben werden</translation>
    </message>
    <message>
        <source>every user</source>
        <translation>jeder Benutzer</translation>
    </message>
    <message>
        <source>its group</source>
        <translation>seine Gruppe</translation>
    </message>
    <message>
        <source>Make it writable by its owner only (chmod go-w %1)</source>
        <translation>Machen Sie ihn nur für seinen Besitzer beschreibbar (chmod go-w %1)</translation>
    </message>
</context>
<context>
    <name>GameConfig</name>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>line %1 opens a section without closing its name with ]</source>
        <translation>Zeile %1 öffnet einen Abschnitt, ohne seinen Namen mit ] zu schließen</translation>
    </message>
    <message>
        <source>line %1 is neither a [section] nor a name=value line</source>
        <translation>Zeile %1 ist weder ein [Abschnitt] noch eine Zeile name=wert</translation>
    </message>
    <message>
        <source>line %1 opens a second [%2] section</source>
        <translation>Zeile %1 öffnet einen zweiten Abschnitt [%2]</translation>
    </message>
    <message>
        <source>its [%1] section has no %2 line</source>
        <translation>ihr Abschnitt [%1] hat keine Zeile %2</translation>
    </message>
    <message>
        <source>the master password hash </source>
        <translation>der Hash des Generalkennworts </translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not read %1: %2. The master password is off until the file is repaired.</source>
        <translation>%1 konnte nicht gelesen werden: %2. Das Generalkennwort ist aus, bis die Datei repariert ist.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>Could not save %1: its [%2] section has no %3 line</source>
        <translation>%1 konnte nicht gespeichert werden: Sein Abschnitt [%2] hat keine Zeile %3</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>
<byte value="xd"/>
<byte value="xd"/>The game history cannot be shown.</source>
        <translation>
<byte value="xd"/>
<byte value="xd"/>Der Spielverlauf kann nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>GameJournal</name>
    <message>
        <source>no journal is open</source>
        <translation>kein Journal ist geöffnet</translation>
    </message>
    <message>
        <source>The game journal is not being written, so it cannot be checked now.</source>
        <translation>Das Spieljournal wird gerade nicht geschrieben und kann darum jetzt nicht geprüft werden.</translation>
    </message>
</context>
<context>
    <name>GamesCsv</name>
    <message>
        <source>Line %1 of the game history file %2.</source>
        <translation>Zeile %1 der Spielverlaufsdatei %2.</translation>
    </message>
</context>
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
    <name>Journal</name>
    <message>
        <source>libsodium could not be initialised.</source>
        <translation>libsodium konnte nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>The whole game journal %1 was checked: every row fits its chain (rows checked: %2), and the kept sums agree with the rows.</source>
        <translation>Das ganze Spieljournal %1 wurde geprüft: Jede Zeile passt zu ihrer Hash-Kette (geprüfte Zeilen: %2), und die geführten Summen stimmen mit den Zeilen überein.</translation>
    </message>
    <message>
        <source>The kept sums of the game journal %1 do not agree with its rows: %2. Reports and the statistics read from them cannot be trusted.</source>
        <translation>Die geführten Summen des Spieljournals %1 stimmen nicht mit seinen Zeilen überein: %2. Berichten und der Statistik, die aus ihnen gelesen werden, ist nicht zu trauen.</translation>
    </message>
</context>
<context>
    <name>JournalFile</name>
    <message>
        <source>The game journal %1 comes from a newer version of Zorbix Slots (journal format %2; this version reads formats up to %3). It was left unchanged.</source>
        <translation>Das Spieljournal %1 stammt von einer neueren Version von Zorbix Slots (Journalformat %2; diese Version liest Formate bis %3). Es blieb unverändert.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read: %2.</source>
        <translation>Das Spieljournal %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be written: %2. Nothing of this change was recorded; everything recorded before it is kept.</source>
        <translation>Das Spieljournal %1 konnte nicht geschrieben werden: %2. Von dieser Änderung wurde nichts verzeichnet; alles zuvor Verzeichnete bleibt erhalten.</translation>
    </message>
    <message>
        <source>The game journal %1 is damaged or is not a Zorbix Slots journal (%2). It was left unchanged.</source>
        <translation>Das Spieljournal %1 ist beschädigt oder kein Journal von Zorbix Slots (%2). Es blieb unverändert.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be written: it was %2 while the game ran. Nothing of this change was recorded, and nothing more is recorded in it.</source>
        <translation>Das Spieljournal %1 konnte nicht geschrieben werden: Es wurde %2, während das Spiel lief. Von dieser Änderung wurde nichts verzeichnet, und nichts weiter wird darin verzeichnet.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be opened: %2.</source>
        <translation>Das Spieljournal %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be created: %2.</source>
        <translation>Das Spieljournal %1 kann nicht angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>JournalStart</name>
    <message>
        <source>The game goes on without its journal: if it stops unexpectedly from now on, the bank, the jackpot and the statistics of this session cannot be restored.</source>
        <translation>Das Spiel läuft ohne sein Journal weiter: Bricht es von jetzt an unerwartet ab, können die Bank, der Jackpot und die Statistik dieser Sitzung nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The last game ended unexpectedly. Bank %1 and jackpot %2 were restored, with the statistics.</source>
        <translation>Das letzte Spiel endete unerwartet. Bank %1 und Jackpot %2 wurden wiederhergestellt, mit der Statistik.</translation>
    </message>
    <message>
        <source>The spin that was still turning has been finished: it won nothing.</source>
        <translation>Die Drehung, die noch lief, wurde zu Ende geführt: Sie hat nichts gewonnen.</translation>
    </message>
    <message>
        <source>The spin that was still turning has been finished: it won %1.</source>
        <translation>Die Drehung, die noch lief, wurde zu Ende geführt: Sie hat %1 gewonnen.</translation>
    </message>
    <message>
        <source>Active player: %1 (position %2).</source>
        <translation>Aktiver Spieler: %1 (Position %2).</translation>
    </message>
    <message>
        <source>The journal is believed, as its rows show any change made to them: the jackpot and the statistics are taken from it.</source>
        <translation>Dem Journal wird geglaubt, denn seine Zeilen zeigen jede Änderung an ihnen: Jackpot und Statistik werden daraus übernommen.</translation>
    </message>
    <message>
        <source> The last game ended unexpectedly, but its bank of %1 is not restored and the players&apos; debts in settings.ini are left as they are, the journal taking them as changes of their debts: the administrator can compare the game history with the players&apos; receipts.</source>
        <translation> Das letzte Spiel endete unerwartet, aber seine Bank von %1 wird nicht wiederhergestellt, und die Schulden der Spieler in settings.ini bleiben, wie sie sind; das Journal verbucht sie als Änderungen ihrer Schulden: Die Verwaltung kann den Spielverlauf mit den Belegen der Spieler vergleichen.</translation>
    </message>
    <message>
        <source>The last game ended unexpectedly while the game journal could not be written, after a cash-in or a change in the administration that the journal does not show; settings.ini holds it. The journal&apos;s bank of %1 is therefore not restored, and the players&apos; debts in settings.ini are left as they are, the journal taking them as changes of their debts. The jackpot and the statistics are restored.</source>
        <translation>Das letzte Spiel endete unerwartet, während das Spieljournal nicht geschrieben werden konnte, nach einer Auszahlung oder einer Änderung in der Verwaltung, die das Journal nicht zeigt; settings.ini enthält sie. Die Bank des Journals von %1 wird daher nicht wiederhergestellt, und die Schulden der Spieler in settings.ini bleiben, wie sie sind; das Journal verbucht sie als Änderungen ihrer Schulden. Jackpot und Statistik werden wiederhergestellt.</translation>
    </message>
    <message>
        <source>settings.ini holds debts that the game journal does not show (positions %1); they are left as they are and journaled as changes of their debts.</source>
        <translation>settings.ini enthält Schulden, die das Spieljournal nicht zeigt (Positionen %1); sie bleiben, wie sie sind, und werden als Änderungen ihrer Schulden ins Journal eingetragen.</translation>
    </message>
    <message>
        <source>The players&apos; debts in it could not be brought in line with the journal.</source>
        <translation>Die Schulden der Spieler darin konnten nicht mit dem Journal abgeglichen werden.</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>SORRY</source>
        <translation>SCHADE</translation>
    </message>
    <message>
        <source>Jackpot Eligible</source>
        <translation>Jackpot möglich</translation>
    </message>
    <message>
        <source>Jackpot Ineligible</source>
        <translation>Kein Jackpot</translation>
    </message>
    <message>
        <source>WINNER! %1</source>
        <translation>GEWONNEN! %1</translation>
    </message>
    <message>
        <source>Won %1, net %2</source>
        <translation>%1 gewonnen, Saldo %2</translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>MachineFileCheck</name>
    <message>
        <source>a jackpot of %1 and a spin count of %2</source>
        <translation>einen Jackpot von %1 und %2 Drehungen</translation>
    </message>
    <message>
        <source>Slots.ini holds %1; the game journal&apos;s last Exit (row %2) holds %3</source>
        <translation>Slots.ini enthält %1; das letzte Beenden im Spieljournal (Zeile %2) enthält %3</translation>
    </message>
    <message>
        <source>, and its last row %1</source>
        <translation>, und seine letzte Zeile %1</translation>
    </message>
    <message>
        <source>, with other statistics</source>
        <translation>, mit anderer Statistik</translation>
    </message>
</context>
<context>
    <name>MainCommands</name>
    <message>
        <source>
<byte value="xd"/>All Current Game information will be lost, excluding Jackpot. 
<byte value="xd"/>
<byte value="xd"/>                                     Are you Sure?  </source>
        <extracomment>LF CR breaks the lines; the blanks centre the question under the sentence.</extracomment>
        <translation>
<byte value="xd"/>Alle Angaben des laufenden Spiels gehen verloren, außer dem Jackpot. 
<byte value="xd"/>
<byte value="xd"/>                                     Sind Sie sicher?  </translation>
    </message>
    <message>
        <source>
<byte value="xd"/>The Jackpot is about to be reset to $4000. 
<byte value="xd"/>
<byte value="xd"/>                         Are you Sure?  </source>
        <extracomment>LF CR breaks the lines; the blanks centre the question under the sentence.</extracomment>
        <translation>
<byte value="xd"/>Der Jackpot wird gleich auf $4000 zurückgesetzt. 
<byte value="xd"/>
<byte value="xd"/>                         Sind Sie sicher?  </translation>
    </message>
    <message>
        <source>To win the jackpot you must have all 9 wheel windows display the exact same symbol while having bet atleast $8.00. Any symbol will win the jackpot as long as it displays on all 9 windows.</source>
        <translation>Um den Jackpot zu gewinnen, müssen alle 9 Walzenfenster genau dasselbe Symbol zeigen, während Sie mindestens $8.00 gesetzt haben. Jedes Symbol gewinnt den Jackpot, solange es in allen 9 Fenstern steht.</translation>
    </message>
    <message>
        <source>Auto-Spin On</source>
        <translation>Auto-Drehen an</translation>
    </message>
    <message>
        <source>Auto-Spin Off</source>
        <translation>Auto-Drehen aus</translation>
    </message>
</context>
<context>
    <name>MetersReport</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>The bets in the journal do not match the bet buttons, so they cannot be compared with the exact odds.</source>
        <translation>Die Einsätze im Journal passen nicht zu den Einsatzknöpfen und lassen sich daher nicht mit den exakten Gewinnchancen vergleichen.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Tatsächlich</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>95% interval</source>
        <translation>95-%-Intervall</translation>
    </message>
    <message>
        <source>The lines alone tell whether the machine pays as designed: an actual return within the interval is a deviation that chance explains. A jackpot is too rare for any interval to judge; the exact figure with jackpots counts the jackpot at %1.</source>
        <translation>Allein die Linien zeigen, ob der Automat laut Auslegung zahlt: Eine tatsächliche Quote im Intervall ist eine Abweichung, die der Zufall erklärt. Ein Jackpot ist zu selten, als dass ein Intervall ihn beurteilen könnte; der exakte Wert mit Jackpots zählt den Jackpot mit %1.</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Einsatz gesamt</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Exact return</source>
        <translation>Exakte Quote</translation>
    </message>
</context>
<context>
    <name>MissingPlayerFile</name>
    <message>
        <source>%1 is missing, but the game journal holds players&apos; debts from player mode: %2 in all, in %3 positions.</source>
        <translation>%1 fehlt, aber das Spieljournal enthält Schulden von Spielern aus dem Spielermodus: insgesamt %2, in %3 Positionen.</translation>
    </message>
    <message>
        <source>No new player table is made, and the game stays in open play, until the administrator decides: put the file back from a backup and start the game again, or open Administration to start a new player table, which the journal records with the debts it drops.</source>
        <translation>Es wird keine neue Spielertabelle angelegt, und das Spiel bleibt im freien Spiel, bis die Verwaltung entscheidet: die Datei aus einer Sicherung zurücklegen und das Spiel neu starten, oder die Verwaltung öffnen und eine neue Spielertabelle beginnen, die das Journal mit den gestrichenen Schulden verzeichnet.</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Position %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing. The game journal holds these debts:</source>
        <translation>%1 fehlt. Das Spieljournal enthält diese Schulden:</translation>
    </message>
    <message>
        <source>Start a new, empty player table now? The journal records every debt above as dropped. (No: put the file back from a backup and start the game again.)</source>
        <translation>Jetzt eine neue, leere Spielertabelle beginnen? Das Journal verzeichnet jede Schuld oben als gestrichen. (Nein: die Datei aus einer Sicherung zurücklegen und das Spiel neu starten.)</translation>
    </message>
    <message>
        <source>The game journal cannot be written, so the debts it holds cannot be dropped on record. The player table stays as it is.</source>
        <translation>Das Spieljournal kann nicht geschrieben werden, also können die Schulden darin nicht nachweisbar gestrichen werden. Die Spielertabelle bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>module not found: %1</source>
        <translation>Modul nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>no amount given</source>
        <translation>kein Betrag angegeben</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>more than four decimals</source>
        <translation>mehr als vier Nachkommastellen</translation>
    </message>
    <message>
        <source>amount out of range</source>
        <translation>Betrag außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>invalid amount</source>
        <translation>ungültiger Betrag</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>%1 is one of the game&apos;s own files; a saved game cannot replace it.</source>
        <translation>%1 ist eine der eigenen Dateien des Spiels; ein gespeichertes Spiel kann sie nicht ersetzen.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link. Choose another name.</source>
        <translation>%1 konnte nicht gespeichert werden: Es ist ein symbolischer Link. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is one of the game&apos;s own files; an export cannot replace it.</source>
        <translation>%1 ist eine der eigenen Dateien des Spiels; ein Export kann sie nicht ersetzen.</translation>
    </message>
    <message>
        <source>Could not export to %1: it is a symbolic link. Choose another name.</source>
        <translation>Der Export nach %1 ist nicht möglich: Es ist ein symbolischer Link. Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>is not an Argon2id hash in libsodium&apos;s form</source>
        <translation>ist kein Argon2id-Hash in der Form von libsodium</translation>
    </message>
    <message>
        <source>asks for %1 MiB of memory per check, more than the %2 MiB allowed</source>
        <translation>verlangt %1 MiB Speicher je Prüfung, mehr als die erlaubten %2 MiB</translation>
    </message>
    <message>
        <source>asks for %1 passes over %2 MiB per check, more work than the %3 passes over %4 MiB allowed</source>
        <translation>verlangt %1 Durchläufe über %2 MiB je Prüfung, mehr Arbeit als die erlaubten %3 Durchläufe über %4 MiB</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Choose a first and a last day for the report.</source>
        <translation>Wählen Sie einen ersten und einen letzten Tag für den Bericht.</translation>
    </message>
    <message>
        <source>The last day of the period (%1) lies before its first day (%2). Choose a last day on or after the first.</source>
        <translation>Der letzte Tag des Zeitraums (%1) liegt vor seinem ersten Tag (%2). Wählen Sie einen letzten Tag am oder nach dem ersten.</translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <source>is longer than %1 characters</source>
        <translation>ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>contains a double quote, a line break or a control character</source>
        <translation>enthält ein doppeltes Anführungszeichen, einen Zeilenumbruch oder ein Steuerzeichen</translation>
    </message>
    <message>
        <source>%1 lacks its closing double quote</source>
        <translation>%1 fehlt das schließende doppelte Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 ist keine ganze Zahl: „%2“</translation>
    </message>
    <message>
        <source>%1 is not a valid amount (%2): &quot;%3&quot;</source>
        <translation>%1 ist kein gültiger Betrag (%2): „%3“</translation>
    </message>
    <message>
        <source>the file ends here, but it must have %1 lines</source>
        <translation>die Datei endet hier, muss aber %1 Zeilen haben</translation>
    </message>
    <message>
        <source>unexpected text after the last player position</source>
        <translation>unerwarteter Text nach der letzten Spielerposition</translation>
    </message>
    <message>
        <source>the administration password</source>
        <translation>das Verwaltungskennwort</translation>
    </message>
    <message>
        <source>the administration password hash </source>
        <translation>der Hash des Verwaltungskennworts </translation>
    </message>
    <message>
        <source>the restrictive mode</source>
        <translation>der Spielermodus</translation>
    </message>
    <message>
        <source>the name of position %1</source>
        <translation>der Name von Position %1</translation>
    </message>
    <message>
        <source>the access code of position %1</source>
        <translation>der Zugangscode von Position %1</translation>
    </message>
    <message>
        <source>the credit limit of position %1</source>
        <translation>die Kreditgrenze von Position %1</translation>
    </message>
    <message>
        <source>the debt of position %1</source>
        <translation>die Schulden von Position %1</translation>
    </message>
    <message>
        <source>the administration password is not hashed</source>
        <translation>das Verwaltungskennwort ist nicht gehasht</translation>
    </message>
    <message>
        <source>the name of position %1 </source>
        <translation>der Name von Position %1 </translation>
    </message>
    <message>
        <source>the access code of position %1 </source>
        <translation>der Zugangscode von Position %1 </translation>
    </message>
    <message>
        <source>Could not create %1: the initial password could not be hashed</source>
        <translation>%1 konnte nicht angelegt werden: Das Anfangskennwort konnte nicht gehasht werden</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1: at %2 bytes it is larger than any player file (at most %3 bytes)</source>
        <translation>%1 konnte nicht gelesen werden: Mit %2 Bytes ist die Datei größer als jede Spielerdatei (höchstens %3 Bytes)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1, line %2: %3.</source>
        <translation>%1 konnte nicht gelesen werden, Zeile %2: %3.</translation>
    </message>
    <message>
        <source>Could not save %1: the password could not be hashed. The previous file was kept.</source>
        <translation>%1 konnte nicht gespeichert werden: Das Kennwort konnte nicht gehasht werden. Die vorige Datei wurde behalten.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The previous file was kept.</source>
        <translation>%1 konnte nicht gespeichert werden: %2. Die vorige Datei wurde behalten.</translation>
    </message>
</context>
<context>
    <name>PlayerHost</name>
    <message>
        <source>This game has no journal to check.</source>
        <translation>Dieses Spiel hat kein Journal zum Prüfen.</translation>
    </message>
</context>
<context>
    <name>PlayerMode</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of positions: &quot;3, 7 and 12&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>In settings.ini more than one player has the same access code (positions %1). Buy refuses such a code until each of these players has one of their own: change it in the file while the game is not running.</source>
        <translation>In settings.ini haben mehrere Spieler denselben Zugangscode (Positionen %1). „Kaufen“ lehnt einen solchen Code ab, bis jeder dieser Spieler einen eigenen hat: Ändern Sie ihn in der Datei, während das Spiel nicht läuft.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>        WARNING
<byte value="xd"/>
<byte value="xd"/>This Funtion is for Authorized Personnel Only!
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>Enter Password</source>
        <translation>        WARNUNG
<byte value="xd"/>
<byte value="xd"/>Diese Funktion ist nur für befugtes Personal!
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>Kennwort eingeben</translation>
    </message>
    <message>
        <source>Incorrect Password
<byte value="xd"/>
<byte value="xd"/>If this is your first attempt, the initial password is set to &apos;brix&apos; You should change it once you have gained access.</source>
        <translation>Falsches Kennwort
<byte value="xd"/>
<byte value="xd"/>Wenn dies Ihr erster Versuch ist: Das Anfangskennwort lautet „brix“. Ändern Sie es, sobald Sie Zugang haben.</translation>
    </message>
    <message>
        <source>You have changed your password. In the event that you have accidently mistyped-it, you are required to re-eneter it again here. If it is the same then your password will be changed.
<byte value="xd"/>
<byte value="xd"/>Please write down your new password</source>
        <translation>Sie haben Ihr Kennwort geändert. Falls Sie sich dabei vertippt haben, geben Sie es hier bitte noch einmal ein. Stimmt es überein, wird Ihr Kennwort geändert.
<byte value="xd"/>
<byte value="xd"/>Bitte notieren Sie Ihr neues Kennwort</translation>
    </message>
    <message>
        <source>Password does not match previously entered password. Neither has been accepted.</source>
        <translation>Das Kennwort stimmt nicht mit dem zuvor eingegebenen überein. Keines der beiden wurde übernommen.</translation>
    </message>
    <message>
        <source>Changing to/from restrictive mode will cause the bank to reset to &apos;0&apos;</source>
        <translation>Der Wechsel in den oder aus dem Spielermodus setzt die Bank auf „0“ zurück</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>When ready to print press &apos;OK&apos;
<byte value="xd"/></source>
        <translation>
<byte value="xd"/>Wenn Sie zum Drucken bereit sind, drücken Sie „OK“
<byte value="xd"/></translation>
    </message>
    <message>
        <source>Exiting without &apos;Accepting&apos; changes will result in any new information not being saved. Exiting while bank is not depleted will result in the full dept being charged against player.
<byte value="xd"/>
<byte value="xd"/>                                   Do you really want to exit?  </source>
        <translation>Wer schließt, ohne die Änderungen zu „sichern“, verliert alle neuen Angaben. Wer schließt, solange die Bank nicht leer ist, belastet den Spieler mit den vollen Schulden.
<byte value="xd"/>
<byte value="xd"/>                                   Möchten Sie wirklich schließen?  </translation>
    </message>
    <message>
        <source>Delete position %1 ?</source>
        <extracomment>The blank before the question mark is the game&apos;s own.</extracomment>
        <translation>Position %1 löschen?</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Schulden</translation>
    </message>
    <message>
        <source>Click on desired grid cell, then on Add, Delete or Modify</source>
        <translation>Gewünschte Zelle anklicken, dann Hinzufügen, Löschen oder Ändern</translation>
    </message>
    <message>
        <source>Space used....You cannot add. You may delete or modify this position only.</source>
        <translation>Platz belegt....Hinzufügen nicht möglich. Sie können diese Position nur löschen oder ändern.</translation>
    </message>
    <message>
        <source>Space used....You cannot add. You may delete or modify.</source>
        <translation>Platz belegt....Hinzufügen nicht möglich. Sie können löschen oder ändern.</translation>
    </message>
    <message>
        <source>Cannot delete....position is not used. You may Add to this position only.</source>
        <translation>Löschen nicht möglich....Position ist nicht belegt. Sie können diese Position nur mit „Hinzufügen“ belegen.</translation>
    </message>
    <message>
        <source>Cannot modify....position is not used. You may Add to this position only.</source>
        <translation>Ändern nicht möglich....Position ist nicht belegt. Sie können diese Position nur mit „Hinzufügen“ belegen.</translation>
    </message>
    <message>
        <source>Wait 1 second before the next attempt.</source>
        <translation>Warten Sie 1 Sekunde bis zum nächsten Versuch.</translation>
    </message>
    <message>
        <source>Wait %1 seconds before the next attempt.</source>
        <translation>Warten Sie %1 Sekunden bis zum nächsten Versuch.</translation>
    </message>
    <message>
        <source>Wait 1 minute before the next attempt.</source>
        <translation>Warten Sie 1 Minute bis zum nächsten Versuch.</translation>
    </message>
    <message>
        <source>Wait %1 minutes before the next attempt.</source>
        <translation>Warten Sie %1 Minuten bis zum nächsten Versuch.</translation>
    </message>
    <message>
        <source>Too many wrong attempts in a row. %1</source>
        <extracomment>%1 how long to wait: &quot;Wait 4 seconds before the next attempt.&quot;</extracomment>
        <translation>Zu viele falsche Versuche hintereinander. %1</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Cash-In</source>
        <translation>Auszahlen</translation>
    </message>
    <message>
        <source>The reels are still turning. Please try again when they have stopped.</source>
        <translation>Die Walzen drehen sich noch. Bitte versuchen Sie es erneut, wenn sie stehen.</translation>
    </message>
    <message>
        <source>Invalid Access Number</source>
        <translation>Ungültiger Zugangscode</translation>
    </message>
    <message>
        <source>Over credit limit....Lower amount</source>
        <translation>Über der Kreditgrenze....Betrag senken</translation>
    </message>
    <message>
        <source>Please enter the amount as a number, for example 25 or 12.50.</source>
        <translation>Bitte geben Sie den Betrag als Zahl ein, zum Beispiel 25 oder 12.50.</translation>
    </message>
    <message>
        <source>The amount can have at most two decimal places.</source>
        <translation>Der Betrag darf höchstens zwei Nachkommastellen haben.</translation>
    </message>
    <message>
        <source>The amount is too large.</source>
        <translation>Der Betrag ist zu groß.</translation>
    </message>
    <message>
        <source>The amount must be more than $0.00.</source>
        <translation>Der Betrag muss über $0.00 liegen.</translation>
    </message>
    <message>
        <source>The bank holds %1 bought by %2 (position %3). It must be cashed in before another player can buy.</source>
        <translation>Die Bank enthält %1, gekauft von %2 (Position %3). Sie muss ausgezahlt werden, bevor ein anderer Spieler kaufen kann.</translation>
    </message>
    <message>
        <source>The bank holds %1 that has not been cashed in. It must be cashed in before another player can buy.</source>
        <translation>Die Bank enthält %1, das nicht ausgezahlt wurde. Sie muss ausgezahlt werden, bevor ein anderer Spieler kaufen kann.</translation>
    </message>
    <message>
        <source>This access code belongs to more than one player, so it cannot be used. The administrator must give each of them a code of their own.</source>
        <translation>Dieser Zugangscode gehört mehreren Spielern und kann daher nicht benutzt werden. Die Verwaltung muss jedem von ihnen einen eigenen Code geben.</translation>
    </message>
    <message>
        <source>The cash-in report could not be printed: %1
<byte value="xd"/>The cash-in has been recorded. Funds: %2, Dept: %3</source>
        <extracomment>LF CR breaks the line, as every message of the player mode does.</extracomment>
        <translation>Der Auszahlungsbeleg konnte nicht gedruckt werden: %1
<byte value="xd"/>Die Auszahlung wurde verbucht. Guthaben: %2, Schulden: %3</translation>
    </message>
    <message>
        <source>The dept cannot be lowered that far.</source>
        <translation>Die Schulden können nicht so weit gesenkt werden.</translation>
    </message>
    <message>
        <source>Insufficient funds to cash-in.</source>
        <translation>Kein Guthaben zum Auszahlen.</translation>
    </message>
    <message>
        <source>Cashed-In</source>
        <translation>Ausgezahlt</translation>
    </message>
    <message>
        <source>Print Winnings</source>
        <translation>Gewinn drucken</translation>
    </message>
    <message>
        <source>Apply Toward Dept</source>
        <translation>Mit Schulden verrechnen</translation>
    </message>
    <message>
        <source>Modify User Info - Position %1</source>
        <translation>Spielerdaten ändern - Position %1</translation>
    </message>
    <message>
        <source>Add New User - Position %1</source>
        <translation>Neuen Spieler anlegen - Position %1</translation>
    </message>
    <message>
        <source>Name must be filled-in</source>
        <translation>Der Name muss ausgefüllt sein</translation>
    </message>
    <message>
        <source>Credit limit must be greater than 0</source>
        <translation>Die Kreditgrenze muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Error occurred....invalid entry</source>
        <translation>Fehler....ungültige Eingabe</translation>
    </message>
    <message>
        <source>A name cannot contain a double quote, a line break or a control character.</source>
        <translation>Ein Name darf kein doppeltes Anführungszeichen, keinen Zeilenumbruch und kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>System Administration</source>
        <translation>Systemverwaltung</translation>
    </message>
    <message>
        <source>Active player not identified...Must have accumulated a bank sum</source>
        <translation>Kein aktiver Spieler erkannt...Es muss ein Bankbetrag angesammelt sein</translation>
    </message>
    <message>
        <source>Acess Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>DEPT</source>
        <translation>SCHULDEN</translation>
    </message>
    <message>
        <source>Cash-In Report</source>
        <translation>Auszahlungsbeleg</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Ausgezahlt</translation>
    </message>
    <message>
        <source>Applied to debt</source>
        <translation>Mit Schulden verrechnet</translation>
    </message>
    <message>
        <source>Journal movement</source>
        <translation>Journalbuchung</translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation>Neuen Spieler anlegen</translation>
    </message>
    <message>
        <source>Player-Info</source>
        <translation>Spielerinfo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation>Kreditgrenze</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>Set Restrictive Play Mode</source>
        <translation>Spielermodus einschalten</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Reports...</source>
        <translation>Berichte...</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Schulden</translation>
    </message>
    <message>
        <source>You have elected to cash-in your current bank account funds. If you have accumulated a dept, your dept will be subtracted from your winnings (bank). If your winnings is greater than your dept you may still apply towards your dept, in this case you will have a negative dept which will increase your credit limit. If your winnings is under your dept then the total amount will be applied towards your dept with a dept still in effect. Once you cash-in the bank will revert back to $0.</source>
        <translation>Sie haben sich entschieden, das Guthaben Ihrer Bank auszuzahlen. Haben Sie Schulden angesammelt, werden sie von Ihrem Gewinn (der Bank) abgezogen. Ist Ihr Gewinn größer als Ihre Schulden, können Sie ihn trotzdem mit den Schulden verrechnen; dann haben Sie negative Schulden, die Ihre Kreditgrenze erhöhen. Ist Ihr Gewinn kleiner als Ihre Schulden, wird der ganze Betrag mit den Schulden verrechnet, und es bleiben Schulden bestehen. Nach dem Auszahlen steht die Bank wieder auf $0.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Von - bis</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Machine Meters</source>
        <translation>Automatenzähler</translation>
    </message>
    <message>
        <source>Player Statement</source>
        <translation>Spielerauszug</translation>
    </message>
    <message>
        <source>Cash-In Reprint</source>
        <translation>Nachdruck des Auszahlungsbelegs</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Choose a cash-in to see its report as it was printed.</source>
        <translation>Wählen Sie eine Auszahlung, um ihren Beleg so zu sehen, wie er gedruckt wurde.</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Journal wird gelesen...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No printer is available, so the report was saved as a PDF file:
<byte value="xd"/>
<byte value="xd"/>%1</source>
        <translation>Kein Drucker ist verfügbar, daher wurde der Bericht als PDF-Datei gespeichert:
<byte value="xd"/>
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The player list could not be printed: %1</source>
        <translation>Die Spielerliste konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>The venue server cannot be reached; buying and cashing in wait until it is back.</source>
        <translation>Der Server der Spielstätte ist nicht erreichbar; Kaufen und Auszahlen sind erst wieder möglich, wenn er erreichbar ist.</translation>
    </message>
    <message>
        <source>%1 is playing on machine %2. Cash in there first, or ask the administrator.</source>
        <translation>%1 spielt am Automaten %2. Zahlen Sie zuerst dort aus, oder wenden Sie sich an die Verwaltung.</translation>
    </message>
    <message>
        <source>The purchase of %1 by %2 that the venue server could not confirm in time went through after all: it is on the bank now.</source>
        <translation>Der Kauf von %1 durch %2, den der Server der Spielstätte nicht rechtzeitig bestätigen konnte, ist doch zustande gekommen: Der Betrag ist jetzt in der Bank.</translation>
    </message>
    <message>
        <source>This machine still holds another player&apos;s credit on the venue server. It must be cashed in, or released by the administrator, before another player can buy here.</source>
        <translation>Auf dem Server der Spielstätte ist diesem Automaten noch das Guthaben eines anderen Spielers zugeordnet. Es muss ausgezahlt oder von der Verwaltung freigegeben werden, bevor ein anderer Spieler hier kaufen kann.</translation>
    </message>
    <message>
        <source>This player is no longer active on this machine, so the bank cannot be cashed in here. Ask the administrator.</source>
        <translation>Dieser Spieler ist an diesem Automaten nicht mehr aktiv, daher kann die Bank hier nicht ausgezahlt werden. Wenden Sie sich an die Verwaltung.</translation>
    </message>
    <message>
        <source>A password cannot contain a double quote, a line break or a control character.</source>
        <translation>Ein Kennwort darf kein doppeltes Anführungszeichen, keinen Zeilenumbruch und kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Venue...</source>
        <translation>Spielstätte...</translation>
    </message>
    <message>
        <source>%1 is playing on machine %2. The account can be changed once the player has cashed in there.</source>
        <translation>%1 spielt an Automat %2. Das Konto kann geändert werden, sobald dort ausgezahlt wurde.</translation>
    </message>
    <message>
        <source>This position is no longer used on the venue server.</source>
        <translation>Diese Position ist auf dem Server der Spielstätte nicht mehr belegt.</translation>
    </message>
    <message>
        <source>The players of this machine are the venue&apos;s: new players are added on the venue server.</source>
        <translation>Die Spieler dieses Automaten gehören zur Spielstätte: Neue Spieler werden auf dem Server der Spielstätte angelegt.</translation>
    </message>
    <message>
        <source>Payment by %1 toward the debt of %2:</source>
        <translation>Zahlung von %1 auf die Schulden von %2:</translation>
    </message>
    <message>
        <source>Cannot release....position is not used.</source>
        <translation>Freigabe nicht möglich: Die Position ist nicht belegt.</translation>
    </message>
    <message>
        <source>%1 is not playing on any machine: there is nothing to release.</source>
        <translation>%1 spielt an keinem Automaten: Es gibt nichts freizugeben.</translation>
    </message>
    <message>
        <source>Release %1 from machine %2?
<byte value="xd"/>Do this only when that machine is off or cut off: the credit it held is given up as its last shipped settlement says, and the debt stays.</source>
        <translation>%1 von Automat %2 freigeben?
<byte value="xd"/>Tun Sie das nur, wenn dieser Automat ausgeschaltet oder abgeschnitten ist: Das Guthaben, das er hielt, verfällt so, wie es seine zuletzt übermittelte Abrechnung ausweist, und die Schulden bleiben.</translation>
    </message>
    <message>
        <source>%1 was released from machine %2.</source>
        <translation>%1 wurde von Automat %2 freigegeben.</translation>
    </message>
    <message>
        <source>Machine %2 still answers for %1, so the player cannot be released here. Cash in on that machine, or release the player once it has been silent for a minute.</source>
        <translation>Automat %2 meldet sich noch für %1, daher kann der Spieler hier nicht freigegeben werden. Zahlen Sie an diesem Automaten aus, oder geben Sie den Spieler frei, wenn der Automat eine Minute lang stumm war.</translation>
    </message>
    <message>
        <source>This machine&apos;s players are the venue&apos;s now, but settings.ini still holds %n of its own.
<byte value="xd"/>Move them to the venue server? Each keeps its position, access code, limit and debt; a position or code the venue already has is not moved. You are asked this once.</source>
        <translation>Die Spieler dieses Automaten gehören jetzt zur Spielstätte, aber settings.ini enthält noch %n eigene.
<byte value="xd"/>Sollen sie auf den Server der Spielstätte übertragen werden? Jeder behält Position, Zugangscode, Limit und Schulden; eine Position oder ein Code, den die Spielstätte schon hat, wird nicht übertragen. Diese Frage wird nur einmal gestellt.</translation>
    </message>
    <message>
        <source>Position %1 (%2): moved</source>
        <translation>Position %1 (%2): übertragen</translation>
    </message>
    <message>
        <source>Position %1 (%2): not moved, %3</source>
        <translation>Position %1 (%2): nicht übertragen, %3</translation>
    </message>
    <message>
        <source>%1 moved to the venue, %2 not moved.</source>
        <translation>%1 zur Spielstätte übertragen, %2 nicht übertragen.</translation>
    </message>
    <message>
        <source>Release...</source>
        <translation>Freigeben...</translation>
    </message>
    <message>
        <source>The venue&apos;s module cannot be loaded: %1</source>
        <translation>Das Modul der Spielstätte kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Check Journal</source>
        <translation>Journal prüfen</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>The report could not be printed: the game&apos;s printing module is missing or damaged (%1).</source>
        <translation>Der Bericht konnte nicht gedruckt werden: Das Druckmodul des Spiels fehlt oder ist beschädigt (%1).</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer.</source>
        <translation>Der Bericht konnte nicht an den Drucker geschickt werden.</translation>
    </message>
    <message>
        <source>the folder %1 for the report could not be created</source>
        <translation>der Ordner %1 für den Bericht konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the report was not saved: %1</source>
        <translation>der Bericht wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>the report could not be saved as %1</source>
        <translation>der Bericht konnte nicht als %1 gespeichert werden</translation>
    </message>
    <message>
        <source>No printer is available, and %1.</source>
        <translation>Kein Drucker ist verfügbar, und %1.</translation>
    </message>
    <message>
        <source> The report was kept as a PDF file: %1</source>
        <translation> Der Bericht wurde als PDF-Datei aufbewahrt: %1</translation>
    </message>
    <message>
        <source>The report was printed, but its copy was not kept: %1.</source>
        <translation>Der Bericht wurde gedruckt, aber seine Kopie wurde nicht aufbewahrt: %1.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
</context>
<context>
    <name>RealityCheck</name>
    <message>
        <source>You have played for %1.
Net result this session: %2.</source>
        <translation>Sie haben %1 gespielt.
Saldo dieser Sitzung: %2.</translation>
    </message>
</context>
<context>
    <name>ReelPresentation</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Linie %1: %2</translation>
    </message>
    <message>
        <source>Jackpot: %1</source>
        <translation>Jackpot: %1</translation>
    </message>
    <message>
        <source>Reduced Motion stays as chosen until the game ends.</source>
        <translation>„Weniger Bewegung“ bleibt wie gewählt, bis das Spiel endet.</translation>
    </message>
    <message>
        <source>The zoom stays as chosen until the game ends.</source>
        <translation>Der Zoom bleibt wie gewählt, bis das Spiel endet.</translation>
    </message>
</context>
<context>
    <name>ReportDate</name>
    <message>
        <source>hh:mm:ss AP</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>Qt&apos;s date and time format letters, in the language&apos;s own order.</extracomment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it holds no amounts</source>
        <translation>sie enthält keine Beträge</translation>
    </message>
    <message>
        <source>it holds only one amount</source>
        <translation>sie enthält nur einen Betrag</translation>
    </message>
    <message>
        <source>its %1 value &quot;%2&quot; is %3</source>
        <translation>ihr Wert %1 „%2“ ist %3</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a saved game: it is far too large.</source>
        <translation>%1 ist kein gespeichertes Spiel: Die Datei ist viel zu groß.</translation>
    </message>
    <message>
        <source>%1 is not a saved game: %2.</source>
        <translation>%1 ist kein gespeichertes Spiel: %2.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Text File (*.gam)</source>
        <translation>Textdatei (*.gam)</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 existiert bereits.
<byte value="xd"/>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Recall Game</source>
        <translation>Spiel laden</translation>
    </message>
</context>
<context>
    <name>Shipping</name>
    <message>
        <source>The game journal %1 is not there yet.</source>
        <translation>Das Spieljournal %1 ist noch nicht da.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the folder itself could not be locked: %1</source>
        <translation>der Ordner selbst konnte nicht gesperrt werden: %1</translation>
    </message>
    <message>
        <source>%1 in it is a symbolic link, which the game never follows; remove the link</source>
        <translation>%1 darin ist ein symbolischer Link, dem das Spiel nie folgt; entfernen Sie den Link</translation>
    </message>
    <message>
        <source>%1 in it is a folder, not a lock file</source>
        <translation>%1 darin ist ein Ordner, keine Sperrdatei</translation>
    </message>
    <message>
        <source>%1 in it is not a regular file</source>
        <translation>%1 darin ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>permission to open %1 was denied</source>
        <translation>die Berechtigung, %1 zu öffnen, wurde verweigert</translation>
    </message>
    <message>
        <source>%1 could not be taken: %2</source>
        <translation>%1 konnte nicht belegt werden: %2</translation>
    </message>
    <message>
        <source>%1 already running </source>
        <extracomment>%1 the game&apos;s title; the blank at the end is the game&apos;s own.</extracomment>
        <translation>%1 läuft bereits </translation>
    </message>
    <message>
        <source>%1 cannot start: the data folder %2 cannot be locked for this copy (%3).</source>
        <extracomment>%1 the game&apos;s title, %2 the folder, %3 why.</extracomment>
        <translation>%1 kann nicht starten: Der Datenordner %2 kann für diese Kopie nicht gesperrt werden (%3).</translation>
    </message>
</context>
<context>
    <name>SlotsGame</name>
    <message>
        <source>No spin is taken while the game journal cannot be written, so a player&apos;s credit is never played unrecorded.</source>
        <translation>Solange das Spieljournal nicht geschrieben werden kann, wird keine Drehung angenommen, damit das Guthaben eines Spielers nie unverbucht gespielt wird.</translation>
    </message>
    <message>
        <source> Cash-In still pays out the bank, and play goes on once the journal can be written again.</source>
        <translation> „Auszahlen“ zahlt die Bank weiterhin aus, und das Spiel geht weiter, sobald das Journal wieder geschrieben werden kann.</translation>
    </message>
    <message>
        <source>No credit is sold while the game journal cannot be written.</source>
        <translation>Solange das Spieljournal nicht geschrieben werden kann, wird kein Guthaben verkauft.</translation>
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
        <extracomment>A volume step: 100%, 75%...
----------
%1 is the cabinet&apos;s size in percent.</extracomment>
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
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
</context>
<context>
    <name>StartCheck</name>
    <message>
        <source>The books could not be checked: %1</source>
        <translation>Die Bücher konnten nicht geprüft werden: %1</translation>
    </message>
</context>
<context>
    <name>StartMachine</name>
    <message>
        <source>The game starts with its default choices.</source>
        <translation>Das Spiel startet mit seinen Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The game cannot start until the file is repaired.</source>
        <translation>Das Spiel kann nicht starten, bis die Datei repariert ist.</translation>
    </message>
    <message>
        <source>The game starts in open play without a player table.</source>
        <translation>Das Spiel startet im freien Spiel ohne Spielertabelle.</translation>
    </message>
</context>
<context>
    <name>StatementReport</name>
    <message>
        <source>Purchase</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <source>Cash-in, printed</source>
        <translation>Auszahlung, gedruckt</translation>
    </message>
    <message>
        <source>Cash-in, applied</source>
        <translation>Auszahlung, verrechnet</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Position deleted</source>
        <translation>Position gelöscht</translation>
    </message>
    <message>
        <source>none on record</source>
        <translation>keine verzeichnet</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Dept before</source>
        <translation>Schulden vorher</translation>
    </message>
    <message>
        <source>Dept after</source>
        <translation>Schulden danach</translation>
    </message>
    <message>
        <source>(a cash-in&apos;s amount is what was paid out)</source>
        <translation>(der Betrag einer Auszahlung ist das Ausgezahlte)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Einsatz gesamt</translation>
    </message>
    <message>
        <source>Total won</source>
        <translation>Gewinn gesamt</translation>
    </message>
    <message>
        <source>The journal holds no dept for this position: there is nothing to balance.</source>
        <translation>Das Journal enthält für diese Position keine Schulden: Es gibt nichts abzugleichen.</translation>
    </message>
    <message>
        <source>The statement balances.</source>
        <translation>Der Auszug geht auf.</translation>
    </message>
    <message>
        <source>The statement does NOT balance: the dept at end is off by %1.</source>
        <translation>Der Auszug geht NICHT auf: Die Schulden am Ende weichen um %1 ab.</translation>
    </message>
    <message>
        <source> The first row that does not follow from the one before is row %1.</source>
        <translation> Die erste Zeile, die nicht aus der vorigen folgt, ist Zeile %1.</translation>
    </message>
    <message>
        <source>The statement does NOT balance: row %1 does not follow from the one before, though the totals agree.</source>
        <translation>Der Auszug geht NICHT auf: Zeile %1 folgt nicht aus der vorigen, obwohl die Summen stimmen.</translation>
    </message>
</context>
<context>
    <name>SymbolNames</name>
    <message>
        <source>8-ball</source>
        <translation>Achterkugel</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>cherry</source>
        <translation>Kirsche</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>Erdbeere</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>Zitrone</translation>
    </message>
    <message>
        <source>palm tree</source>
        <translation>Palme</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Eiffel Tower</source>
        <translation>Eiffelturm</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Moai statue</source>
        <translation>Moai-Statue</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>mosque</source>
        <translation>Moschee</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>Japanese castle</source>
        <translation>japanische Burg</translation>
    </message>
    <message>
        <source>walk signal</source>
        <translation>Fußgängerampel</translation>
    </message>
    <message>
        <source>traffic light</source>
        <translation>Ampel</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>Stoppschild</translation>
    </message>
    <message>
        <source>speed limit</source>
        <translation>Tempolimit</translation>
    </message>
    <message>
        <source>yield sign</source>
        <translation>Vorfahrt gewähren</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>Einfahrt verboten</translation>
    </message>
    <message>
        <source>railroad crossing</source>
        <translation>Bahnübergang</translation>
    </message>
    <message>
        <source>slippery road</source>
        <translation>Schleudergefahr</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>Pik-Ass</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>Karo-König</translation>
    </message>
    <message>
        <source>club</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hand of cards</source>
        <translation>Kartenblatt</translation>
    </message>
    <message>
        <source>monitor</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>floppy disk</source>
        <translation>Diskette</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>Scheibe</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>laptop</source>
        <translation>Laptop</translation>
    </message>
    <message>
        <source>joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>Schildkröte</translation>
    </message>
    <message>
        <source>ladybug</source>
        <translation>Marienkäfer</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>Biene</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>Schmetterling</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>Schnecke</translation>
    </message>
    <message>
        <source>lizard</source>
        <translation>Eidechse</translation>
    </message>
    <message>
        <source>money bag</source>
        <translation>Geldsack</translation>
    </message>
    <message>
        <source>dollar bills</source>
        <translation>Dollarscheine</translation>
    </message>
    <message>
        <source>gem</source>
        <translation>Edelstein</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>Münze</translation>
    </message>
    <message>
        <source>credit card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>euro bills</source>
        <translation>Euroscheine</translation>
    </message>
    <message>
        <source>bank</source>
        <translation>Bankgebäude</translation>
    </message>
    <message>
        <source>money face</source>
        <translation>Geldgesicht</translation>
    </message>
    <message>
        <source>party popper</source>
        <translation>Partyknaller</translation>
    </message>
    <message>
        <source>beer</source>
        <translation>Bier</translation>
    </message>
    <message>
        <source>champagne</source>
        <translation>Sekt</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>Luftballon</translation>
    </message>
    <message>
        <source>birthday cake</source>
        <translation>Geburtstagstorte</translation>
    </message>
    <message>
        <source>cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>gift</source>
        <translation>Geschenk</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation>Totenkopf</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>lightning</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>radioactive sign</source>
        <translation>Radioaktiv-Zeichen</translation>
    </message>
    <message>
        <source>firecracker</source>
        <translation>Böller</translation>
    </message>
    <message>
        <source>warning sign</source>
        <translation>Warnschild</translation>
    </message>
    <message>
        <source>biohazard sign</source>
        <translation>Biogefährdung-Zeichen</translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation>grinsendes Gesicht</translation>
    </message>
    <message>
        <source>cool face</source>
        <translation>cooles Gesicht</translation>
    </message>
    <message>
        <source>laughing face</source>
        <translation>lachendes Gesicht</translation>
    </message>
    <message>
        <source>clown</source>
        <translation>Clown</translation>
    </message>
    <message>
        <source>cold face</source>
        <translation>frierendes Gesicht</translation>
    </message>
    <message>
        <source>sick face</source>
        <translation>krankes Gesicht</translation>
    </message>
    <message>
        <source>devil</source>
        <translation>Teufel</translation>
    </message>
    <message>
        <source>angry face</source>
        <translation>wütendes Gesicht</translation>
    </message>
    <message>
        <source>hammer</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <source>wrench</source>
        <translation>Schraubenschlüssel</translation>
    </message>
    <message>
        <source>screwdriver</source>
        <translation>Schraubendreher</translation>
    </message>
    <message>
        <source>saw</source>
        <translation>Säge</translation>
    </message>
    <message>
        <source>nut and bolt</source>
        <translation>Schraube und Mutter</translation>
    </message>
    <message>
        <source>toolbox</source>
        <translation>Werkzeugkasten</translation>
    </message>
    <message>
        <source>ladder</source>
        <translation>Leiter</translation>
    </message>
    <message>
        <source>axe</source>
        <translation>Axt</translation>
    </message>
    <message>
        <source>United States flag</source>
        <translation>Flagge der Vereinigten Staaten</translation>
    </message>
    <message>
        <source>United Kingdom flag</source>
        <translation>Flagge des Vereinigten Königreichs</translation>
    </message>
    <message>
        <source>Canadian flag</source>
        <translation>kanadische Flagge</translation>
    </message>
    <message>
        <source>Japanese flag</source>
        <translation>japanische Flagge</translation>
    </message>
    <message>
        <source>German flag</source>
        <translation>deutsche Flagge</translation>
    </message>
    <message>
        <source>French flag</source>
        <translation>französische Flagge</translation>
    </message>
    <message>
        <source>Brazilian flag</source>
        <translation>brasilianische Flagge</translation>
    </message>
    <message>
        <source>Swedish flag</source>
        <translation>schwedische Flagge</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>Symbol</translation>
    </message>
</context>
<context>
    <name>VenueConfig</name>
    <message>
        <source>a machine needs a name</source>
        <translation>ein Automat braucht einen Namen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a machine&apos;s name (1 to 63 characters, no quotes)</source>
        <translation>„%1“ kann kein Automatenname sein (1 bis 63 Zeichen, keine Anführungszeichen)</translation>
    </message>
    <message>
        <source>Could not read %1: %2. No rows are sent to the venue.</source>
        <translation>%1 konnte nicht gelesen werden: %2. Es werden keine Zeilen an die Spielstätte gesendet.</translation>
    </message>
    <message>
        <source>%1: the [Venue] section names a server but no Machine=. No rows are sent to the venue.</source>
        <translation>%1: Der Abschnitt [Venue] nennt einen Server, aber kein Machine=. Es werden keine Zeilen an die Spielstätte gesendet.</translation>
    </message>
    <message>
        <source>%1: Machine=%2: %3. No rows are sent to the venue.</source>
        <translation>%1: Machine=%2: %3. Es werden keine Zeilen an die Spielstätte gesendet.</translation>
    </message>
    <message>
        <source>the server&apos;s connection string is one line</source>
        <translation>die Verbindungsangabe des Servers ist eine einzige Zeile</translation>
    </message>
    <message>
        <source>The venue was not saved: %1.</source>
        <translation>Die Spielstätte wurde nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Venue: none</source>
        <translation>Spielstätte: keine</translation>
    </message>
    <message>
        <source>Venue %1: </source>
        <translation>Spielstätte %1: </translation>
    </message>
    <message>
        <source>not running</source>
        <translation>nicht in Betrieb</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>
Row %1 confirmed
Backlog %2, seen %3</source>
        <translation>
Zeile %1 bestätigt
Rückstand %2, gesehen %3</translation>
    </message>
    <message>
        <source>the PGHOST server</source>
        <translation>dem PGHOST-Server</translation>
    </message>
    <message>
        <source>Venue: machine %1 on %2</source>
        <translation>Spielstätte: Automat %1 auf %2</translation>
    </message>
    <message>
        <source>; not running</source>
        <translation>; nicht in Betrieb</translation>
    </message>
    <message>
        <source>; %1; row %2 confirmed, backlog %3, last contact %4</source>
        <translation>; %1; Zeile %2 bestätigt, Rückstand %3, letzter Kontakt %4</translation>
    </message>
    <message>
        <source>the reporting login&apos;s connection string is one line</source>
        <translation>die Verbindungsangabe der Berichtsanmeldung ist eine einzige Zeile</translation>
    </message>
</context>
<context>
    <name>VenueMovements</name>
    <message>
        <source>position %1</source>
        <translation>Position %1</translation>
    </message>
    <message>
        <source>%1 (position %2)</source>
        <translation>%1 (Position %2)</translation>
    </message>
    <message>
        <source>a purchase of %1 by %2</source>
        <translation>einen Kauf von %1 durch %2</translation>
    </message>
    <message>
        <source>a cash-in by %1</source>
        <translation>eine Auszahlung an %1</translation>
    </message>
    <message>
        <source>a change of %1&apos;s account</source>
        <translation>eine Änderung am Konto von %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The venue&apos;s movements of this machine could not be read: %1.</source>
        <translation>Die Buchungen der Spielstätte für diesen Automaten konnten nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The venue server did %1 before this machine stopped, without this machine recording it: it is in this machine&apos;s books now, as the server did it.</source>
        <translation>Der Server der Spielstätte hat %1 ausgeführt, bevor dieser Automat anhielt, ohne dass dieser Automat es verbucht hat: Es steht jetzt in den Büchern dieses Automaten, so wie der Server es ausgeführt hat.</translation>
    </message>
    <message>
        <source>This machine stopped while it was sending %1 to the venue server, which never did it: nothing was bought or cashed in.</source>
        <translation>Dieser Automat hielt an, während er %1 an den Server der Spielstätte sendete, der es nie ausgeführt hat: Es wurde nichts gekauft oder ausgezahlt.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>VenueStatement</name>
    <message>
        <source>Purchase</source>
        <translation>Kauf</translation>
    </message>
    <message>
        <source>Cash-in, printed</source>
        <translation>Auszahlung, gedruckt</translation>
    </message>
    <message>
        <source>Cash-in, applied</source>
        <translation>Auszahlung, verrechnet</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Position deleted</source>
        <translation>Position gelöscht</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Moved to the venue</source>
        <translation>Zur Spielstätte übertragen</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>the venue server&apos;s, every machine</source>
        <translation>die des Servers der Spielstätte, alle Automaten</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>No purchases, cash-ins or payments for this position in this period.</source>
        <translation>Keine Käufe, Auszahlungen oder Zahlungen für diese Position in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Automat</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Dept before</source>
        <translation>Schulden vorher</translation>
    </message>
    <message>
        <source>Dept after</source>
        <translation>Schulden danach</translation>
    </message>
    <message>
        <source>none on record</source>
        <translation>keine verzeichnet</translation>
    </message>
    <message>
        <source>Dept at start of period</source>
        <translation>Schulden zu Beginn des Zeitraums</translation>
    </message>
    <message>
        <source>Dept at end of period</source>
        <translation>Schulden am Ende des Zeitraums</translation>
    </message>
</context>
<context>
    <name>VolumeCommand</name>
    <message>
        <source>
<byte value="xd"/>
<byte value="xd"/>The volume holds until the game ends.</source>
        <translation>
<byte value="xd"/>
<byte value="xd"/>Die Lautstärke gilt, bis das Spiel endet.</translation>
    </message>
</context>
<context>
    <name>WindowMachineView</name>
    <message>
        <source>Insufficient Funds.....Lower bet or purchase additional funds to continue</source>
        <translation>Guthaben reicht nicht.....Einsatz senken oder Guthaben nachkaufen, um weiterzuspielen</translation>
    </message>
    <message>
        <source>This spin could win more than the machine can hold. Cash in or start a new game to continue.</source>
        <translation>Diese Drehung könnte mehr gewinnen, als der Automat fassen kann. Zahlen Sie aus oder beginnen Sie ein neues Spiel, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>This spin could win more than the machine can hold. Start a new game or reset the jackpot to continue.</source>
        <translation>Diese Drehung könnte mehr gewinnen, als der Automat fassen kann. Beginnen Sie ein neues Spiel oder setzen Sie den Jackpot zurück, um weiterzuspielen.</translation>
    </message>
</context>
<context>
    <name>zorbix::AboutBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zorbix::AdminWindow</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Venue connection</source>
        <translation>Verbindung zur Spielstätte</translation>
    </message>
</context>
<context>
    <name>zorbix::AutoSpinLimitsDialog</name>
    <message>
        <source>Why the limits were not accepted</source>
        <translation>Warum die Grenzen nicht angenommen wurden</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>keine Grenze</translation>
    </message>
    <message>
        <source>Auto-Spin Limits</source>
        <translation>Grenzen für Auto-Drehen</translation>
    </message>
    <message>
        <source>Auto-spin stops by itself when a spin ends at one of these limits. Leave a field empty for no limit.</source>
        <translation>Auto-Drehen endet von selbst, wenn eine Drehung an einer dieser Grenzen endet. Lassen Sie ein Feld leer für keine Grenze.</translation>
    </message>
    <message>
        <source>Stop after this many spins</source>
        <translation>Nach so vielen Drehungen aufhören</translation>
    </message>
    <message>
        <source>Stop when the session&apos;s loss reaches, in dollars</source>
        <translation>Aufhören, wenn der Verlust der Sitzung erreicht, in Dollar</translation>
    </message>
    <message>
        <source>Stop on a single win above, in dollars</source>
        <translation>Aufhören bei einem einzelnen Gewinn über, in Dollar</translation>
    </message>
    <message>
        <source>Stop after this many &amp;spins:</source>
        <translation>Nach so vielen &amp;Drehungen aufhören:</translation>
    </message>
    <message>
        <source>Stop when the session&apos;s &amp;loss reaches $:</source>
        <translation>Aufhören, wenn der &amp;Verlust der Sitzung erreicht $:</translation>
    </message>
    <message>
        <source>Stop on a single &amp;win above $:</source>
        <translation>Aufhören bei einem einzelnen &amp;Gewinn über $:</translation>
    </message>
    <message>
        <source>Stop on a &amp;jackpot</source>
        <translation>Bei einem &amp;Jackpot aufhören</translation>
    </message>
</context>
<context>
    <name>zorbix::HelpWindow</name>
    <message>
        <source>Zorbix Slots - Help</source>
        <translation>Zorbix Slots - Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zorbix::HistoryWindow</name>
    <message>
        <source>finished at restart</source>
        <translation>beim Neustart beendet</translation>
    </message>
    <message>
        <source>still turning</source>
        <translation>dreht noch</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Show the games of</source>
        <translation>Spiele zeigen von</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>Alle Spieler</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Spiele, neueste zuerst</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Line Wins</source>
        <translation>Liniengewinne</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Bank Before</source>
        <translation>Bank vorher</translation>
    </message>
    <message>
        <source>Bank After</source>
        <translation>Bank nachher</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>&lt; &amp;Newer</source>
        <translation>&lt; &amp;Neuere</translation>
    </message>
    <message>
        <source>&amp;Older &gt;</source>
        <translation>Ä&amp;ltere &gt;</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <extracomment>A player&apos;s number, two blanks, then the name.</extracomment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1: none</source>
        <comment>an empty cell read out by its column</comment>
        <translation>%1: keine</translation>
    </message>
    <message>
        <source>yyyy-MM-dd  hh:mm:ss</source>
        <translation>dd.MM.yyyy  HH:mm:ss</translation>
    </message>
    <message>
        <source>Symbols %1</source>
        <translation>Symbole %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linie %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no line won</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>WON %1</source>
        <translation>GEWONNEN %1</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Noch keine Spiele.</translation>
    </message>
    <message>
        <source>Games %1 to %2 of %3, newest first</source>
        <translation>Spiele %1 bis %2 von %3, neueste zuerst</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Spiele exportieren</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
<byte value="xd"/>Do you want to replace it?</source>
        <extracomment>%1 the file; the odd LF CR between the sentences is the game&apos;s own.</extracomment>
        <translation>%1 existiert bereits.
<byte value="xd"/>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The %1 games shown were saved to %2.</source>
        <translation>Die %1 gezeigten Spiele wurden in %2 gespeichert.</translation>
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
<context>
    <name>zorbix::ManualWindow</name>
    <message>
        <source>Operator&apos;s Manual</source>
        <translation>Betreiberhandbuch</translation>
    </message>
    <message>
        <source>The operator&apos;s manual is not installed where the game looks for it:
%1</source>
        <extracomment>%1 the file looked for, on a line of its own.</extracomment>
        <translation>Das Betreiberhandbuch ist nicht dort installiert, wo das Spiel es sucht:
%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zorbix::ObservedPanel</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of percentages: &quot;91.2% to 98.7%&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Laut Auslegung</translation>
    </message>
    <message>
        <source>Expected range (95%)</source>
        <translation>Erwarteter Bereich (95 %)</translation>
    </message>
    <message>
        <source>Return from the lines:</source>
        <translation>Quote aus den Linien:</translation>
    </message>
    <message>
        <source>Hit frequency:</source>
        <translation>Trefferhäufigkeit:</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>beobachtet</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>laut Auslegung</translation>
    </message>
    <message>
        <source>expected range (95%)</source>
        <translation>erwarteter Bereich (95 %)</translation>
    </message>
    <message>
        <source>against the range</source>
        <translation>gegenüber dem Bereich</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A figure as a screen reader names it: its row, then its column (&quot;Hit frequency observed&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>within</source>
        <comment>the expected range</comment>
        <translation>innerhalb</translation>
    </message>
    <message>
        <source>outside</source>
        <comment>the expected range</comment>
        <translation>außerhalb</translation>
    </message>
    <message>
        <source>Observed against the design</source>
        <translation>Beobachtet gegenüber der Auslegung</translation>
    </message>
    <message>
        <source>On a machine that pays as designed, 95 sessions in 100 land in the range. Jackpots are left out on both sides. The return&apos;s range is a normal approximation, shown from %1 spins on; the hit frequency&apos;s is exact binomial.</source>
        <translation>Bei einem Automaten, der laut Auslegung zahlt, landen 95 von 100 Sitzungen im Bereich. Jackpots bleiben auf beiden Seiten außen vor. Der Bereich der Quote ist eine Normalnäherung, gezeigt ab %1 Drehungen; der der Trefferhäufigkeit ist exakt binomial.</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>The exact odds could not be computed: %1</source>
        <translation>Die exakten Gewinnchancen konnten nicht berechnet werden: %1</translation>
    </message>
    <message>
        <source>Observed against the design, %1: %2 spin</source>
        <extracomment>%1 the period (&quot;since the last reset&quot;), %2 the number of spins.</extracomment>
        <translation>Beobachtet gegenüber der Auslegung, %1: %2 Drehung</translation>
    </message>
    <message>
        <source>Observed against the design, %1: %2 spins</source>
        <translation>Beobachtet gegenüber der Auslegung, %1: %2 Drehungen</translation>
    </message>
    <message>
        <source>No spins %1 yet</source>
        <translation>Noch keine Drehungen %1</translation>
    </message>
    <message>
        <source>too few spins</source>
        <translation>zu wenige Drehungen</translation>
    </message>
    <message>
        <source>Too few spins to judge yet: %1 of %2</source>
        <translation>Noch zu wenige Drehungen für ein Urteil: %1 von %2</translation>
    </message>
    <message>
        <source>Within the expected range</source>
        <translation>Im erwarteten Bereich</translation>
    </message>
    <message>
        <source>Outside the expected range</source>
        <translation>Außerhalb des erwarteten Bereichs</translation>
    </message>
</context>
<context>
    <name>zorbix::OddsWindow</name>
    <message>
        <source>ANY</source>
        <extracomment>Drawn in a window of a pattern that may show any symbol but the cherry; as short as can be.</extracomment>
        <translation>BEL.</translation>
    </message>
    <message>
        <source>any symbol but the %1</source>
        <translation>jedes Symbol außer %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the windows of a pattern read out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Odds and Return</source>
        <translation>Gewinnchancen und Auszahlungsquote</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>What each bet pays back on average, counted exactly over every way the nine windows can stop. The return is the share of the stakes paid back; the hit frequency is the share of spins that pay anything. The selected bet is highlighted.</source>
        <translation>Was jeder Einsatz im Mittel zurückzahlt, exakt gezählt über alle Arten, wie die neun Fenster stehen bleiben können. Die Auszahlungsquote ist der Anteil der Einsätze, der zurückgezahlt wird; die Trefferhäufigkeit ist der Anteil der Drehungen, die überhaupt etwas zahlen. Der gewählte Einsatz ist hervorgehoben.</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>With jackpot</source>
        <translation>Mit Jackpot</translation>
    </message>
    <message>
        <source>Hit frequency</source>
        <translation>Trefferhäufigkeit</translation>
    </message>
    <message>
        <source>Pays less than the bet</source>
        <translation>Unter dem Einsatz</translation>
    </message>
    <message>
        <source>Jackpot odds</source>
        <translation>Jackpot-Chance</translation>
    </message>
    <message>
        <source>Odds and return of every bet</source>
        <translation>Gewinnchancen und Quote jedes Einsatzes</translation>
    </message>
    <message>
        <source>Line shows</source>
        <translation>Linie zeigt</translation>
    </message>
    <message>
        <source>Chance per line</source>
        <translation>Chance je Linie</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Zahlt</translation>
    </message>
    <message>
        <source>Chance and pay of each pattern on one line</source>
        <translation>Chance und Auszahlung jedes Musters auf einer Linie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The odds could not be computed: %1</source>
        <translation>Die Gewinnchancen konnten nicht berechnet werden: %1</translation>
    </message>
    <message>
        <source>$%1</source>
        <comment>a bet in whole dollars</comment>
        <translation>$%1</translation>
    </message>
    <message>
        <source>Not eligible</source>
        <comment>for the jackpot</comment>
        <translation>Kein Jackpot</translation>
    </message>
    <message>
        <source>selected bet</source>
        <translation>gewählter Einsatz</translation>
    </message>
    <message>
        <source>With jackpot: the return when the jackpot of %1 stands where it is now; it is won when all nine windows show the same symbol on a bet of $8 or more.</source>
        <translation>Mit Jackpot: die Quote, wenn der Jackpot von %1 so steht wie jetzt; er wird gewonnen, wenn alle neun Fenster bei einem Einsatz von $8 oder mehr dasselbe Symbol zeigen.</translation>
    </message>
    <message>
        <source>ANY: %1. Each active line pays the one pattern it shows; a spin pays the sum of its lines.</source>
        <translation>BEL.: %1. Jede aktive Linie zahlt das eine Muster, das sie zeigt; eine Drehung zahlt die Summe ihrer Linien.</translation>
    </message>
    <message>
        <source>Each pattern on one line at $%1 (%2 line):</source>
        <translation>Jedes Muster auf einer Linie bei $%1 (%2 Linie):</translation>
    </message>
    <message>
        <source>Each pattern on one line at $%1 (%2 lines):</source>
        <translation>Jedes Muster auf einer Linie bei $%1 (%2 Linien):</translation>
    </message>
</context>
<context>
    <name>zorbix::ReportView</name>
    <message>
        <source>Report preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
</context>
<context>
    <name>zorbix::ReportsWindow</name>
    <message>
        <source>%1 preview</source>
        <extracomment>A report&apos;s preview as a screen reader names it; %1 the report (&quot;Machine Meters&quot;).</extracomment>
        <translation>Vorschau %1</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Cash-ins of the period</source>
        <translation>Auszahlungen des Zeitraums</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>The report is still being read from the journal. Try again in a moment.</source>
        <translation>Der Bericht wird noch aus dem Journal gelesen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The %1 report could not be printed: %2</source>
        <translation>Der Bericht %1 konnte nicht gedruckt werden: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The report could not be exported: %1</source>
        <translation>Der Bericht konnte nicht exportiert werden: %1</translation>
    </message>
</context>
<context>
    <name>zorbix::SessionPanel</name>
    <message>
        <source>Time played:</source>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Drehungen:</translation>
    </message>
    <message>
        <source>Total bet:</source>
        <translation>Einsatz gesamt:</translation>
    </message>
    <message>
        <source>Total won:</source>
        <translation>Gewinn gesamt:</translation>
    </message>
    <message>
        <source>Net result:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>Biggest win:</source>
        <translation>Größter Gewinn:</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
</context>
<context>
    <name>zorbix::SlotsWindow</name>
    <message>
        <source>Pull the lever (%1)</source>
        <extracomment>%1 the key that pulls it.</extracomment>
        <translation>Den Hebel ziehen (%1)</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Gewinnplan</translation>
    </message>
    <message>
        <source>Lever</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Buy and Cash-In</source>
        <translation>Kaufen und Auszahlen</translation>
    </message>
    <message>
        <source>Buy: key %1. Cash-In: key %2.</source>
        <translation>Kaufen: Taste %1. Auszahlen: Taste %2.</translation>
    </message>
    <message>
        <source>Pays for %1, %1, %1</source>
        <extracomment>A row of the pay table as a screen reader names it; %1 the design&apos;s symbol.</extracomment>
        <translation>Zahlt für %1, %1, %1</translation>
    </message>
    <message>
        <source>Pays for %1, %1, any</source>
        <extracomment>The cherry rows of the pay table as a screen reader names them; %1 the design&apos;s cherry.</extracomment>
        <translation>Zahlt für %1, %1, beliebig</translation>
    </message>
    <message>
        <source>Pays for %1, any, %1</source>
        <translation>Zahlt für %1, beliebig, %1</translation>
    </message>
    <message>
        <source>Pays for %1, any, any</source>
        <translation>Zahlt für %1, beliebig, beliebig</translation>
    </message>
    <message>
        <source>Line win</source>
        <translation>Liniengewinn</translation>
    </message>
    <message>
        <source>Jackpot rule</source>
        <translation>Jackpot-Regel</translation>
    </message>
    <message>
        <source>Bet $%1</source>
        <translation>Einsatz $%1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Window %1: %2</source>
        <extracomment>A wheel window as a screen reader names it: its number, then what it shows.</extracomment>
        <translation>Fenster %1: %2</translation>
    </message>
    <message>
        <source>Window %1: turning</source>
        <translation>Fenster %1: dreht sich</translation>
    </message>
</context>
<context>
    <name>zorbix::StatsWindow</name>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Occur</source>
        <translation>Vorkommen</translation>
    </message>
    <message>
        <source>Match-3</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Symbols 1 to 8</source>
        <translation>Symbole 1 bis 8</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A count as a screen reader names it: its column, then the symbol.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, any, any</source>
        <extracomment>A cherry pattern as a screen reader names it; %1 the design&apos;s cherry symbol.</extracomment>
        <translation>%1, beliebig, beliebig</translation>
    </message>
    <message>
        <source>%1, %1, any</source>
        <translation>%1, %1, beliebig</translation>
    </message>
    <message>
        <source>%1, any, %1</source>
        <translation>%1, beliebig, %1</translation>
    </message>
    <message>
        <source> Spins:</source>
        <extracomment>A caption of the totals; the blank before it sets it off the frame.</extracomment>
        <translation> Drehungen:</translation>
    </message>
    <message>
        <source> Winnings:</source>
        <translation> Gewinne:</translation>
    </message>
    <message>
        <source> Losses:</source>
        <translation> Verluste:</translation>
    </message>
    <message>
        <source> Avg Per Spin:</source>
        <translation> Schnitt je Drehung:</translation>
    </message>
    <message>
        <source>       Reset all counters?<byte value="xd"/>
<byte value="xd"/>
          Are You Sure?</source>
        <extracomment>The blanks centre each line in the box; CR LF twice between them.</extracomment>
        <translation>       Alle Zähler zurücksetzen?<byte value="xd"/>
<byte value="xd"/>
          Sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>zorbix::VenueBooksWindow</name>
    <message>
        <source>Venue Books</source>
        <translation>Bücher der Spielstätte</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>The end of the period lies before its start.</source>
        <translation>Das Ende des Zeitraums liegt vor seinem Beginn.</translation>
    </message>
    <message>
        <source>Reading the venue&apos;s books from the server...</source>
        <translation>Die Bücher der Spielstätte werden vom Server gelesen...</translation>
    </message>
    <message>
        <source>The venue&apos;s books could not be read: %1</source>
        <translation>Die Bücher der Spielstätte konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>As the venue server holds them now.</source>
        <translation>So, wie der Server der Spielstätte sie jetzt führt.</translation>
    </message>
    <message>
        <source>The venue&apos;s books could not be printed: %1</source>
        <translation>Die Bücher der Spielstätte konnten nicht gedruckt werden: %1</translation>
    </message>
</context>
<context>
    <name>zorbix::VenueWindow</name>
    <message>
        <source>No password is stored here. On this computer, put it in the file .pgpass in the home folder of the user the game runs as, mode 0600, one line host:port:database:machine:password; or name a service of ~/.pg_service.conf as the server. A server on another computer is reached over TLS (sslmode=verify-full unless the connection string says otherwise). An empty machine name turns the venue off.</source>
        <translation>Hier wird kein Passwort gespeichert. Legen Sie es auf diesem Computer in die Datei .pgpass im Persönlichen Ordner des Benutzers, unter dem das Spiel läuft, mit den Rechten 0600, als eine Zeile host:port:database:machine:password; oder nennen Sie als Server einen Dienst aus ~/.pg_service.conf. Ein Server auf einem anderen Computer wird über TLS erreicht (sslmode=verify-full, sofern die Verbindungsangabe nichts anderes sagt). Ein leerer Automatenname schaltet die Spielstätte ab.</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Spielstätte</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Server</translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation>&amp;Automat</translation>
    </message>
    <message>
        <source>The venue&apos;s books are read with a login of their own, since this machine&apos;s role reads only its own rows. On the server, make a role that is a member of zorbix_report (CREATE ROLE accountant LOGIN IN ROLE zorbix_report), put its password in ~/.pgpass as for the machine, and add a line Report=host=venue dbname=zorbix user=accountant (or a service name) to the [Venue] section of zorbix.conf in the game&apos;s data folder.</source>
        <translation>Die Bücher der Spielstätte werden mit einer eigenen Anmeldung gelesen, da die Rolle dieses Automaten nur ihre eigenen Zeilen liest. Legen Sie auf dem Server eine Rolle an, die Mitglied von zorbix_report ist (CREATE ROLE accountant LOGIN IN ROLE zorbix_report), tragen Sie ihr Passwort wie für den Automaten in ~/.pgpass ein und fügen Sie im Abschnitt [Venue] der zorbix.conf im Datenordner des Spiels eine Zeile Report=host=venue dbname=zorbix user=accountant (oder einen Dienstnamen) hinzu.</translation>
    </message>
    <message>
        <source>Venue &amp;Books...</source>
        <translation>&amp;Bücher der Spielstätte...</translation>
    </message>
</context>
</TS>
