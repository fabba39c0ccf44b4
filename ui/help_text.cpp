// The help window's text. Paragraphs end in CR LF; sections are set apart by blank lines.
// The volume and keyboard sections follow the design's text.

#include <QString>

#include "engine/sound.h"
#include "product/product.h"
#include "ui/help_window.h"
#include "ui/slots_keys.h"

namespace zorbix {

namespace {

namespace K = slots_keys;

// The sections after the design's text: the volume steps and the keys the main window
// answers, each named from its one table.
QString volumeHelp() {
    // The single CR LF at the start gives one blank line, because the text before it already ends
    // its last line. The first arg fills %1 and the second the lowest marker left, %2. The percent
    // sign after each marker is followed by a space or a full stop, so it stays in the text: a
    // first step of 100 would read "from 100% down to". The wording needs kVolumeSteps ordered
    // from loudest to quietest.
    return QStringLiteral(
               "\r\n"
               "OPTION MENU - VOLUME\r\n"
               "Sets how loud every sound plays, from %1% down to %2%. The game remembers the "
               "choice for the next time.\r\n")
        .arg(kVolumeSteps.front())
        .arg(kVolumeSteps.back());
}

// Two CR LF at the start leave two blank lines, the same gap the main text has before its first
// menu section. Key names and bet amounts are read from slots_keys, so a change in that table
// reaches the help without an edit here.
QString keyboardHelp() {
    // Entries 0, 7, 8 and 9 are quoted by index, so the table needs at least ten. Entries 0 to 7
    // must stay a run of neighbouring keys with rising bets, since only its two ends are printed.
    const auto& bets = K::kBets;
    // The order of the arg calls matters. The first takes three strings and fills %1 to %3; each
    // later one fills the lowest number left, so the dollars of entry 0 go to %4, those of entry 7
    // to %5, key and dollars of entry 8 to %6 and %7, and those of entry 9 to %8 and %9. Swapping
    // two calls would swap their values in the sentence. The second literal is filled before the
    // plus joins it on, so it counts from %1 again.
    return QStringLiteral(
               "\r\n"
               "\r\n"
               "KEYBOARD\r\n"
               "The %1 bar pulls the lever, like a click on the lever. Holding it down pulls "
               "once; let go and press again for the next spin. Keys %2 to %3 choose the bets "
               "$%4 to $%5, key %6 chooses $%7 and key %8 chooses $%9. ")
               .arg(K::keyName(K::kPull), K::keyName(bets[0].key), K::keyName(bets[7].key))
               .arg(bets[0].dollars)
               .arg(bets[7].dollars)
               .arg(K::keyName(bets[8].key))
               .arg(bets[8].dollars)
               .arg(K::keyName(bets[9].key))
               .arg(bets[9].dollars) +
           QStringLiteral(
               "In player mode, key %1 is the Buy button and key %2 the Cash-In button. Alt "
               "and the underlined letter open the File, Options and Help menus.\r\n")
               .arg(K::keyName(K::kBuy), K::keyName(K::kCashIn));
}

}  // namespace

// Built on the first call and kept for the rest of the run. The five product texts go in with one
// arg call, which replaces a marker wherever it stands, so the title appears in both the welcome
// line and the description, and a percent sign inside a product text is not taken for a marker.
// The volume and keyboard parts are joined on with their own markers already filled. Amounts such
// as $4000 or $0.17 are typed into the text, so a change to those rules needs an edit here too.
const QString& helpText() {
    // %1 title, %2 version, %3 maker, %4 address, %5 e-mail.
    static const QString text =
        QStringLiteral(
            "Welcome to %1  V%2\r\n"
            "\r\n"
            "\r\n"
            "DISCRIPTION: \r\n"
            "%1 is a slot machine program; this help describes the normal mode of "
            "play only.\r\n"
            "\r\n"
            "\r\n"
            "COMMENTS AND SUGGESTIONS: \r\n"
            "We would like to hear what you think of the game. Please write with your comments and "
            "suggestions to %3, %4, or by e-mail to %5.\r\n"
            "\r\n"
            "\r\n"
            "INSTRUCTIONS: \r\n"
            "Choose your bet by clicking one of the round buttons under the amounts $1 to $8, $16 "
            "and $24. The red arrows beside and above the wheel windows mark the lines that are in "
            "play. There are 8 lines: the 3 rows, the 3 columns and the 2 diagonals. A bet of $1 "
            "plays line 1, $2 lines 1 and 2, and so on up to $8, which plays all 8 lines. $16 also "
            "plays all 8 lines and doubles the $8 winnings; $24 triples them.\r\n"
            "Click the lever to start the wheels. The wheels stop one after another and show your "
            "result.\r\n"
            "Your winnings and losses are kept in the Bank display. When you have lost more than "
            "you have won, the bank amount is shown in parentheses.\r\n"
            "The payoff values for the current bet are shown at the right of the machine, beside "
            "the symbols they pay for. To win the jackpot, all 9 windows must show the same symbol "
            "while you bet $8, $16 or $24. Every spin adds to the jackpot: $0.10 for a $1 bet, "
            "rising with the bet up to $0.17 for $8, $0.34 for $16 and $0.51 for $24. The jackpot "
            "never starts below $4000 and starts again at $4000 after it has been won. The jackpot "
            "value is saved when you leave the program.\r\n"
            "\r\n"
            "\r\n"
            "FILE MENU - NEW GAME\r\n"
            "Starts a new game: after you confirm, the bank returns to $0.00. The jackpot, the "
            "statistics and your choices stay as they are.\r\n"
            "\r\n"
            "FILE MENU - REFRESH\r\n"
            "Redraws the machine and the wheel pictures when other windows have hidden parts of "
            "them.\r\n"
            "\r\n"
            "FILE MENU - RESET JACKPOT\r\n"
            "After you confirm, sets the jackpot back to $4000. Nothing else changes.\r\n"
            "\r\n"
            "FILE MENU - SAVE GAME\r\n"
            "Saves the bank and the jackpot to a game file of your choice, so that you can go on "
            "with this game later.\r\n"
            "\r\n"
            "FILE MENU - RECALL GAME\r\n"
            "Reads the bank and the jackpot back from a game file saved earlier.\r\n"
            "\r\n"
            "FILE MENU - EXIT\r\n"
            "Saves the jackpot, the statistics and your choices of sounds, wheels and bet, and "
            "ends the program.\r\n"
            "\r\n"
            "\r\n"
            "OPTION MENU - ADMINISTRATION\r\n"
            "Administration is described in the separate users' manual.\r\n"
            "\r\n"
            "OPTION MENU - SOUNDS\r\n"
            "Switches the Jackpot, Slot Lever and Wheel Stop sounds on or off one by one. All On "
            "turns every sound on, with the first winning and losing sounds; All Off mutes them "
            "all. The Winning Sounds and Losing Sounds menus choose the sound played after a win "
            "or "
            "a loss; Randomize picks a new one for every spin.\r\n"
            "\r\n"
            "OPTION MENU - WHEELS\r\n"
            "Chooses the pictures shown on the wheels. Choose one of the twelve designs, or "
            "Randomize for a new random design at every spin; the same design may come up again. "
            "The design changes only the pictures, never the odds or the payoffs.\r\n"
            "\r\n"
            "OPTION MENU - VIEW STATISTICS\r\n"
            "Shows how often each symbol position has appeared, how often it made three in a row "
            "(match-3), the jackpots won on each symbol, and the counts of the cherry patterns.\r\n"
            "\r\n"
            "OPTION MENU - VIEW PLAYER INFO\r\n"
            "Player information is described in the separate users' manual.\r\n"
            "\r\n"
            "OPTION MENU - STAY ON TOP\r\n"
            "Keeps the machine above all other windows; choose it again to turn this off.\r\n"
            "\r\n"
            "OPTION MENU - AUTO-SPIN\r\n"
            "The program pulls the lever by itself about every nine seconds until you choose "
            "Auto-Spin again. The bank, the jackpot and all the statistics keep updating as if you "
            "had pulled the lever yourself.\r\n")
            .arg(QString::fromLatin1(product::kTitle), QString::fromLatin1(product::kShortVersion),
                 QString::fromLatin1(product::kMaker), QString::fromLatin1(product::kMakerAddress),
                 QString::fromLatin1(product::kMakerEmail)) +
        volumeHelp() + keyboardHelp();
    // The string is static, so the returned reference stays good after the call.
    return text;
}

}  // namespace zorbix
