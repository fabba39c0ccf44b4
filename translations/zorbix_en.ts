<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
</context>
</TS>
