<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>HelpText</name>
    <message>
        <source>%1 MENU - %2</source>
        <extracomment>A heading of the help: the menu&apos;s name, then the item&apos;s caption in capitals.</extracomment>
        <translation>MENU %1 - %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the File menu in a heading</comment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>OPTION</source>
        <comment>the Options menu in a heading</comment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>HELP</source>
        <comment>the Help menu in a heading</comment>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>Sets how loud every sound plays, from %1% down to %2%. The game remembers the choice for the next time.</source>
        <translation>Règle le volume de tous les sons, de %1&#xa0;% à %2&#xa0;%. Le jeu retient ce choix pour la prochaine fois.</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>CLAVIER</translation>
    </message>
    <message>
        <source>The %1 bar pulls the lever, like a click on the lever. Holding it down pulls once; let go and press again for the next spin. Keys %2 to %3 choose the bets $%4 to $%5, key %6 chooses $%7 and key %8 chooses $%9.</source>
        <translation>La barre %1 tire le levier, comme un clic sur le levier. La maintenir enfoncée ne tire qu&apos;une fois&#xa0;; relâchez-la et appuyez de nouveau pour le tour suivant. Les touches %2 à %3 choisissent les mises de $%4 à $%5, la touche %6 choisit $%7 et la touche %8 choisit $%9.</translation>
    </message>
    <message>
        <source>In player mode, key %1 is the Buy button and key %2 the Cash-In button. Alt and the underlined letter open the File, Options and Help menus.</source>
        <translation>En mode joueur, la touche %1 est le bouton Acheter et la touche %2 le bouton Encaisser. Alt et la lettre soulignée ouvrent les menus Fichier, Options et Aide.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of choices: &quot;Off, Every 15 Minutes, ... or Every 120 Minutes&quot;.</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between choices in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Shows the last games, newest first, ten to a page: when each was played, the wheels, the bet, the nine symbols with the winning lines drawn across them, what each line won, the jackpot and the bank before and after. The buttons at the bottom page back through every game the program has recorded and save the games on show as a CSV file for a spreadsheet.</source>
        <translation>Affiche les dernières parties, la plus récente en premier, dix par page&#xa0;: quand chacune a été jouée, les rouleaux, la mise, les neuf symboles avec les lignes gagnantes tracées par-dessus, le gain de chaque ligne, le jackpot et la banque avant et après. Les boutons du bas remontent à travers toutes les parties que le programme a enregistrées et enregistrent les parties affichées dans un fichier CSV pour un tableur.</translation>
    </message>
    <message>
        <source>Shows a small window beside the machine with this session&apos;s time played, spins, total bet, total won, net result and biggest win. A session starts when the program starts. Choose %1 again, or close the small window, to hide it. The game remembers the choice for the next time.</source>
        <translation>Affiche à côté de la machine une petite fenêtre avec le temps de jeu de cette session, les tours, le total misé, le total gagné, le résultat net et le plus gros gain. Une session commence au démarrage du programme. Choisissez de nouveau %1, ou fermez la petite fenêtre, pour la masquer. Le jeu retient ce choix pour la prochaine fois.</translation>
    </message>
    <message>
        <source>Reminds you how long you have played: choose %1. At first it is %2. When a reminder is due, auto-spin pauses and, as soon as the wheels have stopped, a box shows the time played and the net result of this session. Continue plays on, auto-spin included; Stop playing switches auto-spin off and leaves the game open. The next reminder comes a full interval after you answer. The game remembers the choice.</source>
        <translation>Vous rappelle depuis combien de temps vous jouez&#xa0;: choisissez %1. Au départ, c&apos;est %2. Quand un rappel est dû, le jeu automatique s&apos;interrompt et, dès que les rouleaux sont arrêtés, une fenêtre affiche le temps de jeu et le résultat net de cette session. Continuer poursuit la partie, jeu automatique compris&#xa0;; Arrêter de jouer coupe le jeu automatique et laisse le jeu ouvert. Le rappel suivant vient un intervalle complet après votre réponse. Le jeu retient ce choix.</translation>
    </message>
    <message>
        <source>Sets when %1 stops by itself: after a number of spins, when this session&apos;s loss reaches an amount, on a single win above an amount, or on a jackpot. Leave a field empty for no limit; at first there is none. The limits are checked when a spin ends, never during one, and a box then says which limit stopped auto-spin. %1 does not start while the session&apos;s loss already reaches its limit. The game remembers the limits.</source>
        <translation>Détermine quand %1 s&apos;arrête de lui-même&#xa0;: après un nombre de tours, quand la perte de cette session atteint un montant, sur un gain unique supérieur à un montant, ou sur un jackpot. Laissez un champ vide pour n&apos;avoir aucune limite&#xa0;; au départ, il n&apos;y en a aucune. Les limites sont vérifiées à la fin d&apos;un tour, jamais pendant, et une fenêtre indique alors quelle limite a arrêté le jeu automatique. %1 ne démarre pas tant que la perte de la session atteint déjà sa limite. Le jeu retient les limites.</translation>
    </message>
    <message>
        <source>When checked, a spin that wins no more than its bet plays no sound and is not celebrated: the message line shows the win and the spin&apos;s net result, for example &quot;%1&quot; for $1.00 won at $8. A win above the bet and a jackpot are celebrated as always. Off at first; the game remembers the choice.</source>
        <translation>Lorsque cette option est cochée, un tour qui ne gagne pas plus que sa mise ne joue aucun son et n&apos;est pas fêté&#xa0;: la ligne de message affiche le gain et le résultat net du tour, par exemple «&#xa0;%1&#xa0;» pour $1.00 gagné avec une mise de $8. Un gain supérieur à la mise et un jackpot sont fêtés comme toujours. Désactivé au départ&#xa0;; le jeu retient ce choix.</translation>
    </message>
    <message>
        <source>When checked, the wheels turn without blur and stop without bouncing, the arrows of the winning lines stay lit instead of blinking, and after a big win the bank shows its new amount at once and the lamps of the cabinet do not chase. What a spin does stays the same. Off at first; the game remembers the choice.</source>
        <translation>Lorsque cette option est cochée, les rouleaux tournent sans flou et s&apos;arrêtent sans rebondir, les flèches des lignes gagnantes restent allumées au lieu de clignoter, et après un gros gain la banque affiche aussitôt son nouveau montant et les lampes de la caisse ne défilent pas. Ce que fait un tour reste identique. Désactivé au départ&#xa0;; le jeu retient ce choix.</translation>
    </message>
    <message>
        <source>Shows what every bet pays back on average, counted exactly over every way the nine windows can stop: the lines played, the return from the lines and with the jackpot at its present value, how often a spin pays anything, how often it pays less than the bet, and the odds of the jackpot. The row of the current bet is marked, and under the table each winning pattern shows its chance on one line and its pay at that bet. View Statistics shows beside its counts the return and hit frequency observed so far against these exact figures.</source>
        <translation>Affiche ce que chaque mise rapporte en moyenne, calculé exactement sur toutes les façons dont les neuf fenêtres peuvent s&apos;arrêter&#xa0;: les lignes jouées, le taux de retour des lignes et avec le jackpot à sa valeur actuelle, la fréquence à laquelle un tour rapporte quelque chose, la fréquence à laquelle il rapporte moins que la mise, et les chances du jackpot. La ligne de la mise en cours est marquée, et sous le tableau chaque combinaison gagnante indique sa probabilité sur une ligne et son gain à cette mise. Afficher les statistiques montre, à côté de ses comptes, le taux de retour et la fréquence de gain observés jusqu&apos;ici face à ces chiffres exacts.</translation>
    </message>
    <message>
        <source>Welcome to %1  V%2</source>
        <extracomment>The title, two blanks, then V and the version.</extracomment>
        <translation>Bienvenue dans %1  V%2</translation>
    </message>
    <message>
        <source>DISCRIPTION: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation>DESCRIPTION&#xa0;: </translation>
    </message>
    <message>
        <source>%1 is a slot machine program; this help describes the normal mode of play only.</source>
        <translation>%1 est un programme de machine à sous&#xa0;; cette aide ne décrit que le mode de jeu normal.</translation>
    </message>
    <message>
        <source>COMMENTS AND SUGGESTIONS: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation>COMMENTAIRES ET SUGGESTIONS&#xa0;: </translation>
    </message>
    <message>
        <source>We would like to hear what you think of the game. Please write with your comments and suggestions to %1, %2, or by e-mail to %3.</source>
        <extracomment>%1 the maker, %2 its address, %3 its e-mail address.</extracomment>
        <translation>Nous aimerions savoir ce que vous pensez du jeu. Écrivez-nous vos commentaires et suggestions à %1, %2, ou par e-mail à %3.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation>INSTRUCTIONS&#xa0;: </translation>
    </message>
    <message>
        <source>Choose your bet by clicking one of the round buttons under the amounts $1 to $8, $16 and $24. The red arrows beside and above the wheel windows mark the lines that are in play. There are 8 lines: the 3 rows, the 3 columns and the 2 diagonals. A bet of $1 plays line 1, $2 lines 1 and 2, and so on up to $8, which plays all 8 lines. $16 also plays all 8 lines and doubles the $8 winnings; $24 triples them.</source>
        <translation>Choisissez votre mise en cliquant sur l&apos;un des boutons ronds sous les montants $1 à $8, $16 et $24. Les flèches rouges à côté et au-dessus des fenêtres des rouleaux marquent les lignes en jeu. Il y a 8 lignes&#xa0;: les 3 rangées, les 3 colonnes et les 2 diagonales. Une mise de $1 joue la ligne 1, $2 les lignes 1 et 2, et ainsi de suite jusqu&apos;à $8, qui joue les 8 lignes. $16 joue aussi les 8 lignes et double les gains de $8&#xa0;; $24 les triple.</translation>
    </message>
    <message>
        <source>Click the lever to start the wheels. The wheels stop one after another and show your result.</source>
        <translation>Cliquez sur le levier pour lancer les rouleaux. Les rouleaux s&apos;arrêtent l&apos;un après l&apos;autre et affichent votre résultat.</translation>
    </message>
    <message>
        <source>Your winnings and losses are kept in the Bank display. When you have lost more than you have won, the bank amount is shown in parentheses.</source>
        <translation>Vos gains et vos pertes sont tenus dans l&apos;affichage Banque. Quand vous avez perdu plus que vous n&apos;avez gagné, le montant de la banque est affiché entre parenthèses.</translation>
    </message>
    <message>
        <source>The payoff values for the current bet are shown at the right of the machine, beside the symbols they pay for. To win the jackpot, all 9 windows must show the same symbol while you bet $8, $16 or $24. Every spin adds to the jackpot: $0.10 for a $1 bet, rising with the bet up to $0.17 for $8, $0.34 for $16 and $0.51 for $24. The jackpot never starts below $4000 and starts again at $4000 after it has been won. The jackpot value is saved when you leave the program.</source>
        <translation>Les gains pour la mise en cours sont affichés à droite de la machine, à côté des symboles qu&apos;ils récompensent. Pour gagner le jackpot, les 9 fenêtres doivent montrer le même symbole pendant que vous misez $8, $16 ou $24. Chaque tour alimente le jackpot&#xa0;: $0.10 pour une mise de $1, en augmentant avec la mise jusqu&apos;à $0.17 pour $8, $0.34 pour $16 et $0.51 pour $24. Le jackpot ne part jamais en dessous de $4000 et repart de $4000 après avoir été gagné. La valeur du jackpot est enregistrée quand vous quittez le programme.</translation>
    </message>
    <message>
        <source>FILE MENU - NEW GAME</source>
        <translation>MENU FICHIER - NOUVELLE PARTIE</translation>
    </message>
    <message>
        <source>Starts a new game: after you confirm, the bank returns to $0.00. The jackpot, the statistics and your choices stay as they are.</source>
        <translation>Commence une nouvelle partie&#xa0;: après confirmation, la banque revient à $0.00. Le jackpot, les statistiques et vos choix restent tels quels.</translation>
    </message>
    <message>
        <source>FILE MENU - REFRESH</source>
        <translation>MENU FICHIER - ACTUALISER</translation>
    </message>
    <message>
        <source>Redraws the machine and the wheel pictures when other windows have hidden parts of them.</source>
        <translation>Redessine la machine et les images des rouleaux quand d&apos;autres fenêtres en ont caché une partie.</translation>
    </message>
    <message>
        <source>FILE MENU - RESET JACKPOT</source>
        <translation>MENU FICHIER - RÉINITIALISER LE JACKPOT</translation>
    </message>
    <message>
        <source>After you confirm, sets the jackpot back to $4000. Nothing else changes.</source>
        <translation>Après confirmation, ramène le jackpot à $4000. Rien d&apos;autre ne change.</translation>
    </message>
    <message>
        <source>FILE MENU - SAVE GAME</source>
        <translation>MENU FICHIER - ENREGISTRER LA PARTIE</translation>
    </message>
    <message>
        <source>Saves the bank and the jackpot to a game file of your choice, so that you can go on with this game later.</source>
        <translation>Enregistre la banque et le jackpot dans un fichier de partie de votre choix, pour que vous puissiez reprendre cette partie plus tard.</translation>
    </message>
    <message>
        <source>FILE MENU - RECALL GAME</source>
        <translation>MENU FICHIER - REPRENDRE UNE PARTIE</translation>
    </message>
    <message>
        <source>Reads the bank and the jackpot back from a game file saved earlier.</source>
        <translation>Relit la banque et le jackpot depuis un fichier de partie enregistré auparavant.</translation>
    </message>
    <message>
        <source>FILE MENU - EXIT</source>
        <translation>MENU FICHIER - QUITTER</translation>
    </message>
    <message>
        <source>Saves the jackpot, the statistics and your choices of sounds, wheels and bet, and ends the program.</source>
        <translation>Enregistre le jackpot, les statistiques et vos choix de sons, de rouleaux et de mise, puis ferme le programme.</translation>
    </message>
    <message>
        <source>OPTION MENU - ADMINISTRATION</source>
        <translation>MENU OPTIONS - ADMINISTRATION</translation>
    </message>
    <message>
        <source>Administration is described in the operator&apos;s manual (Help menu, Operator&apos;s Manual).</source>
        <translation>L&apos;administration est décrite dans le manuel de l&apos;exploitant (menu Aide, Manuel de l&apos;exploitant).</translation>
    </message>
    <message>
        <source>OPTION MENU - SOUNDS</source>
        <translation>MENU OPTIONS - SONS</translation>
    </message>
    <message>
        <source>Switches the Jackpot, Slot Lever and Wheel Stop sounds on or off one by one. All On turns every sound on, with the first winning and losing sounds; All Off mutes them all. The Winning Sounds and Losing Sounds menus choose the sound played after a win or a loss; Randomize picks a new one for every spin.</source>
        <translation>Active ou coupe un à un les sons Jackpot, Levier et Arrêt des rouleaux. Tous activés allume tous les sons, avec les premiers sons de gain et de perte&#xa0;; Tous coupés les rend tous muets. Les menus Sons de gain et Sons de perte choisissent le son joué après un gain ou une perte&#xa0;; Au hasard en choisit un nouveau à chaque tour.</translation>
    </message>
    <message>
        <source>OPTION MENU - WHEELS</source>
        <translation>MENU OPTIONS - ROULEAUX</translation>
    </message>
    <message>
        <source>Chooses the pictures shown on the wheels. Choose one of the twelve designs, or Randomize for a new random design at every spin; the same design may come up again. The design changes only the pictures, never the odds or the payoffs.</source>
        <translation>Choisit les images des rouleaux. Choisissez l&apos;un des douze motifs, ou Au hasard pour un nouveau motif tiré au sort à chaque tour&#xa0;; le même motif peut revenir. Le motif ne change que les images, jamais les chances ni les gains.</translation>
    </message>
    <message>
        <source>OPTION MENU - VIEW STATISTICS</source>
        <translation>MENU OPTIONS - AFFICHER LES STATISTIQUES</translation>
    </message>
    <message>
        <source>Shows how often each symbol position has appeared, how often it made three in a row (match-3), the jackpots won on each symbol, and the counts of the cherry patterns.</source>
        <translation>Montre combien de fois chaque position de symbole est apparue, combien de fois elle a fait trois à la suite (brelan), les jackpots gagnés sur chaque symbole et les comptes des combinaisons de cerises.</translation>
    </message>
    <message>
        <source>OPTION MENU - VIEW PLAYER INFO</source>
        <translation>MENU OPTIONS - AFFICHER LES INFOS DU JOUEUR</translation>
    </message>
    <message>
        <source>Player information is described in the operator&apos;s manual (Help menu, Operator&apos;s Manual).</source>
        <translation>Les infos du joueur sont décrites dans le manuel de l&apos;exploitant (menu Aide, Manuel de l&apos;exploitant).</translation>
    </message>
    <message>
        <source>OPTION MENU - STAY ON TOP</source>
        <translation>MENU OPTIONS - TOUJOURS AU PREMIER PLAN</translation>
    </message>
    <message>
        <source>Keeps the machine above all other windows; choose it again to turn this off.</source>
        <translation>Garde la machine au-dessus de toutes les autres fenêtres&#xa0;; choisissez-le de nouveau pour le désactiver.</translation>
    </message>
    <message>
        <source>OPTION MENU - AUTO-SPIN</source>
        <translation>MENU OPTIONS - JEU AUTOMATIQUE</translation>
    </message>
    <message>
        <source>The program pulls the lever by itself about every nine seconds until you choose Auto-Spin again. The bank, the jackpot and all the statistics keep updating as if you had pulled the lever yourself.</source>
        <translation>Le programme tire le levier de lui-même environ toutes les neuf secondes jusqu&apos;à ce que vous choisissiez de nouveau Jeu automatique. La banque, le jackpot et toutes les statistiques continuent d&apos;être mis à jour comme si vous aviez tiré le levier vous-même.</translation>
    </message>
</context>
<context>
    <name>SlotsMenu</name>
    <message>
        <source>Game History...</source>
        <translation>Historique des parties...</translation>
    </message>
    <message>
        <source>Auto-Spin</source>
        <translation>Jeu automatique</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Session Panel</source>
        <translation>Panneau de session</translation>
    </message>
    <message>
        <source>Reality Check</source>
        <translation>Rappel du temps de jeu</translation>
    </message>
    <message>
        <source>Auto-Spin Limits...</source>
        <translation>Limites du jeu automatique...</translation>
    </message>
    <message>
        <source>Celebrate only real wins</source>
        <translation>Ne fêter que les vrais gains</translation>
    </message>
    <message>
        <source>Reduced Motion</source>
        <translation>Animations réduites</translation>
    </message>
    <message>
        <source>Language...</source>
        <translation>Langue...</translation>
    </message>
    <message>
        <source>Odds and Return...</source>
        <translation>Chances et taux de retour...</translation>
    </message>
    <message>
        <source>Operator&apos;s Manual...</source>
        <translation>Manuel de l&apos;exploitant...</translation>
    </message>
    <message>
        <source>Every %1 Minutes</source>
        <translation>Toutes les %1 minutes</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Reset Jackpot</source>
        <translation>Réinitialiser le jackpot</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Recall Game</source>
        <translation>Reprendre une partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>All On  (Default)</source>
        <extracomment>Two blanks set the note in brackets apart from the caption.</extracomment>
        <translation>Tous activés  (par défaut)</translation>
    </message>
    <message>
        <source>All Off  (Mute)</source>
        <extracomment>Two blanks set the note in brackets apart from the caption.</extracomment>
        <translation>Tous coupés  (muet)</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Slot Lever</source>
        <translation>Levier</translation>
    </message>
    <message>
        <source>Wheel Stop</source>
        <translation>Arrêt des rouleaux</translation>
    </message>
    <message>
        <source>Winning Sounds</source>
        <translation>Sons de gain</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Air Raid</source>
        <translation>Alerte aérienne</translation>
    </message>
    <message>
        <source>Cannon</source>
        <translation>Canon</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Pigs</source>
        <translation>Cochons</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Losing Sounds</source>
        <translation>Sons de perte</translation>
    </message>
    <message>
        <source>Loser</source>
        <translation>Perdant</translation>
    </message>
    <message>
        <source>Bong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Fog Horn</source>
        <translation>Corne de brume</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Pleurs</translation>
    </message>
    <message>
        <source>Audience Laugh</source>
        <translation>Rires du public</translation>
    </message>
    <message>
        <source>Male Laugh</source>
        <translation>Rire d&apos;homme</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Wheels</source>
        <translation>Rouleaux</translation>
    </message>
    <message>
        <source>Zorbix</source>
        <translation>Zorbix</translation>
    </message>
    <message>
        <source>Country Images</source>
        <translation>Images champêtres</translation>
    </message>
    <message>
        <source>Traffic Signs</source>
        <translation>Panneaux routiers</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Computer Parts</source>
        <translation>Pièces d&apos;ordinateur</translation>
    </message>
    <message>
        <source>Critters</source>
        <translation>Bestioles</translation>
    </message>
    <message>
        <source>Money Wheels</source>
        <translation>Rouleaux d&apos;argent</translation>
    </message>
    <message>
        <source>Goodtimes</source>
        <translation>Bon temps</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>Zone de danger</translation>
    </message>
    <message>
        <source>Facials</source>
        <translation>Visages</translation>
    </message>
    <message>
        <source>Tool Time</source>
        <translation>Boîte à outils</translation>
    </message>
    <message>
        <source>Country Flags</source>
        <translation>Drapeaux</translation>
    </message>
    <message>
        <source>View Statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>View Player Info</source>
        <translation>Afficher les infos du joueur</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Save Jackpot Upon Exiting</source>
        <translation>Enregistrer le jackpot en quittant</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A volume step: 100%, 75%...</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>item</comment>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>zorbix::LanguageChoice</name>
    <message>
        <source>The game starts in the language it has now.</source>
        <translation>Le jeu démarrera dans la langue qu&apos;il a maintenant.</translation>
    </message>
</context>
<context>
    <name>zorbix::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start.</source>
        <translation>Le jeu parlera la langue choisie dès son prochain démarrage.</translation>
    </message>
</context>
</TS>
