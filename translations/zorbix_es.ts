<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HelpText</name>
    <message>
        <source>%1 MENU - %2</source>
        <extracomment>A heading of the help: the menu&apos;s name, then the item&apos;s caption in capitals.</extracomment>
        <translation>MENÚ %1 - %2</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the File menu in a heading</comment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>OPTION</source>
        <comment>the Options menu in a heading</comment>
        <translation>OPCIONES</translation>
    </message>
    <message>
        <source>HELP</source>
        <comment>the Help menu in a heading</comment>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>Sets how loud every sound plays, from %1% down to %2%. The game remembers the choice for the next time.</source>
        <translation>Ajusta el volumen de todos los sonidos, del %1&#xa0;% al %2&#xa0;%. El juego recuerda la elección para la próxima vez.</translation>
    </message>
    <message>
        <source>KEYBOARD</source>
        <translation>TECLADO</translation>
    </message>
    <message>
        <source>The %1 bar pulls the lever, like a click on the lever. Holding it down pulls once; let go and press again for the next spin. Keys %2 to %3 choose the bets $%4 to $%5, key %6 chooses $%7 and key %8 chooses $%9.</source>
        <translation>La barra %1 tira de la palanca, como un clic en la palanca. Mantenerla pulsada tira una sola vez; suéltela y vuelva a pulsarla para la siguiente tirada. Las teclas %2 a %3 eligen las apuestas de $%4 a $%5, la tecla %6 elige $%7 y la tecla %8 elige $%9.</translation>
    </message>
    <message>
        <source>In player mode, key %1 is the Buy button and key %2 the Cash-In button. Alt and the underlined letter open the File, Options and Help menus.</source>
        <translation>En el modo jugador, la tecla %1 es el botón Comprar y la tecla %2 el botón Cobrar. Alt y la letra subrayada abren los menús Archivo, Opciones y Ayuda.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last of a list of choices: &quot;Off, Every 15 Minutes, ... or Every 120 Minutes&quot;.</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between choices in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Shows the last games, newest first, ten to a page: when each was played, the wheels, the bet, the nine symbols with the winning lines drawn across them, what each line won, the jackpot and the bank before and after. The buttons at the bottom page back through every game the program has recorded and save the games on show as a CSV file for a spreadsheet.</source>
        <translation>Muestra las últimas partidas, la más reciente primero, diez por página: cuándo se jugó cada una, los rodillos, la apuesta, los nueve símbolos con las líneas ganadoras trazadas sobre ellos, lo que ganó cada línea, el bote y la banca antes y después. Los botones de abajo retroceden por todas las partidas que el programa ha registrado y guardan las partidas mostradas en un archivo CSV para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Shows a small window beside the machine with this session&apos;s time played, spins, total bet, total won, net result and biggest win. A session starts when the program starts. Choose %1 again, or close the small window, to hide it. The game remembers the choice for the next time.</source>
        <translation>Muestra junto a la máquina una pequeña ventana con el tiempo jugado en esta sesión, las tiradas, el total apostado, el total ganado, el resultado neto y el mayor premio. Una sesión empieza cuando se inicia el programa. Elija %1 de nuevo, o cierre la pequeña ventana, para ocultarla. El juego recuerda la elección para la próxima vez.</translation>
    </message>
    <message>
        <source>Reminds you how long you have played: choose %1. At first it is %2. When a reminder is due, auto-spin pauses and, as soon as the wheels have stopped, a box shows the time played and the net result of this session. Continue plays on, auto-spin included; Stop playing switches auto-spin off and leaves the game open. The next reminder comes a full interval after you answer. The game remembers the choice.</source>
        <translation>Le recuerda cuánto tiempo lleva jugando: elija %1. Al principio es %2. Cuando toca un aviso, la tirada automática se detiene y, en cuanto los rodillos se paran, una ventana muestra el tiempo jugado y el resultado neto de esta sesión. Continuar sigue jugando, tirada automática incluida; Dejar de jugar desactiva la tirada automática y deja el juego abierto. El siguiente aviso llega un intervalo completo después de su respuesta. El juego recuerda la elección.</translation>
    </message>
    <message>
        <source>Sets when %1 stops by itself: after a number of spins, when this session&apos;s loss reaches an amount, on a single win above an amount, or on a jackpot. Leave a field empty for no limit; at first there is none. The limits are checked when a spin ends, never during one, and a box then says which limit stopped auto-spin. %1 does not start while the session&apos;s loss already reaches its limit. The game remembers the limits.</source>
        <translation>Establece cuándo se detiene sola la %1: tras un número de tiradas, cuando la pérdida de esta sesión alcanza un importe, con un premio único superior a un importe o con un bote. Deje un campo vacío para no tener límite; al principio no hay ninguno. Los límites se comprueban al terminar una tirada, nunca durante ella, y una ventana dice entonces qué límite detuvo la tirada automática. La %1 no se inicia mientras la pérdida de la sesión ya alcance su límite. El juego recuerda los límites.</translation>
    </message>
    <message>
        <source>When checked, a spin that wins no more than its bet plays no sound and is not celebrated: the message line shows the win and the spin&apos;s net result, for example &quot;%1&quot; for $1.00 won at $8. A win above the bet and a jackpot are celebrated as always. Off at first; the game remembers the choice.</source>
        <translation>Si está marcada, una tirada que no gana más que su apuesta no suena ni se celebra: la línea de mensajes muestra el premio y el resultado neto de la tirada, por ejemplo «%1» para $1.00 ganado con $8. Un premio superior a la apuesta y un bote se celebran como siempre. Desactivada al principio; el juego recuerda la elección.</translation>
    </message>
    <message>
        <source>When checked, the wheels turn without blur and stop without bouncing, the arrows of the winning lines stay lit instead of blinking, and after a big win the bank shows its new amount at once and the lamps of the cabinet do not chase. What a spin does stays the same. Off at first; the game remembers the choice.</source>
        <translation>Si está marcada, los rodillos giran sin desenfoque y se paran sin rebotar, las flechas de las líneas ganadoras quedan encendidas en lugar de parpadear, y tras un gran premio la banca muestra enseguida su nuevo importe y las luces del mueble no corren. Lo que hace una tirada no cambia. Desactivada al principio; el juego recuerda la elección.</translation>
    </message>
    <message>
        <source>Shows what every bet pays back on average, counted exactly over every way the nine windows can stop: the lines played, the return from the lines and with the jackpot at its present value, how often a spin pays anything, how often it pays less than the bet, and the odds of the jackpot. The row of the current bet is marked, and under the table each winning pattern shows its chance on one line and its pay at that bet. View Statistics shows beside its counts the return and hit frequency observed so far against these exact figures.</source>
        <translation>Muestra lo que devuelve de media cada apuesta, calculado exactamente sobre todas las formas en que pueden pararse las nueve ventanas: las líneas jugadas, el retorno de las líneas y con el bote en su valor actual, con qué frecuencia una tirada paga algo, con qué frecuencia paga menos que la apuesta, y las probabilidades del bote. La fila de la apuesta actual está marcada y, bajo la tabla, cada combinación ganadora muestra su probabilidad en una línea y su pago con esa apuesta. Ver estadísticas muestra junto a sus recuentos el retorno y la frecuencia de premios observados hasta ahora frente a estas cifras exactas.</translation>
    </message>
    <message>
        <source>Welcome to %1  V%2</source>
        <extracomment>The title, two blanks, then V and the version.</extracomment>
        <translation>Bienvenido a %1  V%2</translation>
    </message>
    <message>
        <source>DISCRIPTION: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation>DESCRIPCIÓN: </translation>
    </message>
    <message>
        <source>%1 is a slot machine program; this help describes the normal mode of play only.</source>
        <translation>%1 es un programa de máquina tragaperras; esta ayuda solo describe el modo de juego normal.</translation>
    </message>
    <message>
        <source>COMMENTS AND SUGGESTIONS: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation>COMENTARIOS Y SUGERENCIAS: </translation>
    </message>
    <message>
        <source>We would like to hear what you think of the game. Please write with your comments and suggestions to %1, %2, or by e-mail to %3.</source>
        <extracomment>%1 the maker, %2 its address, %3 its e-mail address.</extracomment>
        <translation>Nos gustaría saber qué opina del juego. Escriba sus comentarios y sugerencias a %1, %2, o por correo electrónico a %3.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS: </source>
        <extracomment>A heading; the blank after the colon belongs to it.</extracomment>
        <translation>INSTRUCCIONES: </translation>
    </message>
    <message>
        <source>Choose your bet by clicking one of the round buttons under the amounts $1 to $8, $16 and $24. The red arrows beside and above the wheel windows mark the lines that are in play. There are 8 lines: the 3 rows, the 3 columns and the 2 diagonals. A bet of $1 plays line 1, $2 lines 1 and 2, and so on up to $8, which plays all 8 lines. $16 also plays all 8 lines and doubles the $8 winnings; $24 triples them.</source>
        <translation>Elija su apuesta haciendo clic en uno de los botones redondos bajo los importes $1 a $8, $16 y $24. Las flechas rojas junto a las ventanas de los rodillos y sobre ellas marcan las líneas en juego. Hay 8 líneas: las 3 filas, las 3 columnas y las 2 diagonales. Una apuesta de $1 juega la línea 1, $2 las líneas 1 y 2, y así hasta $8, que juega las 8 líneas. $16 también juega las 8 líneas y duplica los premios de $8; $24 los triplica.</translation>
    </message>
    <message>
        <source>Click the lever to start the wheels. The wheels stop one after another and show your result.</source>
        <translation>Haga clic en la palanca para poner en marcha los rodillos. Los rodillos se paran uno tras otro y muestran su resultado.</translation>
    </message>
    <message>
        <source>Your winnings and losses are kept in the Bank display. When you have lost more than you have won, the bank amount is shown in parentheses.</source>
        <translation>Sus premios y pérdidas se llevan en el visor Banca. Cuando ha perdido más de lo que ha ganado, el importe de la banca aparece entre paréntesis.</translation>
    </message>
    <message>
        <source>The payoff values for the current bet are shown at the right of the machine, beside the symbols they pay for. To win the jackpot, all 9 windows must show the same symbol while you bet $8, $16 or $24. Every spin adds to the jackpot: $0.10 for a $1 bet, rising with the bet up to $0.17 for $8, $0.34 for $16 and $0.51 for $24. The jackpot never starts below $4000 and starts again at $4000 after it has been won. The jackpot value is saved when you leave the program.</source>
        <translation>Los pagos de la apuesta actual aparecen a la derecha de la máquina, junto a los símbolos que premian. Para ganar el bote, las 9 ventanas deben mostrar el mismo símbolo mientras apuesta $8, $16 o $24. Cada tirada aumenta el bote: $0.10 con una apuesta de $1, subiendo con la apuesta hasta $0.17 con $8, $0.34 con $16 y $0.51 con $24. El bote nunca empieza por debajo de $4000 y vuelve a empezar en $4000 después de ganarse. El valor del bote se guarda al salir del programa.</translation>
    </message>
    <message>
        <source>FILE MENU - NEW GAME</source>
        <translation>MENÚ ARCHIVO - NUEVA PARTIDA</translation>
    </message>
    <message>
        <source>Starts a new game: after you confirm, the bank returns to $0.00. The jackpot, the statistics and your choices stay as they are.</source>
        <translation>Empieza una nueva partida: tras confirmarlo, la banca vuelve a $0.00. El bote, las estadísticas y sus elecciones quedan como están.</translation>
    </message>
    <message>
        <source>FILE MENU - REFRESH</source>
        <translation>MENÚ ARCHIVO - ACTUALIZAR</translation>
    </message>
    <message>
        <source>Redraws the machine and the wheel pictures when other windows have hidden parts of them.</source>
        <translation>Vuelve a dibujar la máquina y las imágenes de los rodillos cuando otras ventanas han tapado partes de ellas.</translation>
    </message>
    <message>
        <source>FILE MENU - RESET JACKPOT</source>
        <translation>MENÚ ARCHIVO - REINICIAR EL BOTE</translation>
    </message>
    <message>
        <source>After you confirm, sets the jackpot back to $4000. Nothing else changes.</source>
        <translation>Tras confirmarlo, devuelve el bote a $4000. Nada más cambia.</translation>
    </message>
    <message>
        <source>FILE MENU - SAVE GAME</source>
        <translation>MENÚ ARCHIVO - GUARDAR PARTIDA</translation>
    </message>
    <message>
        <source>Saves the bank and the jackpot to a game file of your choice, so that you can go on with this game later.</source>
        <translation>Guarda la banca y el bote en un archivo de partida de su elección, para que pueda continuar esta partida más tarde.</translation>
    </message>
    <message>
        <source>FILE MENU - RECALL GAME</source>
        <translation>MENÚ ARCHIVO - RECUPERAR PARTIDA</translation>
    </message>
    <message>
        <source>Reads the bank and the jackpot back from a game file saved earlier.</source>
        <translation>Vuelve a leer la banca y el bote de un archivo de partida guardado antes.</translation>
    </message>
    <message>
        <source>FILE MENU - EXIT</source>
        <translation>MENÚ ARCHIVO - SALIR</translation>
    </message>
    <message>
        <source>Saves the jackpot, the statistics and your choices of sounds, wheels and bet, and ends the program.</source>
        <translation>Guarda el bote, las estadísticas y sus elecciones de sonidos, rodillos y apuesta, y cierra el programa.</translation>
    </message>
    <message>
        <source>OPTION MENU - ADMINISTRATION</source>
        <translation>MENÚ OPCIONES - ADMINISTRACIÓN</translation>
    </message>
    <message>
        <source>Administration is described in the operator&apos;s manual (Help menu, Operator&apos;s Manual).</source>
        <translation>La administración se describe en el manual del operador (menú Ayuda, Manual del operador).</translation>
    </message>
    <message>
        <source>OPTION MENU - SOUNDS</source>
        <translation>MENÚ OPCIONES - SONIDOS</translation>
    </message>
    <message>
        <source>Switches the Jackpot, Slot Lever and Wheel Stop sounds on or off one by one. All On turns every sound on, with the first winning and losing sounds; All Off mutes them all. The Winning Sounds and Losing Sounds menus choose the sound played after a win or a loss; Randomize picks a new one for every spin.</source>
        <translation>Activa o desactiva uno a uno los sonidos Bote, Palanca y Parada de rodillos. Todos activados enciende todos los sonidos, con los primeros sonidos de premio y de pérdida; Todos desactivados los silencia todos. Los menús Sonidos de premio y Sonidos de pérdida eligen el sonido tras un premio o una pérdida; Al azar elige uno nuevo en cada tirada.</translation>
    </message>
    <message>
        <source>OPTION MENU - WHEELS</source>
        <translation>MENÚ OPCIONES - RODILLOS</translation>
    </message>
    <message>
        <source>Chooses the pictures shown on the wheels. Choose one of the twelve designs, or Randomize for a new random design at every spin; the same design may come up again. The design changes only the pictures, never the odds or the payoffs.</source>
        <translation>Elige las imágenes de los rodillos. Elija uno de los doce diseños, o Al azar para un nuevo diseño aleatorio en cada tirada; el mismo diseño puede repetirse. El diseño solo cambia las imágenes, nunca las probabilidades ni los pagos.</translation>
    </message>
    <message>
        <source>OPTION MENU - VIEW STATISTICS</source>
        <translation>MENÚ OPCIONES - VER ESTADÍSTICAS</translation>
    </message>
    <message>
        <source>Shows how often each symbol position has appeared, how often it made three in a row (match-3), the jackpots won on each symbol, and the counts of the cherry patterns.</source>
        <translation>Muestra cuántas veces ha salido cada posición de símbolo, cuántas veces formó tres en línea (trío), los botes ganados con cada símbolo y los recuentos de las combinaciones de cerezas.</translation>
    </message>
    <message>
        <source>OPTION MENU - VIEW PLAYER INFO</source>
        <translation>MENÚ OPCIONES - VER DATOS DEL JUGADOR</translation>
    </message>
    <message>
        <source>Player information is described in the operator&apos;s manual (Help menu, Operator&apos;s Manual).</source>
        <translation>Los datos del jugador se describen en el manual del operador (menú Ayuda, Manual del operador).</translation>
    </message>
    <message>
        <source>OPTION MENU - STAY ON TOP</source>
        <translation>MENÚ OPCIONES - SIEMPRE VISIBLE</translation>
    </message>
    <message>
        <source>Keeps the machine above all other windows; choose it again to turn this off.</source>
        <translation>Mantiene la máquina encima de todas las demás ventanas; vuelva a elegirlo para desactivarlo.</translation>
    </message>
    <message>
        <source>OPTION MENU - AUTO-SPIN</source>
        <translation>MENÚ OPCIONES - TIRADA AUTOMÁTICA</translation>
    </message>
    <message>
        <source>The program pulls the lever by itself about every nine seconds until you choose Auto-Spin again. The bank, the jackpot and all the statistics keep updating as if you had pulled the lever yourself.</source>
        <translation>El programa tira de la palanca solo cada nueve segundos aproximadamente hasta que vuelva a elegir Tirada automática. La banca, el bote y todas las estadísticas siguen actualizándose como si hubiera tirado usted de la palanca.</translation>
    </message>
</context>
<context>
    <name>SlotsMenu</name>
    <message>
        <source>Game History...</source>
        <translation>Historial de partidas...</translation>
    </message>
    <message>
        <source>Auto-Spin</source>
        <translation>Tirada automática</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Session Panel</source>
        <translation>Panel de sesión</translation>
    </message>
    <message>
        <source>Reality Check</source>
        <translation>Aviso de tiempo de juego</translation>
    </message>
    <message>
        <source>Auto-Spin Limits...</source>
        <translation>Límites de la tirada automática...</translation>
    </message>
    <message>
        <source>Celebrate only real wins</source>
        <translation>Celebrar solo los premios reales</translation>
    </message>
    <message>
        <source>Reduced Motion</source>
        <translation>Movimiento reducido</translation>
    </message>
    <message>
        <source>Language...</source>
        <translation>Idioma...</translation>
    </message>
    <message>
        <source>Odds and Return...</source>
        <translation>Probabilidades y retorno...</translation>
    </message>
    <message>
        <source>Operator&apos;s Manual...</source>
        <translation>Manual del operador...</translation>
    </message>
    <message>
        <source>Every %1 Minutes</source>
        <translation>Cada %1 minutos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Reset Jackpot</source>
        <translation>Reiniciar el bote</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Recall Game</source>
        <translation>Recuperar partida</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>All On  (Default)</source>
        <extracomment>Two blanks set the note in brackets apart from the caption.</extracomment>
        <translation>Todos activados  (predeterminado)</translation>
    </message>
    <message>
        <source>All Off  (Mute)</source>
        <extracomment>Two blanks set the note in brackets apart from the caption.</extracomment>
        <translation>Todos desactivados  (silencio)</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Slot Lever</source>
        <translation>Palanca</translation>
    </message>
    <message>
        <source>Wheel Stop</source>
        <translation>Parada de rodillos</translation>
    </message>
    <message>
        <source>Winning Sounds</source>
        <translation>Sonidos de premio</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Air Raid</source>
        <translation>Ataque aéreo</translation>
    </message>
    <message>
        <source>Cannon</source>
        <translation>Cañón</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Láser</translation>
    </message>
    <message>
        <source>Pigs</source>
        <translation>Cerdos</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Losing Sounds</source>
        <translation>Sonidos de pérdida</translation>
    </message>
    <message>
        <source>Loser</source>
        <translation>Perdedor</translation>
    </message>
    <message>
        <source>Bong</source>
        <translation>Gong</translation>
    </message>
    <message>
        <source>Fog Horn</source>
        <translation>Sirena de niebla</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Zumbador</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Llanto</translation>
    </message>
    <message>
        <source>Audience Laugh</source>
        <translation>Risas del público</translation>
    </message>
    <message>
        <source>Male Laugh</source>
        <translation>Risa de hombre</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Wheels</source>
        <translation>Rodillos</translation>
    </message>
    <message>
        <source>Zorbix</source>
        <translation>Zorbix</translation>
    </message>
    <message>
        <source>Country Images</source>
        <translation>Imágenes campestres</translation>
    </message>
    <message>
        <source>Traffic Signs</source>
        <translation>Señales de tráfico</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Computer Parts</source>
        <translation>Piezas de ordenador</translation>
    </message>
    <message>
        <source>Critters</source>
        <translation>Bichos</translation>
    </message>
    <message>
        <source>Money Wheels</source>
        <translation>Rodillos de dinero</translation>
    </message>
    <message>
        <source>Goodtimes</source>
        <translation>Buenos tiempos</translation>
    </message>
    <message>
        <source>Danger Zone</source>
        <translation>Zona de peligro</translation>
    </message>
    <message>
        <source>Facials</source>
        <translation>Caras</translation>
    </message>
    <message>
        <source>Tool Time</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Country Flags</source>
        <translation>Banderas</translation>
    </message>
    <message>
        <source>View Statistics</source>
        <translation>Ver estadísticas</translation>
    </message>
    <message>
        <source>View Player Info</source>
        <translation>Ver datos del jugador</translation>
    </message>
    <message>
        <source>Stay On Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Save Jackpot Upon Exiting</source>
        <translation>Guardar el bote al salir</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A volume step: 100%, 75%...</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>item</comment>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>zorbix::LanguageChoice</name>
    <message>
        <source>The game starts in the language it has now.</source>
        <translation>El juego se iniciará en el idioma que tiene ahora.</translation>
    </message>
</context>
<context>
    <name>zorbix::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>The game speaks the chosen language from its next start.</source>
        <translation>El juego hablará el idioma elegido a partir del próximo inicio.</translation>
    </message>
</context>
</TS>
