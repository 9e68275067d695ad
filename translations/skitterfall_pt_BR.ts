<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Um pequeno jogo de arcade: arraste a bomba sobre os insetos antes que cheguem ao seu boneco.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With no option the game starts; see skitterfall(6).</source>
        <translation>Sem opção, o jogo começa; veja skitterfall(6).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print this help and exit</source>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>print the name and version and exit</source>
        <translation>mostra o nome e a versão e sai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
</context>
<context>
    <name>FrmCheat</name>
    <message>
        <location filename="../shell/frm_cheat.cpp" line="+24"/>
        <source>Enter a level number...</source>
        <translation>Digite um nível...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cheat</source>
        <translation>Trapaça</translation>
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
        <translation>Arraste a bomba sobre os inimigos para explodi-los: pressione-a e arraste com o ponteiro ou um dedo, ou pressione uma seta para pegá-la e movê-la passo a passo; Espaço, Enter ou Esc a soltam.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View Scores</source>
        <translation>&amp;Ver recordes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cheat!</source>
        <translation>&amp;Trapaça!</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1: a boss wave!</source>
        <translation>%1: uma onda de chefes!</translation>
    </message>
</context>
<context>
    <name>FrmName</name>
    <message>
        <location filename="../shell/frm_name.cpp" line="+19"/>
        <source>You got a high score! Type in your name...</source>
        <translation>Novo recorde! Digite seu nome...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type in your name</source>
        <translation>Digite seu nome</translation>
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
        <translation>#                   Nome              Nível     Tempo</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <location filename="../shell/accessible_windows.cpp" line="+42"/>
        <source>%1 no name, level %2, time %3</source>
        <translation>%1 sem nome, nível %2, tempo %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, level %3, time %4</source>
        <translation>%1 %2, nível %3, tempo %4</translation>
    </message>
</context>
<context>
    <name>FrmSplash</name>
    <message>
        <location filename="../shell/frm_splash.cpp" line="+55"/>
        <source>Welcome!</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Skitterfall</source>
        <translation>Skitterfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click the picture, or press Enter, Space or Escape, to start the game.</source>
        <translation>Clique na imagem ou pressione Enter, Espaço ou Esc para começar o jogo.</translation>
    </message>
    <message>
        <location filename="../shell/accessible_windows.cpp" line="+108"/>
        <source>Click to start</source>
        <translation>Clique para começar</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <location filename="../game/shown_texts.h" line="+17"/>
        <source>Level </source>
        <translation>Nível </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time = </source>
        <translation>Tempo = </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Un&amp;Pause</source>
        <translation>Sair da &amp;pausa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Congrats!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Welcome to level </source>
        <translation>Bem-vindo ao nível </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YOU LOSE!!!</source>
        <translation>VOCÊ PERDEU!!!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An enemy got you! Game over.</source>
        <translation>Um inimigo pegou você! Fim de jogo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>- Jogo simples. Clique na bomba, segure o<byte value="xd"/>
botão e arraste-a por cima de todos os<byte value="xd"/>
insetos e nuvens que aparecerem.<byte value="xd"/>
Se qualquer coisa chegar perto do seu boneco,<byte value="xd"/>
até uma nuvem lá em cima, você perde.<byte value="xd"/>
- A trapaça leva você na hora para qualquer<byte value="xd"/>
nível que quiser. Mas acima do nível 30<byte value="xd"/>
fica insano.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Made by the Skitterfall developers</source>
        <translation>Feito pelos desenvolvedores do Skitterfall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version </source>
        <translation>Versão </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August 26th, 2003</source>
        <translation>26 de agosto de 2003</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <location filename="../packaging/message_box.cpp" line="+24"/>
        <source>Skitterfall cannot start: it has no home folder to keep its play folder in.</source>
        <translation>O Skitterfall não pode iniciar: não há pasta pessoal para guardar a pasta de jogo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither HOME nor XDG_DATA_HOME is set to an absolute path.</source>
        <translation>Nem HOME nem XDG_DATA_HOME apontam para um caminho absoluto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skitterfall cannot start: its play folder %1 cannot be made.</source>
        <translation>O Skitterfall não pode iniciar: não foi possível criar a pasta de jogo %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skitterfall cannot start: its pictures cannot be copied into its play folder %1.</source>
        <translation>O Skitterfall não pode iniciar: não foi possível copiar as imagens para a pasta de jogo %1.</translation>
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
        <translation>Campo de jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your man stands at the left. Bugs crawl in along the ground, flies wobble through the air, clouds drift along the top and drop more of them, and every tenth level brings bosses. Drag the bomb over them before any of them reaches your man.</source>
        <translation>Seu boneco fica à esquerda. Insetos rastejam pelo chão, moscas voam aos trancos, nuvens passam lá em cima e soltam mais deles, e a cada dez níveis chegam chefões. Arraste a bomba sobre eles antes que algum chegue ao seu boneco.</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <location filename="../runtime/runtime_error.cpp" line="+14"/>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internal error</source>
        <translation>Erro interno</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Subscript out of range</source>
        <translation>Índice fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho ou arquivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid picture</source>
        <translation>Imagem inválida</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Run-time error &apos;%1&apos;:</source>
        <translation>Erro em tempo de execução &apos;%1&apos;:</translation>
    </message>
</context>
</TS>
