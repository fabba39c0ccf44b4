<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>No se pudo calcular el hash de la contraseña.</translation>
    </message>
    <message>
        <source>A password cannot be empty.</source>
        <translation>Una contraseña no puede estar vacía.</translation>
    </message>
</context>
<context>
    <name>Anchor</name>
    <message>
        <source>The journal&apos;s anchor %1 cannot be read: %2. Without it the end of the game journal cannot be checked, so both were left as they were; removing %1 lets the game check and write its journal again.</source>
        <translation>No se puede leer el ancla %1 del diario: %2. Sin ella no se puede comprobar el final del diario del juego, así que ambos se dejaron como estaban; quitar %1 permite al juego volver a comprobar y escribir su diario.</translation>
    </message>
    <message>
        <source>it is far too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>its row is not a row number</source>
        <translation>su fila no es un número de fila</translation>
    </message>
    <message>
        <source>line &quot;%1&quot; is not part of an anchor</source>
        <translation>la línea «%1» no forma parte de un ancla</translation>
    </message>
    <message>
        <source>it lacks the row or its hash</source>
        <translation>le falta la fila o su hash</translation>
    </message>
    <message>
        <source>The books were altered outside the game: in the game journal %1, %2.%3%3Reports over a period that holds row %4 say so; their figures from that row on cannot be trusted.</source>
        <translation>Los libros se alteraron fuera del juego: en el diario del juego %1, %2.%3%3Los informes de un periodo que contenga la fila %4 lo indican; sus cifras desde esa fila no son fiables.</translation>
    </message>
    <message>
        <source>No new journal was started in its place. Put it back, or move %1 out of the data folder to start a new journal.</source>
        <translation>No se empezó ningún diario nuevo en su lugar. Repóngalo, o saque %1 de la carpeta de datos para empezar un diario nuevo.</translation>
    </message>
    <message>
        <source>Nothing was restored from the journal, and it was left as it was. Put it back as it was, or move it and %1 out of the data folder to start a new journal.</source>
        <translation>No se restauró nada del diario, que quedó como estaba. Déjelo como estaba, o sáquelo junto con %1 de la carpeta de datos para empezar un diario nuevo.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file has no handle to sync</source>
        <translation>el archivo no tiene descriptor que sincronizar</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The previous file was kept.</source>
        <translation>No se pudo guardar %1: %2. Se conservó el archivo anterior.</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. Nothing was written.</source>
        <translation>No se pudo guardar %1: %2. No se escribió nada.</translation>
    </message>
    <message>
        <source>%1 was saved, but its folder could not be synced to disk: %2</source>
        <translation>%1 se guardó, pero su carpeta no se pudo sincronizar con el disco: %2</translation>
    </message>
</context>
<context>
    <name>AutoSpin</name>
    <message>
        <source>Auto-spin stopped after %1 spin.</source>
        <translation>Tirada automática detenida tras %1 tirada.</translation>
    </message>
    <message>
        <source>Auto-spin stopped after %1 spins.</source>
        <translation>Tirada automática detenida tras %1 tiradas.</translation>
    </message>
    <message>
        <source>Auto-spin stopped: the session&apos;s loss has reached %1.</source>
        <translation>Tirada automática detenida: la pérdida de la sesión ha alcanzado %1.</translation>
    </message>
    <message>
        <source>Auto-spin stopped: a single win above %1.</source>
        <translation>Tirada automática detenida: un premio único superior a %1.</translation>
    </message>
    <message>
        <source>Auto-spin stopped: jackpot won.</source>
        <translation>Tirada automática detenida: bote ganado.</translation>
    </message>
    <message>
        <source>Auto-spin cannot start: the session&apos;s loss has already reached %1. Raise or clear the loss limit in Options, Auto-Spin Limits... to play on.</source>
        <translation>La tirada automática no puede iniciarse: la pérdida de la sesión ya ha alcanzado %1. Suba o borre el límite de pérdida en Opciones, Límites de la tirada automática... para seguir jugando.</translation>
    </message>
</context>
<context>
    <name>AutoSpinLimits</name>
    <message>
        <source>an amount of $0.00 or more</source>
        <translation>un importe de $0.00 o más</translation>
    </message>
    <message>
        <source>an amount above $0.00</source>
        <translation>un importe superior a $0.00</translation>
    </message>
    <message>
        <source>%1: %2. Enter %3, such as 50 or 12.50, or leave the field empty for no limit.</source>
        <translation>%1: %2. Introduzca %3, como 50 o 12.50, o deje el campo vacío para no tener límite.</translation>
    </message>
    <message>
        <source>%1: %2 is not a whole number of cents. Enter %3, such as 50 or 12.50, or leave the field empty for no limit.</source>
        <translation>%1: %2 no es un número entero de centavos. Introduzca %3, como 50 o 12.50, o deje el campo vacío para no tener límite.</translation>
    </message>
    <message>
        <source>%1: %2 is too low. Enter %3, or leave the field empty for no limit.</source>
        <translation>%1: %2 es demasiado bajo. Introduzca %3, o deje el campo vacío para no tener límite.</translation>
    </message>
    <message>
        <source>Stop after spins: enter a whole number from 1 to %1, or leave the field empty for no limit.</source>
        <translation>Parar tras tiradas: introduzca un número entero de 1 a %1, o deje el campo vacío para no tener límite.</translation>
    </message>
    <message>
        <source>Session loss limit</source>
        <translation>Límite de pérdida de la sesión</translation>
    </message>
    <message>
        <source>Single win limit</source>
        <translation>Límite de premio único</translation>
    </message>
</context>
<context>
    <name>BookText</name>
    <message>
        <source>Intact: the journal holds no rows in this period.</source>
        <translation>Íntegro: el diario no contiene filas en este periodo.</translation>
    </message>
    <message>
        <source>Intact: all %1 journal rows of this period fit their hash chain.</source>
        <translation>Íntegro: las %1 filas del diario de este periodo encajan con su cadena de hash.</translation>
    </message>
    <message>
        <source>ALTERED from row %1 on: %2. The journal was changed outside the game; figures from row %1 on cannot be trusted.</source>
        <translation>ALTERADO desde la fila %1: %2. El diario se cambió fuera del juego; las cifras desde la fila %1 no son fiables.</translation>
    </message>
    <message>
        <source>NOT CHECKED: row %1 cannot be read (%2).</source>
        <translation>NO COMPROBADO: la fila %1 no se puede leer (%2).</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Salón</translation>
    </message>
</context>
<context>
    <name>Books</name>
    <message>
        <source>The period has no valid dates.</source>
        <translation>El periodo no tiene fechas válidas.</translation>
    </message>
    <message>
        <source>The end of the period (%1) lies before its start (%2).</source>
        <translation>El final del periodo (%1) es anterior a su inicio (%2).</translation>
    </message>
</context>
<context>
    <name>CashInReprint</name>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>*** REPRINT *** of the cash-in report printed %1 (journal row %2)</source>
        <translation>*** REIMPRESIÓN *** del informe de cobro impreso el %1 (fila %2 del diario)</translation>
    </message>
    <message>
        <source>Reprinted %1 from the journal; the row fits its hash chain.</source>
        <translation>Reimpreso el %1 desde el diario; la fila encaja con su cadena de hash.</translation>
    </message>
    <message>
        <source>Reprinted %1 from the journal. THE ROW WAS ALTERED: this may not be what was printed.</source>
        <translation>Reimpreso el %1 desde el diario. LA FILA FUE ALTERADA: puede que no sea lo que se imprimió.</translation>
    </message>
    <message>
        <source>Nothing was printed for the cash-in of journal row %1 (%2): there is no report to reprint.</source>
        <translation>No se imprimió nada para el cobro de la fila %1 del diario (%2): no hay informe que reimprimir.</translation>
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
        <translation>, una máquina tragaperras.</translation>
    </message>
    <message>
        <source>Keep settings, statistics and the running-copy lock in DIR.</source>
        <translation>Guardar los ajustes, las estadísticas y el bloqueo de la copia en ejecución en DIR.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--data-dir needs a folder name.</source>
        <translation>--data-dir necesita un nombre de carpeta.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>There is no folder for the game&apos;s files.</source>
        <translation>No hay ninguna carpeta para los archivos del juego.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: it is gone.</source>
        <translation>La carpeta de datos %1 no se puede usar: ha desaparecido.</translation>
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
<byte value="xd"/>No se pudieron guardar el bote, las estadísticas ni las elecciones de sonidos, rodillos y apuesta.
<byte value="xd"/>
<byte value="xd"/>¿Volver a intentarlo?  (No sale sin guardarlos.)</translation>
    </message>
</context>
<context>
    <name>FairPlay</name>
    <message>
        <source>The game keeps your choice until it ends.</source>
        <translation>El juego conserva su elección hasta que se cierre.</translation>
    </message>
    <message>
        <source>Auto-Spin Off</source>
        <translation>Tirada automática desactivada</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Stop playing</source>
        <translation>Dejar de jugar</translation>
    </message>
</context>
<context>
    <name>FairPlayText</name>
    <message>
        <source>1 in %1</source>
        <extracomment>Odds: &quot;1 in 1,234&quot;.</extracomment>
        <translation>1 entre %1</translation>
    </message>
    <message>
        <source>never</source>
        <comment>a chance of nothing</comment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>%1% (1 in %2)</source>
        <extracomment>A chance: &quot;9.57% (1 in 10.4)&quot;.</extracomment>
        <translation>%1% (1 entre %2)</translation>
    </message>
</context>
<context>
    <name>FileGuards</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>No se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Could not make the folder %1 private: %2</source>
        <translation>No se pudo hacer privada la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: something else has that name</source>
        <translation>No se pudo crear la carpeta %1: otra cosa tiene ese nombre</translation>
    </message>
    <message>
        <source>Could not create %1: %2</source>
        <translation>No se pudo crear %1: %2</translation>
    </message>
    <message>
        <source>Could not make %1 private: %2</source>
        <translation>No se pudo hacer privado %1: %2</translation>
    </message>
    <message>
        <source> is a symbolic link, which the game never follows for its own files; remove the link, or put the file itself in its place</source>
        <translation> es un enlace simbólico, que el juego nunca sigue para sus propios archivos; elimine el enlace o ponga el propio archivo en su lugar</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2, so another user could put links or files of their own in place of the game&apos;s files. %3, or start the game with --data-dir naming a folder that only you can change.</source>
        <translation>La carpeta de datos %1 no se puede usar: %2, así que otro usuario podría poner enlaces o archivos propios en lugar de los archivos del juego. %3, o inicie el juego con --data-dir indicando una carpeta que solo usted pueda cambiar.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2.</source>
        <translation>La carpeta de datos %1 no se puede usar: %2.</translation>
    </message>
    <message>
        <source>the folder %1 above it</source>
        <translation>la carpeta %1 que la contiene</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be used: %2 is not a folder.</source>
        <translation>La carpeta de datos %1 no se puede usar: %2 no es una carpeta.</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>Use a folder of your own</source>
        <translation>Use una carpeta propia</translation>
    </message>
    <message>
        <source>Keep the data folder in folders of your own</source>
        <translation>Ponga la carpeta de datos en carpetas propias</translation>
    </message>
    <message>
        <source>%1 may be written by %2</source>
        <translation>%1 puede ser escrito por %2</translation>
    </message>
    <message>
        <source>every user</source>
        <translation>cualquier usuario</translation>
    </message>
    <message>
        <source>its group</source>
        <translation>su grupo</translation>
    </message>
    <message>
        <source>Make it writable by its owner only (chmod go-w %1)</source>
        <translation>Haga que solo su propietario pueda escribir en ella (chmod go-w %1)</translation>
    </message>
</context>
<context>
    <name>GameConfig</name>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>line %1 opens a section without closing its name with ]</source>
        <translation>la línea %1 abre una sección sin cerrar su nombre con ]</translation>
    </message>
    <message>
        <source>line %1 is neither a [section] nor a name=value line</source>
        <translation>la línea %1 no es ni una [sección] ni una línea nombre=valor</translation>
    </message>
    <message>
        <source>line %1 opens a second [%2] section</source>
        <translation>la línea %1 abre una segunda sección [%2]</translation>
    </message>
    <message>
        <source>its [%1] section has no %2 line</source>
        <translation>su sección [%1] no tiene línea %2</translation>
    </message>
    <message>
        <source>the master password hash </source>
        <translation>el hash de la contraseña maestra </translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>Could not read %1: %2. The master password is off until the file is repaired.</source>
        <translation>No se pudo leer %1: %2. La contraseña maestra está desactivada hasta que se repare el archivo.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>tiene más de %1 bytes</translation>
    </message>
    <message>
        <source>Could not save %1: its [%2] section has no %3 line</source>
        <translation>No se pudo guardar %1: su sección [%2] no tiene línea %3</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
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
<byte value="xd"/>No se puede mostrar el historial de partidas.</translation>
    </message>
</context>
<context>
    <name>GameJournal</name>
    <message>
        <source>no journal is open</source>
        <translation>no hay ningún diario abierto</translation>
    </message>
    <message>
        <source>The game journal is not being written, so it cannot be checked now.</source>
        <translation>El diario del juego no se está escribiendo, así que ahora no se puede comprobar.</translation>
    </message>
</context>
<context>
    <name>GamesCsv</name>
    <message>
        <source>Line %1 of the game history file %2.</source>
        <translation>Línea %1 del archivo del historial de partidas %2.</translation>
    </message>
</context>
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
    <name>Journal</name>
    <message>
        <source>libsodium could not be initialised.</source>
        <translation>No se pudo inicializar libsodium.</translation>
    </message>
    <message>
        <source>The whole game journal %1 was checked: every row fits its chain (rows checked: %2), and the kept sums agree with the rows.</source>
        <translation>Se comprobó el diario del juego %1 entero: cada fila encaja con su cadena de hash (filas comprobadas: %2) y las sumas guardadas coinciden con las filas.</translation>
    </message>
    <message>
        <source>The kept sums of the game journal %1 do not agree with its rows: %2. Reports and the statistics read from them cannot be trusted.</source>
        <translation>Las sumas guardadas del diario del juego %1 no coinciden con sus filas: %2. Los informes y las estadísticas que se leen de ellas no son fiables.</translation>
    </message>
</context>
<context>
    <name>JournalFile</name>
    <message>
        <source>The game journal %1 comes from a newer version of Zorbix Slots (journal format %2; this version reads formats up to %3). It was left unchanged.</source>
        <translation>El diario del juego %1 procede de una versión más reciente de Zorbix Slots (formato de diario %2; esta versión lee formatos hasta %3). Se dejó sin cambios.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be read: %2.</source>
        <translation>No se puede leer el diario del juego %1: %2.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be written: %2. Nothing of this change was recorded; everything recorded before it is kept.</source>
        <translation>No se pudo escribir el diario del juego %1: %2. No se registró nada de este cambio; todo lo registrado antes se conserva.</translation>
    </message>
    <message>
        <source>The game journal %1 is damaged or is not a Zorbix Slots journal (%2). It was left unchanged.</source>
        <translation>El diario del juego %1 está dañado o no es un diario de Zorbix Slots (%2). Se dejó sin cambios.</translation>
    </message>
    <message>
        <source>The game journal %1 could not be written: it was %2 while the game ran. Nothing of this change was recorded, and nothing more is recorded in it.</source>
        <translation>No se pudo escribir el diario del juego %1: fue %2 mientras el juego estaba en marcha. No se registró nada de este cambio, y ya no se registra nada más en él.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be opened: %2.</source>
        <translation>No se puede abrir el diario del juego %1: %2.</translation>
    </message>
    <message>
        <source>The game journal %1 cannot be created: %2.</source>
        <translation>No se puede crear el diario del juego %1: %2.</translation>
    </message>
</context>
<context>
    <name>JournalStart</name>
    <message>
        <source>The game goes on without its journal: if it stops unexpectedly from now on, the bank, the jackpot and the statistics of this session cannot be restored.</source>
        <translation>El juego sigue sin su diario: si se detiene de forma inesperada a partir de ahora, la banca, el bote y las estadísticas de esta sesión no se podrán restaurar.</translation>
    </message>
    <message>
        <source>The last game ended unexpectedly. Bank %1 and jackpot %2 were restored, with the statistics.</source>
        <translation>La última partida terminó de forma inesperada. Se restauraron la banca de %1 y el bote de %2, con las estadísticas.</translation>
    </message>
    <message>
        <source>The spin that was still turning has been finished: it won nothing.</source>
        <translation>Se ha terminado la tirada que aún giraba: no ganó nada.</translation>
    </message>
    <message>
        <source>The spin that was still turning has been finished: it won %1.</source>
        <translation>Se ha terminado la tirada que aún giraba: ganó %1.</translation>
    </message>
    <message>
        <source>Active player: %1 (position %2).</source>
        <translation>Jugador activo: %1 (posición %2).</translation>
    </message>
    <message>
        <source>The journal is believed, as its rows show any change made to them: the jackpot and the statistics are taken from it.</source>
        <translation>Se da fe al diario, pues sus filas delatan cualquier cambio: el bote y las estadísticas se toman de él.</translation>
    </message>
    <message>
        <source> The last game ended unexpectedly, but its bank of %1 is not restored and the players&apos; debts in settings.ini are left as they are, the journal taking them as changes of their debts: the administrator can compare the game history with the players&apos; receipts.</source>
        <translation> La última partida terminó de forma inesperada, pero su banca de %1 no se restaura y las deudas de los jugadores en settings.ini quedan como están; el diario las anota como cambios de sus deudas: el administrador puede comparar el historial de partidas con los recibos de los jugadores.</translation>
    </message>
    <message>
        <source>The last game ended unexpectedly while the game journal could not be written, after a cash-in or a change in the administration that the journal does not show; settings.ini holds it. The journal&apos;s bank of %1 is therefore not restored, and the players&apos; debts in settings.ini are left as they are, the journal taking them as changes of their debts. The jackpot and the statistics are restored.</source>
        <translation>La última partida terminó de forma inesperada mientras no se podía escribir el diario del juego, tras un cobro o un cambio en la administración que el diario no muestra; settings.ini lo contiene. Por eso no se restaura la banca del diario de %1, y las deudas de los jugadores en settings.ini quedan como están; el diario las anota como cambios de sus deudas. El bote y las estadísticas se restauran.</translation>
    </message>
    <message>
        <source>settings.ini holds debts that the game journal does not show (positions %1); they are left as they are and journaled as changes of their debts.</source>
        <translation>settings.ini contiene deudas que el diario del juego no muestra (posiciones %1); quedan como están y se anotan en el diario como cambios de sus deudas.</translation>
    </message>
    <message>
        <source>The players&apos; debts in it could not be brought in line with the journal.</source>
        <translation>Las deudas de los jugadores que contiene no se pudieron cuadrar con el diario.</translation>
    </message>
</context>
<context>
    <name>Machine</name>
    <message>
        <source>SORRY</source>
        <translation>LO SIENTO</translation>
    </message>
    <message>
        <source>Jackpot Eligible</source>
        <translation>Bote posible</translation>
    </message>
    <message>
        <source>Jackpot Ineligible</source>
        <translation>Sin bote</translation>
    </message>
    <message>
        <source>WINNER! %1</source>
        <translation>¡PREMIO! %1</translation>
    </message>
    <message>
        <source>Won %1, net %2</source>
        <translation>Ganado %1, neto %2</translation>
    </message>
</context>
<context>
    <name>MachineFile</name>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
</context>
<context>
    <name>MachineFileCheck</name>
    <message>
        <source>a jackpot of %1 and a spin count of %2</source>
        <translation>un bote de %1 y %2 tiradas</translation>
    </message>
    <message>
        <source>Slots.ini holds %1; the game journal&apos;s last Exit (row %2) holds %3</source>
        <translation>Slots.ini contiene %1; la última salida del diario del juego (fila %2) contiene %3</translation>
    </message>
    <message>
        <source>, and its last row %1</source>
        <translation>, y su última fila %1</translation>
    </message>
    <message>
        <source>, with other statistics</source>
        <translation>, con otras estadísticas</translation>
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
<byte value="xd"/>Se perderán todos los datos de la partida actual, salvo el bote. 
<byte value="xd"/>
<byte value="xd"/>                                     ¿Está seguro?  </translation>
    </message>
    <message>
        <source>
<byte value="xd"/>The Jackpot is about to be reset to $4000. 
<byte value="xd"/>
<byte value="xd"/>                         Are you Sure?  </source>
        <extracomment>LF CR breaks the lines; the blanks centre the question under the sentence.</extracomment>
        <translation>
<byte value="xd"/>El bote va a volver a $4000. 
<byte value="xd"/>
<byte value="xd"/>                         ¿Está seguro?  </translation>
    </message>
    <message>
        <source>To win the jackpot you must have all 9 wheel windows display the exact same symbol while having bet atleast $8.00. Any symbol will win the jackpot as long as it displays on all 9 windows.</source>
        <translation>Para ganar el bote, las 9 ventanas de los rodillos deben mostrar exactamente el mismo símbolo habiendo apostado al menos $8.00. Cualquier símbolo gana el bote siempre que aparezca en las 9 ventanas.</translation>
    </message>
    <message>
        <source>Auto-Spin On</source>
        <translation>Tirada automática activada</translation>
    </message>
    <message>
        <source>Auto-Spin Off</source>
        <translation>Tirada automática desactivada</translation>
    </message>
</context>
<context>
    <name>MetersReport</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>The bets in the journal do not match the bet buttons, so they cannot be compared with the exact odds.</source>
        <translation>Las apuestas del diario no coinciden con los botones de apuesta, así que no se pueden comparar con las probabilidades exactas.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacto</translation>
    </message>
    <message>
        <source>95% interval</source>
        <translation>intervalo del 95 %</translation>
    </message>
    <message>
        <source>The lines alone tell whether the machine pays as designed: an actual return within the interval is a deviation that chance explains. A jackpot is too rare for any interval to judge; the exact figure with jackpots counts the jackpot at %1.</source>
        <translation>Solo las líneas dicen si la máquina paga según su diseño: un retorno real dentro del intervalo es una desviación que explica el azar. Un bote es demasiado raro para que un intervalo lo juzgue; la cifra exacta con botes cuenta el bote en %1.</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Total apostado</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganado</translation>
    </message>
    <message>
        <source>Exact return</source>
        <translation>Retorno exacto</translation>
    </message>
</context>
<context>
    <name>MissingPlayerFile</name>
    <message>
        <source>%1 is missing, but the game journal holds players&apos; debts from player mode: %2 in all, in %3 positions.</source>
        <translation>Falta %1, pero el diario del juego contiene deudas de jugadores del modo jugador: %2 en total, en %3 posiciones.</translation>
    </message>
    <message>
        <source>No new player table is made, and the game stays in open play, until the administrator decides: put the file back from a backup and start the game again, or open Administration to start a new player table, which the journal records with the debts it drops.</source>
        <translation>No se crea ninguna tabla de jugadores nueva y el juego sigue en juego libre hasta que el administrador decida: reponer el archivo desde una copia de seguridad y volver a iniciar el juego, o abrir Administración para empezar una tabla de jugadores nueva, que el diario registra con las deudas que descarta.</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Posición %1: %2</translation>
    </message>
    <message>
        <source>%1 is missing. The game journal holds these debts:</source>
        <translation>Falta %1. El diario del juego contiene estas deudas:</translation>
    </message>
    <message>
        <source>Start a new, empty player table now? The journal records every debt above as dropped. (No: put the file back from a backup and start the game again.)</source>
        <translation>¿Empezar ahora una tabla de jugadores nueva y vacía? El diario registra cada deuda de arriba como descartada. (No: reponer el archivo desde una copia de seguridad y volver a iniciar el juego.)</translation>
    </message>
    <message>
        <source>The game journal cannot be written, so the debts it holds cannot be dropped on record. The player table stays as it is.</source>
        <translation>No se puede escribir el diario del juego, así que las deudas que contiene no se pueden descartar con constancia. La tabla de jugadores queda como está.</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>module not found: %1</source>
        <translation>módulo no encontrado: %1</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>no amount given</source>
        <translation>no se indicó ningún importe</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>more than four decimals</source>
        <translation>más de cuatro decimales</translation>
    </message>
    <message>
        <source>amount out of range</source>
        <translation>importe fuera de rango</translation>
    </message>
    <message>
        <source>invalid amount</source>
        <translation>importe no válido</translation>
    </message>
</context>
<context>
    <name>OwnFiles</name>
    <message>
        <source>%1 is one of the game&apos;s own files; a saved game cannot replace it.</source>
        <translation>%1 es uno de los archivos propios del juego; una partida guardada no puede reemplazarlo.</translation>
    </message>
    <message>
        <source>Could not save %1: it is a symbolic link. Choose another name.</source>
        <translation>No se pudo guardar %1: es un enlace simbólico. Elija otro nombre.</translation>
    </message>
    <message>
        <source>%1 is one of the game&apos;s own files; an export cannot replace it.</source>
        <translation>%1 es uno de los archivos propios del juego; una exportación no puede reemplazarlo.</translation>
    </message>
    <message>
        <source>Could not export to %1: it is a symbolic link. Choose another name.</source>
        <translation>No se pudo exportar a %1: es un enlace simbólico. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>is not an Argon2id hash in libsodium&apos;s form</source>
        <translation>no es un hash Argon2id en el formato de libsodium</translation>
    </message>
    <message>
        <source>asks for %1 MiB of memory per check, more than the %2 MiB allowed</source>
        <translation>pide %1 MiB de memoria por comprobación, más de los %2 MiB permitidos</translation>
    </message>
    <message>
        <source>asks for %1 passes over %2 MiB per check, more work than the %3 passes over %4 MiB allowed</source>
        <translation>pide %1 pasadas sobre %2 MiB por comprobación, más trabajo que las %3 pasadas sobre %4 MiB permitidas</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Choose a first and a last day for the report.</source>
        <translation>Elija un primer y un último día para el informe.</translation>
    </message>
    <message>
        <source>The last day of the period (%1) lies before its first day (%2). Choose a last day on or after the first.</source>
        <translation>El último día del periodo (%1) es anterior a su primer día (%2). Elija un último día igual o posterior al primero.</translation>
    </message>
</context>
<context>
    <name>PlayerFile</name>
    <message>
        <source>is longer than %1 characters</source>
        <translation>tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>contains a double quote, a line break or a control character</source>
        <translation>contiene comillas dobles, un salto de línea o un carácter de control</translation>
    </message>
    <message>
        <source>%1 lacks its closing double quote</source>
        <translation>a %1 le falta la comilla doble de cierre</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 no es un número entero: «%2»</translation>
    </message>
    <message>
        <source>%1 is not a valid amount (%2): &quot;%3&quot;</source>
        <translation>%1 no es un importe válido (%2): «%3»</translation>
    </message>
    <message>
        <source>the file ends here, but it must have %1 lines</source>
        <translation>el archivo termina aquí, pero debe tener %1 líneas</translation>
    </message>
    <message>
        <source>unexpected text after the last player position</source>
        <translation>texto inesperado tras la última posición de jugador</translation>
    </message>
    <message>
        <source>the administration password</source>
        <translation>la contraseña de administración</translation>
    </message>
    <message>
        <source>the administration password hash </source>
        <translation>el hash de la contraseña de administración </translation>
    </message>
    <message>
        <source>the restrictive mode</source>
        <translation>el modo jugador</translation>
    </message>
    <message>
        <source>the name of position %1</source>
        <translation>el nombre de la posición %1</translation>
    </message>
    <message>
        <source>the access code of position %1</source>
        <translation>el código de acceso de la posición %1</translation>
    </message>
    <message>
        <source>the credit limit of position %1</source>
        <translation>el límite de crédito de la posición %1</translation>
    </message>
    <message>
        <source>the debt of position %1</source>
        <translation>la deuda de la posición %1</translation>
    </message>
    <message>
        <source>the administration password is not hashed</source>
        <translation>la contraseña de administración no tiene hash</translation>
    </message>
    <message>
        <source>the name of position %1 </source>
        <translation>el nombre de la posición %1 </translation>
    </message>
    <message>
        <source>the access code of position %1 </source>
        <translation>el código de acceso de la posición %1 </translation>
    </message>
    <message>
        <source>Could not create %1: the initial password could not be hashed</source>
        <translation>No se pudo crear %1: no se pudo calcular el hash de la contraseña inicial</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: at %2 bytes it is larger than any player file (at most %3 bytes)</source>
        <translation>No se pudo leer %1: con %2 bytes es mayor que cualquier archivo de jugadores (como máximo %3 bytes)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1, line %2: %3.</source>
        <translation>No se pudo leer %1, línea %2: %3.</translation>
    </message>
    <message>
        <source>Could not save %1: the password could not be hashed. The previous file was kept.</source>
        <translation>No se pudo guardar %1: no se pudo calcular el hash de la contraseña. Se conservó el archivo anterior.</translation>
    </message>
    <message>
        <source>Could not save %1: %2. The previous file was kept.</source>
        <translation>No se pudo guardar %1: %2. Se conservó el archivo anterior.</translation>
    </message>
</context>
<context>
    <name>PlayerHost</name>
    <message>
        <source>This game has no journal to check.</source>
        <translation>Este juego no tiene diario que comprobar.</translation>
    </message>
</context>
<context>
    <name>PlayerMode</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last of a list of positions: &quot;3, 7 and 12&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>In settings.ini more than one player has the same access code (positions %1). Buy refuses such a code until each of these players has one of their own: change it in the file while the game is not running.</source>
        <translation>En settings.ini varios jugadores tienen el mismo código de acceso (posiciones %1). Comprar rechaza ese código hasta que cada uno de esos jugadores tenga el suyo: cámbielo en el archivo mientras el juego no esté en marcha.</translation>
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
        <translation>        ADVERTENCIA
<byte value="xd"/>
<byte value="xd"/>¡Esta función es solo para personal autorizado!
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>Incorrect Password
<byte value="xd"/>
<byte value="xd"/>If this is your first attempt, the initial password is set to &apos;brix&apos; You should change it once you have gained access.</source>
        <translation>Contraseña incorrecta
<byte value="xd"/>
<byte value="xd"/>Si es su primer intento, la contraseña inicial es «brix». Cámbiela en cuanto tenga acceso.</translation>
    </message>
    <message>
        <source>You have changed your password. In the event that you have accidently mistyped-it, you are required to re-eneter it again here. If it is the same then your password will be changed.
<byte value="xd"/>
<byte value="xd"/>Please write down your new password</source>
        <translation>Ha cambiado su contraseña. Por si se equivocó al escribirla, debe volver a introducirla aquí. Si es la misma, su contraseña se cambiará.
<byte value="xd"/>
<byte value="xd"/>Anote su nueva contraseña</translation>
    </message>
    <message>
        <source>Password does not match previously entered password. Neither has been accepted.</source>
        <translation>La contraseña no coincide con la introducida antes. No se ha aceptado ninguna de las dos.</translation>
    </message>
    <message>
        <source>Changing to/from restrictive mode will cause the bank to reset to &apos;0&apos;</source>
        <translation>Entrar en el modo jugador o salir de él pone la banca a «0»</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>When ready to print press &apos;OK&apos;
<byte value="xd"/></source>
        <translation>
<byte value="xd"/>Cuando esté listo para imprimir, pulse «Aceptar»
<byte value="xd"/></translation>
    </message>
    <message>
        <source>Exiting without &apos;Accepting&apos; changes will result in any new information not being saved. Exiting while bank is not depleted will result in the full dept being charged against player.
<byte value="xd"/>
<byte value="xd"/>                                   Do you really want to exit?  </source>
        <translation>Salir sin «Aceptar» los cambios hace que no se guarde ningún dato nuevo. Salir mientras la banca no esté vacía carga la deuda entera al jugador.
<byte value="xd"/>
<byte value="xd"/>                                   ¿Seguro que desea salir?  </translation>
    </message>
    <message>
        <source>Delete position %1 ?</source>
        <extracomment>The blank before the question mark is the game&apos;s own.</extracomment>
        <translation>¿Eliminar la posición %1?</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Access Code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Dept</source>
        <translation>Deuda</translation>
    </message>
    <message>
        <source>Click on desired grid cell, then on Add, Delete or Modify</source>
        <translation>Haga clic en la celda deseada de la tabla y luego en Añadir, Eliminar o Modificar</translation>
    </message>
    <message>
        <source>Space used....You cannot add. You may delete or modify this position only.</source>
        <translation>Espacio ocupado....No se puede añadir. Solo puede eliminar o modificar esta posición.</translation>
    </message>
    <message>
        <source>Space used....You cannot add. You may delete or modify.</source>
        <translation>Espacio ocupado....No se puede añadir. Puede eliminar o modificar.</translation>
    </message>
    <message>
        <source>Cannot delete....position is not used. You may Add to this position only.</source>
        <translation>No se puede eliminar....la posición no está en uso. Solo puede Añadir en esta posición.</translation>
    </message>
    <message>
        <source>Cannot modify....position is not used. You may Add to this position only.</source>
        <translation>No se puede modificar....la posición no está en uso. Solo puede Añadir en esta posición.</translation>
    </message>
    <message>
        <source>Wait 1 second before the next attempt.</source>
        <translation>Espere 1 segundo antes del próximo intento.</translation>
    </message>
    <message>
        <source>Wait %1 seconds before the next attempt.</source>
        <translation>Espere %1 segundos antes del próximo intento.</translation>
    </message>
    <message>
        <source>Wait 1 minute before the next attempt.</source>
        <translation>Espere 1 minuto antes del próximo intento.</translation>
    </message>
    <message>
        <source>Wait %1 minutes before the next attempt.</source>
        <translation>Espere %1 minutos antes del próximo intento.</translation>
    </message>
    <message>
        <source>Too many wrong attempts in a row. %1</source>
        <extracomment>%1 how long to wait: &quot;Wait 4 seconds before the next attempt.&quot;</extracomment>
        <translation>Demasiados intentos fallidos seguidos. %1</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Cash-In</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>The reels are still turning. Please try again when they have stopped.</source>
        <translation>Los rodillos aún giran. Vuelva a intentarlo cuando se hayan parado.</translation>
    </message>
    <message>
        <source>Invalid Access Number</source>
        <translation>Código de acceso no válido</translation>
    </message>
    <message>
        <source>Over credit limit....Lower amount</source>
        <translation>Por encima del límite de crédito....Baje el importe</translation>
    </message>
    <message>
        <source>Please enter the amount as a number, for example 25 or 12.50.</source>
        <translation>Introduzca el importe como un número, por ejemplo 25 o 12.50.</translation>
    </message>
    <message>
        <source>The amount can have at most two decimal places.</source>
        <translation>El importe puede tener como máximo dos decimales.</translation>
    </message>
    <message>
        <source>The amount is too large.</source>
        <translation>El importe es demasiado grande.</translation>
    </message>
    <message>
        <source>The amount must be more than $0.00.</source>
        <translation>El importe debe ser mayor que $0.00.</translation>
    </message>
    <message>
        <source>The bank holds %1 bought by %2 (position %3). It must be cashed in before another player can buy.</source>
        <translation>La banca contiene %1 comprado por %2 (posición %3). Debe cobrarse antes de que otro jugador pueda comprar.</translation>
    </message>
    <message>
        <source>The bank holds %1 that has not been cashed in. It must be cashed in before another player can buy.</source>
        <translation>La banca contiene %1 que no se ha cobrado. Debe cobrarse antes de que otro jugador pueda comprar.</translation>
    </message>
    <message>
        <source>This access code belongs to more than one player, so it cannot be used. The administrator must give each of them a code of their own.</source>
        <translation>Este código de acceso pertenece a varios jugadores, así que no se puede usar. El administrador debe dar a cada uno un código propio.</translation>
    </message>
    <message>
        <source>The cash-in report could not be printed: %1
<byte value="xd"/>The cash-in has been recorded. Funds: %2, Dept: %3</source>
        <extracomment>LF CR breaks the line, as every message of the player mode does.</extracomment>
        <translation>No se pudo imprimir el informe de cobro: %1
<byte value="xd"/>El cobro se ha registrado. Fondos: %2, deuda: %3</translation>
    </message>
    <message>
        <source>The dept cannot be lowered that far.</source>
        <translation>La deuda no se puede reducir tanto.</translation>
    </message>
    <message>
        <source>Insufficient funds to cash-in.</source>
        <translation>Fondos insuficientes para cobrar.</translation>
    </message>
    <message>
        <source>Cashed-In</source>
        <translation>Cobrado</translation>
    </message>
    <message>
        <source>Print Winnings</source>
        <translation>Imprimir premios</translation>
    </message>
    <message>
        <source>Apply Toward Dept</source>
        <translation>Aplicar a la deuda</translation>
    </message>
    <message>
        <source>Modify User Info - Position %1</source>
        <translation>Modificar jugador - Posición %1</translation>
    </message>
    <message>
        <source>Add New User - Position %1</source>
        <translation>Añadir jugador - Posición %1</translation>
    </message>
    <message>
        <source>Name must be filled-in</source>
        <translation>Hay que rellenar el nombre</translation>
    </message>
    <message>
        <source>Credit limit must be greater than 0</source>
        <translation>El límite de crédito debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Error occurred....invalid entry</source>
        <translation>Error....entrada no válida</translation>
    </message>
    <message>
        <source>A name cannot contain a double quote, a line break or a control character.</source>
        <translation>Un nombre no puede contener comillas dobles, saltos de línea ni caracteres de control.</translation>
    </message>
    <message>
        <source>System Administration</source>
        <translation>Administración del sistema</translation>
    </message>
    <message>
        <source>Active player not identified...Must have accumulated a bank sum</source>
        <translation>Jugador activo no identificado...Debe haber acumulado una suma en la banca</translation>
    </message>
    <message>
        <source>Acess Code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>DEPT</source>
        <translation>DEUDA</translation>
    </message>
    <message>
        <source>Cash-In Report</source>
        <translation>Informe de cobro</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>Fondos</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Paid out</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Applied to debt</source>
        <translation>Aplicado a la deuda</translation>
    </message>
    <message>
        <source>Journal movement</source>
        <translation>Movimiento del diario</translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation>Añadir jugador</translation>
    </message>
    <message>
        <source>Player-Info</source>
        <translation>Datos del jugador</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation>Límite de crédito</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
    <message>
        <source>Set Restrictive Play Mode</source>
        <translation>Activar el modo jugador</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Reports...</source>
        <translation>Informes...</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banca</translation>
    </message>
    <message>
        <source>Debt</source>
        <translation>Deuda</translation>
    </message>
    <message>
        <source>You have elected to cash-in your current bank account funds. If you have accumulated a dept, your dept will be subtracted from your winnings (bank). If your winnings is greater than your dept you may still apply towards your dept, in this case you will have a negative dept which will increase your credit limit. If your winnings is under your dept then the total amount will be applied towards your dept with a dept still in effect. Once you cash-in the bank will revert back to $0.</source>
        <translation>Ha elegido cobrar los fondos actuales de su banca. Si ha acumulado una deuda, se restará de sus premios (la banca). Si sus premios superan su deuda, aún puede aplicarlos a la deuda; en ese caso tendrá una deuda negativa que aumentará su límite de crédito. Si sus premios son menores que su deuda, el importe entero se aplicará a la deuda y seguirá habiendo una deuda. Tras el cobro, la banca vuelve a $0.</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Desde - hasta</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Machine Meters</source>
        <translation>Contadores de la máquina</translation>
    </message>
    <message>
        <source>Player Statement</source>
        <translation>Extracto del jugador</translation>
    </message>
    <message>
        <source>Cash-In Reprint</source>
        <translation>Reimpresión de cobro</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Choose a cash-in to see its report as it was printed.</source>
        <translation>Elija un cobro para ver su informe tal como se imprimió.</translation>
    </message>
    <message>
        <source>Reading the journal...</source>
        <translation>Leyendo el diario...</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No printer is available, so the report was saved as a PDF file:
<byte value="xd"/>
<byte value="xd"/>%1</source>
        <translation>No hay ninguna impresora disponible, así que el informe se guardó como archivo PDF:
<byte value="xd"/>
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The player list could not be printed: %1</source>
        <translation>No se pudo imprimir la lista de jugadores: %1</translation>
    </message>
    <message>
        <source>The venue server cannot be reached; buying and cashing in wait until it is back.</source>
        <translation>No se puede contactar con el servidor del salón; las compras y los cobros esperan hasta que vuelva.</translation>
    </message>
    <message>
        <source>%1 is playing on machine %2. Cash in there first, or ask the administrator.</source>
        <translation>%1 está jugando en la máquina %2. Cobre primero allí o consulte al administrador.</translation>
    </message>
    <message>
        <source>The purchase of %1 by %2 that the venue server could not confirm in time went through after all: it is on the bank now.</source>
        <translation>La compra de %1 por parte de %2, que el servidor del salón no pudo confirmar a tiempo, finalmente se realizó: el importe ya está en la banca.</translation>
    </message>
    <message>
        <source>This machine still holds another player&apos;s credit on the venue server. It must be cashed in, or released by the administrator, before another player can buy here.</source>
        <translation>Esta máquina aún tiene en el servidor del salón el crédito de otro jugador. Debe cobrarse, o el administrador debe liberarlo, antes de que otro jugador pueda comprar aquí.</translation>
    </message>
    <message>
        <source>This player is no longer active on this machine, so the bank cannot be cashed in here. Ask the administrator.</source>
        <translation>Este jugador ya no está activo en esta máquina, así que la banca no se puede cobrar aquí. Consulte al administrador.</translation>
    </message>
    <message>
        <source>A password cannot contain a double quote, a line break or a control character.</source>
        <translation>Una contraseña no puede contener comillas dobles, saltos de línea ni caracteres de control.</translation>
    </message>
    <message>
        <source>Venue...</source>
        <translation>Salón...</translation>
    </message>
    <message>
        <source>%1 is playing on machine %2. The account can be changed once the player has cashed in there.</source>
        <translation>%1 está jugando en la máquina %2. La cuenta se podrá cambiar cuando haya cobrado allí.</translation>
    </message>
    <message>
        <source>This position is no longer used on the venue server.</source>
        <translation>Esta posición ya no se usa en el servidor del salón.</translation>
    </message>
    <message>
        <source>The players of this machine are the venue&apos;s: new players are added on the venue server.</source>
        <translation>Los jugadores de esta máquina son los del salón: los jugadores nuevos se añaden en el servidor del salón.</translation>
    </message>
    <message>
        <source>Payment by %1 toward the debt of %2:</source>
        <translation>Pago de %1 a cuenta de la deuda de %2:</translation>
    </message>
    <message>
        <source>Cannot release....position is not used.</source>
        <translation>No se puede liberar: la posición no está en uso.</translation>
    </message>
    <message>
        <source>%1 is not playing on any machine: there is nothing to release.</source>
        <translation>%1 no está jugando en ninguna máquina: no hay nada que liberar.</translation>
    </message>
    <message>
        <source>Release %1 from machine %2?
<byte value="xd"/>Do this only when that machine is off or cut off: the credit it held is given up as its last shipped settlement says, and the debt stays.</source>
        <translation>¿Liberar a %1 de la máquina %2?
<byte value="xd"/>Hágalo solo si esa máquina está apagada o desconectada: el crédito que tenía se pierde según su última liquidación enviada, y la deuda se mantiene.</translation>
    </message>
    <message>
        <source>%1 was released from machine %2.</source>
        <translation>%1 se liberó de la máquina %2.</translation>
    </message>
    <message>
        <source>Machine %2 still answers for %1, so the player cannot be released here. Cash in on that machine, or release the player once it has been silent for a minute.</source>
        <translation>La máquina %2 sigue respondiendo por %1, así que el jugador no se puede liberar aquí. Cobre en esa máquina, o libere al jugador cuando lleve un minuto sin dar señales.</translation>
    </message>
    <message>
        <source>This machine&apos;s players are the venue&apos;s now, but settings.ini still holds %n of its own.
<byte value="xd"/>Move them to the venue server? Each keeps its position, access code, limit and debt; a position or code the venue already has is not moved. You are asked this once.</source>
        <translation>Los jugadores de esta máquina son ahora los del salón, pero settings.ini aún tiene %n propios.
<byte value="xd"/>¿Pasarlos al servidor del salón? Cada uno conserva su posición, código de acceso, límite y deuda; una posición o un código que el salón ya tenga no se pasa. Esta pregunta se hace una sola vez.</translation>
    </message>
    <message>
        <source>Position %1 (%2): moved</source>
        <translation>Posición %1 (%2): pasada</translation>
    </message>
    <message>
        <source>Position %1 (%2): not moved, %3</source>
        <translation>Posición %1 (%2): no pasada, %3</translation>
    </message>
    <message>
        <source>%1 moved to the venue, %2 not moved.</source>
        <translation>%1 pasadas al salón, %2 no pasadas.</translation>
    </message>
    <message>
        <source>Release...</source>
        <translation>Liberar...</translation>
    </message>
    <message>
        <source>The venue&apos;s module cannot be loaded: %1</source>
        <translation>No se puede cargar el módulo del salón: %1</translation>
    </message>
    <message>
        <source>Check Journal</source>
        <translation>Comprobar diario</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>The report could not be printed: the game&apos;s printing module is missing or damaged (%1).</source>
        <translation>No se pudo imprimir el informe: el módulo de impresión del juego falta o está dañado (%1).</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The report could not be sent to the printer.</source>
        <translation>No se pudo enviar el informe a la impresora.</translation>
    </message>
    <message>
        <source>the folder %1 for the report could not be created</source>
        <translation>no se pudo crear la carpeta %1 del informe</translation>
    </message>
    <message>
        <source>the report was not saved: %1</source>
        <translation>el informe no se guardó: %1</translation>
    </message>
    <message>
        <source>the report could not be saved as %1</source>
        <translation>no se pudo guardar el informe como %1</translation>
    </message>
    <message>
        <source>No printer is available, and %1.</source>
        <translation>No hay ninguna impresora disponible, y %1.</translation>
    </message>
    <message>
        <source> The report was kept as a PDF file: %1</source>
        <translation> El informe se guardó como archivo PDF: %1</translation>
    </message>
    <message>
        <source>The report was printed, but its copy was not kept: %1.</source>
        <translation>El informe se imprimió, pero su copia no se guardó: %1.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>RealityCheck</name>
    <message>
        <source>You have played for %1.
Net result this session: %2.</source>
        <translation>Ha jugado durante %1.
Resultado neto de esta sesión: %2.</translation>
    </message>
</context>
<context>
    <name>ReelPresentation</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Jackpot: %1</source>
        <translation>Bote: %1</translation>
    </message>
    <message>
        <source>Reduced Motion stays as chosen until the game ends.</source>
        <translation>Movimiento reducido queda como se eligió hasta que se cierre el juego.</translation>
    </message>
    <message>
        <source>The zoom stays as chosen until the game ends.</source>
        <translation>El zoom queda como se eligió hasta que se cierre el juego.</translation>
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
        <translation>no contiene importes</translation>
    </message>
    <message>
        <source>it holds only one amount</source>
        <translation>solo contiene un importe</translation>
    </message>
    <message>
        <source>its %1 value &quot;%2&quot; is %3</source>
        <translation>su valor %1 «%2» es %3</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a saved game: it is far too large.</source>
        <translation>%1 no es una partida guardada: es demasiado grande.</translation>
    </message>
    <message>
        <source>%1 is not a saved game: %2.</source>
        <translation>%1 no es una partida guardada: %2.</translation>
    </message>
</context>
<context>
    <name>SavedGameCommands</name>
    <message>
        <source>Text File (*.gam)</source>
        <translation>Archivo de texto (*.gam)</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>%1 already exists.
<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 ya existe.
<byte value="xd"/>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Recall Game</source>
        <translation>Recuperar partida</translation>
    </message>
</context>
<context>
    <name>Shipping</name>
    <message>
        <source>The game journal %1 is not there yet.</source>
        <translation>El diario del juego %1 aún no existe.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the folder itself could not be locked: %1</source>
        <translation>no se pudo bloquear la propia carpeta: %1</translation>
    </message>
    <message>
        <source>%1 in it is a symbolic link, which the game never follows; remove the link</source>
        <translation>%1 que contiene es un enlace simbólico, que el juego nunca sigue; elimine el enlace</translation>
    </message>
    <message>
        <source>%1 in it is a folder, not a lock file</source>
        <translation>%1 que contiene es una carpeta, no un archivo de bloqueo</translation>
    </message>
    <message>
        <source>%1 in it is not a regular file</source>
        <translation>%1 que contiene no es un archivo normal</translation>
    </message>
    <message>
        <source>permission to open %1 was denied</source>
        <translation>se denegó el permiso para abrir %1</translation>
    </message>
    <message>
        <source>%1 could not be taken: %2</source>
        <translation>no se pudo tomar %1: %2</translation>
    </message>
    <message>
        <source>%1 already running </source>
        <extracomment>%1 the game&apos;s title; the blank at the end is the game&apos;s own.</extracomment>
        <translation>%1 ya está en marcha </translation>
    </message>
    <message>
        <source>%1 cannot start: the data folder %2 cannot be locked for this copy (%3).</source>
        <extracomment>%1 the game&apos;s title, %2 the folder, %3 why.</extracomment>
        <translation>%1 no puede iniciarse: la carpeta de datos %2 no se puede bloquear para esta copia (%3).</translation>
    </message>
</context>
<context>
    <name>SlotsGame</name>
    <message>
        <source>No spin is taken while the game journal cannot be written, so a player&apos;s credit is never played unrecorded.</source>
        <translation>No se acepta ninguna tirada mientras no se pueda escribir el diario del juego, para que el crédito de un jugador nunca se juegue sin registrarse.</translation>
    </message>
    <message>
        <source> Cash-In still pays out the bank, and play goes on once the journal can be written again.</source>
        <translation> Cobrar sigue pagando la banca, y el juego continúa en cuanto se pueda volver a escribir el diario.</translation>
    </message>
    <message>
        <source>No credit is sold while the game journal cannot be written.</source>
        <translation>No se vende crédito mientras no se pueda escribir el diario del juego.</translation>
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
        <extracomment>A volume step: 100%, 75%...
----------
%1 is the cabinet&apos;s size in percent.</extracomment>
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
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
</context>
<context>
    <name>StartCheck</name>
    <message>
        <source>The books could not be checked: %1</source>
        <translation>No se pudieron comprobar los libros: %1</translation>
    </message>
</context>
<context>
    <name>StartMachine</name>
    <message>
        <source>The game starts with its default choices.</source>
        <translation>El juego se inicia con sus opciones predeterminadas.</translation>
    </message>
    <message>
        <source>The game cannot start until the file is repaired.</source>
        <translation>El juego no puede iniciarse hasta que se repare el archivo.</translation>
    </message>
    <message>
        <source>The game starts in open play without a player table.</source>
        <translation>El juego se inicia en juego libre sin tabla de jugadores.</translation>
    </message>
</context>
<context>
    <name>StatementReport</name>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Cash-in, printed</source>
        <translation>Cobro, impreso</translation>
    </message>
    <message>
        <source>Cash-in, applied</source>
        <translation>Cobro, aplicado</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Position deleted</source>
        <translation>Posición eliminada</translation>
    </message>
    <message>
        <source>none on record</source>
        <translation>ninguna registrada</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Dept before</source>
        <translation>Deuda antes</translation>
    </message>
    <message>
        <source>Dept after</source>
        <translation>Deuda después</translation>
    </message>
    <message>
        <source>(a cash-in&apos;s amount is what was paid out)</source>
        <translation>(el importe de un cobro es lo que se pagó)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Total bet</source>
        <translation>Total apostado</translation>
    </message>
    <message>
        <source>Total won</source>
        <translation>Total ganado</translation>
    </message>
    <message>
        <source>The journal holds no dept for this position: there is nothing to balance.</source>
        <translation>El diario no contiene deuda para esta posición: no hay nada que cuadrar.</translation>
    </message>
    <message>
        <source>The statement balances.</source>
        <translation>El extracto cuadra.</translation>
    </message>
    <message>
        <source>The statement does NOT balance: the dept at end is off by %1.</source>
        <translation>El extracto NO cuadra: la deuda final difiere en %1.</translation>
    </message>
    <message>
        <source> The first row that does not follow from the one before is row %1.</source>
        <translation> La primera fila que no se sigue de la anterior es la fila %1.</translation>
    </message>
    <message>
        <source>The statement does NOT balance: row %1 does not follow from the one before, though the totals agree.</source>
        <translation>El extracto NO cuadra: la fila %1 no se sigue de la anterior, aunque los totales coinciden.</translation>
    </message>
</context>
<context>
    <name>SymbolNames</name>
    <message>
        <source>8-ball</source>
        <translation>bola 8</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>plátano</translation>
    </message>
    <message>
        <source>cherry</source>
        <translation>cereza</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fresa</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>limón</translation>
    </message>
    <message>
        <source>palm tree</source>
        <translation>palmera</translation>
    </message>
    <message>
        <source>peach</source>
        <translation>melocotón</translation>
    </message>
    <message>
        <source>apple</source>
        <translation>manzana</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Eiffel Tower</source>
        <translation>torre Eiffel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Moai statue</source>
        <translation>estatua moái</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>mosque</source>
        <translation>mezquita</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Francia</translation>
    </message>
    <message>
        <source>Japanese castle</source>
        <translation>castillo japonés</translation>
    </message>
    <message>
        <source>walk signal</source>
        <translation>semáforo peatonal</translation>
    </message>
    <message>
        <source>traffic light</source>
        <translation>semáforo</translation>
    </message>
    <message>
        <source>stop sign</source>
        <translation>señal de stop</translation>
    </message>
    <message>
        <source>speed limit</source>
        <translation>límite de velocidad</translation>
    </message>
    <message>
        <source>yield sign</source>
        <translation>ceda el paso</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>dirección prohibida</translation>
    </message>
    <message>
        <source>railroad crossing</source>
        <translation>paso a nivel</translation>
    </message>
    <message>
        <source>slippery road</source>
        <translation>calzada deslizante</translation>
    </message>
    <message>
        <source>spade</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>as de picas</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>rey de diamantes</translation>
    </message>
    <message>
        <source>club</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>comodín</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>hand of cards</source>
        <translation>mano de cartas</translation>
    </message>
    <message>
        <source>monitor</source>
        <translation>monitor</translation>
    </message>
    <message>
        <source>keyboard</source>
        <translation>teclado</translation>
    </message>
    <message>
        <source>floppy disk</source>
        <translation>disquete</translation>
    </message>
    <message>
        <source>mouse</source>
        <translation>ratón</translation>
    </message>
    <message>
        <source>disc</source>
        <translation>disco</translation>
    </message>
    <message>
        <source>printer</source>
        <translation>impresora</translation>
    </message>
    <message>
        <source>laptop</source>
        <translation>portátil</translation>
    </message>
    <message>
        <source>joystick</source>
        <translation>joystick</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>rana</translation>
    </message>
    <message>
        <source>turtle</source>
        <translation>tortuga</translation>
    </message>
    <message>
        <source>ladybug</source>
        <translation>mariquita</translation>
    </message>
    <message>
        <source>bee</source>
        <translation>abeja</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>mariposa</translation>
    </message>
    <message>
        <source>snail</source>
        <translation>caracol</translation>
    </message>
    <message>
        <source>lizard</source>
        <translation>lagarto</translation>
    </message>
    <message>
        <source>money bag</source>
        <translation>saco de dinero</translation>
    </message>
    <message>
        <source>dollar bills</source>
        <translation>billetes de dólar</translation>
    </message>
    <message>
        <source>gem</source>
        <translation>gema</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>moneda</translation>
    </message>
    <message>
        <source>credit card</source>
        <translation>tarjeta de crédito</translation>
    </message>
    <message>
        <source>euro bills</source>
        <translation>billetes de euro</translation>
    </message>
    <message>
        <source>bank</source>
        <translation>banco</translation>
    </message>
    <message>
        <source>money face</source>
        <translation>cara de dinero</translation>
    </message>
    <message>
        <source>party popper</source>
        <translation>lanzador de confeti</translation>
    </message>
    <message>
        <source>beer</source>
        <translation>cerveza</translation>
    </message>
    <message>
        <source>champagne</source>
        <translation>cava</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>globo</translation>
    </message>
    <message>
        <source>birthday cake</source>
        <translation>tarta de cumpleaños</translation>
    </message>
    <message>
        <source>cocktail</source>
        <translation>cóctel</translation>
    </message>
    <message>
        <source>guitar</source>
        <translation>guitarra</translation>
    </message>
    <message>
        <source>gift</source>
        <translation>regalo</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomba</translation>
    </message>
    <message>
        <source>skull and crossbones</source>
        <translation>calavera</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>fuego</translation>
    </message>
    <message>
        <source>lightning</source>
        <translation>rayo</translation>
    </message>
    <message>
        <source>radioactive sign</source>
        <translation>señal radiactiva</translation>
    </message>
    <message>
        <source>firecracker</source>
        <translation>petardo</translation>
    </message>
    <message>
        <source>warning sign</source>
        <translation>señal de peligro</translation>
    </message>
    <message>
        <source>biohazard sign</source>
        <translation>señal de riesgo biológico</translation>
    </message>
    <message>
        <source>grinning face</source>
        <translation>cara sonriente</translation>
    </message>
    <message>
        <source>cool face</source>
        <translation>cara con gafas de sol</translation>
    </message>
    <message>
        <source>laughing face</source>
        <translation>cara riendo</translation>
    </message>
    <message>
        <source>clown</source>
        <translation>payaso</translation>
    </message>
    <message>
        <source>cold face</source>
        <translation>cara congelada</translation>
    </message>
    <message>
        <source>sick face</source>
        <translation>cara enferma</translation>
    </message>
    <message>
        <source>devil</source>
        <translation>diablo</translation>
    </message>
    <message>
        <source>angry face</source>
        <translation>cara enfadada</translation>
    </message>
    <message>
        <source>hammer</source>
        <translation>martillo</translation>
    </message>
    <message>
        <source>wrench</source>
        <translation>llave inglesa</translation>
    </message>
    <message>
        <source>screwdriver</source>
        <translation>destornillador</translation>
    </message>
    <message>
        <source>saw</source>
        <translation>sierra</translation>
    </message>
    <message>
        <source>nut and bolt</source>
        <translation>tuerca y tornillo</translation>
    </message>
    <message>
        <source>toolbox</source>
        <translation>caja de herramientas</translation>
    </message>
    <message>
        <source>ladder</source>
        <translation>escalera</translation>
    </message>
    <message>
        <source>axe</source>
        <translation>hacha</translation>
    </message>
    <message>
        <source>United States flag</source>
        <translation>bandera de Estados Unidos</translation>
    </message>
    <message>
        <source>United Kingdom flag</source>
        <translation>bandera del Reino Unido</translation>
    </message>
    <message>
        <source>Canadian flag</source>
        <translation>bandera de Canadá</translation>
    </message>
    <message>
        <source>Japanese flag</source>
        <translation>bandera de Japón</translation>
    </message>
    <message>
        <source>German flag</source>
        <translation>bandera de Alemania</translation>
    </message>
    <message>
        <source>French flag</source>
        <translation>bandera de Francia</translation>
    </message>
    <message>
        <source>Brazilian flag</source>
        <translation>bandera de Brasil</translation>
    </message>
    <message>
        <source>Swedish flag</source>
        <translation>bandera de Suecia</translation>
    </message>
    <message>
        <source>symbol</source>
        <translation>símbolo</translation>
    </message>
</context>
<context>
    <name>VenueConfig</name>
    <message>
        <source>a machine needs a name</source>
        <translation>una máquina necesita un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a machine&apos;s name (1 to 63 characters, no quotes)</source>
        <translation>«%1» no puede ser el nombre de una máquina (de 1 a 63 caracteres, sin comillas)</translation>
    </message>
    <message>
        <source>Could not read %1: %2. No rows are sent to the venue.</source>
        <translation>No se pudo leer %1: %2. No se envía ninguna fila al salón.</translation>
    </message>
    <message>
        <source>%1: the [Venue] section names a server but no Machine=. No rows are sent to the venue.</source>
        <translation>%1: la sección [Venue] indica un servidor pero ningún Machine=. No se envía ninguna fila al salón.</translation>
    </message>
    <message>
        <source>%1: Machine=%2: %3. No rows are sent to the venue.</source>
        <translation>%1: Machine=%2: %3. No se envía ninguna fila al salón.</translation>
    </message>
    <message>
        <source>the server&apos;s connection string is one line</source>
        <translation>la cadena de conexión del servidor ocupa una sola línea</translation>
    </message>
    <message>
        <source>The venue was not saved: %1.</source>
        <translation>El salón no se guardó: %1.</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>Venue: none</source>
        <translation>Salón: ninguno</translation>
    </message>
    <message>
        <source>Venue %1: </source>
        <translation>Salón %1: </translation>
    </message>
    <message>
        <source>not running</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>
Row %1 confirmed
Backlog %2, seen %3</source>
        <translation>
Fila %1 confirmada
Pendientes %2, visto %3</translation>
    </message>
    <message>
        <source>the PGHOST server</source>
        <translation>el servidor PGHOST</translation>
    </message>
    <message>
        <source>Venue: machine %1 on %2</source>
        <translation>Salón: máquina %1 en %2</translation>
    </message>
    <message>
        <source>; not running</source>
        <translation>; detenido</translation>
    </message>
    <message>
        <source>; %1; row %2 confirmed, backlog %3, last contact %4</source>
        <translation>; %1; fila %2 confirmada, pendientes %3, último contacto %4</translation>
    </message>
    <message>
        <source>the reporting login&apos;s connection string is one line</source>
        <translation>la cadena de conexión del acceso para informes ocupa una sola línea</translation>
    </message>
</context>
<context>
    <name>VenueMovements</name>
    <message>
        <source>position %1</source>
        <translation>posición %1</translation>
    </message>
    <message>
        <source>%1 (position %2)</source>
        <translation>%1 (posición %2)</translation>
    </message>
    <message>
        <source>a purchase of %1 by %2</source>
        <translation>una compra de %1 por parte de %2</translation>
    </message>
    <message>
        <source>a cash-in by %1</source>
        <translation>un cobro por parte de %1</translation>
    </message>
    <message>
        <source>a change of %1&apos;s account</source>
        <translation>un cambio en la cuenta de %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>The venue&apos;s movements of this machine could not be read: %1.</source>
        <translation>No se pudieron leer los movimientos del salón para esta máquina: %1.</translation>
    </message>
    <message>
        <source>The venue server did %1 before this machine stopped, without this machine recording it: it is in this machine&apos;s books now, as the server did it.</source>
        <translation>El servidor del salón realizó %1 antes de que esta máquina se detuviera, sin que esta máquina lo registrara: ya consta en los libros de esta máquina, tal como lo hizo el servidor.</translation>
    </message>
    <message>
        <source>This machine stopped while it was sending %1 to the venue server, which never did it: nothing was bought or cashed in.</source>
        <translation>Esta máquina se detuvo mientras enviaba %1 al servidor del salón, que nunca lo realizó: no se compró ni se cobró nada.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>VenueStatement</name>
    <message>
        <source>Purchase</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Cash-in, printed</source>
        <translation>Cobro, impreso</translation>
    </message>
    <message>
        <source>Cash-in, applied</source>
        <translation>Cobro, aplicado</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Position deleted</source>
        <translation>Posición eliminada</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Liberado</translation>
    </message>
    <message>
        <source>Moved to the venue</source>
        <translation>Pasado al salón</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>the venue server&apos;s, every machine</source>
        <translation>los del servidor del salón, todas las máquinas</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>No purchases, cash-ins or payments for this position in this period.</source>
        <translation>Ninguna compra, cobro ni pago para esta posición en este periodo.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Dept before</source>
        <translation>Deuda antes</translation>
    </message>
    <message>
        <source>Dept after</source>
        <translation>Deuda después</translation>
    </message>
    <message>
        <source>none on record</source>
        <translation>ninguna registrada</translation>
    </message>
    <message>
        <source>Dept at start of period</source>
        <translation>Deuda al inicio del periodo</translation>
    </message>
    <message>
        <source>Dept at end of period</source>
        <translation>Deuda al final del periodo</translation>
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
<byte value="xd"/>El volumen se mantiene hasta que se cierre el juego.</translation>
    </message>
</context>
<context>
    <name>WindowMachineView</name>
    <message>
        <source>Insufficient Funds.....Lower bet or purchase additional funds to continue</source>
        <translation>Fondos insuficientes.....Baje la apuesta o compre más crédito para continuar</translation>
    </message>
    <message>
        <source>This spin could win more than the machine can hold. Cash in or start a new game to continue.</source>
        <translation>Esta tirada podría ganar más de lo que cabe en la máquina. Cobre o empiece una nueva partida para continuar.</translation>
    </message>
    <message>
        <source>This spin could win more than the machine can hold. Start a new game or reset the jackpot to continue.</source>
        <translation>Esta tirada podría ganar más de lo que cabe en la máquina. Empiece una nueva partida o reinicie el bote para continuar.</translation>
    </message>
</context>
<context>
    <name>zorbix::AboutBox</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>zorbix::AdminWindow</name>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Venue connection</source>
        <translation>Conexión con el salón</translation>
    </message>
</context>
<context>
    <name>zorbix::AutoSpinLimitsDialog</name>
    <message>
        <source>Why the limits were not accepted</source>
        <translation>Por qué no se aceptaron los límites</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>Auto-Spin Limits</source>
        <translation>Límites de la tirada automática</translation>
    </message>
    <message>
        <source>Auto-spin stops by itself when a spin ends at one of these limits. Leave a field empty for no limit.</source>
        <translation>La tirada automática se detiene sola cuando una tirada termina en uno de estos límites. Deje un campo vacío para no tener límite.</translation>
    </message>
    <message>
        <source>Stop after this many spins</source>
        <translation>Parar tras este número de tiradas</translation>
    </message>
    <message>
        <source>Stop when the session&apos;s loss reaches, in dollars</source>
        <translation>Parar cuando la pérdida de la sesión alcance, en dólares</translation>
    </message>
    <message>
        <source>Stop on a single win above, in dollars</source>
        <translation>Parar con un premio único superior a, en dólares</translation>
    </message>
    <message>
        <source>Stop after this many &amp;spins:</source>
        <translation>Parar tras este número de &amp;tiradas:</translation>
    </message>
    <message>
        <source>Stop when the session&apos;s &amp;loss reaches $:</source>
        <translation>Parar cuando la &amp;pérdida de la sesión alcance $:</translation>
    </message>
    <message>
        <source>Stop on a single &amp;win above $:</source>
        <translation>Parar con un &amp;premio único superior a $:</translation>
    </message>
    <message>
        <source>Stop on a &amp;jackpot</source>
        <translation>Parar con un &amp;bote</translation>
    </message>
</context>
<context>
    <name>zorbix::HelpWindow</name>
    <message>
        <source>Zorbix Slots - Help</source>
        <translation>Zorbix Slots - Ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>zorbix::HistoryWindow</name>
    <message>
        <source>finished at restart</source>
        <translation>terminada al reiniciar</translation>
    </message>
    <message>
        <source>still turning</source>
        <translation>aún girando</translation>
    </message>
    <message>
        <source>Game History</source>
        <translation>Historial de partidas</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Show the games of</source>
        <translation>Mostrar las partidas de</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>Todos los jugadores</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Partidas, la más reciente primero</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Line Wins</source>
        <translation>Premios de línea</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Bank Before</source>
        <translation>Banca antes</translation>
    </message>
    <message>
        <source>Bank After</source>
        <translation>Banca después</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&lt; &amp;Newer</source>
        <translation>&lt; Más &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Older &gt;</source>
        <translation>Más &amp;antiguas &gt;</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <extracomment>A player&apos;s number, two blanks, then the name.</extracomment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>%1: none</source>
        <comment>an empty cell read out by its column</comment>
        <translation>%1: ninguno</translation>
    </message>
    <message>
        <source>yyyy-MM-dd  hh:mm:ss</source>
        <translation>dd/MM/yyyy  HH:mm:ss</translation>
    </message>
    <message>
        <source>Symbols %1</source>
        <translation>Símbolos %1</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no line won</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>WON %1</source>
        <translation>GANADO %1</translation>
    </message>
    <message>
        <source>No games yet.</source>
        <translation>Todavía no hay partidas.</translation>
    </message>
    <message>
        <source>Games %1 to %2 of %3, newest first</source>
        <translation>Partidas %1 a %2 de %3, la más reciente primero</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Exportar partidas</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists.
<byte value="xd"/>Do you want to replace it?</source>
        <extracomment>%1 the file; the odd LF CR between the sentences is the game&apos;s own.</extracomment>
        <translation>%1 ya existe.
<byte value="xd"/>¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The %1 games shown were saved to %2.</source>
        <translation>Las %1 partidas mostradas se guardaron en %2.</translation>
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
<context>
    <name>zorbix::ManualWindow</name>
    <message>
        <source>Operator&apos;s Manual</source>
        <translation>Manual del operador</translation>
    </message>
    <message>
        <source>The operator&apos;s manual is not installed where the game looks for it:
%1</source>
        <extracomment>%1 the file looked for, on a line of its own.</extracomment>
        <translation>El manual del operador no está instalado donde el juego lo busca:
%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>zorbix::ObservedPanel</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of percentages: &quot;91.2% to 98.7%&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Según diseño</translation>
    </message>
    <message>
        <source>Expected range (95%)</source>
        <translation>Rango esperado (95 %)</translation>
    </message>
    <message>
        <source>Return from the lines:</source>
        <translation>Retorno de las líneas:</translation>
    </message>
    <message>
        <source>Hit frequency:</source>
        <translation>Frecuencia de premios:</translation>
    </message>
    <message>
        <source>observed</source>
        <translation>observado</translation>
    </message>
    <message>
        <source>as designed</source>
        <translation>según diseño</translation>
    </message>
    <message>
        <source>expected range (95%)</source>
        <translation>rango esperado (95 %)</translation>
    </message>
    <message>
        <source>against the range</source>
        <translation>frente al rango</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A figure as a screen reader names it: its row, then its column (&quot;Hit frequency observed&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>within</source>
        <comment>the expected range</comment>
        <translation>dentro</translation>
    </message>
    <message>
        <source>outside</source>
        <comment>the expected range</comment>
        <translation>fuera</translation>
    </message>
    <message>
        <source>Observed against the design</source>
        <translation>Observado frente al diseño</translation>
    </message>
    <message>
        <source>On a machine that pays as designed, 95 sessions in 100 land in the range. Jackpots are left out on both sides. The return&apos;s range is a normal approximation, shown from %1 spins on; the hit frequency&apos;s is exact binomial.</source>
        <translation>En una máquina que paga según su diseño, 95 sesiones de cada 100 caen en el rango. Los botes quedan fuera por ambos lados. El rango del retorno es una aproximación normal, mostrada a partir de %1 tiradas; el de la frecuencia de premios es binomial exacto.</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>The exact odds could not be computed: %1</source>
        <translation>No se pudieron calcular las probabilidades exactas: %1</translation>
    </message>
    <message>
        <source>Observed against the design, %1: %2 spin</source>
        <extracomment>%1 the period (&quot;since the last reset&quot;), %2 the number of spins.</extracomment>
        <translation>Observado frente al diseño, %1: %2 tirada</translation>
    </message>
    <message>
        <source>Observed against the design, %1: %2 spins</source>
        <translation>Observado frente al diseño, %1: %2 tiradas</translation>
    </message>
    <message>
        <source>No spins %1 yet</source>
        <translation>Todavía no hay tiradas %1</translation>
    </message>
    <message>
        <source>too few spins</source>
        <translation>muy pocas tiradas</translation>
    </message>
    <message>
        <source>Too few spins to judge yet: %1 of %2</source>
        <translation>Todavía muy pocas tiradas para juzgar: %1 de %2</translation>
    </message>
    <message>
        <source>Within the expected range</source>
        <translation>Dentro del rango esperado</translation>
    </message>
    <message>
        <source>Outside the expected range</source>
        <translation>Fuera del rango esperado</translation>
    </message>
</context>
<context>
    <name>zorbix::OddsWindow</name>
    <message>
        <source>ANY</source>
        <extracomment>Drawn in a window of a pattern that may show any symbol but the cherry; as short as can be.</extracomment>
        <translation>CUAL.</translation>
    </message>
    <message>
        <source>any symbol but the %1</source>
        <translation>cualquier símbolo salvo %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the windows of a pattern read out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Odds and Return</source>
        <translation>Probabilidades y retorno</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>What each bet pays back on average, counted exactly over every way the nine windows can stop. The return is the share of the stakes paid back; the hit frequency is the share of spins that pay anything. The selected bet is highlighted.</source>
        <translation>Lo que devuelve de media cada apuesta, calculado exactamente sobre todas las formas en que pueden pararse las nueve ventanas. El retorno es la parte de lo apostado que se devuelve; la frecuencia de premios es la parte de las tiradas que pagan algo. La apuesta elegida aparece resaltada.</translation>
    </message>
    <message>
        <source>Bet</source>
        <translation>Apuesta</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>With jackpot</source>
        <translation>Con bote</translation>
    </message>
    <message>
        <source>Hit frequency</source>
        <translation>Frec. de premios</translation>
    </message>
    <message>
        <source>Pays less than the bet</source>
        <translation>Bajo la apuesta</translation>
    </message>
    <message>
        <source>Jackpot odds</source>
        <translation>Prob. del bote</translation>
    </message>
    <message>
        <source>Odds and return of every bet</source>
        <translation>Probabilidades y retorno de cada apuesta</translation>
    </message>
    <message>
        <source>Line shows</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Chance per line</source>
        <translation>Prob. por línea</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Chance and pay of each pattern on one line</source>
        <translation>Probabilidad y pago de cada combinación en una línea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The odds could not be computed: %1</source>
        <translation>No se pudieron calcular las probabilidades: %1</translation>
    </message>
    <message>
        <source>$%1</source>
        <comment>a bet in whole dollars</comment>
        <translation>$%1</translation>
    </message>
    <message>
        <source>Not eligible</source>
        <comment>for the jackpot</comment>
        <translation>No opta</translation>
    </message>
    <message>
        <source>selected bet</source>
        <translation>apuesta elegida</translation>
    </message>
    <message>
        <source>With jackpot: the return when the jackpot of %1 stands where it is now; it is won when all nine windows show the same symbol on a bet of $8 or more.</source>
        <translation>Con bote: el retorno cuando el bote de %1 está donde está ahora; se gana cuando las nueve ventanas muestran el mismo símbolo con una apuesta de $8 o más.</translation>
    </message>
    <message>
        <source>ANY: %1. Each active line pays the one pattern it shows; a spin pays the sum of its lines.</source>
        <translation>CUAL.: %1. Cada línea activa paga la combinación que muestra; una tirada paga la suma de sus líneas.</translation>
    </message>
    <message>
        <source>Each pattern on one line at $%1 (%2 line):</source>
        <translation>Cada combinación en una línea con $%1 (%2 línea):</translation>
    </message>
    <message>
        <source>Each pattern on one line at $%1 (%2 lines):</source>
        <translation>Cada combinación en una línea con $%1 (%2 líneas):</translation>
    </message>
</context>
<context>
    <name>zorbix::ReportView</name>
    <message>
        <source>Report preview</source>
        <translation>Vista previa del informe</translation>
    </message>
</context>
<context>
    <name>zorbix::ReportsWindow</name>
    <message>
        <source>%1 preview</source>
        <extracomment>A report&apos;s preview as a screen reader names it; %1 the report (&quot;Machine Meters&quot;).</extracomment>
        <translation>Vista previa de %1</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Cash-ins of the period</source>
        <translation>Cobros del periodo</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>The report is still being read from the journal. Try again in a moment.</source>
        <translation>El informe aún se está leyendo del diario. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The %1 report could not be printed: %2</source>
        <translation>No se pudo imprimir el informe %1: %2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The report could not be exported: %1</source>
        <translation>No se pudo exportar el informe: %1</translation>
    </message>
</context>
<context>
    <name>zorbix::SessionPanel</name>
    <message>
        <source>Time played:</source>
        <translation>Tiempo jugado:</translation>
    </message>
    <message>
        <source>Spins:</source>
        <translation>Tiradas:</translation>
    </message>
    <message>
        <source>Total bet:</source>
        <translation>Total apostado:</translation>
    </message>
    <message>
        <source>Total won:</source>
        <translation>Total ganado:</translation>
    </message>
    <message>
        <source>Net result:</source>
        <translation>Resultado neto:</translation>
    </message>
    <message>
        <source>Biggest win:</source>
        <translation>Mayor premio:</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
</context>
<context>
    <name>zorbix::SlotsWindow</name>
    <message>
        <source>Pull the lever (%1)</source>
        <extracomment>%1 the key that pulls it.</extracomment>
        <translation>Tirar de la palanca (%1)</translation>
    </message>
    <message>
        <source>Pay table</source>
        <translation>Tabla de pagos</translation>
    </message>
    <message>
        <source>Lever</source>
        <translation>Palanca</translation>
    </message>
    <message>
        <source>Buy and Cash-In</source>
        <translation>Comprar y Cobrar</translation>
    </message>
    <message>
        <source>Buy: key %1. Cash-In: key %2.</source>
        <translation>Comprar: tecla %1. Cobrar: tecla %2.</translation>
    </message>
    <message>
        <source>Pays for %1, %1, %1</source>
        <extracomment>A row of the pay table as a screen reader names it; %1 the design&apos;s symbol.</extracomment>
        <translation>Paga por %1, %1, %1</translation>
    </message>
    <message>
        <source>Pays for %1, %1, any</source>
        <extracomment>The cherry rows of the pay table as a screen reader names them; %1 the design&apos;s cherry.</extracomment>
        <translation>Paga por %1, %1, cualquiera</translation>
    </message>
    <message>
        <source>Pays for %1, any, %1</source>
        <translation>Paga por %1, cualquiera, %1</translation>
    </message>
    <message>
        <source>Pays for %1, any, any</source>
        <translation>Paga por %1, cualquiera, cualquiera</translation>
    </message>
    <message>
        <source>Line win</source>
        <translation>Premio de línea</translation>
    </message>
    <message>
        <source>Jackpot rule</source>
        <translation>Regla del bote</translation>
    </message>
    <message>
        <source>Bet $%1</source>
        <translation>Apuesta $%1</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banca</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Window %1: %2</source>
        <extracomment>A wheel window as a screen reader names it: its number, then what it shows.</extracomment>
        <translation>Ventana %1: %2</translation>
    </message>
    <message>
        <source>Window %1: turning</source>
        <translation>Ventana %1: girando</translation>
    </message>
</context>
<context>
    <name>zorbix::StatsWindow</name>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Occur</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>Match-3</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Symbols 1 to 8</source>
        <translation>Símbolos 1 a 8</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A count as a screen reader names it: its column, then the symbol.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, any, any</source>
        <extracomment>A cherry pattern as a screen reader names it; %1 the design&apos;s cherry symbol.</extracomment>
        <translation>%1, cualquiera, cualquiera</translation>
    </message>
    <message>
        <source>%1, %1, any</source>
        <translation>%1, %1, cualquiera</translation>
    </message>
    <message>
        <source>%1, any, %1</source>
        <translation>%1, cualquiera, %1</translation>
    </message>
    <message>
        <source> Spins:</source>
        <extracomment>A caption of the totals; the blank before it sets it off the frame.</extracomment>
        <translation> Tiradas:</translation>
    </message>
    <message>
        <source> Winnings:</source>
        <translation> Premios:</translation>
    </message>
    <message>
        <source> Losses:</source>
        <translation> Pérdidas:</translation>
    </message>
    <message>
        <source> Avg Per Spin:</source>
        <translation> Media por tirada:</translation>
    </message>
    <message>
        <source>       Reset all counters?<byte value="xd"/>
<byte value="xd"/>
          Are You Sure?</source>
        <extracomment>The blanks centre each line in the box; CR LF twice between them.</extracomment>
        <translation>       ¿Reiniciar todos los contadores?<byte value="xd"/>
<byte value="xd"/>
          ¿Está seguro?</translation>
    </message>
</context>
<context>
    <name>zorbix::VenueBooksWindow</name>
    <message>
        <source>Venue Books</source>
        <translation>Libros del salón</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>The end of the period lies before its start.</source>
        <translation>El final del periodo es anterior a su inicio.</translation>
    </message>
    <message>
        <source>Reading the venue&apos;s books from the server...</source>
        <translation>Leyendo los libros del salón desde el servidor...</translation>
    </message>
    <message>
        <source>The venue&apos;s books could not be read: %1</source>
        <translation>No se pudieron leer los libros del salón: %1</translation>
    </message>
    <message>
        <source>As the venue server holds them now.</source>
        <translation>Tal como los tiene ahora el servidor del salón.</translation>
    </message>
    <message>
        <source>The venue&apos;s books could not be printed: %1</source>
        <translation>No se pudieron imprimir los libros del salón: %1</translation>
    </message>
</context>
<context>
    <name>zorbix::VenueWindow</name>
    <message>
        <source>No password is stored here. On this computer, put it in the file .pgpass in the home folder of the user the game runs as, mode 0600, one line host:port:database:machine:password; or name a service of ~/.pg_service.conf as the server. A server on another computer is reached over TLS (sslmode=verify-full unless the connection string says otherwise). An empty machine name turns the venue off.</source>
        <translation>Aquí no se guarda ninguna contraseña. En este equipo, póngala en el archivo .pgpass de la carpeta personal del usuario con el que se ejecuta el juego, con permisos 0600, en una línea host:port:database:machine:password; o indique como servidor un servicio de ~/.pg_service.conf. A un servidor de otro equipo se llega por TLS (sslmode=verify-full, salvo que la cadena de conexión diga otra cosa). Un nombre de máquina vacío desactiva el salón.</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Salón</translation>
    </message>
    <message>
        <source>&amp;Server</source>
        <translation>&amp;Servidor</translation>
    </message>
    <message>
        <source>&amp;Machine</source>
        <translation>&amp;Máquina</translation>
    </message>
    <message>
        <source>The venue&apos;s books are read with a login of their own, since this machine&apos;s role reads only its own rows. On the server, make a role that is a member of zorbix_report (CREATE ROLE accountant LOGIN IN ROLE zorbix_report), put its password in ~/.pgpass as for the machine, and add a line Report=host=venue dbname=zorbix user=accountant (or a service name) to the [Venue] section of zorbix.conf in the game&apos;s data folder.</source>
        <translation>Los libros del salón se leen con un acceso propio, ya que el rol de esta máquina solo lee sus propias filas. En el servidor, cree un rol que sea miembro de zorbix_report (CREATE ROLE accountant LOGIN IN ROLE zorbix_report), ponga su contraseña en ~/.pgpass como para la máquina y añada una línea Report=host=venue dbname=zorbix user=accountant (o un nombre de servicio) a la sección [Venue] de zorbix.conf, en la carpeta de datos del juego.</translation>
    </message>
    <message>
        <source>Venue &amp;Books...</source>
        <translation>&amp;Libros del salón...</translation>
    </message>
</context>
</TS>
