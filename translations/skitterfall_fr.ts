<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../shell/command_line.cpp" line="+15"/>
        <source>Usage:</source>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A small arcade game: drag the bomb over the bugs before they reach your man.</source>
        <translation>Un petit jeu d’arcade : faites glisser la bombe sur les insectes avant qu’ils n’atteignent votre bonhomme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With no option the game starts; see skitterfall(6).</source>
        <translation>Sans option, la partie commence ; voir skitterfall(6).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print this help and exit</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print the name and version and exit</source>
        <translation>affiche le nom et la version et quitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
</context>
<context>
    <name>FrmCheat</name>
    <message>
        <location filename="../shell/frm_cheat.cpp" line="+24"/>
        <source>Enter a level number...</source>
        <translation>Entrez un niveau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cheat</source>
        <translation>Triche</translation>
    </message>
</context>
<context>
    <name>FrmGame</name>
    <message>
        <location filename="../shell/frm_game.cpp" line="+55"/>
        <source>Bomb</source>
        <translation>Bombe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag the bomb over the enemies to blow them up: press on it and drag it with the pointer or a finger, or press an arrow key to pick it up and move it a step at a time; Space, Enter or Escape lets go.</source>
        <translation>Faites glisser la bombe sur les ennemis pour les faire exploser : appuyez dessus et faites-la glisser avec le pointeur ou un doigt, ou appuyez sur une flèche pour la prendre et la déplacer pas à pas ; Espace, Entrée ou Échap la lâche.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cheat!</source>
        <translation>&amp;Triche !</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1: a boss wave!</source>
        <translation>%1 : une vague de boss !</translation>
    </message>
</context>
<context>
    <name>FrmName</name>
    <message>
        <location filename="../shell/frm_name.cpp" line="+19"/>
        <source>You got a high score! Type in your name...</source>
        <translation>Meilleur score ! Entrez votre nom...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type in your name</source>
        <translation>Entrez votre nom</translation>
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
        <translation>#                   Nom                Niv.       Temps</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../shell/accessible_windows.cpp" line="+42"/>
        <source>%1 no name, level %2, time %3</source>
        <translation>%1 sans nom, niveau %2, temps %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, level %3, time %4</source>
        <translation>%1 %2, niveau %3, temps %4</translation>
    </message>
</context>
<context>
    <name>FrmSplash</name>
    <message>
        <location filename="../shell/frm_splash.cpp" line="+55"/>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Skitterfall</source>
        <translation>Skitterfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the picture, or press Enter, Space or Escape, to start the game.</source>
        <translation>Cliquez sur l’image ou appuyez sur Entrée, Espace ou Échap pour commencer la partie.</translation>
    </message>
    <message>
        <location filename="../shell/accessible_windows.cpp" line="+108"/>
        <source>Click to start</source>
        <translation>Cliquez pour commencer</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../game/shown_texts.h" line="+17"/>
        <source>Level </source>
        <translation>Niveau </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time = </source>
        <translation>Temps = </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un&amp;Pause</source>
        <translation>Re&amp;prendre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congrats!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to level </source>
        <translation>Bienvenue au niveau </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YOU LOSE!!!</source>
        <translation>PERDU !!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An enemy got you! Game over.</source>
        <translation>Un ennemi vous a eu ! Partie terminée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Aide</translation>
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
        <translation>- Un jeu simple. Cliquez sur la bombe, gardez<byte value="xd"/>
le bouton enfoncé et faites-la glisser sur<byte value="xd"/>
tous les insectes et les nuages qui arrivent.<byte value="xd"/>
Si quoi que ce soit touche votre bonhomme,<byte value="xd"/>
même un nuage au-dessus, vous avez perdu.<byte value="xd"/>
- La triche vous emmène aussitôt au niveau<byte value="xd"/>
de votre choix. Mais au-delà du niveau 30,<byte value="xd"/>
ça devient infernal.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by the Skitterfall developers</source>
        <translation>Créé par les développeurs de Skitterfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August 26th, 2003</source>
        <translation>26 août 2003</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <location filename="../packaging/message_box.cpp" line="+24"/>
        <source>Skitterfall cannot start: it has no home folder to keep its play folder in.</source>
        <translation>Skitterfall ne peut pas démarrer : il n’a pas de dossier personnel où garder son dossier de jeu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither HOME nor XDG_DATA_HOME is set to an absolute path.</source>
        <translation>Ni HOME ni XDG_DATA_HOME ne désigne un chemin absolu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skitterfall cannot start: its play folder %1 cannot be made.</source>
        <translation>Skitterfall ne peut pas démarrer : impossible de créer son dossier de jeu %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skitterfall cannot start: its pictures cannot be copied into its play folder %1.</source>
        <translation>Skitterfall ne peut pas démarrer : impossible de copier ses images dans son dossier de jeu %1.</translation>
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
        <translation>Terrain de jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your man stands at the left. Bugs crawl in along the ground, flies wobble through the air, clouds drift along the top and drop more of them, and every tenth level brings bosses. Drag the bomb over them before any of them reaches your man.</source>
        <translation>Votre bonhomme se tient à gauche. Des insectes rampent sur le sol, des mouches volettent dans les airs, des nuages passent en haut et en lâchent d’autres, et tous les dix niveaux arrivent des boss. Faites glisser la bombe sur eux avant que l’un d’eux n’atteigne votre bonhomme.</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../runtime/runtime_error.cpp" line="+14"/>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Types incompatibles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Path/File access error</source>
        <translation>Erreur d’accès au chemin ou au fichier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid picture</source>
        <translation>Image non valide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>Erreur d’exécution &apos;%1&apos; :</translation>
    </message>
</context>
</TS>
