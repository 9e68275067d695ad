<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../shell/command_line.cpp" line="+15"/>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A small arcade game: drag the bomb over the bugs before they reach your man.</source>
        <translation>Mała gra zręcznościowa: przeciągnij bombę nad robakami, zanim dotrą do twojego ludzika.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With no option the game starts; see skitterfall(6).</source>
        <translation>Bez opcji zaczyna się gra; zob. skitterfall(6).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print this help and exit</source>
        <translation>wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print the name and version and exit</source>
        <translation>wyświetla nazwę i wersję i kończy działanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
</context>
<context>
    <name>FrmCheat</name>
    <message>
        <location filename="../shell/frm_cheat.cpp" line="+24"/>
        <source>Enter a level number...</source>
        <translation>Podaj poziom...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cheat</source>
        <translation>Kody</translation>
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
        <translation>Przeciągnij bombę nad wrogami, aby ich wysadzić: naciśnij ją i przeciągnij wskaźnikiem lub palcem albo naciśnij strzałkę, aby ją podnieść i przesuwać krok po kroku; Spacja, Enter lub Esc ją puszcza.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Scores</source>
        <translation>&amp;Wyniki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;O grze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cheat!</source>
        <translation>&amp;Kody!</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1: a boss wave!</source>
        <translation>%1: fala bossów!</translation>
    </message>
</context>
<context>
    <name>FrmName</name>
    <message>
        <location filename="../shell/frm_name.cpp" line="+19"/>
        <source>You got a high score! Type in your name...</source>
        <translation>Rekord! Wpisz swoje imię...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type in your name</source>
        <translation>Wpisz swoje imię</translation>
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
        <translation>#                   Imię                 Etap      Czas</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Erase</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <location filename="../shell/accessible_windows.cpp" line="+42"/>
        <source>%1 no name, level %2, time %3</source>
        <translation>%1 bez imienia, poziom %2, czas %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, level %3, time %4</source>
        <translation>%1 %2, poziom %3, czas %4</translation>
    </message>
</context>
<context>
    <name>FrmSplash</name>
    <message>
        <location filename="../shell/frm_splash.cpp" line="+55"/>
        <source>Welcome!</source>
        <translation>Witaj!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Skitterfall</source>
        <translation>Skitterfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the picture, or press Enter, Space or Escape, to start the game.</source>
        <translation>Kliknij obrazek albo naciśnij Enter, Spację lub Esc, aby zacząć grę.</translation>
    </message>
    <message>
        <location filename="../shell/accessible_windows.cpp" line="+108"/>
        <source>Click to start</source>
        <translation>Kliknij, aby zacząć</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../game/shown_texts.h" line="+17"/>
        <source>Level </source>
        <translation>Poziom </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time = </source>
        <translation>Czas = </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pause</source>
        <translation>&amp;Wstrzymaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un&amp;Pause</source>
        <translation>&amp;Wznów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congrats!</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to level </source>
        <translation>Witaj na poziomie </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YOU LOSE!!!</source>
        <translation>PRZEGRANA!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An enemy got you! Game over.</source>
        <translation>Dopadł cię wróg! Koniec gry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <translation>- Prosta gra. Kliknij bombę, przytrzymaj<byte value="xd"/>
przycisk i przeciągnij ją nad wszystkimi<byte value="xd"/>
robakami i chmurami, które się pojawią.<byte value="xd"/>
Gdy cokolwiek dotrze do twojego ludzika,<byte value="xd"/>
nawet chmura nad nim, przegrywasz.<byte value="xd"/>
- Kody od razu przeniosą cię na dowolny<byte value="xd"/>
poziom. Ale wszystko powyżej poziomu 30<byte value="xd"/>
to już szaleństwo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by the Skitterfall developers</source>
        <translation>Stworzona przez twórców Skitterfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version </source>
        <translation>Wersja </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August 26th, 2003</source>
        <translation>26 sierpnia 2003</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <location filename="../packaging/message_box.cpp" line="+24"/>
        <source>Skitterfall cannot start: it has no home folder to keep its play folder in.</source>
        <translation>Nie można uruchomić Skitterfall: brak katalogu domowego na katalog gry.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither HOME nor XDG_DATA_HOME is set to an absolute path.</source>
        <translation>Ani HOME, ani XDG_DATA_HOME nie jest ścieżką bezwzględną.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skitterfall cannot start: its play folder %1 cannot be made.</source>
        <translation>Nie można uruchomić Skitterfall: nie da się utworzyć katalogu gry %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skitterfall cannot start: its pictures cannot be copied into its play folder %1.</source>
        <translation>Nie można uruchomić Skitterfall: nie da się skopiować obrazków do katalogu gry %1.</translation>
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
        <translation>Plansza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your man stands at the left. Bugs crawl in along the ground, flies wobble through the air, clouds drift along the top and drop more of them, and every tenth level brings bosses. Drag the bomb over them before any of them reaches your man.</source>
        <translation>Twój ludzik stoi po lewej. Robaki pełzną po ziemi, muchy zygzakują w powietrzu, chmury suną górą i zrzucają kolejne, a co dziesiąty poziom przynosi bossów. Przeciągnij nad nimi bombę, zanim któryś dotrze do twojego ludzika.</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../runtime/runtime_error.cpp" line="+14"/>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal error</source>
        <translation>Błąd wewnętrzny</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subscript out of range</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Path/File access error</source>
        <translation>Błąd dostępu do ścieżki lub pliku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid picture</source>
        <translation>Nieprawidłowy obraz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>Błąd wykonania &apos;%1&apos;:</translation>
    </message>
</context>
</TS>
