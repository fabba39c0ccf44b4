<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a read-out is, then what it shows: &quot;Bank: $12.00&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdminPasswords</name>
    <message>
        <source>The password could not be hashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A password cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Anchor</name>
    <message>
        <source>The journal&apos;s anchor %1 cannot be read: %2. Without it the end of the game journal cannot be checked, so both were left as they were; removing %1 lets the game check and write its journal again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its row is not a row number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line &quot;%1&quot; is not part of an anchor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lacks the row or its hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The books were altered outside the game: in the game journal %1, %2.%3%3Reports over a period that holds row %4 say so; their figures from that row on cannot be trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new journal was started in its place. Put it back, or move %1 out of the data folder to start a new journal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was restored from the journal, and it was left as it was. Put it back as it was, or move it and %1 out of the data folder to start a new journal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file has no handle to sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2. The previous file was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was saved, but its folder could not be synced to disk: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoSpin</name>
    <message>
        <source>Auto-spin stopped after %1 spin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-spin stopped after %1 spins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-spin stopped: the session&apos;s loss has reached %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-spin stopped: a single win above %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-spin stopped: jackpot won.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-spin cannot start: the session&apos;s loss has already reached %1. Raise or clear the loss limit in Options, Auto-Spin Limits... to play on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoSpinLimits</name>
    <message>
        <source>an amount of $0.00 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an amount above $0.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Enter %3, such as 50 or 12.50, or leave the field empty for no limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number of cents. Enter %3, such as 50 or 12.50, or leave the field empty for no limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is too low. Enter %3, or leave the field empty for no limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after spins: enter a whole number from 1 to %1, or leave the field empty for no limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session loss limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single win limit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookText</name>
    <message>
        <source>Intact: the journal holds no rows in this period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intact: all %1 journal rows of this period fit their hash chain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALTERED from row %1 on: %2. The journal was changed outside the game; figures from row %1 on cannot be trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT CHECKED: row %1 cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Books</name>
    <message>
        <source>The period has no valid dates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of the period (%1) lies before its start (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CashInReprint</name>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** REPRINT *** of the cash-in report printed %1 (journal row %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprinted %1 from the journal; the row fits its hash chain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprinted %1 from the journal. THE ROW WAS ALTERED: this may not be what was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was printed for the cash-in of journal row %1 (%2): there is no report to reprint.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockCaption</name>
    <message>
        <source>AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>, a slot machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep settings, statistics and the running-copy lock in DIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--data-dir needs a folder name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>There is no folder for the game&apos;s files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: it is gone.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FairPlay</name>
    <message>
        <source>The game keeps your choice until it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Spin Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FairPlayText</name>
    <message>
        <source>1 in %1</source>
        <extracomment>Odds: &quot;1 in 1,234&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <comment>a chance of nothing</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% (1 in %2)</source>
        <extracomment>A chance: &quot;9.57% (1 in 10.4)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileGuards</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make the folder %1 private: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1: something else has that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make %1 private: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is a symbolic link, which the game never follows for its own files; remove the link, or put the file itself in its place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2, so another user could put links or files of their own in place of the game&apos;s files. %3, or start the game with --data-dir naming a folder that only you can change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 above it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a folder of your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the data folder in folders of your own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may be written by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make it writable by its owner only (chmod go-w %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameConfig</name>
    <message>
        <source>it is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 opens a section without closing its name with ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is neither a [section] nor a name=value line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 opens a second [%2] section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its [%1] section has no %2 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the master password hash </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2. The master password is off until the file is repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: its [%2] section has no %3 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameHistory</name>
    <message>
        <source>
<byte value="xd"/>
<byte value="xd"/>The game history cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameJournal</name>
    <message>
        <source>no journal is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal is not being written, so it cannot be checked now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamesCsv</name>
    <message>
        <source>Line %1 of the game history file %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>%1 MENU - %2</source>
        <extracomment>A heading of the help: the menu&apos;s name, then the item&apos;s caption in capitals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the File menu in a heading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTION</source>
        <comment>the Options menu in a heading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELP</source>
        <comment>the Help menu in a heading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets how loud every sound plays, from %1% down to %2%. The game remembers the choice for the next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 bar pulls the lever, like a click on the lever. Holding it down pulls once; let go and press again for the next spin. Keys %2 to %3 choose the bets $%4 to $%5, key %6 chooses $%7 and key %8 chooses $%9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In player mode, key %1 is the Buy button and key %2 the Cash-In button. Alt and the underlined letter open the File, Options and Help menus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of choices: &quot;Off, Every 15 Minutes, ... or Every 120 Minutes&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between choices in a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the last games, newest first, ten to a page: when each was played, the wheels, the bet, the nine symbols with the winning lines drawn across them, what each line won, the jackpot and the bank before and after. The buttons at the bottom page back through every game the program has recorded and save the games on show as a CSV file for a spreadsheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows a small window beside the machine with this session&apos;s time played, spins, total bet, total won, net result and biggest win. A session starts when the program starts. Choose %1 again, or close the small window, to hide it. The game remembers the choice for the next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminds you how long you have played: choose %1. At first it is %2. When a reminder is due, auto-spin pauses and, as soon as the wheels have stopped, a box shows the time played and the net result of this session. Continue plays on, auto-spin included; Stop playing switches auto-spin off and leaves the game open. The next reminder comes a full interval after you answer. The game remembers the choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets when %1 stops by itself: after a number of spins, when this session&apos;s loss reaches an amount, on a single win above an amount, or on a jackpot. Leave a field empty for no limit; at first there is none. The limits are checked when a spin ends, never during one, and a box then says which limit stopped auto-spin. %1 does not start while the session&apos;s loss already reaches its limit. The game remembers the limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, a spin that wins no more than its bet plays no sound and is not celebrated: the message line shows the win and the spin&apos;s net result, for example &quot;%1&quot; for $1.00 won at $8. A win above the bet and a jackpot are celebrated as always. Off at first; the game remembers the choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, the wheels turn without blur and stop without bouncing, the arrows of the winning lines stay lit instead of blinking, and after a big win the bank shows its new amount at once and the lamps of the cabinet do not chase. What a spin does stays the same. Off at first; the game remembers the choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows what every bet pays back on average, counted exactly over every way the nine windows can stop: the lines played, the return from the lines and with the jackpot at its present value, how often a spin pays anything, how often it pays less than the bet, and the odds of the jackpot. The row of the current bet is marked, and under the table each winning pattern shows its chance on one line and its pay at that bet. View Statistics shows beside its counts the return and hit frequency observed so far against these exact figures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to %1  V%2</source>
        <extracomment>The title, two blanks, then V and the version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISCRIPTION: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a slot machine program; this help describes the normal mode of play only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMENTS AND SUGGESTIONS: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We would like to hear what you think of the game. Please write with your comments and suggestions to %1, %2, or by e-mail to %3.</source>
        <extracomment>%1 the maker, %2 its address, %3 its e-mail address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTRUCTIONS: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your bet by clicking one of the round buttons under the amounts $1 to $8, $16 and $24. The red arrows beside and above the wheel windows mark the lines that are in play. There are 8 lines: the 3 rows, the 3 columns and the 2 diagonals. A bet of $1 plays line 1, $2 lines 1 and 2, and so on up to $8, which plays all 8 lines. $16 also plays all 8 lines and doubles the $8 winnings; $24 triples them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the lever to start the wheels. The wheels stop one after another and show your result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your winnings and losses are kept in the Bank display. When you have lost more than you have won, the bank amount is shown in parentheses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payoff values for the current bet are shown at the right of the machine, beside the symbols they pay for. To win the jackpot, all 9 windows must show the same symbol while you bet $8, $16 or $24. Every spin adds to the jackpot: $0.10 for a $1 bet, rising with the bet up to $0.17 for $8, $0.34 for $16 and $0.51 for $24. The jackpot never starts below $4000 and starts again at $4000 after it has been won. The jackpot value is saved when you leave the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE MENU - NEW GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a new game: after you confirm, the bank returns to $0.00. The jackpot, the statistics and your choices stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE MENU - REFRESH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redraws the machine and the wheel pictures when other windows have hidden parts of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE MENU - RESET JACKPOT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After you confirm, sets the jackpot back to $4000. Nothing else changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE MENU - SAVE GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the bank and the jackpot to a game file of your choice, so that you can go on with this game later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE MENU - RECALL GAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the bank and the jackpot back from a game file saved earlier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE MENU - EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the jackpot, the statistics and your choices of sounds, wheels and bet, and ends the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTION MENU - ADMINISTRATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administration is described in the operator&apos;s manual (Help menu, Operator&apos;s Manual).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTION MENU - SOUNDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches the Jackpot, Slot Lever and Wheel Stop sounds on or off one by one. All On turns every sound on, with the first winning and losing sounds; All Off mutes them all. The Winning Sounds and Losing Sounds menus choose the sound played after a win or a loss; Randomize picks a new one for every spin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTION MENU - WHEELS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the pictures shown on the wheels. Choose one of the twelve designs, or Randomize for a new random design at every spin; the same design may come up again. The design changes only the pictures, never the odds or the payoffs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTION MENU - VIEW STATISTICS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows how often each symbol position has appeared, how often it made three in a row (match-3), the jackpots won on each symbol, and the counts of the cherry patterns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTION MENU - VIEW PLAYER INFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player information is described in the operator&apos;s manual (Help menu, Operator&apos;s Manual).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTION MENU - STAY ON TOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the machine above all other windows; choose it again to turn this off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPTION MENU - AUTO-SPIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program pulls the lever by itself about every nine seconds until you choose Auto-Spin again. The bank, the jackpot and all the statistics keep updating as if you had pulled the lever yourself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>libsodium could not be initialised.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole game journal %1 was checked: every row fits its chain (rows checked: %2), and the kept sums agree with the rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept sums of the game journal %1 do not agree with its rows: %2. Reports and the statistics read from them cannot be trusted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalFile</name>
    <message>
        <source>The game journal %1 comes from a newer version of Zorbix Slots (journal format %2; this version reads formats up to %3). It was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 could not be written: %2. Nothing of this change was recorded; everything recorded before it is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 is damaged or is not a Zorbix Slots journal (%2). It was left unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 could not be written: it was %2 while the game ran. Nothing of this change was recorded, and nothing more is recorded in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal %1 cannot be created: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalStart</name>
    <message>
        <source>The game goes on without its journal: if it stops unexpectedly from now on, the bank, the jackpot and the statistics of this session cannot be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last game ended unexpectedly. Bank %1 and jackpot %2 were restored, with the statistics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spin that was still turning has been finished: it won nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spin that was still turning has been finished: it won %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active player: %1 (position %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal is believed, as its rows show any change made to them: the jackpot and the statistics are taken from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The last game ended unexpectedly, but its bank of %1 is not restored and the players&apos; debts in settings.ini are left as they are, the journal taking them as changes of their debts: the administrator can compare the game history with the players&apos; receipts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last game ended unexpectedly while the game journal could not be written, after a cash-in or a change in the administration that the journal does not show; settings.ini holds it. The journal&apos;s bank of %1 is therefore not restored, and the players&apos; debts in settings.ini are left as they are, the journal taking them as changes of their debts. The jackpot and the statistics are restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings.ini holds debts that the game journal does not show (positions %1); they are left as they are and journaled as changes of their debts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The players&apos; debts in it could not be brought in line with the journal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>SORRY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot Eligible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot Ineligible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WINNER! %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won %1, net %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MachineFileCheck</name>
    <message>
        <source>a jackpot of %1 and a spin count of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slots.ini holds %1; the game journal&apos;s last Exit (row %2) holds %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and its last row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, with other statistics</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
<byte value="xd"/>The Jackpot is about to be reset to $4000. 
<byte value="xd"/>
<byte value="xd"/>                         Are you Sure?  </source>
        <extracomment>LF CR breaks the lines; the blanks centre the question under the sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To win the jackpot you must have all 9 wheel windows display the exact same symbol while having bet atleast $8.00. Any symbol will win the jackpot as long as it displays on all 9 windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Spin On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Spin Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetersReport</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bets in the journal do not match the bet buttons, so they cannot be compared with the exact odds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95% interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lines alone tell whether the machine pays as designed: an actual return within the interval is a deviation that chance explains. A jackpot is too rare for any interval to judge; the exact figure with jackpots counts the jackpot at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MissingPlayerFile</name>
    <message>
        <source>%1 is missing, but the game journal holds players&apos; debts from player mode: %2 in all, in %3 positions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new player table is made, and the game stays in open play, until the administrator decides: put the file back from a backup and start the game again, or open Administration to start a new player table, which the journal records with the debts it drops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing. The game journal holds these debts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new, empty player table now? The journal records every debt above as dropped. (No: put the file back from a backup and start the game again.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game journal cannot be written, so the debts it holds cannot be dropped on record. The player table stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>module not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>no amount given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than four decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amount out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid amount</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>%1 is one of the game&apos;s own files; a saved game cannot replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is one of the game&apos;s own files; an export cannot replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not export to %1: it is a symbolic link. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>is not an Argon2id hash in libsodium&apos;s form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asks for %1 MiB of memory per check, more than the %2 MiB allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asks for %1 passes over %2 MiB per check, more work than the %3 passes over %4 MiB allowed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a first and a last day for the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last day of the period (%1) lies before its first day (%2). Choose a last day on or after the first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <source>is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contains a double quote, a line break or a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lacks its closing double quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid amount (%2): &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends here, but it must have %1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected text after the last player position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the administration password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the administration password hash </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the restrictive mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the access code of position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the credit limit of position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the debt of position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the administration password is not hashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of position %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the access code of position %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create %1: the initial password could not be hashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: at %2 bytes it is larger than any player file (at most %3 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1, line %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: the password could not be hashed. The previous file was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2. The previous file was kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerHost</name>
    <message>
        <source>This game has no journal to check.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerMode</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of positions: &quot;3, 7 and 12&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In settings.ini more than one player has the same access code (positions %1). Buy refuses such a code until each of these players has one of their own: change it in the file while the game is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        WARNING
<byte value="xd"/>
<byte value="xd"/>This Funtion is for Authorized Personnel Only!
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password
<byte value="xd"/>
<byte value="xd"/>If this is your first attempt, the initial password is set to &apos;brix&apos; You should change it once you have gained access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have changed your password. In the event that you have accidently mistyped-it, you are required to re-eneter it again here. If it is the same then your password will be changed.
<byte value="xd"/>
<byte value="xd"/>Please write down your new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password does not match previously entered password. Neither has been accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing to/from restrictive mode will cause the bank to reset to &apos;0&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
<byte value="xd"/>When ready to print press &apos;OK&apos;
<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exiting without &apos;Accepting&apos; changes will result in any new information not being saved. Exiting while bank is not depleted will result in the full dept being charged against player.
<byte value="xd"/>
<byte value="xd"/>                                   Do you really want to exit?  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete position %1 ?</source>
        <extracomment>The blank before the question mark is the game&apos;s own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on desired grid cell, then on Add, Delete or Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space used....You cannot add. You may delete or modify this position only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space used....You cannot add. You may delete or modify.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete....position is not used. You may Add to this position only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot modify....position is not used. You may Add to this position only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait 1 second before the next attempt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait %1 seconds before the next attempt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait 1 minute before the next attempt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait %1 minutes before the next attempt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many wrong attempts in a row. %1</source>
        <extracomment>%1 how long to wait: &quot;Wait 4 seconds before the next attempt.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reels are still turning. Please try again when they have stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Access Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over credit limit....Lower amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the amount as a number, for example 25 or 12.50.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount can have at most two decimal places.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount must be more than $0.00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank holds %1 bought by %2 (position %3). It must be cashed in before another player can buy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bank holds %1 that has not been cashed in. It must be cashed in before another player can buy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This access code belongs to more than one player, so it cannot be used. The administrator must give each of them a code of their own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cash-in report could not be printed: %1
<byte value="xd"/>The cash-in has been recorded. Funds: %2, Dept: %3</source>
        <extracomment>LF CR breaks the line, as every message of the player mode does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dept cannot be lowered that far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient funds to cash-in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cashed-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Winnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Toward Dept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify User Info - Position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New User - Position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name must be filled-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit limit must be greater than 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred....invalid entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot contain a double quote, a line break or a control character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Administration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active player not identified...Must have accumulated a bank sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acess Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEPT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash-In Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied to debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player-Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Restrictive Play Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have elected to cash-in your current bank account funds. If you have accumulated a dept, your dept will be subtracted from your winnings (bank). If your winnings is greater than your dept you may still apply towards your dept, in this case you will have a negative dept which will increase your credit limit. If your winnings is under your dept then the total amount will be applied towards your dept with a dept still in effect. Once you cash-in the bank will revert back to $0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From - to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash-In Reprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a cash-in to see its report as it was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is available, so the report was saved as a PDF file:
<byte value="xd"/>
<byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player list could not be printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The venue server cannot be reached; buying and cashing in wait until it is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is playing on machine %2. Cash in there first, or ask the administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The purchase of %1 by %2 that the venue server could not confirm in time went through after all: it is on the bank now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This machine still holds another player&apos;s credit on the venue server. It must be cashed in, or released by the administrator, before another player can buy here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This player is no longer active on this machine, so the bank cannot be cashed in here. Ask the administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A password cannot contain a double quote, a line break or a control character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is playing on machine %2. The account can be changed once the player has cashed in there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This position is no longer used on the venue server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The players of this machine are the venue&apos;s: new players are added on the venue server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment by %1 toward the debt of %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot release....position is not used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not playing on any machine: there is nothing to release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release %1 from machine %2?
<byte value="xd"/>Do this only when that machine is off or cut off: the credit it held is given up as its last shipped settlement says, and the debt stays.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was released from machine %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine %2 still answers for %1, so the player cannot be released here. Cash in on that machine, or release the player once it has been silent for a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This machine&apos;s players are the venue&apos;s now, but settings.ini still holds %n of its own.
<byte value="xd"/>Move them to the venue server? Each keeps its position, access code, limit and debt; a position or code the venue already has is not moved. You are asked this once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1 (%2): moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1 (%2): not moved, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved to the venue, %2 not moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The venue&apos;s module cannot be loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Journal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>The report could not be printed: the game&apos;s printing module is missing or damaged (%1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be sent to the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 for the report could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report could not be saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is available, and %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The report was kept as a PDF file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was printed, but its copy was not kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RealityCheck</name>
    <message>
        <source>You have played for %1.
Net result this session: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReelPresentation</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced Motion stays as chosen until the game ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zoom stays as chosen until the game ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDate</name>
    <message>
        <source>hh:mm:ss AP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MM-dd-yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>Qt&apos;s date and time format letters, in the language&apos;s own order.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it holds no amounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds only one amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 value &quot;%2&quot; is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a saved game: it is far too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a saved game: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Text File (*.gam)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
<byte value="xd"/>Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall Game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shipping</name>
    <message>
        <source>The game journal %1 is not there yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the folder itself could not be locked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in it is a symbolic link, which the game never follows; remove the link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in it is a folder, not a lock file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission to open %1 was denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be taken: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already running </source>
        <extracomment>%1 the game&apos;s title; the blank at the end is the game&apos;s own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot start: the data folder %2 cannot be locked for this copy (%3).</source>
        <extracomment>%1 the game&apos;s title, %2 the folder, %3 why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotsGame</name>
    <message>
        <source>No spin is taken while the game journal cannot be written, so a player&apos;s credit is never played unrecorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cash-In still pays out the bank, and play goes on once the journal can be written again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No credit is sold while the game journal cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotsMenu</name>
    <message>
        <source>Game History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reality Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Spin Limits...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celebrate only real wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds and Return...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator&apos;s Manual...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All On  (Default)</source>
        <extracomment>Two blanks set the note in brackets apart from the caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Off  (Mute)</source>
        <extracomment>Two blanks set the note in brackets apart from the caption.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot Lever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winning Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Raid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pigs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losing Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fog Horn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audience Laugh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male Laugh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zorbix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traffic Signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money Wheels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goodtimes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Player Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Jackpot Upon Exiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A volume step: 100%, 75%...
----------
%1 is the cabinet&apos;s size in percent.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartCheck</name>
    <message>
        <source>The books could not be checked: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartMachine</name>
    <message>
        <source>The game starts with its default choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game cannot start until the file is repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game starts in open play without a player table.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatementReport</name>
    <message>
        <source>Purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash-in, printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash-in, applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none on record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(a cash-in&apos;s amount is what was paid out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal holds no dept for this position: there is nothing to balance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement balances.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement does NOT balance: the dept at end is off by %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The first row that does not follow from the one before is row %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement does NOT balance: row %1 does not follow from the one before, though the totals agree.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SymbolNames</name>
    <message>
        <source>8-ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cherry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>palm tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>peach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eiffel Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moai statue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mosque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese castle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>walk signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>traffic light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yield sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>railroad crossing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slippery road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hand of cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floppy disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>laptop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>joystick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turtle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ladybug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>money bag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dollar bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>credit card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>euro bills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>money face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>party popper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>champagne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balloon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birthday cake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cocktail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>guitar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bomb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lightning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radioactive sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firecracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>biohazard sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cool face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>laughing face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cold face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sick face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>devil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angry face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hammer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrench</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>screwdriver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nut and bolt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>axe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United Kingdom flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canadian flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazilian flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VenueConfig</name>
    <message>
        <source>a machine needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a machine&apos;s name (1 to 63 characters, no quotes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2. No rows are sent to the venue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the [Venue] section names a server but no Machine=. No rows are sent to the venue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Machine=%2: %3. No rows are sent to the venue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s connection string is one line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The venue was not saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Row %1 confirmed
Backlog %2, seen %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PGHOST server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue: machine %1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; not running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1; row %2 confirmed, backlog %3, last contact %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reporting login&apos;s connection string is one line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VenueMovements</name>
    <message>
        <source>position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (position %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a purchase of %1 by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cash-in by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a change of %1&apos;s account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The venue&apos;s movements of this machine could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The venue server did %1 before this machine stopped, without this machine recording it: it is in this machine&apos;s books now, as the server did it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This machine stopped while it was sending %1 to the venue server, which never did it: nothing was bought or cashed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VenueStatement</name>
    <message>
        <source>Purchase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash-in, printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash-in, applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Released</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to the venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the venue server&apos;s, every machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No purchases, cash-ins or payments for this position in this period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none on record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept at start of period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept at end of period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VolumeCommand</name>
    <message>
        <source>
<byte value="xd"/>
<byte value="xd"/>The volume holds until the game ends.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowMachineView</name>
    <message>
        <source>Insufficient Funds.....Lower bet or purchase additional funds to continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This spin could win more than the machine can hold. Cash in or start a new game to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This spin could win more than the machine can hold. Start a new game or reset the jackpot to continue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::AboutBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::AdminWindow</name>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::AutoSpinLimitsDialog</name>
    <message>
        <source>Why the limits were not accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Spin Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-spin stops by itself when a spin ends at one of these limits. Leave a field empty for no limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after this many spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop when the session&apos;s loss reaches, in dollars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop on a single win above, in dollars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after this many &amp;spins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop when the session&apos;s &amp;loss reaches $:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop on a single &amp;win above $:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop on a &amp;jackpot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::HelpWindow</name>
    <message>
        <source>Zorbix Slots - Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::HistoryWindow</name>
    <message>
        <source>finished at restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>still turning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the games of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Older &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2</source>
        <extracomment>A player&apos;s number, two blanks, then the name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: none</source>
        <comment>an empty cell read out by its column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy-MM-dd  hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <comment>no line won</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WON %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games %1 to %2 of %3, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
<byte value="xd"/>Do you want to replace it?</source>
        <extracomment>%1 the file; the odd LF CR between the sentences is the game&apos;s own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 games shown were saved to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::LanguageChoice</name>
    <message>
        <source>The game starts in the language it has now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::ManualWindow</name>
    <message>
        <source>Operator&apos;s Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operator&apos;s manual is not installed where the game looks for it:
%1</source>
        <extracomment>%1 the file looked for, on a line of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::ObservedPanel</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of percentages: &quot;91.2% to 98.7%&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As designed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected range (95%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return from the lines:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>observed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as designed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected range (95%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>against the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A figure as a screen reader names it: its row, then its column (&quot;Hit frequency observed&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>within</source>
        <comment>the expected range</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside</source>
        <comment>the expected range</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed against the design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a machine that pays as designed, 95 sessions in 100 land in the range. Jackpots are left out on both sides. The return&apos;s range is a normal approximation, shown from %1 spins on; the hit frequency&apos;s is exact binomial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exact odds could not be computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed against the design, %1: %2 spin</source>
        <extracomment>%1 the period (&quot;since the last reset&quot;), %2 the number of spins.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observed against the design, %1: %2 spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spins %1 yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too few spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few spins to judge yet: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within the expected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside the expected range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::OddsWindow</name>
    <message>
        <source>ANY</source>
        <extracomment>Drawn in a window of a pattern that may show any symbol but the cherry; as short as can be.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any symbol but the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the windows of a pattern read out</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds and Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What each bet pays back on average, counted exactly over every way the nine windows can stop. The return is the share of the stakes paid back; the hit frequency is the share of spins that pay anything. The selected bet is highlighted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pays less than the bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot odds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odds and return of every bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance and pay of each pattern on one line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The odds could not be computed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$%1</source>
        <comment>a bet in whole dollars</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not eligible</source>
        <comment>for the jackpot</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With jackpot: the return when the jackpot of %1 stands where it is now; it is won when all nine windows show the same symbol on a bet of $8 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANY: %1. Each active line pays the one pattern it shows; a spin pays the sum of its lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each pattern on one line at $%1 (%2 line):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each pattern on one line at $%1 (%2 lines):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::ReportView</name>
    <message>
        <source>Report preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::ReportsWindow</name>
    <message>
        <source>%1 preview</source>
        <extracomment>A report&apos;s preview as a screen reader names it; %1 the report (&quot;Machine Meters&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash-ins of the period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report is still being read from the journal. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 report could not be printed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::SessionPanel</name>
    <message>
        <source>Time played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total bet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total won:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biggest win:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::SlotsWindow</name>
    <message>
        <source>Pull the lever (%1)</source>
        <extracomment>%1 the key that pulls it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy and Cash-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy: key %1. Cash-In: key %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pays for %1, %1, %1</source>
        <extracomment>A row of the pay table as a screen reader names it; %1 the design&apos;s symbol.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pays for %1, %1, any</source>
        <extracomment>The cherry rows of the pay table as a screen reader names them; %1 the design&apos;s cherry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pays for %1, any, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pays for %1, any, any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window %1: %2</source>
        <extracomment>A wheel window as a screen reader names it: its number, then what it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window %1: turning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::StatsWindow</name>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols 1 to 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A count as a screen reader names it: its column, then the symbol.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, any, any</source>
        <extracomment>A cherry pattern as a screen reader names it; %1 the design&apos;s cherry symbol.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %1, any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, any, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Spins:</source>
        <extracomment>A caption of the totals; the blank before it sets it off the frame.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Winnings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Losses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Avg Per Spin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       Reset all counters?<byte value="xd"/>
<byte value="xd"/>
          Are You Sure?</source>
        <extracomment>The blanks centre each line in the box; CR LF twice between them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::VenueBooksWindow</name>
    <message>
        <source>Venue Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end of the period lies before its start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the venue&apos;s books from the server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The venue&apos;s books could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the venue server holds them now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The venue&apos;s books could not be printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorbix::VenueWindow</name>
    <message>
        <source>No password is stored here. On this computer, put it in the file .pgpass in the home folder of the user the game runs as, mode 0600, one line host:port:database:machine:password; or name a service of ~/.pg_service.conf as the server. A server on another computer is reached over TLS (sslmode=verify-full unless the connection string says otherwise). An empty machine name turns the venue off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The venue&apos;s books are read with a login of their own, since this machine&apos;s role reads only its own rows. On the server, make a role that is a member of zorbix_report (CREATE ROLE accountant LOGIN IN ROLE zorbix_report), put its password in ~/.pgpass as for the machine, and add a line Report=host=venue dbname=zorbix user=accountant (or a service name) to the [Venue] section of zorbix.conf in the game&apos;s data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue &amp;Books...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
