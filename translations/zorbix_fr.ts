<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1: %2</source>
        <extracomment>What a read-out is, then what it shows: &quot;Bank: $12.00&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>AdminPasswords</name>
    <message>
        <source>The password could not be hashed.</source>
        <translation>Le mot de passe n&apos;a pas pu être haché.</translation>
    </message>
    <message>
        <source>A password cannot be empty.</source>
        <translation>Un mot de passe ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>Anchor</name>
    <message>
        <source>The journal&apos;s anchor %1 cannot be read: %2. Without it the end of the game journal cannot be checked, so both were left as they were; removing %1 lets the game check and write its journal again.</source>
        <translation>L&apos;ancre %1 du journal ne peut pas être lue&#xa0;: %2. Sans elle, la fin du journal du jeu ne peut pas être vérifiée&#xa0;; les deux ont donc été laissés tels quels. Supprimer %1 permet au jeu de vérifier et d&apos;écrire de nouveau son journal.</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>il est beaucoup trop gros</translation>
    </message>
    <message>
        <source>its row is not a row number</source>
        <translation>sa ligne n&apos;est pas un numéro de ligne</translation>
    </message>
    <message>
        <source>line &quot;%1&quot; is not part of an anchor</source>
        <translation>la ligne «&#xa0;%1&#xa0;» ne fait pas partie d&apos;une ancre</translation>
    </message>
    <message>
        <source>it lacks the row or its hash</source>
        <translation>il lui manque la ligne ou son hachage</translation>
    </message>
    <message>
        <source>The books were altered outside the game: in the game journal %1, %2.%3%3Reports over a period that holds row %4 say so; their figures from that row on cannot be trusted.</source>
        <translation>Les livres ont été modifiés en dehors du jeu&#xa0;: dans le journal du jeu %1, %2.%3%3Les rapports sur une période qui contient la ligne %4 le signalent&#xa0;; leurs chiffres à partir de cette ligne ne sont pas fiables.</translation>
    </message>
    <message>
        <source>No new journal was started in its place. Put it back, or move %1 out of the data folder to start a new journal.</source>
        <translation>Aucun nouveau journal n&apos;a été commencé à sa place. Remettez-le, ou déplacez %1 hors du dossier de données pour commencer un nouveau journal.</translation>
    </message>
    <message>
        <source>Nothing was restored from the journal, and it was left as it was. Put it back as it was, or move it and %1 out of the data folder to start a new journal.</source>
        <translation>Rien n&apos;a été restauré depuis le journal, qui a été laissé tel quel. Remettez-le tel qu&apos;il était, ou déplacez-le avec %1 hors du dossier de données pour commencer un nouveau journal.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file has no handle to sync</source>
        <translation>le fichier n&apos;a pas de descripteur à synchroniser</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The previous file was kept.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2. Le fichier précédent a été conservé.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. Nothing was written.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 was saved, but its folder could not be synced to disk: %2</source>
        <translation>%1 a été enregistré, mais son dossier n&apos;a pas pu être synchronisé sur le disque&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>AutoSpin</name>
    <message>
        <source>Auto-spin stopped after %1 spin.</source>
        <translation>Jeu automatique arrêté après %1 tour.</translation>
    </message>
    <message>
        <source>Auto-spin stopped after %1 spins.</source>
        <translation>Jeu automatique arrêté après %1 tours.</translation>
    </message>
    <message>
        <source>Auto-spin stopped: the session&apos;s loss has reached %1.</source>
        <translation>Jeu automatique arrêté&#xa0;: la perte de la session a atteint %1.</translation>
    </message>
    <message>
        <source>Auto-spin stopped: a single win above %1.</source>
        <translation>Jeu automatique arrêté&#xa0;: un gain unique supérieur à %1.</translation>
    </message>
    <message>
        <source>Auto-spin stopped: jackpot won.</source>
        <translation>Jeu automatique arrêté&#xa0;: jackpot gagné.</translation>
    </message>
    <message>
        <source>Auto-spin cannot start: the session&apos;s loss has already reached %1. Raise or clear the loss limit in Options, Auto-Spin Limits... to play on.</source>
        <translation>Le jeu automatique ne peut pas démarrer&#xa0;: la perte de la session a déjà atteint %1. Relevez ou effacez la limite de perte dans Options, Limites du jeu automatique... pour continuer.</translation>
    </message>
</context>
<context>
    <name>AutoSpinLimits</name>
    <message>
        <source>an amount of $0.00 or more</source>
        <translation>un montant de $0.00 ou plus</translation>
    </message>
    <message>
        <source>an amount above $0.00</source>
        <translation>un montant supérieur à $0.00</translation>
    </message>
    <message>
        <source>%1: %2. Enter %3, such as 50 or 12.50, or leave the field empty for no limit.</source>
        <translation>%1&#xa0;: %2. Saisissez %3, par exemple 50 ou 12.50, ou laissez le champ vide pour n&apos;avoir aucune limite.</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number of cents. Enter %3, such as 50 or 12.50, or leave the field empty for no limit.</source>
        <translation>%1&#xa0;: %2 n&apos;est pas un nombre entier de cents. Saisissez %3, par exemple 50 ou 12.50, ou laissez le champ vide pour n&apos;avoir aucune limite.</translation>
    </message>
    <message>
        <source>%1: %2 is too low. Enter %3, or leave the field empty for no limit.</source>
        <translation>%1&#xa0;: %2 est trop bas. Saisissez %3, ou laissez le champ vide pour n&apos;avoir aucune limite.</translation>
    </message>
    <message>
        <source>Stop after spins: enter a whole number from 1 to %1, or leave the field empty for no limit.</source>
        <translation>Arrêter après des tours&#xa0;: saisissez un nombre entier de 1 à %1, ou laissez le champ vide pour n&apos;avoir aucune limite.</translation>
    </message>
    <message>
        <source>Session loss limit</source>
        <translation>Limite de perte de la session</translation>
    </message>
    <message>
        <source>Single win limit</source>
        <translation>Limite de gain unique</translation>
    </message>
</context>
<context>
    <name>BookText</name>
    <message>
        <source>Intact: the journal holds no rows in this period.</source>
        <translation>Intact&#xa0;: le journal ne contient aucune ligne sur cette période.</translation>
    </message>
    <message>
        <source>Intact: all %1 journal rows of this period fit their hash chain.</source>
        <translation>Intact&#xa0;: les %1 lignes du journal de cette période correspondent toutes à leur chaîne de hachage.</translation>
    </message>
    <message>
        <source>ALTERED from row %1 on: %2. The journal was changed outside the game; figures from row %1 on cannot be trusted.</source>
        <translation>MODIFIÉ à partir de la ligne %1&#xa0;: %2. Le journal a été changé en dehors du jeu&#xa0;; les chiffres à partir de la ligne %1 ne sont pas fiables.</translation>
    </message>
    <message>
        <source>NOT CHECKED: row %1 cannot be read (%2).</source>
        <translation>NON VÉRIFIÉ&#xa0;: la ligne %1 ne peut pas être lue (%2).</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Salle</translation>
    </message>
</context>
<context>
    <name>Books</name>
    <message>
        <source>The period has no valid dates.</source>
        <translation>La période n&apos;a pas de dates valides.</translation>
    </message>
    <message>
        <source>The end of the period (%1) lies before its start (%2).</source>
        <translation>La fin de la période (%1) précède son début (%2).</translation>
    </message>
</context>
<context>
    <name>CashInReprint</name>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Versé</translation>
    </message>
    <message>
        <source>*** REPRINT *** of the cash-in report printed %1 (journal row %2)</source>
        <translation>*** RÉIMPRESSION *** du rapport d&apos;encaissement imprimé le %1 (ligne %2 du journal)</translation>
    </message>
    <message>
        <source>Reprinted %1 from the journal; the row fits its hash chain.</source>
        <translation>Réimprimé le %1 depuis le journal&#xa0;; la ligne correspond à sa chaîne de hachage.</translation>
    </message>
    <message>
        <source>Reprinted %1 from the journal. THE ROW WAS ALTERED: this may not be what was printed.</source>
        <translation>Réimprimé le %1 depuis le journal. LA LIGNE A ÉTÉ MODIFIÉE&#xa0;: ce n&apos;est peut-être pas ce qui a été imprimé.</translation>
    </message>
    <message>
        <source>Nothing was printed for the cash-in of journal row %1 (%2): there is no report to reprint.</source>
        <translation>Rien n&apos;a été imprimé pour l&apos;encaissement de la ligne %1 du journal (%2)&#xa0;: il n&apos;y a pas de rapport à réimprimer.</translation>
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
        <translation>, une machine à sous.</translation>
    </message>
    <message>
        <source>Keep settings, statistics and the running-copy lock in DIR.</source>
        <translation>Conserver les réglages, les statistiques et le verrou de la copie en cours dans DIR.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--data-dir needs a folder name.</source>
        <translation>--data-dir demande un nom de dossier.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>There is no folder for the game&apos;s files.</source>
        <translation>Il n&apos;y a pas de dossier pour les fichiers du jeu.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: it is gone.</source>
        <translation>Le dossier de données %1 ne peut pas être utilisé&#xa0;: il a disparu.</translation>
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
<byte value="xd"/>Le jackpot, les statistiques et les choix de sons, de rouleaux et de mise n&apos;ont pas pu être enregistrés.
<byte value="xd"/>
<byte value="xd"/>Réessayer&#xa0;?  (Non quitte sans les enregistrer.)</translation>
    </message>
</context>
<context>
    <name>FairPlay</name>
    <message>
        <source>The game keeps your choice until it ends.</source>
        <translation>Le jeu garde votre choix jusqu&apos;à sa fermeture.</translation>
    </message>
    <message>
        <source>Auto-Spin Off</source>
        <translation>Jeu automatique désactivé</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Arrêter de jouer</translation>
    </message>
</context>
<context>
    <name>FairPlayText</name>
    <message>
        <source>1 in %1</source>
        <extracomment>Odds: &quot;1 in 1,234&quot;.</extracomment>
        <translation>1 sur %1</translation>
    </message>
    <message>
        <source>never</source>
        <comment>a chance of nothing</comment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>%1% (1 in %2)</source>
        <extracomment>A chance: &quot;9.57% (1 in 10.4)&quot;.</extracomment>
        <translation>%1% (1 sur %2)</translation>
    </message>
</context>
<context>
    <name>FileGuards</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not make the folder %1 private: %2</source>
        <translation>Impossible de rendre le dossier %1 privé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: something else has that name</source>
        <translation>Impossible de créer le dossier %1&#xa0;: autre chose porte ce nom</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>Impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not make %1 private: %2</source>
        <translation>Impossible de rendre %1 privé&#xa0;: %2</translation>
    </message>
    <message>
        <source> is a symbolic link, which the game never follows for its own files; remove the link, or put the file itself in its place</source>
        <translation> est un lien symbolique, que le jeu ne suit jamais pour ses propres fichiers&#xa0;; supprimez le lien ou mettez le fichier lui-même à sa place</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2, so another user could put links or files of their own in place of the game&apos;s files. %3, or start the game with --data-dir naming a folder that only you can change.</source>
        <translation>Le dossier de données %1 ne peut pas être utilisé&#xa0;: %2, si bien qu&apos;un autre utilisateur pourrait mettre ses propres liens ou fichiers à la place des fichiers du jeu. %3, ou lancez le jeu avec --data-dir en nommant un dossier que vous seul pouvez modifier.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2.</source>
        <translation>Le dossier de données %1 ne peut pas être utilisé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the folder %1 above it</source>
        <translation>le dossier %1 au-dessus</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2 is not a folder.</source>
        <translation>Le dossier de données %1 ne peut pas être utilisé&#xa0;: %2 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>Use a folder of your own</source>
        <translation>Utilisez un dossier à vous</translation>
    </message>
    <message>
        <source>Keep the data folder in folders of your own</source>
        <translation>Placez le dossier de données dans des dossiers à vous</translation>
    </message>
    <message>
        <source>%1 may be written by %2</source>
        <translation>%1 peut être modifié par %2</translation>
    </message>
    <message>
        <source>every user</source>
        <translation>tout utilisateur</translation>
    </message>
    <message>
        <source>its group</source>
        <translation>son groupe</translation>
    </message>
    <message>
        <source>Make it writable by its owner only (chmod go-w %1)</source>
        <translation>Rendez-le modifiable par son seul propriétaire (chmod go-w %1)</translation>
    </message>
</context>
<context>
    <name>GameConfig</name>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>line %1 opens a section without closing its name with ]</source>
        <translation>la ligne %1 ouvre une section sans fermer son nom par ]</translation>
    </message>
    <message>
        <source>line %1 is neither a [section] nor a name=value line</source>
        <translation>la ligne %1 n&apos;est ni une [section] ni une ligne nom=valeur</translation>
    </message>
    <message>
        <source>line %1 opens a second [%2] section</source>
        <translation>la ligne %1 ouvre une seconde section [%2]</translation>
    </message>
    <message>
        <source>its [%1] section has no %2 line</source>
        <translation>sa section [%1] n&apos;a pas de ligne %2</translation>
    </message>
    <message>
        <source>the master password hash </source>
        <translation>le hachage du mot de passe maître </translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2. The master password is off until the file is repaired.</source>
        <translation>Impossible de lire %1&#xa0;: %2. Le mot de passe maître est désactivé jusqu&apos;à la réparation du fichier.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>Could not save %1: its [%2] section has no %3 line</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: sa section [%2] n&apos;a pas de ligne %3</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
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
<byte value="xd"/>L&apos;historique des parties ne peut pas être affiché.</translation>
    </message>
</context>
<context>
    <name>GameJournal</name>
    <message>
        <source>no journal is open</source>
        <translation>aucun journal n&apos;est ouvert</translation>
    </message>
    <message>
        <source>The game journal is not being written, so it cannot be checked now.</source>
        <translation>Le journal du jeu n&apos;est pas en cours d&apos;écriture&#xa0;; il ne peut donc pas être vérifié maintenant.</translation>
    </message>
</context>
<context>
    <name>GamesCsv</name>
    <message>
        <source>Line %1 of the game history file %2.</source>
        <translation>Ligne %1 du fichier d&apos;historique des parties %2.</translation>
    </message>
</context>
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
    <name>Journal</name>
    <message>
        <source>libsodium could not be initialised.</source>
        <translation>libsodium n&apos;a pas pu être initialisé.</translation>
    </message>
    <message>
        <source>The whole game journal %1 was checked: every row fits its chain (rows checked: %2), and the kept sums agree with the rows.</source>
        <translation>Le journal du jeu %1 a été vérifié en entier&#xa0;: chaque ligne correspond à sa chaîne de hachage (lignes vérifiées&#xa0;: %2), et les sommes tenues concordent avec les lignes.</translation>
    </message>
    <message>
        <source>The kept sums of the game journal %1 do not agree with its rows: %2. Reports and the statistics read from them cannot be trusted.</source>
        <translation>Les sommes tenues du journal du jeu %1 ne concordent pas avec ses lignes&#xa0;: %2. Les rapports et les statistiques qui en sont lus ne sont pas fiables.</translation>
    </message>
</context>
<context>
    <name>JournalFile</name>
    <message>
        <source>The game journal %1 comes from a newer version of Zorbix Slots (journal format %2; this version reads formats up to %3). It was left unchanged.</source>
        <translation>Le journal du jeu %1 provient d&apos;une version plus récente de Zorbix Slots (format de journal %2&#xa0;; cette version lit les formats jusqu&apos;à %3). Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read: %2.</source>
        <translation>Le journal du jeu %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be written: %2. Nothing of this change was recorded; everything recorded before it is kept.</source>
        <translation>Le journal du jeu %1 n&apos;a pas pu être écrit&#xa0;: %2. Rien de ce changement n&apos;a été enregistré&#xa0;; tout ce qui l&apos;a été avant est conservé.</translation>
    </message>
    <message>
        <source>The game journal %1 is damaged or is not a Zorbix Slots journal (%2). It was left unchanged.</source>
        <translation>Le journal du jeu %1 est endommagé ou n&apos;est pas un journal de Zorbix Slots (%2). Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be written: it was %2 while the game ran. Nothing of this change was recorded, and nothing more is recorded in it.</source>
        <translation>Le journal du jeu %1 n&apos;a pas pu être écrit&#xa0;: il a été %2 pendant que le jeu tournait. Rien de ce changement n&apos;a été enregistré, et plus rien n&apos;y est enregistré.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be opened: %2.</source>
        <translation>Le journal du jeu %1 ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be created: %2.</source>
        <translation>Le journal du jeu %1 ne peut pas être créé&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>JournalStart</name>
    <message>
        <source>The game goes on without its journal: if it stops unexpectedly from now on, the bank, the jackpot and the statistics of this session cannot be restored.</source>
        <translation>Le jeu continue sans son journal&#xa0;: s&apos;il s&apos;arrête inopinément à partir de maintenant, la banque, le jackpot et les statistiques de cette session ne pourront pas être restaurés.</translation>
    </message>
    <message>
        <source>The last game ended unexpectedly. Bank %1 and jackpot %2 were restored, with the statistics.</source>
        <translation>La dernière partie s&apos;est terminée inopinément. La banque de %1 et le jackpot de %2 ont été restaurés, avec les statistiques.</translation>
    </message>
    <message>
        <source>The spin that was still turning has been finished: it won nothing.</source>
        <translation>Le tour qui tournait encore a été achevé&#xa0;: il n&apos;a rien gagné.</translation>
    </message>
    <message>
        <source>The spin that was still turning has been finished: it won %1.</source>
        <translation>Le tour qui tournait encore a été achevé&#xa0;: il a gagné %1.</translation>
    </message>
    <message>
        <source>Active player: %1 (position %2).</source>
        <translation>Joueur actif&#xa0;: %1 (position %2).</translation>
    </message>
    <message>
        <source>The journal is believed, as its rows show any change made to them: the jackpot and the statistics are taken from it.</source>
        <translation>Le journal fait foi, car ses lignes révèlent toute modification&#xa0;: le jackpot et les statistiques en sont repris.</translation>
    </message>
    <message>
        <source> The last game ended unexpectedly, but its bank of %1 is not restored and the players&apos; debts in settings.ini are left as they are, the journal taking them as changes of their debts: the administrator can compare the game history with the players&apos; receipts.</source>
        <translation> La dernière partie s&apos;est terminée inopinément, mais sa banque de %1 n&apos;est pas restaurée et les dettes des joueurs dans settings.ini restent telles quelles, le journal les inscrivant comme des changements de leurs dettes&#xa0;: l&apos;administrateur peut comparer l&apos;historique des parties avec les reçus des joueurs.</translation>
    </message>
    <message>
        <source>The last game ended unexpectedly while the game journal could not be written, after a cash-in or a change in the administration that the journal does not show; settings.ini holds it. The journal&apos;s bank of %1 is therefore not restored, and the players&apos; debts in settings.ini are left as they are, the journal taking them as changes of their debts. The jackpot and the statistics are restored.</source>
        <translation>La dernière partie s&apos;est terminée inopinément alors que le journal du jeu ne pouvait pas être écrit, après un encaissement ou une modification dans l&apos;administration que le journal ne montre pas&#xa0;; settings.ini la contient. La banque du journal de %1 n&apos;est donc pas restaurée, et les dettes des joueurs dans settings.ini restent telles quelles, le journal les inscrivant comme des changements de leurs dettes. Le jackpot et les statistiques sont restaurés.</translation>
    </message>
    <message>
        <source>settings.ini holds debts that the game journal does not show (positions %1); they are left as they are and journaled as changes of their debts.</source>
        <translation>settings.ini contient des dettes que le journal du jeu ne montre pas (positions %1)&#xa0;; elles restent telles quelles et sont inscrites au journal comme des changements de leurs dettes.</translation>
    </message>
    <message>
        <source>The players&apos; debts in it could not be brought in line with the journal.</source>
        <translation>Les dettes des joueurs qu&apos;il contient n&apos;ont pas pu être alignées sur le journal.</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>SORRY</source>
        <translation>DOMMAGE</translation>
    </message>
    <message>
        <source>Jackpot Eligible</source>
        <translation>Jackpot possible</translation>
    </message>
    <message>
        <source>Jackpot Ineligible</source>
        <translation>Pas de jackpot</translation>
    </message>
    <message>
        <source>WINNER! %1</source>
        <translation>GAGNÉ&#xa0;! %1</translation>
    </message>
    <message>
        <source>Won %1, net %2</source>
        <translation>%1 gagné, net %2</translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MachineFileCheck</name>
    <message>
        <source>a jackpot of %1 and a spin count of %2</source>
        <translation>un jackpot de %1 et %2 tours</translation>
    </message>
    <message>
        <source>Slots.ini holds %1; the game journal&apos;s last Exit (row %2) holds %3</source>
        <translation>Slots.ini contient %1&#xa0;; la dernière sortie du journal du jeu (ligne %2) contient %3</translation>
    </message>
    <message>
        <source>, and its last row %1</source>
        <translation>, et sa dernière ligne %1</translation>
    </message>
    <message>
        <source>, with other statistics</source>
        <translation>, avec d&apos;autres statistiques</translation>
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
<byte value="xd"/>Toutes les informations de la partie en cours seront perdues, sauf le jackpot. 
<byte value="xd"/>
<byte value="xd"/>                                     En êtes-vous sûr&#xa0;?  </translation>
    </message>
    <message>
        <source>
<byte value="xd"/>The Jackpot is about to be reset to $4000. 
<byte value="xd"/>
<byte value="xd"/>                         Are you Sure?  </source>
        <extracomment>LF CR breaks the lines; the blanks centre the question under the sentence.</extracomment>
        <translation>
<byte value="xd"/>Le jackpot va être ramené à $4000. 
<byte value="xd"/>
<byte value="xd"/>                         En êtes-vous sûr&#xa0;?  </translation>
    </message>
    <message>
        <source>To win the jackpot you must have all 9 wheel windows display the exact same symbol while having bet atleast $8.00. Any symbol will win the jackpot as long as it displays on all 9 windows.</source>
        <translation>Pour gagner le jackpot, les 9 fenêtres des rouleaux doivent afficher exactement le même symbole alors que vous avez misé au moins $8.00. N&apos;importe quel symbole gagne le jackpot pourvu qu&apos;il s&apos;affiche dans les 9 fenêtres.</translation>
    </message>
    <message>
        <source>Auto-Spin On</source>
        <translation>Jeu automatique activé</translation>
    </message>
    <message>
        <source>Auto-Spin Off</source>
        <translation>Jeu automatique désactivé</translation>
    </message>
</context>
<context>
    <name>MetersReport</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>The bets in the journal do not match the bet buttons, so they cannot be compared with the exact odds.</source>
        <translation>Les mises du journal ne correspondent pas aux boutons de mise, elles ne peuvent donc pas être comparées aux chances exactes.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>95% interval</source>
        <translation>intervalle à 95 %</translation>
    </message>
    <message>
        <source>The lines alone tell whether the machine pays as designed: an actual return within the interval is a deviation that chance explains. A jackpot is too rare for any interval to judge; the exact figure with jackpots counts the jackpot at %1.</source>
        <translation>Les lignes seules disent si la machine paie comme prévu&#xa0;: un retour réel dans l&apos;intervalle est un écart que le hasard explique. Un jackpot est trop rare pour qu&apos;un intervalle en juge&#xa0;; le chiffre exact avec jackpots compte le jackpot à %1.</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Total misé</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Exact return</source>
        <translation>Retour exact</translation>
    </message>
</context>
<context>
    <name>MissingPlayerFile</name>
    <message>
        <source>%1 is missing, but the game journal holds players&apos; debts from player mode: %2 in all, in %3 positions.</source>
        <translation>%1 est absent, mais le journal du jeu contient des dettes de joueurs du mode joueur&#xa0;: %2 en tout, dans %3 positions.</translation>
    </message>
    <message>
        <source>No new player table is made, and the game stays in open play, until the administrator decides: put the file back from a backup and start the game again, or open Administration to start a new player table, which the journal records with the debts it drops.</source>
        <translation>Aucune nouvelle table des joueurs n&apos;est créée, et le jeu reste en jeu libre, jusqu&apos;à ce que l&apos;administrateur décide&#xa0;: remettre le fichier depuis une sauvegarde et relancer le jeu, ou ouvrir Administration pour commencer une nouvelle table des joueurs, que le journal enregistre avec les dettes qu&apos;elle abandonne.</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Position %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is missing. The game journal holds these debts:</source>
        <translation>%1 est absent. Le journal du jeu contient ces dettes&#xa0;:</translation>
    </message>
    <message>
        <source>Start a new, empty player table now? The journal records every debt above as dropped. (No: put the file back from a backup and start the game again.)</source>
        <translation>Commencer maintenant une nouvelle table des joueurs, vide&#xa0;? Le journal enregistre chaque dette ci-dessus comme abandonnée. (Non&#xa0;: remettre le fichier depuis une sauvegarde et relancer le jeu.)</translation>
    </message>
    <message>
        <source>The game journal cannot be written, so the debts it holds cannot be dropped on record. The player table stays as it is.</source>
        <translation>Le journal du jeu ne peut pas être écrit&#xa0;: les dettes qu&apos;il contient ne peuvent donc pas être abandonnées de façon enregistrée. La table des joueurs reste telle quelle.</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>module not found: %1</source>
        <translation>module introuvable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>no amount given</source>
        <translation>aucun montant indiqué</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>more than four decimals</source>
        <translation>plus de quatre décimales</translation>
    </message>
    <message>
        <source>amount out of range</source>
        <translation>montant hors limites</translation>
    </message>
    <message>
        <source>invalid amount</source>
        <translation>montant non valide</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>%1 is one of the game&apos;s own files; a saved game cannot replace it.</source>
        <translation>%1 est l&apos;un des fichiers propres du jeu&#xa0;; une partie enregistrée ne peut pas le remplacer.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link. Choose another name.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: c&apos;est un lien symbolique. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1 is one of the game&apos;s own files; an export cannot replace it.</source>
        <translation>%1 est l&apos;un des fichiers propres du jeu&#xa0;; un export ne peut pas le remplacer.</translation>
    </message>
    <message>
        <source>Could not export to %1: it is a symbolic link. Choose another name.</source>
        <translation>Impossible d&apos;exporter vers %1&#xa0;: c&apos;est un lien symbolique. Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>is not an Argon2id hash in libsodium&apos;s form</source>
        <translation>n&apos;est pas un hachage Argon2id au format de libsodium</translation>
    </message>
    <message>
        <source>asks for %1 MiB of memory per check, more than the %2 MiB allowed</source>
        <translation>demande %1 Mio de mémoire par vérification, plus que les %2 Mio permis</translation>
    </message>
    <message>
        <source>asks for %1 passes over %2 MiB per check, more work than the %3 passes over %4 MiB allowed</source>
        <translation>demande %1 passes sur %2 Mio par vérification, plus de travail que les %3 passes sur %4 Mio permises</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Choose a first and a last day for the report.</source>
        <translation>Choisissez un premier et un dernier jour pour le rapport.</translation>
    </message>
    <message>
        <source>The last day of the period (%1) lies before its first day (%2). Choose a last day on or after the first.</source>
        <translation>Le dernier jour de la période (%1) précède son premier jour (%2). Choisissez un dernier jour égal ou postérieur au premier.</translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <source>is longer than %1 characters</source>
        <translation>dépasse %1 caractères</translation>
    </message>
    <message>
        <source>contains a double quote, a line break or a control character</source>
        <translation>contient un guillemet double, un saut de ligne ou un caractère de contrôle</translation>
    </message>
    <message>
        <source>%1 lacks its closing double quote</source>
        <translation>il manque à %1 son guillemet double fermant</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 n&apos;est pas un nombre entier&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is not a valid amount (%2): &quot;%3&quot;</source>
        <translation>%1 n&apos;est pas un montant valide (%2)&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>the file ends here, but it must have %1 lines</source>
        <translation>le fichier s&apos;arrête ici, mais il doit avoir %1 lignes</translation>
    </message>
    <message>
        <source>unexpected text after the last player position</source>
        <translation>texte inattendu après la dernière position de joueur</translation>
    </message>
    <message>
        <source>the administration password</source>
        <translation>le mot de passe d&apos;administration</translation>
    </message>
    <message>
        <source>the administration password hash </source>
        <translation>le hachage du mot de passe d&apos;administration </translation>
    </message>
    <message>
        <source>the restrictive mode</source>
        <translation>le mode joueur</translation>
    </message>
    <message>
        <source>the name of position %1</source>
        <translation>le nom de la position %1</translation>
    </message>
    <message>
        <source>the access code of position %1</source>
        <translation>le code d&apos;accès de la position %1</translation>
    </message>
    <message>
        <source>the credit limit of position %1</source>
        <translation>la limite de crédit de la position %1</translation>
    </message>
    <message>
        <source>the debt of position %1</source>
        <translation>la dette de la position %1</translation>
    </message>
    <message>
        <source>the administration password is not hashed</source>
        <translation>le mot de passe d&apos;administration n&apos;est pas haché</translation>
    </message>
    <message>
        <source>the name of position %1 </source>
        <translation>le nom de la position %1 </translation>
    </message>
    <message>
        <source>the access code of position %1 </source>
        <translation>le code d&apos;accès de la position %1 </translation>
    </message>
    <message>
        <source>Could not create %1: the initial password could not be hashed</source>
        <translation>Impossible de créer %1&#xa0;: le mot de passe initial n&apos;a pas pu être haché</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not read %1: at %2 bytes it is larger than any player file (at most %3 bytes)</source>
        <translation>Impossible de lire %1&#xa0;: avec %2 octets, il est plus gros que tout fichier des joueurs (au plus %3 octets)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not read %1, line %2: %3.</source>
        <translation>Impossible de lire %1, ligne %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Could not save %1: the password could not be hashed. The previous file was kept.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: le mot de passe n&apos;a pas pu être haché. Le fichier précédent a été conservé.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The previous file was kept.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2. Le fichier précédent a été conservé.</translation>
    </message>
</context>
<context>
    <name>PlayerHost</name>
    <message>
        <source>This game has no journal to check.</source>
        <translation>Ce jeu n&apos;a pas de journal à vérifier.</translation>
    </message>
</context>
<context>
    <name>PlayerMode</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of positions: &quot;3, 7 and 12&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>In settings.ini more than one player has the same access code (positions %1). Buy refuses such a code until each of these players has one of their own: change it in the file while the game is not running.</source>
        <translation>Dans settings.ini, plusieurs joueurs ont le même code d&apos;accès (positions %1). Acheter refuse un tel code tant que chacun de ces joueurs n&apos;a pas le sien&#xa0;: modifiez-le dans le fichier pendant que le jeu n&apos;est pas lancé.</translation>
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
        <translation>        ATTENTION
<byte value="xd"/>
<byte value="xd"/>Cette fonction est réservée au personnel autorisé&#xa0;!
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Incorrect Password
<byte value="xd"/>
<byte value="xd"/>If this is your first attempt, the initial password is set to &apos;brix&apos; You should change it once you have gained access.</source>
        <translation>Mot de passe incorrect
<byte value="xd"/>
<byte value="xd"/>Si c&apos;est votre premier essai, le mot de passe initial est «&#xa0;brix&#xa0;». Changez-le dès que vous avez obtenu l&apos;accès.</translation>
    </message>
    <message>
        <source>You have changed your password. In the event that you have accidently mistyped-it, you are required to re-eneter it again here. If it is the same then your password will be changed.
<byte value="xd"/>
<byte value="xd"/>Please write down your new password</source>
        <translation>Vous avez changé votre mot de passe. Au cas où vous l&apos;auriez mal tapé, vous devez le saisir de nouveau ici. S&apos;il est identique, votre mot de passe sera changé.
<byte value="xd"/>
<byte value="xd"/>Notez votre nouveau mot de passe</translation>
    </message>
    <message>
        <source>Password does not match previously entered password. Neither has been accepted.</source>
        <translation>Le mot de passe ne correspond pas à celui saisi auparavant. Aucun des deux n&apos;a été accepté.</translation>
    </message>
    <message>
        <source>Changing to/from restrictive mode will cause the bank to reset to &apos;0&apos;</source>
        <translation>Passer en mode joueur ou le quitter remet la banque à «&#xa0;0&#xa0;»</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>When ready to print press &apos;OK&apos;
<byte value="xd"/></source>
        <translation>
<byte value="xd"/>Quand vous êtes prêt à imprimer, appuyez sur «&#xa0;OK&#xa0;»
<byte value="xd"/></translation>
    </message>
    <message>
        <source>Exiting without &apos;Accepting&apos; changes will result in any new information not being saved. Exiting while bank is not depleted will result in the full dept being charged against player.
<byte value="xd"/>
<byte value="xd"/>                                   Do you really want to exit?  </source>
        <translation>Quitter sans «&#xa0;Valider&#xa0;» les modifications fait perdre toutes les nouvelles informations. Quitter alors que la banque n&apos;est pas vide fait porter la dette entière au compte du joueur.
<byte value="xd"/>
<byte value="xd"/>                                   Voulez-vous vraiment quitter&#xa0;?  </translation>
    </message>
    <message>
        <source>Delete position %1 ?</source>
        <extracomment>The blank before the question mark is the game&apos;s own.</extracomment>
        <translation>Supprimer la position %1&#xa0;?</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Dette</translation>
    </message>
    <message>
        <source>Click on desired grid cell, then on Add, Delete or Modify</source>
        <translation>Cliquez sur la case voulue du tableau, puis sur Ajouter, Supprimer ou Modifier</translation>
    </message>
    <message>
        <source>Space used....You cannot add. You may delete or modify this position only.</source>
        <translation>Place occupée....Ajout impossible. Vous ne pouvez que supprimer ou modifier cette position.</translation>
    </message>
    <message>
        <source>Space used....You cannot add. You may delete or modify.</source>
        <translation>Place occupée....Ajout impossible. Vous pouvez supprimer ou modifier.</translation>
    </message>
    <message>
        <source>Cannot delete....position is not used. You may Add to this position only.</source>
        <translation>Suppression impossible....la position n&apos;est pas utilisée. Vous ne pouvez qu&apos;Ajouter à cette position.</translation>
    </message>
    <message>
        <source>Cannot modify....position is not used. You may Add to this position only.</source>
        <translation>Modification impossible....la position n&apos;est pas utilisée. Vous ne pouvez qu&apos;Ajouter à cette position.</translation>
    </message>
    <message>
        <source>Wait 1 second before the next attempt.</source>
        <translation>Attendez 1 seconde avant la prochaine tentative.</translation>
    </message>
    <message>
        <source>Wait %1 seconds before the next attempt.</source>
        <translation>Attendez %1 secondes avant la prochaine tentative.</translation>
    </message>
    <message>
        <source>Wait 1 minute before the next attempt.</source>
        <translation>Attendez 1 minute avant la prochaine tentative.</translation>
    </message>
    <message>
        <source>Wait %1 minutes before the next attempt.</source>
        <translation>Attendez %1 minutes avant la prochaine tentative.</translation>
    </message>
    <message>
        <source>Too many wrong attempts in a row. %1</source>
        <extracomment>%1 how long to wait: &quot;Wait 4 seconds before the next attempt.&quot;</extracomment>
        <translation>Trop de tentatives erronées à la suite. %1</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Cash-In</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>The reels are still turning. Please try again when they have stopped.</source>
        <translation>Les rouleaux tournent encore. Réessayez quand ils seront arrêtés.</translation>
    </message>
    <message>
        <source>Invalid Access Number</source>
        <translation>Code d&apos;accès non valide</translation>
    </message>
    <message>
        <source>Over credit limit....Lower amount</source>
        <translation>Limite de crédit dépassée....Baissez le montant</translation>
    </message>
    <message>
        <source>Please enter the amount as a number, for example 25 or 12.50.</source>
        <translation>Saisissez le montant sous forme de nombre, par exemple 25 ou 12.50.</translation>
    </message>
    <message>
        <source>The amount can have at most two decimal places.</source>
        <translation>Le montant peut avoir au plus deux décimales.</translation>
    </message>
    <message>
        <source>The amount is too large.</source>
        <translation>Le montant est trop élevé.</translation>
    </message>
    <message>
        <source>The amount must be more than $0.00.</source>
        <translation>Le montant doit être supérieur à $0.00.</translation>
    </message>
    <message>
        <source>The bank holds %1 bought by %2 (position %3). It must be cashed in before another player can buy.</source>
        <translation>La banque contient %1 acheté par %2 (position %3). Elle doit être encaissée avant qu&apos;un autre joueur puisse acheter.</translation>
    </message>
    <message>
        <source>The bank holds %1 that has not been cashed in. It must be cashed in before another player can buy.</source>
        <translation>La banque contient %1 qui n&apos;a pas été encaissé. Elle doit être encaissée avant qu&apos;un autre joueur puisse acheter.</translation>
    </message>
    <message>
        <source>This access code belongs to more than one player, so it cannot be used. The administrator must give each of them a code of their own.</source>
        <translation>Ce code d&apos;accès appartient à plusieurs joueurs et ne peut donc pas être utilisé. L&apos;administrateur doit donner à chacun un code qui lui est propre.</translation>
    </message>
    <message>
        <source>The cash-in report could not be printed: %1
<byte value="xd"/>The cash-in has been recorded. Funds: %2, Dept: %3</source>
        <extracomment>LF CR breaks the line, as every message of the player mode does.</extracomment>
        <translation>Le rapport d&apos;encaissement n&apos;a pas pu être imprimé&#xa0;: %1
<byte value="xd"/>L&apos;encaissement a été enregistré. Fonds&#xa0;: %2, dette&#xa0;: %3</translation>
    </message>
    <message>
        <source>The dept cannot be lowered that far.</source>
        <translation>La dette ne peut pas être réduite à ce point.</translation>
    </message>
    <message>
        <source>Insufficient funds to cash-in.</source>
        <translation>Fonds insuffisants pour encaisser.</translation>
    </message>
    <message>
        <source>Cashed-In</source>
        <translation>Encaissé</translation>
    </message>
    <message>
        <source>Print Winnings</source>
        <translation>Imprimer les gains</translation>
    </message>
    <message>
        <source>Apply Toward Dept</source>
        <translation>Imputer sur la dette</translation>
    </message>
    <message>
        <source>Modify User Info - Position %1</source>
        <translation>Modifier le joueur - Position %1</translation>
    </message>
    <message>
        <source>Add New User - Position %1</source>
        <translation>Ajouter un joueur - Position %1</translation>
    </message>
    <message>
        <source>Name must be filled-in</source>
        <translation>Le nom doit être renseigné</translation>
    </message>
    <message>
        <source>Credit limit must be greater than 0</source>
        <translation>La limite de crédit doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Error occurred....invalid entry</source>
        <translation>Erreur....saisie non valide</translation>
    </message>
    <message>
        <source>A name cannot contain a double quote, a line break or a control character.</source>
        <translation>Un nom ne peut contenir ni guillemet double, ni saut de ligne, ni caractère de contrôle.</translation>
    </message>
    <message>
        <source>System Administration</source>
        <translation>Administration du système</translation>
    </message>
    <message>
        <source>Active player not identified...Must have accumulated a bank sum</source>
        <translation>Joueur actif non identifié...Il faut avoir accumulé une somme en banque</translation>
    </message>
    <message>
        <source>Acess Code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>DEPT</source>
        <translation>DETTE</translation>
    </message>
    <message>
        <source>Cash-In Report</source>
        <translation>Rapport d&apos;encaissement</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Versé</translation>
    </message>
    <message>
        <source>Applied to debt</source>
        <translation>Imputé sur la dette</translation>
    </message>
    <message>
        <source>Journal movement</source>
        <translation>Mouvement du journal</translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Player-Info</source>
        <translation>Infos joueur</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation>Limite de crédit</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique...</translation>
    </message>
    <message>
        <source>Set Restrictive Play Mode</source>
        <translation>Activer le mode joueur</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Reports...</source>
        <translation>Rapports...</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Dette</translation>
    </message>
    <message>
        <source>You have elected to cash-in your current bank account funds. If you have accumulated a dept, your dept will be subtracted from your winnings (bank). If your winnings is greater than your dept you may still apply towards your dept, in this case you will have a negative dept which will increase your credit limit. If your winnings is under your dept then the total amount will be applied towards your dept with a dept still in effect. Once you cash-in the bank will revert back to $0.</source>
        <translation>Vous avez choisi d&apos;encaisser les fonds actuels de votre banque. Si vous avez accumulé une dette, elle sera déduite de vos gains (la banque). Si vos gains dépassent votre dette, vous pouvez quand même les imputer sur votre dette&#xa0;; vous aurez alors une dette négative, qui augmentera votre limite de crédit. Si vos gains sont inférieurs à votre dette, le montant entier sera imputé sur votre dette, et une dette subsistera. Après l&apos;encaissement, la banque revient à $0.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Du - au</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Machine Meters</source>
        <translation>Compteurs de la machine</translation>
    </message>
    <message>
        <source>Player Statement</source>
        <translation>Relevé du joueur</translation>
    </message>
    <message>
        <source>Cash-In Reprint</source>
        <translation>Réimpression d&apos;encaissement</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Choose a cash-in to see its report as it was printed.</source>
        <translation>Choisissez un encaissement pour voir son rapport tel qu&apos;il a été imprimé.</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Lecture du journal...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No printer is available, so the report was saved as a PDF file:
<byte value="xd"/>
<byte value="xd"/>%1</source>
        <translation>Aucune imprimante n&apos;est disponible&#xa0;: le rapport a donc été enregistré en fichier PDF&#xa0;:
<byte value="xd"/>
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The player list could not be printed: %1</source>
        <translation>La liste des joueurs n&apos;a pas pu être imprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The venue server cannot be reached; buying and cashing in wait until it is back.</source>
        <translation>Le serveur de la salle est injoignable&#xa0;; les achats et les encaissements attendent son retour.</translation>
    </message>
    <message>
        <source>%1 is playing on machine %2. Cash in there first, or ask the administrator.</source>
        <translation>%1 joue sur la machine %2. Encaissez d&apos;abord sur celle-ci, ou adressez-vous à l&apos;administrateur.</translation>
    </message>
    <message>
        <source>The purchase of %1 by %2 that the venue server could not confirm in time went through after all: it is on the bank now.</source>
        <translation>L&apos;achat de %1 par %2, que le serveur de la salle n&apos;avait pas pu confirmer à temps, a finalement abouti&#xa0;: le montant est maintenant dans la banque.</translation>
    </message>
    <message>
        <source>This machine still holds another player&apos;s credit on the venue server. It must be cashed in, or released by the administrator, before another player can buy here.</source>
        <translation>Cette machine détient encore, sur le serveur de la salle, le crédit d&apos;un autre joueur. Il doit être encaissé, ou libéré par l&apos;administrateur, avant qu&apos;un autre joueur puisse acheter ici.</translation>
    </message>
    <message>
        <source>This player is no longer active on this machine, so the bank cannot be cashed in here. Ask the administrator.</source>
        <translation>Ce joueur n&apos;est plus actif sur cette machine&#xa0;: la banque ne peut donc pas être encaissée ici. Adressez-vous à l&apos;administrateur.</translation>
    </message>
    <message>
        <source>A password cannot contain a double quote, a line break or a control character.</source>
        <translation>Un mot de passe ne peut contenir ni guillemet double, ni saut de ligne, ni caractère de contrôle.</translation>
    </message>
    <message>
        <source>Venue...</source>
        <translation>Salle...</translation>
    </message>
    <message>
        <source>%1 is playing on machine %2. The account can be changed once the player has cashed in there.</source>
        <translation>%1 joue sur la machine %2. Le compte pourra être modifié une fois l&apos;encaissement fait là-bas.</translation>
    </message>
    <message>
        <source>This position is no longer used on the venue server.</source>
        <translation>Cette position n&apos;est plus utilisée sur le serveur de la salle.</translation>
    </message>
    <message>
        <source>The players of this machine are the venue&apos;s: new players are added on the venue server.</source>
        <translation>Les joueurs de cette machine sont ceux de la salle&#xa0;: les nouveaux joueurs s&apos;ajoutent sur le serveur de la salle.</translation>
    </message>
    <message>
        <source>Payment by %1 toward the debt of %2:</source>
        <translation>Paiement de %1 sur la dette de %2&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot release....position is not used.</source>
        <translation>Libération impossible&#xa0;: la position n&apos;est pas utilisée.</translation>
    </message>
    <message>
        <source>%1 is not playing on any machine: there is nothing to release.</source>
        <translation>%1 ne joue sur aucune machine&#xa0;: il n&apos;y a rien à libérer.</translation>
    </message>
    <message>
        <source>Release %1 from machine %2?
<byte value="xd"/>Do this only when that machine is off or cut off: the credit it held is given up as its last shipped settlement says, and the debt stays.</source>
        <translation>Libérer %1 de la machine %2&#xa0;?
<byte value="xd"/>Ne le faites que si cette machine est éteinte ou coupée du réseau&#xa0;: le crédit qu&apos;elle détenait est abandonné tel que l&apos;indique son dernier règlement transmis, et la dette demeure.</translation>
    </message>
    <message>
        <source>%1 was released from machine %2.</source>
        <translation>%1 a été libéré de la machine %2.</translation>
    </message>
    <message>
        <source>Machine %2 still answers for %1, so the player cannot be released here. Cash in on that machine, or release the player once it has been silent for a minute.</source>
        <translation>La machine %2 répond encore pour %1&#xa0;: le joueur ne peut donc pas être libéré ici. Encaissez sur cette machine, ou libérez le joueur quand elle sera restée muette une minute.</translation>
    </message>
    <message>
        <source>This machine&apos;s players are the venue&apos;s now, but settings.ini still holds %n of its own.
<byte value="xd"/>Move them to the venue server? Each keeps its position, access code, limit and debt; a position or code the venue already has is not moved. You are asked this once.</source>
        <translation>Les joueurs de cette machine sont désormais ceux de la salle, mais settings.ini en contient encore %n.
<byte value="xd"/>Les transférer sur le serveur de la salle&#xa0;? Chacun garde sa position, son code d&apos;accès, sa limite et sa dette&#xa0;; une position ou un code que la salle a déjà n&apos;est pas transféré. Cette question n&apos;est posée qu&apos;une fois.</translation>
    </message>
    <message>
        <source>Position %1 (%2): moved</source>
        <translation>Position %1 (%2)&#xa0;: transférée</translation>
    </message>
    <message>
        <source>Position %1 (%2): not moved, %3</source>
        <translation>Position %1 (%2)&#xa0;: non transférée, %3</translation>
    </message>
    <message>
        <source>%1 moved to the venue, %2 not moved.</source>
        <translation>%1 transférée(s) à la salle, %2 non transférée(s).</translation>
    </message>
    <message>
        <source>Release...</source>
        <translation>Libérer...</translation>
    </message>
    <message>
        <source>The venue&apos;s module cannot be loaded: %1</source>
        <translation>Le module de la salle ne peut pas être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Check Journal</source>
        <translation>Vérifier le journal</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>The report could not be printed: the game&apos;s printing module is missing or damaged (%1).</source>
        <translation>Le rapport n&apos;a pas pu être imprimé&#xa0;: le module d&apos;impression du jeu est absent ou endommagé (%1).</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer.</source>
        <translation>Le rapport n&apos;a pas pu être envoyé à l&apos;imprimante.</translation>
    </message>
    <message>
        <source>the folder %1 for the report could not be created</source>
        <translation>le dossier %1 du rapport n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the report was not saved: %1</source>
        <translation>le rapport n&apos;a pas été enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>the report could not be saved as %1</source>
        <translation>le rapport n&apos;a pas pu être enregistré sous %1</translation>
    </message>
    <message>
        <source>No printer is available, and %1.</source>
        <translation>Aucune imprimante n&apos;est disponible, et %1.</translation>
    </message>
    <message>
        <source> The report was kept as a PDF file: %1</source>
        <translation> Le rapport a été conservé en fichier PDF&#xa0;: %1</translation>
    </message>
    <message>
        <source>The report was printed, but its copy was not kept: %1.</source>
        <translation>Le rapport a été imprimé, mais sa copie n&apos;a pas été conservée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>RealityCheck</name>
    <message>
        <source>You have played for %1.
Net result this session: %2.</source>
        <translation>Vous avez joué pendant %1.
Résultat net de cette session&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>ReelPresentation</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Jackpot: %1</source>
        <translation>Jackpot&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reduced Motion stays as chosen until the game ends.</source>
        <translation>Animations réduites reste tel que choisi jusqu&apos;à la fermeture du jeu.</translation>
    </message>
    <message>
        <source>The zoom stays as chosen until the game ends.</source>
        <translation>Le zoom reste tel que choisi jusqu&apos;à la fermeture du jeu.</translation>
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
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <extracomment>Qt&apos;s date and time format letters, in the language&apos;s own order.</extracomment>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>it holds no amounts</source>
        <translation>il ne contient aucun montant</translation>
    </message>
    <message>
        <source>it holds only one amount</source>
        <translation>il ne contient qu&apos;un montant</translation>
    </message>
    <message>
        <source>its %1 value &quot;%2&quot; is %3</source>
        <translation>sa valeur %1 «&#xa0;%2&#xa0;» est %3</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a saved game: it is far too large.</source>
        <translation>%1 n&apos;est pas une partie enregistrée&#xa0;: le fichier est beaucoup trop gros.</translation>
    </message>
    <message>
        <source>%1 is not a saved game: %2.</source>
        <translation>%1 n&apos;est pas une partie enregistrée&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Text File (*.gam)</source>
        <translation>Fichier texte (*.gam)</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>%1 already exists.
<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 existe déjà.
<byte value="xd"/>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Recall Game</source>
        <translation>Reprendre une partie</translation>
    </message>
</context>
<context>
    <name>Shipping</name>
    <message>
        <source>The game journal %1 is not there yet.</source>
        <translation>Le journal du jeu %1 n&apos;existe pas encore.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the folder itself could not be locked: %1</source>
        <translation>le dossier lui-même n&apos;a pas pu être verrouillé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 in it is a symbolic link, which the game never follows; remove the link</source>
        <translation>%1 qu&apos;il contient est un lien symbolique, que le jeu ne suit jamais&#xa0;; supprimez le lien</translation>
    </message>
    <message>
        <source>%1 in it is a folder, not a lock file</source>
        <translation>%1 qu&apos;il contient est un dossier, pas un fichier de verrou</translation>
    </message>
    <message>
        <source>%1 in it is not a regular file</source>
        <translation>%1 qu&apos;il contient n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>permission to open %1 was denied</source>
        <translation>l&apos;autorisation d&apos;ouvrir %1 a été refusée</translation>
    </message>
    <message>
        <source>%1 could not be taken: %2</source>
        <translation>%1 n&apos;a pas pu être pris&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 already running </source>
        <extracomment>%1 the game&apos;s title; the blank at the end is the game&apos;s own.</extracomment>
        <translation>%1 est déjà lancé </translation>
    </message>
    <message>
        <source>%1 cannot start: the data folder %2 cannot be locked for this copy (%3).</source>
        <extracomment>%1 the game&apos;s title, %2 the folder, %3 why.</extracomment>
        <translation>%1 ne peut pas démarrer&#xa0;: le dossier de données %2 ne peut pas être verrouillé pour cette copie (%3).</translation>
    </message>
</context>
<context>
    <name>SlotsGame</name>
    <message>
        <source>No spin is taken while the game journal cannot be written, so a player&apos;s credit is never played unrecorded.</source>
        <translation>Aucun tour n&apos;est accepté tant que le journal du jeu ne peut pas être écrit, pour que le crédit d&apos;un joueur ne soit jamais joué sans être enregistré.</translation>
    </message>
    <message>
        <source> Cash-In still pays out the bank, and play goes on once the journal can be written again.</source>
        <translation> Encaisser verse toujours la banque, et le jeu reprend dès que le journal peut de nouveau être écrit.</translation>
    </message>
    <message>
        <source>No credit is sold while the game journal cannot be written.</source>
        <translation>Aucun crédit n&apos;est vendu tant que le journal du jeu ne peut pas être écrit.</translation>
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
        <extracomment>A volume step: 100%, 75%...
----------
%1 is the cabinet&apos;s size in percent.</extracomment>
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
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
</context>
<context>
    <name>StartCheck</name>
    <message>
        <source>The books could not be checked: %1</source>
        <translation>Les livres n&apos;ont pas pu être vérifiés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StartMachine</name>
    <message>
        <source>The game starts with its default choices.</source>
        <translation>Le jeu démarre avec ses choix par défaut.</translation>
    </message>
    <message>
        <source>The game cannot start until the file is repaired.</source>
        <translation>Le jeu ne peut pas démarrer tant que le fichier n&apos;est pas réparé.</translation>
    </message>
    <message>
        <source>The game starts in open play without a player table.</source>
        <translation>Le jeu démarre en jeu libre, sans table des joueurs.</translation>
    </message>
</context>
<context>
    <name>StatementReport</name>
    <message>
        <source>Purchase</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Cash-in, printed</source>
        <translation>Encaissement, imprimé</translation>
    </message>
    <message>
        <source>Cash-in, applied</source>
        <translation>Encaissement, imputé</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Position deleted</source>
        <translation>Position supprimée</translation>
    </message>
    <message>
        <source>none on record</source>
        <translation>aucune enregistrée</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Dept before</source>
        <translation>Dette avant</translation>
    </message>
    <message>
        <source>Dept after</source>
        <translation>Dette après</translation>
    </message>
    <message>
        <source>(a cash-in&apos;s amount is what was paid out)</source>
        <translation>(le montant d&apos;un encaissement est ce qui a été versé)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Total misé</translation>
    </message>
    <message>
        <source>Total won</source>
        <translation>Total gagné</translation>
    </message>
    <message>
        <source>The journal holds no dept for this position: there is nothing to balance.</source>
        <translation>Le journal ne contient aucune dette pour cette position&#xa0;: il n&apos;y a rien à équilibrer.</translation>
    </message>
    <message>
        <source>The statement balances.</source>
        <translation>Le relevé est équilibré.</translation>
    </message>
    <message>
        <source>The statement does NOT balance: the dept at end is off by %1.</source>
        <translation>Le relevé n&apos;est PAS équilibré&#xa0;: la dette finale est décalée de %1.</translation>
    </message>
    <message>
        <source> The first row that does not follow from the one before is row %1.</source>
        <translation> La première ligne qui ne découle pas de la précédente est la ligne %1.</translation>
    </message>
    <message>
        <source>The statement does NOT balance: row %1 does not follow from the one before, though the totals agree.</source>
        <translation>Le relevé n&apos;est PAS équilibré&#xa0;: la ligne %1 ne découle pas de la précédente, bien que les totaux concordent.</translation>
    </message>
</context>
<context>
    <name>SymbolNames</name>
    <message>
        <source>8-ball</source>
        <translation>boule 8</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banane</translation>
    </message>
    <message>
        <source>cherry</source>
        <translation>cerise</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fraise</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>citron</translation>
    </message>
    <message>
        <source>palm tree</source>
        <translation>palmier</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>pêche</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>pomme</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Eiffel Tower</source>
        <translation>tour Eiffel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>Moai statue</source>
        <translation>statue moaï</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>mosque</source>
        <translation>mosquée</translation>
    </message>
    <message>
        <source>France</source>
        <translation>France</translation>
    </message>
    <message>
        <source>Japanese castle</source>
        <translation>château japonais</translation>
    </message>
    <message>
        <source>walk signal</source>
        <translation>feu piéton</translation>
    </message>
    <message>
        <source>traffic light</source>
        <translation>feu tricolore</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>panneau stop</translation>
    </message>
    <message>
        <source>speed limit</source>
        <translation>limitation de vitesse</translation>
    </message>
    <message>
        <source>yield sign</source>
        <translation>cédez le passage</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>sens interdit</translation>
    </message>
    <message>
        <source>railroad crossing</source>
        <translation>passage à niveau</translation>
    </message>
    <message>
        <source>slippery road</source>
        <translation>chaussée glissante</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>as de pique</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>roi de carreau</translation>
    </message>
    <message>
        <source>club</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>joker</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hand of cards</source>
        <translation>main de cartes</translation>
    </message>
    <message>
        <source>monitor</source>
        <translation>écran</translation>
    </message>
    <message>
        <source>keyboard</source>
        <translation>clavier</translation>
    </message>
    <message>
        <source>floppy disk</source>
        <translation>disquette</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>souris</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>disque</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>imprimante</translation>
    </message>
    <message>
        <source>laptop</source>
        <translation>ordinateur portable</translation>
    </message>
    <message>
        <source>joystick</source>
        <translation>manette</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>grenouille</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tortue</translation>
    </message>
    <message>
        <source>ladybug</source>
        <translation>coccinelle</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>abeille</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>papillon</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>escargot</translation>
    </message>
    <message>
        <source>lizard</source>
        <translation>lézard</translation>
    </message>
    <message>
        <source>money bag</source>
        <translation>sac d&apos;argent</translation>
    </message>
    <message>
        <source>dollar bills</source>
        <translation>billets de dollar</translation>
    </message>
    <message>
        <source>gem</source>
        <translation>pierre précieuse</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>pièce</translation>
    </message>
    <message>
        <source>credit card</source>
        <translation>carte de crédit</translation>
    </message>
    <message>
        <source>euro bills</source>
        <translation>billets en euros</translation>
    </message>
    <message>
        <source>bank</source>
        <translation>banque</translation>
    </message>
    <message>
        <source>money face</source>
        <translation>visage argent</translation>
    </message>
    <message>
        <source>party popper</source>
        <translation>cotillon</translation>
    </message>
    <message>
        <source>beer</source>
        <translation>bière</translation>
    </message>
    <message>
        <source>champagne</source>
        <translation>champagne</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>birthday cake</source>
        <translation>gâteau d&apos;anniversaire</translation>
    </message>
    <message>
        <source>cocktail</source>
        <translation>cocktail</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>guitare</translation>
    </message>
    <message>
        <source>gift</source>
        <translation>cadeau</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bombe</translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation>tête de mort</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>feu</translation>
    </message>
    <message>
        <source>lightning</source>
        <translation>éclair</translation>
    </message>
    <message>
        <source>radioactive sign</source>
        <translation>symbole radioactif</translation>
    </message>
    <message>
        <source>firecracker</source>
        <translation>pétard</translation>
    </message>
    <message>
        <source>warning sign</source>
        <translation>panneau danger</translation>
    </message>
    <message>
        <source>biohazard sign</source>
        <translation>symbole danger biologique</translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation>visage souriant</translation>
    </message>
    <message>
        <source>cool face</source>
        <translation>visage cool</translation>
    </message>
    <message>
        <source>laughing face</source>
        <translation>visage hilare</translation>
    </message>
    <message>
        <source>clown</source>
        <translation>clown</translation>
    </message>
    <message>
        <source>cold face</source>
        <translation>visage gelé</translation>
    </message>
    <message>
        <source>sick face</source>
        <translation>visage malade</translation>
    </message>
    <message>
        <source>devil</source>
        <translation>diable</translation>
    </message>
    <message>
        <source>angry face</source>
        <translation>visage en colère</translation>
    </message>
    <message>
        <source>hammer</source>
        <translation>marteau</translation>
    </message>
    <message>
        <source>wrench</source>
        <translation>clé</translation>
    </message>
    <message>
        <source>screwdriver</source>
        <translation>tournevis</translation>
    </message>
    <message>
        <source>saw</source>
        <translation>scie</translation>
    </message>
    <message>
        <source>nut and bolt</source>
        <translation>écrou et boulon</translation>
    </message>
    <message>
        <source>toolbox</source>
        <translation>caisse à outils</translation>
    </message>
    <message>
        <source>ladder</source>
        <translation>échelle</translation>
    </message>
    <message>
        <source>axe</source>
        <translation>hache</translation>
    </message>
    <message>
        <source>United States flag</source>
        <translation>drapeau des États-Unis</translation>
    </message>
    <message>
        <source>United Kingdom flag</source>
        <translation>drapeau du Royaume-Uni</translation>
    </message>
    <message>
        <source>Canadian flag</source>
        <translation>drapeau canadien</translation>
    </message>
    <message>
        <source>Japanese flag</source>
        <translation>drapeau japonais</translation>
    </message>
    <message>
        <source>German flag</source>
        <translation>drapeau allemand</translation>
    </message>
    <message>
        <source>French flag</source>
        <translation>drapeau français</translation>
    </message>
    <message>
        <source>Brazilian flag</source>
        <translation>drapeau brésilien</translation>
    </message>
    <message>
        <source>Swedish flag</source>
        <translation>drapeau suédois</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>symbole</translation>
    </message>
</context>
<context>
    <name>VenueConfig</name>
    <message>
        <source>a machine needs a name</source>
        <translation>une machine doit avoir un nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a machine&apos;s name (1 to 63 characters, no quotes)</source>
        <translation>« %1 » ne peut pas être le nom d&apos;une machine (1 à 63 caractères, sans guillemets)</translation>
    </message>
    <message>
        <source>Could not read %1: %2. No rows are sent to the venue.</source>
        <translation>Impossible de lire %1 : %2. Aucune ligne n&apos;est envoyée à la salle.</translation>
    </message>
    <message>
        <source>%1: the [Venue] section names a server but no Machine=. No rows are sent to the venue.</source>
        <translation>%1 : la section [Venue] nomme un serveur mais pas de Machine=. Aucune ligne n&apos;est envoyée à la salle.</translation>
    </message>
    <message>
        <source>%1: Machine=%2: %3. No rows are sent to the venue.</source>
        <translation>%1 : Machine=%2 : %3. Aucune ligne n&apos;est envoyée à la salle.</translation>
    </message>
    <message>
        <source>the server&apos;s connection string is one line</source>
        <translation>la chaîne de connexion du serveur tient sur une seule ligne</translation>
    </message>
    <message>
        <source>The venue was not saved: %1.</source>
        <translation>La salle n&apos;a pas été enregistrée : %1.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Venue: none</source>
        <translation>Salle : aucune</translation>
    </message>
    <message>
        <source>Venue %1: </source>
        <translation>Salle %1 : </translation>
    </message>
    <message>
        <source>not running</source>
        <translation>à l&apos;arrêt</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>
Row %1 confirmed
Backlog %2, seen %3</source>
        <translation>
Ligne %1 confirmée
En attente %2, vu %3</translation>
    </message>
    <message>
        <source>the PGHOST server</source>
        <translation>le serveur PGHOST</translation>
    </message>
    <message>
        <source>Venue: machine %1 on %2</source>
        <translation>Salle : machine %1 sur %2</translation>
    </message>
    <message>
        <source>; not running</source>
        <translation>; à l&apos;arrêt</translation>
    </message>
    <message>
        <source>; %1; row %2 confirmed, backlog %3, last contact %4</source>
        <translation>; %1 ; ligne %2 confirmée, en attente %3, dernier contact %4</translation>
    </message>
    <message>
        <source>the reporting login&apos;s connection string is one line</source>
        <translation>la chaîne de connexion de l&apos;identifiant des rapports tient sur une seule ligne</translation>
    </message>
</context>
<context>
    <name>VenueMovements</name>
    <message>
        <source>position %1</source>
        <translation>position %1</translation>
    </message>
    <message>
        <source>%1 (position %2)</source>
        <translation>%1 (position %2)</translation>
    </message>
    <message>
        <source>a purchase of %1 by %2</source>
        <translation>un achat de %1 par %2</translation>
    </message>
    <message>
        <source>a cash-in by %1</source>
        <translation>un encaissement par %1</translation>
    </message>
    <message>
        <source>a change of %1&apos;s account</source>
        <translation>une modification du compte de %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The venue&apos;s movements of this machine could not be read: %1.</source>
        <translation>Les mouvements de la salle pour cette machine n&apos;ont pas pu être lus&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The venue server did %1 before this machine stopped, without this machine recording it: it is in this machine&apos;s books now, as the server did it.</source>
        <translation>Le serveur de la salle a effectué %1 avant l&apos;arrêt de cette machine, sans que cette machine l&apos;ait enregistré&#xa0;: c&apos;est désormais inscrit dans les livres de cette machine, tel que le serveur l&apos;a fait.</translation>
    </message>
    <message>
        <source>This machine stopped while it was sending %1 to the venue server, which never did it: nothing was bought or cashed in.</source>
        <translation>Cette machine s&apos;est arrêtée pendant qu&apos;elle envoyait %1 au serveur de la salle, qui n&apos;y a jamais donné suite&#xa0;: rien n&apos;a été acheté ni encaissé.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>VenueStatement</name>
    <message>
        <source>Purchase</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Cash-in, printed</source>
        <translation>Encaissement, imprimé</translation>
    </message>
    <message>
        <source>Cash-in, applied</source>
        <translation>Encaissement, imputé</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Position deleted</source>
        <translation>Position supprimée</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Libéré</translation>
    </message>
    <message>
        <source>Moved to the venue</source>
        <translation>Transféré à la salle</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>the venue server&apos;s, every machine</source>
        <translation>ceux du serveur de la salle, toutes les machines</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>No purchases, cash-ins or payments for this position in this period.</source>
        <translation>Aucun achat, encaissement ni paiement pour cette position sur cette période.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Dept before</source>
        <translation>Dette avant</translation>
    </message>
    <message>
        <source>Dept after</source>
        <translation>Dette après</translation>
    </message>
    <message>
        <source>none on record</source>
        <translation>aucune enregistrée</translation>
    </message>
    <message>
        <source>Dept at start of period</source>
        <translation>Dette au début de la période</translation>
    </message>
    <message>
        <source>Dept at end of period</source>
        <translation>Dette à la fin de la période</translation>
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
<byte value="xd"/>Le volume reste en vigueur jusqu&apos;à la fermeture du jeu.</translation>
    </message>
</context>
<context>
    <name>WindowMachineView</name>
    <message>
        <source>Insufficient Funds.....Lower bet or purchase additional funds to continue</source>
        <translation>Fonds insuffisants.....Baissez la mise ou achetez du crédit pour continuer</translation>
    </message>
    <message>
        <source>This spin could win more than the machine can hold. Cash in or start a new game to continue.</source>
        <translation>Ce tour pourrait gagner plus que la machine ne peut contenir. Encaissez ou commencez une nouvelle partie pour continuer.</translation>
    </message>
    <message>
        <source>This spin could win more than the machine can hold. Start a new game or reset the jackpot to continue.</source>
        <translation>Ce tour pourrait gagner plus que la machine ne peut contenir. Commencez une nouvelle partie ou réinitialisez le jackpot pour continuer.</translation>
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
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Venue connection</source>
        <translation>Connexion à la salle</translation>
    </message>
</context>
<context>
    <name>zorbix::AutoSpinLimitsDialog</name>
    <message>
        <source>Why the limits were not accepted</source>
        <translation>Pourquoi les limites n&apos;ont pas été acceptées</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>aucune limite</translation>
    </message>
    <message>
        <source>Auto-Spin Limits</source>
        <translation>Limites du jeu automatique</translation>
    </message>
    <message>
        <source>Auto-spin stops by itself when a spin ends at one of these limits. Leave a field empty for no limit.</source>
        <translation>Le jeu automatique s&apos;arrête de lui-même quand un tour se termine sur l&apos;une de ces limites. Laissez un champ vide pour n&apos;avoir aucune limite.</translation>
    </message>
    <message>
        <source>Stop after this many spins</source>
        <translation>Arrêter après ce nombre de tours</translation>
    </message>
    <message>
        <source>Stop when the session&apos;s loss reaches, in dollars</source>
        <translation>Arrêter quand la perte de la session atteint, en dollars</translation>
    </message>
    <message>
        <source>Stop on a single win above, in dollars</source>
        <translation>Arrêter sur un gain unique supérieur à, en dollars</translation>
    </message>
    <message>
        <source>Stop after this many &amp;spins:</source>
        <translation>Arrêter après ce nombre de &amp;tours&#xa0;:</translation>
    </message>
    <message>
        <source>Stop when the session&apos;s &amp;loss reaches $:</source>
        <translation>Arrêter quand la &amp;perte de la session atteint $&#xa0;:</translation>
    </message>
    <message>
        <source>Stop on a single &amp;win above $:</source>
        <translation>Arrêter sur un &amp;gain unique supérieur à $&#xa0;:</translation>
    </message>
    <message>
        <source>Stop on a &amp;jackpot</source>
        <translation>Arrêter sur un &amp;jackpot</translation>
    </message>
</context>
<context>
    <name>zorbix::HelpWindow</name>
    <message>
        <source>Zorbix Slots - Help</source>
        <translation>Zorbix Slots - Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zorbix::HistoryWindow</name>
    <message>
        <source>finished at restart</source>
        <translation>achevé au redémarrage</translation>
    </message>
    <message>
        <source>still turning</source>
        <translation>tourne encore</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Historique des parties</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Show the games of</source>
        <translation>Afficher les parties de</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>Tous les joueurs</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Parties, la plus récente en premier</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Line Wins</source>
        <translation>Gains des lignes</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Bank Before</source>
        <translation>Banque avant</translation>
    </message>
    <message>
        <source>Bank After</source>
        <translation>Banque après</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&lt; &amp;Newer</source>
        <translation>&lt; Plus &amp;récentes</translation>
    </message>
    <message>
        <source>&amp;Older &gt;</source>
        <translation>Plus &amp;anciennes &gt;</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <extracomment>A player&apos;s number, two blanks, then the name.</extracomment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1: none</source>
        <comment>an empty cell read out by its column</comment>
        <translation>%1&#xa0;: aucun</translation>
    </message>
    <message>
        <source>yyyy-MM-dd  hh:mm:ss</source>
        <translation>dd/MM/yyyy  HH:mm:ss</translation>
    </message>
    <message>
        <source>Symbols %1</source>
        <translation>Symboles %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no line won</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>WON %1</source>
        <translation>GAGNÉ %1</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Aucune partie pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Games %1 to %2 of %3, newest first</source>
        <translation>Parties %1 à %2 sur %3, la plus récente en premier</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Exporter les parties</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
<byte value="xd"/>Do you want to replace it?</source>
        <extracomment>%1 the file; the odd LF CR between the sentences is the game&apos;s own.</extracomment>
        <translation>%1 existe déjà.
<byte value="xd"/>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The %1 games shown were saved to %2.</source>
        <translation>Les %1 parties affichées ont été enregistrées dans %2.</translation>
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
<context>
    <name>zorbix::ManualWindow</name>
    <message>
        <source>Operator&apos;s Manual</source>
        <translation>Manuel de l&apos;exploitant</translation>
    </message>
    <message>
        <source>The operator&apos;s manual is not installed where the game looks for it:
%1</source>
        <extracomment>%1 the file looked for, on a line of its own.</extracomment>
        <translation>Le manuel de l&apos;exploitant n&apos;est pas installé là où le jeu le cherche&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zorbix::ObservedPanel</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of percentages: &quot;91.2% to 98.7%&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observé</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Expected range (95%)</source>
        <translation>Plage attendue (95 %)</translation>
    </message>
    <message>
        <source>Return from the lines:</source>
        <translation>Retour des lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Hit frequency:</source>
        <translation>Fréquence de gain&#xa0;:</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>observé</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>prévu</translation>
    </message>
    <message>
        <source>expected range (95%)</source>
        <translation>plage attendue (95 %)</translation>
    </message>
    <message>
        <source>against the range</source>
        <translation>par rapport à la plage</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A figure as a screen reader names it: its row, then its column (&quot;Hit frequency observed&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>within</source>
        <comment>the expected range</comment>
        <translation>dedans</translation>
    </message>
    <message>
        <source>outside</source>
        <comment>the expected range</comment>
        <translation>dehors</translation>
    </message>
    <message>
        <source>Observed against the design</source>
        <translation>Observé par rapport au modèle</translation>
    </message>
    <message>
        <source>On a machine that pays as designed, 95 sessions in 100 land in the range. Jackpots are left out on both sides. The return&apos;s range is a normal approximation, shown from %1 spins on; the hit frequency&apos;s is exact binomial.</source>
        <translation>Sur une machine qui paie comme prévu, 95 sessions sur 100 tombent dans la plage. Les jackpots sont exclus des deux côtés. La plage du retour est une approximation normale, affichée à partir de %1 tours&#xa0;; celle de la fréquence de gain est binomiale exacte.</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>The exact odds could not be computed: %1</source>
        <translation>Les chances exactes n&apos;ont pas pu être calculées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Observed against the design, %1: %2 spin</source>
        <extracomment>%1 the period (&quot;since the last reset&quot;), %2 the number of spins.</extracomment>
        <translation>Observé par rapport au modèle, %1&#xa0;: %2 tour</translation>
    </message>
    <message>
        <source>Observed against the design, %1: %2 spins</source>
        <translation>Observé par rapport au modèle, %1&#xa0;: %2 tours</translation>
    </message>
    <message>
        <source>No spins %1 yet</source>
        <translation>Aucun tour %1 pour l&apos;instant</translation>
    </message>
    <message>
        <source>too few spins</source>
        <translation>trop peu de tours</translation>
    </message>
    <message>
        <source>Too few spins to judge yet: %1 of %2</source>
        <translation>Encore trop peu de tours pour juger&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Within the expected range</source>
        <translation>Dans la plage attendue</translation>
    </message>
    <message>
        <source>Outside the expected range</source>
        <translation>Hors de la plage attendue</translation>
    </message>
</context>
<context>
    <name>zorbix::OddsWindow</name>
    <message>
        <source>ANY</source>
        <extracomment>Drawn in a window of a pattern that may show any symbol but the cherry; as short as can be.</extracomment>
        <translation>TOUS</translation>
    </message>
    <message>
        <source>any symbol but the %1</source>
        <translation>tout symbole sauf %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the windows of a pattern read out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Odds and Return</source>
        <translation>Chances et taux de retour</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>What each bet pays back on average, counted exactly over every way the nine windows can stop. The return is the share of the stakes paid back; the hit frequency is the share of spins that pay anything. The selected bet is highlighted.</source>
        <translation>Ce que chaque mise rapporte en moyenne, calculé exactement sur toutes les façons dont les neuf fenêtres peuvent s&apos;arrêter. Le taux de retour est la part des mises reversée&#xa0;; la fréquence de gain est la part des tours qui rapportent quelque chose. La mise choisie est mise en évidence.</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Mise</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>With jackpot</source>
        <translation>Avec jackpot</translation>
    </message>
    <message>
        <source>Hit frequency</source>
        <translation>Fréq. de gain</translation>
    </message>
    <message>
        <source>Pays less than the bet</source>
        <translation>Sous la mise</translation>
    </message>
    <message>
        <source>Jackpot odds</source>
        <translation>Chance jackpot</translation>
    </message>
    <message>
        <source>Odds and return of every bet</source>
        <translation>Chances et retour de chaque mise</translation>
    </message>
    <message>
        <source>Line shows</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Chance per line</source>
        <translation>Par ligne</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Rapporte</translation>
    </message>
    <message>
        <source>Chance and pay of each pattern on one line</source>
        <translation>Chance et gain de chaque combinaison sur une ligne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The odds could not be computed: %1</source>
        <translation>Les chances n&apos;ont pas pu être calculées&#xa0;: %1</translation>
    </message>
    <message>
        <source>$%1</source>
        <comment>a bet in whole dollars</comment>
        <translation>$%1</translation>
    </message>
    <message>
        <source>Not eligible</source>
        <comment>for the jackpot</comment>
        <translation>Non éligible</translation>
    </message>
    <message>
        <source>selected bet</source>
        <translation>mise choisie</translation>
    </message>
    <message>
        <source>With jackpot: the return when the jackpot of %1 stands where it is now; it is won when all nine windows show the same symbol on a bet of $8 or more.</source>
        <translation>Avec jackpot&#xa0;: le retour quand le jackpot de %1 reste à sa valeur actuelle&#xa0;; il est gagné quand les neuf fenêtres montrent le même symbole sur une mise de $8 ou plus.</translation>
    </message>
    <message>
        <source>ANY: %1. Each active line pays the one pattern it shows; a spin pays the sum of its lines.</source>
        <translation>TOUS&#xa0;: %1. Chaque ligne active paie la combinaison qu&apos;elle montre&#xa0;; un tour paie la somme de ses lignes.</translation>
    </message>
    <message>
        <source>Each pattern on one line at $%1 (%2 line):</source>
        <translation>Chaque combinaison sur une ligne à $%1 (%2 ligne)&#xa0;:</translation>
    </message>
    <message>
        <source>Each pattern on one line at $%1 (%2 lines):</source>
        <translation>Chaque combinaison sur une ligne à $%1 (%2 lignes)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>zorbix::ReportView</name>
    <message>
        <source>Report preview</source>
        <translation>Aperçu du rapport</translation>
    </message>
</context>
<context>
    <name>zorbix::ReportsWindow</name>
    <message>
        <source>%1 preview</source>
        <extracomment>A report&apos;s preview as a screen reader names it; %1 the report (&quot;Machine Meters&quot;).</extracomment>
        <translation>Aperçu %1</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Cash-ins of the period</source>
        <translation>Encaissements de la période</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>The report is still being read from the journal. Try again in a moment.</source>
        <translation>Le rapport est encore en cours de lecture dans le journal. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The %1 report could not be printed: %2</source>
        <translation>Le rapport %1 n&apos;a pas pu être imprimé&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The report could not be exported: %1</source>
        <translation>Le rapport n&apos;a pas pu être exporté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>zorbix::SessionPanel</name>
    <message>
        <source>Time played:</source>
        <translation>Temps de jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Tours&#xa0;:</translation>
    </message>
    <message>
        <source>Total bet:</source>
        <translation>Total misé&#xa0;:</translation>
    </message>
    <message>
        <source>Total won:</source>
        <translation>Total gagné&#xa0;:</translation>
    </message>
    <message>
        <source>Net result:</source>
        <translation>Résultat net&#xa0;:</translation>
    </message>
    <message>
        <source>Biggest win:</source>
        <translation>Plus gros gain&#xa0;:</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
</context>
<context>
    <name>zorbix::SlotsWindow</name>
    <message>
        <source>Pull the lever (%1)</source>
        <extracomment>%1 the key that pulls it.</extracomment>
        <translation>Tirer le levier (%1)</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Table des gains</translation>
    </message>
    <message>
        <source>Lever</source>
        <translation>Levier</translation>
    </message>
    <message>
        <source>Buy and Cash-In</source>
        <translation>Acheter et Encaisser</translation>
    </message>
    <message>
        <source>Buy: key %1. Cash-In: key %2.</source>
        <translation>Acheter&#xa0;: touche %1. Encaisser&#xa0;: touche %2.</translation>
    </message>
    <message>
        <source>Pays for %1, %1, %1</source>
        <extracomment>A row of the pay table as a screen reader names it; %1 the design&apos;s symbol.</extracomment>
        <translation>Paie pour %1, %1, %1</translation>
    </message>
    <message>
        <source>Pays for %1, %1, any</source>
        <extracomment>The cherry rows of the pay table as a screen reader names them; %1 the design&apos;s cherry.</extracomment>
        <translation>Paie pour %1, %1, tous</translation>
    </message>
    <message>
        <source>Pays for %1, any, %1</source>
        <translation>Paie pour %1, tous, %1</translation>
    </message>
    <message>
        <source>Pays for %1, any, any</source>
        <translation>Paie pour %1, tous, tous</translation>
    </message>
    <message>
        <source>Line win</source>
        <translation>Gain de ligne</translation>
    </message>
    <message>
        <source>Jackpot rule</source>
        <translation>Règle du jackpot</translation>
    </message>
    <message>
        <source>Bet $%1</source>
        <translation>Mise $%1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Window %1: %2</source>
        <extracomment>A wheel window as a screen reader names it: its number, then what it shows.</extracomment>
        <translation>Fenêtre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Window %1: turning</source>
        <translation>Fenêtre %1&#xa0;: en rotation</translation>
    </message>
</context>
<context>
    <name>zorbix::StatsWindow</name>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Occur</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Match-3</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Symbols 1 to 8</source>
        <translation>Symboles 1 à 8</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A count as a screen reader names it: its column, then the symbol.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, any, any</source>
        <extracomment>A cherry pattern as a screen reader names it; %1 the design&apos;s cherry symbol.</extracomment>
        <translation>%1, tous, tous</translation>
    </message>
    <message>
        <source>%1, %1, any</source>
        <translation>%1, %1, tous</translation>
    </message>
    <message>
        <source>%1, any, %1</source>
        <translation>%1, tous, %1</translation>
    </message>
    <message>
        <source> Spins:</source>
        <extracomment>A caption of the totals; the blank before it sets it off the frame.</extracomment>
        <translation> Tours&#xa0;:</translation>
    </message>
    <message>
        <source> Winnings:</source>
        <translation> Gains&#xa0;:</translation>
    </message>
    <message>
        <source> Losses:</source>
        <translation> Pertes&#xa0;:</translation>
    </message>
    <message>
        <source> Avg Per Spin:</source>
        <translation> Moy. par tour&#xa0;:</translation>
    </message>
    <message>
        <source>       Reset all counters?<byte value="xd"/>
<byte value="xd"/>
          Are You Sure?</source>
        <extracomment>The blanks centre each line in the box; CR LF twice between them.</extracomment>
        <translation>       Remettre tous les compteurs à zéro&#xa0;?<byte value="xd"/>
<byte value="xd"/>
          En êtes-vous sûr&#xa0;?</translation>
    </message>
</context>
<context>
    <name>zorbix::VenueBooksWindow</name>
    <message>
        <source>Venue Books</source>
        <translation>Livres de la salle</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>A&amp;fficher</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Du</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Au</translation>
    </message>
    <message>
        <source>The end of the period lies before its start.</source>
        <translation>La fin de la période précède son début.</translation>
    </message>
    <message>
        <source>Reading the venue&apos;s books from the server...</source>
        <translation>Lecture des livres de la salle sur le serveur...</translation>
    </message>
    <message>
        <source>The venue&apos;s books could not be read: %1</source>
        <translation>Les livres de la salle n&apos;ont pas pu être lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>As the venue server holds them now.</source>
        <translation>Tels que le serveur de la salle les tient en ce moment.</translation>
    </message>
    <message>
        <source>The venue&apos;s books could not be printed: %1</source>
        <translation>Les livres de la salle n&apos;ont pas pu être imprimés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>zorbix::VenueWindow</name>
    <message>
        <source>No password is stored here. On this computer, put it in the file .pgpass in the home folder of the user the game runs as, mode 0600, one line host:port:database:machine:password; or name a service of ~/.pg_service.conf as the server. A server on another computer is reached over TLS (sslmode=verify-full unless the connection string says otherwise). An empty machine name turns the venue off.</source>
        <translation>Aucun mot de passe n&apos;est enregistré ici. Sur cet ordinateur, placez-le dans le fichier .pgpass du dossier personnel de l&apos;utilisateur sous lequel le jeu tourne, avec les droits 0600, sur une ligne host:port:database:machine:password ; ou indiquez comme serveur un service de ~/.pg_service.conf. Un serveur situé sur un autre ordinateur est joint par TLS (sslmode=verify-full, sauf si la chaîne de connexion dit autre chose). Un nom de machine vide désactive la salle.</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Serveur</translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation>&amp;Machine</translation>
    </message>
    <message>
        <source>The venue&apos;s books are read with a login of their own, since this machine&apos;s role reads only its own rows. On the server, make a role that is a member of zorbix_report (CREATE ROLE accountant LOGIN IN ROLE zorbix_report), put its password in ~/.pgpass as for the machine, and add a line Report=host=venue dbname=zorbix user=accountant (or a service name) to the [Venue] section of zorbix.conf in the game&apos;s data folder.</source>
        <translation>Les livres de la salle se lisent avec un identifiant à part, car le rôle de cette machine ne lit que ses propres lignes. Sur le serveur, créez un rôle membre de zorbix_report (CREATE ROLE accountant LOGIN IN ROLE zorbix_report), mettez son mot de passe dans ~/.pgpass comme pour la machine, et ajoutez une ligne Report=host=venue dbname=zorbix user=accountant (ou un nom de service) à la section [Venue] de zorbix.conf, dans le dossier de données du jeu.</translation>
    </message>
    <message>
        <source>Venue &amp;Books...</source>
        <translation>&amp;Livres de la salle...</translation>
    </message>
</context>
</TS>
