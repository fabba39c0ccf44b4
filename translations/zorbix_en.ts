<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <extracomment>A volume step: 100%, 75%...</extracomment>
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
</TS>
