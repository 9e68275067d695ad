<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../shell/command_line.cpp" line="+15"/>
        <source>Usage:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A small arcade game: drag the bomb over the bugs before they reach your man.</source>
        <translation>Een klein arcadespel: sleep de bom over de beestjes voordat ze je mannetje bereiken.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With no option the game starts; see skitterfall(6).</source>
        <translation>Zonder optie begint het spel; zie skitterfall(6).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print this help and exit</source>
        <translation>deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print the name and version and exit</source>
        <translation>de naam en versie tonen en afsluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>FrmCheat</name>
    <message>
        <location filename="../shell/frm_cheat.cpp" line="+24"/>
        <source>Enter a level number...</source>
        <translation>Typ een level...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cheat</source>
        <translation>Valsspelen</translation>
    </message>
</context>
<context>
    <name>FrmGame</name>
    <message>
        <location filename="../shell/frm_game.cpp" line="+55"/>
        <source>Bomb</source>
        <translation>Bom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drag the bomb over the enemies to blow them up: press on it and drag it with the pointer or a finger, or press an arrow key to pick it up and move it a step at a time; Space, Enter or Escape lets go.</source>
        <translation>Sleep de bom over de vijanden om ze op te blazen: druk erop en sleep hem met de aanwijzer of een vinger, of druk op een pijltjestoets om hem op te pakken en stap voor stap te verplaatsen; Spatie, Enter of Esc laat hem los.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Scores</source>
        <translation>&amp;Topscores bekijken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cheat!</source>
        <translation>&amp;Valsspelen!</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1: a boss wave!</source>
        <translation>%1: een golf van eindbazen!</translation>
    </message>
</context>
<context>
    <name>FrmName</name>
    <message>
        <location filename="../shell/frm_name.cpp" line="+19"/>
        <source>You got a high score! Type in your name...</source>
        <translation>Een topscore! Typ je naam...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type in your name</source>
        <translation>Typ je naam</translation>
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
        <translation>#                   Naam              Level     Tijd</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <location filename="../shell/accessible_windows.cpp" line="+42"/>
        <source>%1 no name, level %2, time %3</source>
        <translation>%1 geen naam, level %2, tijd %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, level %3, time %4</source>
        <translation>%1 %2, level %3, tijd %4</translation>
    </message>
</context>
<context>
    <name>FrmSplash</name>
    <message>
        <location filename="../shell/frm_splash.cpp" line="+55"/>
        <source>Welcome!</source>
        <translation>Welkom!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Skitterfall</source>
        <translation>Skitterfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the picture, or press Enter, Space or Escape, to start the game.</source>
        <translation>Klik op de afbeelding of druk op Enter, Spatie of Esc om het spel te beginnen.</translation>
    </message>
    <message>
        <location filename="../shell/accessible_windows.cpp" line="+108"/>
        <source>Click to start</source>
        <translation>Klik om te beginnen</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../game/shown_texts.h" line="+17"/>
        <source>Level </source>
        <translation>Level </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time = </source>
        <translation>Tijd = </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un&amp;Pause</source>
        <translation>Verder s&amp;pelen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congrats!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to level </source>
        <translation>Welkom in level </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YOU LOSE!!!</source>
        <translation>VERLOREN!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An enemy got you! Game over.</source>
        <translation>Een vijand heeft je te pakken! Game over.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>- Simpel spel. Klik op de bom, houd de<byte value="xd"/>
knop ingedrukt en sleep hem over alle<byte value="xd"/>
beestjes en wolken die verschijnen.<byte value="xd"/>
Komt er iets naast je mannetje, zelfs<byte value="xd"/>
een wolk erboven, dan verlies je.<byte value="xd"/>
- Met valsspelen ga je meteen naar elk<byte value="xd"/>
level dat je wilt. Maar alles boven<byte value="xd"/>
level 30 wordt waanzinnig.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by the Skitterfall developers</source>
        <translation>Gemaakt door de makers van Skitterfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version </source>
        <translation>Versie </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August 26th, 2003</source>
        <translation>26 augustus 2003</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <location filename="../packaging/message_box.cpp" line="+24"/>
        <source>Skitterfall cannot start: it has no home folder to keep its play folder in.</source>
        <translation>Skitterfall kan niet starten: er is geen thuismap om de speelmap in te bewaren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither HOME nor XDG_DATA_HOME is set to an absolute path.</source>
        <translation>HOME noch XDG_DATA_HOME is een absoluut pad.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skitterfall cannot start: its play folder %1 cannot be made.</source>
        <translation>Skitterfall kan niet starten: de speelmap %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skitterfall cannot start: its pictures cannot be copied into its play folder %1.</source>
        <translation>Skitterfall kan niet starten: de afbeeldingen kunnen niet naar de speelmap %1 worden gekopieerd.</translation>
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
        <translation>Speelveld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your man stands at the left. Bugs crawl in along the ground, flies wobble through the air, clouds drift along the top and drop more of them, and every tenth level brings bosses. Drag the bomb over them before any of them reaches your man.</source>
        <translation>Je mannetje staat links. Beestjes kruipen over de grond, vliegen fladderen door de lucht, wolken drijven langs de bovenkant en laten er nog meer vallen, en elk tiende level komen er eindbazen. Sleep de bom over ze heen voordat een van hen je mannetje bereikt.</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../runtime/runtime_error.cpp" line="+14"/>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal error</source>
        <translation>Interne fout</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subscript out of range</source>
        <translation>Index buiten bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Typen komen niet overeen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Path/File access error</source>
        <translation>Fout bij toegang tot pad of bestand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid picture</source>
        <translation>Ongeldige afbeelding</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>Runtime-fout &apos;%1&apos;:</translation>
    </message>
</context>
</TS>
