<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../shell/command_line.cpp" line="+15"/>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A small arcade game: drag the bomb over the bugs before they reach your man.</source>
        <translation>Un piccolo gioco arcade: trascina la bomba sugli insetti prima che raggiungano il tuo omino.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With no option the game starts; see skitterfall(6).</source>
        <translation>Senza opzioni la partita inizia; vedi skitterfall(6).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print the name and version and exit</source>
        <translation>mostra il nome e la versione ed esce</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
</context>
<context>
    <name>FrmCheat</name>
    <message>
        <location filename="../shell/frm_cheat.cpp" line="+24"/>
        <source>Enter a level number...</source>
        <translation>Scrivi un livello...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cheat</source>
        <translation>Trucco</translation>
    </message>
</context>
<context>
    <name>FrmGame</name>
    <message>
        <location filename="../shell/frm_game.cpp" line="+55"/>
        <source>Bomb</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag the bomb over the enemies to blow them up: press on it and drag it with the pointer or a finger, or press an arrow key to pick it up and move it a step at a time; Space, Enter or Escape lets go.</source>
        <translation>Trascina la bomba sui nemici per farli esplodere: premila e trascinala con il puntatore o con un dito, oppure premi un tasto freccia per prenderla e spostarla un passo alla volta; Spazio, Invio o Esc la lasciano.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Scores</source>
        <translation>&amp;Vedi record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cheat!</source>
        <translation>&amp;Trucco!</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1: a boss wave!</source>
        <translation>%1: un’ondata di boss!</translation>
    </message>
</context>
<context>
    <name>FrmName</name>
    <message>
        <location filename="../shell/frm_name.cpp" line="+19"/>
        <source>You got a high score! Type in your name...</source>
        <translation>Nuovo record! Scrivi il tuo nome...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type in your name</source>
        <translation>Scrivi il tuo nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FrmScores</name>
    <message>
        <location filename="../shell/frm_scores.cpp" line="+26"/>
        <source>#                   Name              Level     Time</source>
        <extracomment>The blanks set each title over its column: # over the ranks, then the name, level and time columns. Keep one word per title.</extracomment>
        <translation>#                   Nome              Liv.       Tempo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <location filename="../shell/accessible_windows.cpp" line="+42"/>
        <source>%1 no name, level %2, time %3</source>
        <translation>%1 senza nome, livello %2, tempo %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, level %3, time %4</source>
        <translation>%1 %2, livello %3, tempo %4</translation>
    </message>
</context>
<context>
    <name>FrmSplash</name>
    <message>
        <location filename="../shell/frm_splash.cpp" line="+55"/>
        <source>Welcome!</source>
        <translation>Benvenuto!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Skitterfall</source>
        <translation>Skitterfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the picture, or press Enter, Space or Escape, to start the game.</source>
        <translation>Fai clic sull’immagine o premi Invio, Spazio o Esc per iniziare la partita.</translation>
    </message>
    <message>
        <location filename="../shell/accessible_windows.cpp" line="+108"/>
        <source>Click to start</source>
        <translation>Fai clic per iniziare</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../game/shown_texts.h" line="+17"/>
        <source>Level </source>
        <translation>Livello </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time = </source>
        <translation>Tempo = </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un&amp;Pause</source>
        <translation>Ri&amp;prendi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congrats!</source>
        <translation>Complimenti!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to level </source>
        <translation>Benvenuto al livello </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YOU LOSE!!!</source>
        <translation>HAI PERSO!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An enemy got you! Game over.</source>
        <translation>Un nemico ti ha preso! Partita finita.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Simple game. Click on the bomb hold<byte value="xd"/>
down the button and drag it over all<byte value="xd"/>
the bugs and clouds that appear.<byte value="xd"/>
When anything gets next to your man,<byte value="xd"/>
even a cloud above, you lose.<byte value="xd"/>
- The cheat feature lets you go to any<byte value="xd"/>
level you want instantly. Anything<byte value="xd"/>
over level 30 though gets insane.</source>
        <translation>- Un gioco semplice. Fai clic sulla bomba,<byte value="xd"/>
tieni premuto il pulsante e trascinala sopra<byte value="xd"/>
tutti gli insetti e le nuvole che compaiono.<byte value="xd"/>
Se qualcosa arriva vicino al tuo omino,<byte value="xd"/>
anche una nuvola sopra di lui, hai perso.<byte value="xd"/>
- Con il trucco vai subito al livello che<byte value="xd"/>
vuoi. Ma oltre il livello 30 diventa<byte value="xd"/>
una follia.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by the Skitterfall developers</source>
        <translation>Creato dagli sviluppatori di Skitterfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version </source>
        <translation>Versione </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August 26th, 2003</source>
        <translation>26 agosto 2003</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <location filename="../packaging/message_box.cpp" line="+24"/>
        <source>Skitterfall cannot start: it has no home folder to keep its play folder in.</source>
        <translation>Skitterfall non può partire: non ha una cartella home in cui tenere la sua cartella di gioco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither HOME nor XDG_DATA_HOME is set to an absolute path.</source>
        <translation>Né HOME né XDG_DATA_HOME indicano un percorso assoluto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skitterfall cannot start: its play folder %1 cannot be made.</source>
        <translation>Skitterfall non può partire: impossibile creare la sua cartella di gioco %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skitterfall cannot start: its pictures cannot be copied into its play folder %1.</source>
        <translation>Skitterfall non può partire: impossibile copiare le sue immagini nella cartella di gioco %1.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../runtime/qt/message_box.cpp" line="+79"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PlayfieldView</name>
    <message>
        <location filename="../shell/playfield_view.cpp" line="+45"/>
        <source>Playfield</source>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your man stands at the left. Bugs crawl in along the ground, flies wobble through the air, clouds drift along the top and drop more of them, and every tenth level brings bosses. Drag the bomb over them before any of them reaches your man.</source>
        <translation>Il tuo omino sta a sinistra. Gli insetti strisciano sul terreno, le mosche svolazzano nell’aria, le nuvole passano in alto e ne lasciano cadere altri, e ogni dieci livelli arrivano i boss. Trascina la bomba sopra di loro prima che uno raggiunga il tuo omino.</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../runtime/runtime_error.cpp" line="+14"/>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal error</source>
        <translation>Errore interno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subscript out of range</source>
        <translation>Indice fuori intervallo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso o al file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid picture</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>Errore di run-time &apos;%1&apos;:</translation>
    </message>
</context>
</TS>
