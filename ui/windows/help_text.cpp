// The help window's text. Paragraphs end in CR LF; sections are set apart by blank lines.
// The volume, keyboard and later sections follow the design's text.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "engine/bet_levels.h"
#include "engine/sound.h"
#include "product/product.h"
#include "session/honest_win.h"
#include "ui/cabinet/menu_captions.h"
#include "ui/cabinet/slots_keys.h"
#include "ui/widgets/worded.h"
#include "ui/windows/help_window.h"

namespace zorbix {

namespace {

namespace K = slots_keys;
namespace C = menu_captions;

// The help's texts, one translator context; each ends where the text has a line break.
struct Help {
    // Gives the plain functions below a tr() although none of them belongs to a QObject.
    // Translations are looked up by this context name, the source text and the optional note, so
    // changing one of these loses the existing translation.
    Q_DECLARE_TR_FUNCTIONS(HelpText)
};

// Every section ends with one of these, so a single line end in front of the next section yields
// one blank line, and two yield two. HelpWindow turns the pairs into plain LF before showing them.
const QString kLineEnd = QStringLiteral("\r\n");

// The menus as the help's headings name them.
QString fileMenu() { return Help::tr("FILE", "the File menu in a heading"); }
// Used for the headings built by C::heading(); designHelp() spells its headings out in full, such
// as "OPTION MENU - SOUNDS", so a renamed menu has to be changed in both places.
QString optionMenu() { return Help::tr("OPTION", "the Options menu in a heading"); }
QString helpMenu() { return Help::tr("HELP", "the Help menu in a heading"); }

// The sections after the design's text: the volume steps and the keys the main window
// answers, each named from its one table.
QString volumeHelp() {
    // The step table has to run from loudest to quietest, because its first entry fills "from %1%"
    // and its last "down to %2%". Steps of 100, 50 and 10 would read "from 100% down to 10%". The
    // percent sign after each marker is literal: arg() replaces only one followed by a number.
    return kLineEnd + C::heading(optionMenu(), C::kVolume) + kLineEnd +
           Help::tr(
               "Sets how loud every sound plays, from %1% down to %2%. The game remembers the "
               "choice for the next time.")
               .arg(kVolumeSteps.front())
               .arg(kVolumeSteps.back()) +
           kLineEnd;
}

QString keyboardHelp() {
    // Needs at least ten entries in this order: 0 to 7 are the run of keys and bets named by its
    // two ends, 8 and 9 the two bets named alone. An entry moved within the table would make the
    // sentence's "to" cover the wrong keys.
    const auto& bets = K::kBets;
    // The first arg() fills %1 to %3 in one pass; each later call fills the lowest marker still
    // left, so the calls must stay in the order %4 to %9. Swapping the two for bets[8] would put
    // the amount after "key" and the key name after the dollar sign.
    return kLineEnd + kLineEnd + Help::tr("KEYBOARD") + kLineEnd +
           //: %1 the space bar's key name; %2 to %3 the keys of the bets $%4 to $%5, and so on.
           Help::tr(
               "The %1 bar pulls the lever, like a click on the lever. Holding it down pulls "
               "once; let go and press again for the next spin. Keys %2 to %3 choose the bets "
               "$%4 to $%5, key %6 chooses $%7 and key %8 chooses $%9.")
               .arg(K::keyName(K::kPull), K::keyName(bets[0].key), K::keyName(bets[7].key))
               .arg(bets[0].dollars)
               .arg(bets[7].dollars)
               .arg(K::keyName(bets[8].key))
               .arg(bets[8].dollars)
               .arg(K::keyName(bets[9].key))
               .arg(bets[9].dollars) +
           QLatin1Char(' ') +
           Help::tr(
               "In player mode, key %1 is the Buy button and key %2 the Cash-In button. Alt "
               "and the underlined letter open the File, Options and Help menus.")
               .arg(K::keyName(K::kBuy), K::keyName(K::kCashIn)) +
           kLineEnd;
}

// One section: `lead` blank lines before the heading, then the paragraph.
QString section(int lead, const QString& menu, const char* caption, const QString& paragraph) {
    // The text before it has to end with a line end, which closes the last line; `lead` further
    // ones then give exactly that many blank lines. The closing line end here keeps the rule for
    // the next section.
    return kLineEnd.repeated(lead) + C::heading(menu, caption) + kLineEnd + paragraph + kLineEnd;
}

// Writes the choices in the table's order and with the menu's own captions, so a new interval
// appears in the help by itself.
QString realityCheckChoices() {
    QStringList items;
    for (RealityCheckInterval i : kRealityCheckIntervals) items << C::realityCheck(i);
    // Taken off before the join so that the last choice follows "or" and not a comma: A, B, C
    // become "A, B or C". takeLast() must not meet an empty list, and a single entry would leave
    // nothing before "or", so the table needs two or more.
    const QString last = items.takeLast();
    //: The last of a list of choices: "Off, Every 15 Minutes, ... or Every 120 Minutes".
    return Help::tr("%1 or %2").arg(items.join(Help::tr(", ", "between choices in a list")), last);
}

// What the message line says of a $1.00 win at $8 when only real wins are celebrated.
QString quietWinExample() {
    // A made-up spin, filled in by position: the $8 bet, $1.00 won and a default Money() last. Its
    // net result is 1 - 8, a loss of $7.00, so the win stays below the bet, the case the help
    // describes.
    const SettledSpin spin{findBetLevel(8), Money::dollars(1), Money()};
    // Worded by presentWin() itself, so the quoted example follows when that wording changes.
    return worded(presentWin(spin, true).wording);
}

// The sections of the menu items added after the design: the game history, the player's own
// safeguards, the motion of the reels and the odds, in the order of the menus.
QString laterItemsHelp() {
    // A lead of 2 opens the part of another menu, a lead of 1 continues the same one. The first
    // entry of kRealityCheckIntervals is described as the setting at first, so it must stay the
    // default. In the auto-spin paragraph one arg() fills both places of %1. The "ten to a page"
    // is typed out, while the history window pages by kPageSize; the two have to change together.
    return section(
               2, fileMenu(), C::kGameHistory,
               Help::tr(
                   "Shows the last games, newest first, ten to a page: when each was played, the "
                   "wheels, the bet, the nine symbols with the winning lines drawn across them, "
                   "what each line won, the jackpot and the bank before and after. The buttons "
                   "at the bottom page back through every game the program has recorded and "
                   "save the games on show as a CSV file for a spreadsheet.")) +
           section(
               2, optionMenu(), C::kSessionPanel,
               Help::tr("Shows a small window beside the machine with this session's time played, "
                        "spins, total bet, total won, net result and biggest win. A session starts "
                        "when the program starts. Choose %1 again, or close the small window, to "
                        "hide it. The game remembers the choice for the next time.")
                   .arg(C::named(C::kSessionPanel))) +
           section(
               1, optionMenu(), C::kRealityCheck,
               Help::tr(
                   "Reminds you how long you have played: choose %1. At first it is %2. When a "
                   "reminder is due, auto-spin pauses and, as soon as the wheels have stopped, "
                   "a box shows the time played and the net result of this session. Continue "
                   "plays on, auto-spin included; Stop playing switches auto-spin off and "
                   "leaves the game open. The next reminder comes a full interval after you "
                   "answer. The game remembers the choice.")
                   .arg(realityCheckChoices(), C::realityCheck(kRealityCheckIntervals.front()))) +
           section(1, optionMenu(), C::kAutoSpinLimits,
                   Help::tr(
                       "Sets when %1 stops by itself: after a number of spins, when this session's "
                       "loss reaches an amount, on a single win above an amount, or on a jackpot. "
                       "Leave a field empty for no limit; at first there is none. The limits are "
                       "checked when a spin ends, never during one, and a box then says which "
                       "limit stopped auto-spin. %1 does not start while the session's loss "
                       "already reaches its limit. The game remembers the limits.")
                       .arg(C::named(C::kAutoSpin))) +
           section(
               1, optionMenu(), C::kRealWins,
               Help::tr("When checked, a spin that wins no more than its bet plays no sound and is "
                        "not celebrated: the message line shows the win and the spin's net result, "
                        "for example \"%1\" for $1.00 won at $8. A win above the bet and a jackpot "
                        "are celebrated as always. Off at first; the game remembers the choice.")
                   .arg(quietWinExample())) +
           section(
               1, optionMenu(), C::kReducedMotion,
               Help::tr("When checked, the wheels turn without blur and stop without bouncing, the "
                        "arrows of the winning lines stay lit instead of blinking, and after a big "
                        "win the bank shows its new amount at once and the lamps of the cabinet do "
                        "not chase. What a spin does stays the same. Off at first; the game "
                        "remembers the choice.")) +
           section(2, helpMenu(), C::kOdds,
                   Help::tr(
                       "Shows what every bet pays back on average, counted exactly over every way "
                       "the nine windows can stop: the lines played, the return from the lines and "
                       "with the jackpot at its present value, how often a spin pays anything, how "
                       "often it pays less than the bet, and the odds of the jackpot. The row of "
                       "the current bet is marked, and under the table each winning pattern shows "
                       "its chance on one line and its pay at that bet. View Statistics shows "
                       "beside its counts the return and hit frequency observed so far against "
                       "these exact figures."));
}

// The design's sections, a line each; the empty lines set the sections apart.
QString designHelp() {
    const QString title = QString::fromLatin1(product::kTitle);
    // Each element is one heading or paragraph without a line end of its own; an empty string
    // gives one blank line, and two mark a larger break. The amounts are typed into the sentences,
    // so a change of the bets, the jackpot's start or its additions needs an edit here. The
    // additions for the two highest bets are multiples of the $8 one: 2 x 0.17 = 0.34 for $16 and
    // 3 x 0.17 = 0.51 for $24.
    const QStringList lines = {
        //: The title, two blanks, then V and the version.
        Help::tr("Welcome to %1  V%2").arg(title, QString::fromLatin1(product::kShortVersion)),
        QString(),
        QString(),
        //: A heading; the blank after the colon belongs to it.
        Help::tr("DISCRIPTION: "),
        Help::tr("%1 is a slot machine program; this help describes the normal mode of play only.")
            .arg(title),
        QString(),
        QString(),
        //: A heading; the blank after the colon belongs to it.
        Help::tr("COMMENTS AND SUGGESTIONS: "),
        //: %1 the maker, %2 its address, %3 its e-mail address.
        Help::tr("We would like to hear what you think of the game. Please write with your "
                 "comments and suggestions to %1, %2, or by e-mail to %3.")
            .arg(QString::fromLatin1(product::kMaker), QString::fromLatin1(product::kMakerAddress),
                 QString::fromLatin1(product::kMakerEmail)),
        QString(),
        QString(),
        //: A heading; the blank after the colon belongs to it.
        Help::tr("INSTRUCTIONS: "),
        Help::tr(
            "Choose your bet by clicking one of the round buttons under the amounts $1 to $8, $16 "
            "and $24. The red arrows beside and above the wheel windows mark the lines that are in "
            "play. There are 8 lines: the 3 rows, the 3 columns and the 2 diagonals. A bet of $1 "
            "plays line 1, $2 lines 1 and 2, and so on up to $8, which plays all 8 lines. $16 also "
            "plays all 8 lines and doubles the $8 winnings; $24 triples them."),
        Help::tr("Click the lever to start the wheels. The wheels stop one after another and show "
                 "your result."),
        Help::tr("Your winnings and losses are kept in the Bank display. When you have lost more "
                 "than you have won, the bank amount is shown in parentheses."),
        Help::tr("The payoff values for the current bet are shown at the right of the machine, "
                 "beside the symbols they pay for. To win the jackpot, all 9 windows must show the "
                 "same symbol while you bet $8, $16 or $24. Every spin adds to the jackpot: $0.10 "
                 "for a $1 bet, rising with the bet up to $0.17 for $8, $0.34 for $16 and $0.51 "
                 "for $24. The jackpot never starts below $4000 and starts again at $4000 after it "
                 "has been won. The jackpot value is saved when you leave the program."),
        QString(),
        QString(),
        Help::tr("FILE MENU - NEW GAME"),
        Help::tr("Starts a new game: after you confirm, the bank returns to $0.00. The jackpot, "
                 "the statistics and your choices stay as they are."),
        QString(),
        Help::tr("FILE MENU - REFRESH"),
        Help::tr("Redraws the machine and the wheel pictures when other windows have hidden parts "
                 "of them."),
        QString(),
        Help::tr("FILE MENU - RESET JACKPOT"),
        Help::tr("After you confirm, sets the jackpot back to $4000. Nothing else changes."),
        QString(),
        Help::tr("FILE MENU - SAVE GAME"),
        Help::tr("Saves the bank and the jackpot to a game file of your choice, so that you can go "
                 "on with this game later."),
        QString(),
        Help::tr("FILE MENU - RECALL GAME"),
        Help::tr("Reads the bank and the jackpot back from a game file saved earlier."),
        QString(),
        Help::tr("FILE MENU - EXIT"),
        Help::tr("Saves the jackpot, the statistics and your choices of sounds, wheels and bet, "
                 "and ends the program."),
        QString(),
        QString(),
        Help::tr("OPTION MENU - ADMINISTRATION"),
        Help::tr(
            "Administration is described in the operator's manual (Help menu, Operator's Manual)."),
        QString(),
        Help::tr("OPTION MENU - SOUNDS"),
        Help::tr("Switches the Jackpot, Slot Lever and Wheel Stop sounds on or off one by one. All "
                 "On turns every sound on, with the first winning and losing sounds; All Off mutes "
                 "them all. The Winning Sounds and Losing Sounds menus choose the sound played "
                 "after a win or a loss; Randomize picks a new one for every spin."),
        QString(),
        Help::tr("OPTION MENU - WHEELS"),
        Help::tr("Chooses the pictures shown on the wheels. Choose one of the twelve designs, or "
                 "Randomize for a new random design at every spin; the same design may come up "
                 "again. The design changes only the pictures, never the odds or the payoffs."),
        QString(),
        Help::tr("OPTION MENU - VIEW STATISTICS"),
        Help::tr(
            "Shows how often each symbol position has appeared, how often it made three in a row "
            "(match-3), the jackpots won on each symbol, and the counts of the cherry patterns."),
        QString(),
        Help::tr("OPTION MENU - VIEW PLAYER INFO"),
        Help::tr("Player information is described in the operator's manual (Help menu, Operator's "
                 "Manual)."),
        QString(),
        Help::tr("OPTION MENU - STAY ON TOP"),
        Help::tr("Keeps the machine above all other windows; choose it again to turn this off."),
        QString(),
        Help::tr("OPTION MENU - AUTO-SPIN"),
        Help::tr("The program pulls the lever by itself about every nine seconds until you choose "
                 "Auto-Spin again. The bank, the jackpot and all the statistics keep updating as "
                 "if you had pulled the lever yourself."),
    };
    // join() puts line ends only between the elements, so the last paragraph needs its own;
    // without it the volume section's leading line end would merely close that paragraph and leave
    // no blank line before the heading.
    return lines.join(kLineEnd) + kLineEnd;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid and later
// calls build nothing. The text keeps the language in force at that first call, so translators
// have to be installed before it.
const QString& helpText() {
    // designHelp() has to come first, being the only part that starts without line ends of its
    // own.
    static const QString text = designHelp() + volumeHelp() + keyboardHelp() + laterItemsHelp();
    return text;
}

}  // namespace zorbix
