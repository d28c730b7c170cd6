<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Startup</name>
    <message>
        <source>Usage: scalindo [OPTION]... [FILE]...
Opens the Scalindo window with the pictures FILE... in its list (a folder adds the pictures inside it).

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s own options (-platform, -style, ...) are accepted too.
scalindo-batch converts from a terminal: see scalindo-batch --help.
</source>
        <translation>Uso: scalindo [OPÇÃO]... [ARQUIVO]...
Abre a janela do Scalindo com as imagens ARQUIVO... na lista (uma pasta adiciona as imagens dentro dela).

  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai

As opções do próprio Qt (-platform, -style, ...) também são aceitas.
scalindo-batch converte pelo terminal: veja scalindo-batch --help.
</translation>
    </message>
    <message>
        <source>scalindo: unknown option &apos;%1&apos;
Try &apos;scalindo --help&apos;.
</source>
        <translation>scalindo: opção desconhecida &apos;%1&apos;
Tente &apos;scalindo --help&apos;.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vandrel Scalindo...</source>
        <translation>&amp;Sobre o Vandrel Scalindo...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</source>
        <translation>Todos os arquivos compatíveis/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)/JPEG XL Format (*.jxl)/HEIC Format (*.heic)//</source>
        <translation>Formato JPEG (*.jpg)/Formato BMP (*.bmp)/Formato GIF (*.gif)/Formato JPEG 2000 (*.jp2)/Formato TIFF (*.tif)/Formato PNG (*.png)/Formato ICON (*.ico)/Formato WebP (*.webp)/Formato AVIF (*.avif)/Formato JPEG XL (*.jxl)/Formato HEIC (*.heic)//</translation>
    </message>
    <message>
        <source>Select Output Folder:</source>
        <translation>Selecione a pasta de saída:</translation>
    </message>
    <message>
        <source>The image files you selected is empty.</source>
        <translation>A lista de imagens selecionadas está vazia.</translation>
    </message>
    <message>
        <source>New Width must be greater than 0.</source>
        <translation>A nova largura deve ser maior que 0.</translation>
    </message>
    <message>
        <source>New Percentage must be greater than 0.</source>
        <translation>A nova porcentagem deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Output folder has not been specified.</source>
        <translation>A pasta de saída não foi informada.</translation>
    </message>
    <message>
        <source>New Height must be greater than 0.</source>
        <translation>A nova altura deve ser maior que 0.</translation>
    </message>
    <message>
        <source>Output folder &quot;%s&quot; does NOT exist.<byte value="xd"/>
<byte value="xd"/>
Do you want to create it?</source>
        <translation>A pasta de saída &quot;%s&quot; NÃO existe.<byte value="xd"/>
<byte value="xd"/>
Deseja criá-la?</translation>
    </message>
    <message>
        <source>Failed to create the folder &quot;%s&quot;.</source>
        <translation>Falha ao criar a pasta &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>Arquivo BSX (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file &quot;%s&quot;.</source>
        <translation>NÃO foi possível salvar o arquivo &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Can NOT load the file &quot;%s&quot;.</source>
        <translation>NÃO foi possível carregar o arquivo &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>This will replace 1 original picture. Replace it?</source>
        <translation>Isso substituirá 1 imagem original. Substituí-la?</translation>
    </message>
    <message>
        <source>This will replace %s original pictures. Replace them?</source>
        <translation>Isso substituirá %s imagens originais. Substituí-las?</translation>
    </message>
    <message>
        <source>%1 converted, %2 with warnings, %3 skipped, %4 failed, %5 not started</source>
        <translation>Convertidos: %1, com avisos: %2, ignorados: %3, com falha: %4, não iniciados: %5</translation>
    </message>
    <message>
        <source>The conversion has finished.</source>
        <translation>A conversão foi concluída.</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>A conversão foi interrompida.</translation>
    </message>
    <message>
        <source>These files are not pictures and were not added:</source>
        <translation>Estes arquivos não são imagens e não foram adicionados:</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Arquivos de imagem</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Size in pixels</source>
        <translation>Tamanho em pixels</translation>
    </message>
    <message>
        <source>Size in percent</source>
        <translation>Tamanho em porcentagem</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Nova largura</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Nova altura</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>The pictures to convert. Drop files or folders here; Delete removes the selected ones; a click on a column title sorts the list.</source>
        <translation>As imagens a converter. Solte arquivos ou pastas aqui; Delete remove os selecionados; um clique no título de uma coluna ordena a lista.</translation>
    </message>
    <message>
        <source>Choose pictures to add to the list.</source>
        <translation>Escolher imagens para adicionar à lista.</translation>
    </message>
    <message>
        <source>Remove the selected pictures from the list.</source>
        <translation>Remover da lista as imagens selecionadas.</translation>
    </message>
    <message>
        <source>Remove every picture from the list.</source>
        <translation>Remover todas as imagens da lista.</translation>
    </message>
    <message>
        <source>Show a small picture of the selected file.</source>
        <translation>Mostrar uma miniatura do arquivo selecionado.</translation>
    </message>
    <message>
        <source>A small picture of the selected file.</source>
        <translation>Uma miniatura do arquivo selecionado.</translation>
    </message>
    <message>
        <source>Give each converted picture the date and time of its original.</source>
        <translation>Dar a cada imagem convertida a data e a hora do original.</translation>
    </message>
    <message>
        <source>Ask before a converted picture replaces an existing file.</source>
        <translation>Perguntar antes que uma imagem convertida substitua um arquivo existente.</translation>
    </message>
    <message>
        <source>Convert to the format chosen beside it; when off, each picture keeps its own format.</source>
        <translation>Converter para o formato escolhido ao lado; se desmarcado, cada imagem mantém o próprio formato.</translation>
    </message>
    <message>
        <source>The format of the converted pictures.</source>
        <translation>O formato das imagens convertidas.</translation>
    </message>
    <message>
        <source>Save into the folder chosen beside it; when off, each picture is saved beside its original.</source>
        <translation>Salvar na pasta escolhida ao lado; se desmarcado, cada imagem é salva ao lado do original.</translation>
    </message>
    <message>
        <source>The folder the converted pictures go to. A name without a slash is a folder beside the first picture.</source>
        <translation>A pasta para onde vão as imagens convertidas. Um nome sem barra é uma pasta ao lado da primeira imagem.</translation>
    </message>
    <message>
        <source>Choose the output folder.</source>
        <translation>Escolher a pasta de saída.</translation>
    </message>
    <message>
        <source>Change the size of the pictures.</source>
        <translation>Alterar o tamanho das imagens.</translation>
    </message>
    <message>
        <source>Give the new size in pixels.</source>
        <translation>Informar o novo tamanho em pixels.</translation>
    </message>
    <message>
        <source>Give the new size as a percentage of the original.</source>
        <translation>Informar o novo tamanho como porcentagem do original.</translation>
    </message>
    <message>
        <source>The new width and height in pixels, and how pictures fit them.</source>
        <translation>A nova largura e altura em pixels, e como as imagens se ajustam a elas.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>O novo tamanho como porcentagem do original.</translation>
    </message>
    <message>
        <source>The largest width in pixels. The arrow keys step it.</source>
        <translation>A largura máxima em pixels. As teclas de seta a alteram passo a passo.</translation>
    </message>
    <message>
        <source>The largest height in pixels. The arrow keys step it.</source>
        <translation>A altura máxima em pixels. As teclas de seta a alteram passo a passo.</translation>
    </message>
    <message>
        <source>Swap width and height for pictures whose long side is the other one.</source>
        <translation>Trocar largura e altura nas imagens cujo lado maior é o outro.</translation>
    </message>
    <message>
        <source>Keep the proportions of each picture.</source>
        <translation>Manter as proporções de cada imagem.</translation>
    </message>
    <message>
        <source>Leave pictures that are already smaller than the new size as they are.</source>
        <translation>Deixar como estão as imagens que já são menores que o novo tamanho.</translation>
    </message>
    <message>
        <source>The new size in percent of the original: 50 halves each side. The arrow keys step it.</source>
        <translation>O novo tamanho em porcentagem do original: 50 reduz cada lado pela metade. As teclas de seta o alteram passo a passo.</translation>
    </message>
    <message>
        <source>Step the value up or down.</source>
        <translation>Aumentar ou diminuir o valor um passo.</translation>
    </message>
    <message>
        <source>About the program.</source>
        <translation>Sobre o programa.</translation>
    </message>
    <message>
        <source>Save the current options to a settings file.</source>
        <translation>Salvar as opções atuais em um arquivo de configurações.</translation>
    </message>
    <message>
        <source>Load the options from a settings file.</source>
        <translation>Carregar as opções de um arquivo de configurações.</translation>
    </message>
    <message>
        <source>More options: quality, metadata, background colour and existing files.</source>
        <translation>Mais opções: qualidade, metadados, cor de fundo e arquivos existentes.</translation>
    </message>
    <message>
        <source>Convert every picture in the list with these options.</source>
        <translation>Converter todas as imagens da lista com estas opções.</translation>
    </message>
    <message>
        <source>Open the output folder.</source>
        <translation>Abrir a pasta de saída.</translation>
    </message>
    <message>
        <source>Stop the conversion; once it has ended, close this window.</source>
        <translation>Interromper a conversão; depois de concluída, fechar esta janela.</translation>
    </message>
    <message>
        <source>List the files that failed or were converted with warnings.</source>
        <translation>Listar os arquivos que falharam ou foram convertidos com avisos.</translation>
    </message>
    <message>
        <source>How many of the files are done.</source>
        <translation>Quantos dos arquivos estão prontos.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>The outputs made of each file, in order. The first is the main window&apos;s own settings.</source>
        <translation>As saídas criadas de cada arquivo, em ordem. A primeira são as configurações da janela principal.</translation>
    </message>
    <message>
        <source>Add an output made of each file as well.</source>
        <translation>Adicionar outra saída criada de cada arquivo.</translation>
    </message>
    <message>
        <source>Change the selected output.</source>
        <translation>Alterar a saída selecionada.</translation>
    </message>
    <message>
        <source>Remove the selected output.</source>
        <translation>Remover a saída selecionada.</translation>
    </message>
    <message>
        <source>Add a named output: the shipped ones, then your own.</source>
        <translation>Adicionar uma saída com nome: primeiro as incluídas, depois as suas.</translation>
    </message>
    <message>
        <source>Keep the selected output as a preset of your own.</source>
        <translation>Guardar a saída selecionada como predefinição própria.</translation>
    </message>
    <message>
        <source>How many files each picture in the list gives.</source>
        <translation>Quantos arquivos cada imagem da lista gera.</translation>
    </message>
    <message>
        <source>How the size is found: a box or a percentage as in the main window, an edge&apos;s length, or a fill cropped to exactly the width and height.</source>
        <translation>Como o tamanho é obtido: uma caixa ou porcentagem como na janela principal, o comprimento de um lado, ou um preenchimento cortado exatamente na largura e altura.</translation>
    </message>
    <message>
        <source>Which part of the picture a fill keeps: the centre, an edge, a corner or the subject.</source>
        <translation>Qual parte da imagem o preenchimento mantém: o centro, uma borda, um canto ou o motivo.</translation>
    </message>
    <message>
        <source>The largest file wanted: the highest quality that fits is chosen.</source>
        <translation>O maior arquivo desejado: é escolhida a maior qualidade que cabe.</translation>
    </message>
    <message>
        <source>A light sharpening after the picture is made smaller.</source>
        <translation>Uma leve nitidez depois que a imagem é reduzida.</translation>
    </message>
    <message>
        <source>Keep the original file when the new one, of the same size and format, would be larger.</source>
        <translation>Manter o arquivo original quando o novo, do mesmo tamanho e formato, seria maior.</translation>
    </message>
    <message>
        <source>What {output} stands for in the name.</source>
        <translation>O que {output} representa no nome.</translation>
    </message>
    <message>
        <source>The file name: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; &quot;/&quot; makes folders.</source>
        <translation>O nome do arquivo: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; &quot;/&quot; cria pastas.</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Nome de exemplo</translation>
    </message>
    <message>
        <source>The name the first file in the list gets.</source>
        <translation>O nome que o primeiro arquivo da lista recebe.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. Select Image Files</source>
        <translation>1. Selecionar imagens</translation>
    </message>
    <message>
        <source>2. Output Options</source>
        <translation>2. Opções de saída</translation>
    </message>
    <message>
        <source>3. Convert Options</source>
        <translation>3. Opções de conversão</translation>
    </message>
    <message>
        <source>FINISH !</source>
        <translation>CONCLUIR!</translation>
    </message>
    <message>
        <source>About Vandrel Scalindo</source>
        <translation>Sobre o Vandrel Scalindo</translation>
    </message>
    <message>
        <source>Vandrel Scalindo Version %1</source>
        <translation>Vandrel Scalindo versão %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be converted.</source>
        <translation>%1 de %2 arquivos não puderam ser convertidos.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Detalhes...</translation>
    </message>
    <message>
        <source>%1 of %2 files were converted with warnings.</source>
        <translation>%1 de %2 arquivos foram convertidos com avisos.</translation>
    </message>
    <message>
        <source>%1 of %2 files were replaced by a later file of the batch.</source>
        <translation>%1 de %2 arquivos foram substituídos por um arquivo posterior do lote.</translation>
    </message>
    <message>
        <source>The conversion could not be started.</source>
        <translation>Não foi possível iniciar a conversão.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Parando...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>N&amp;oToAll</source>
        <translation>N&amp;ão para todos</translation>
    </message>
    <message>
        <source>Y&amp;esToAll</source>
        <translation>S&amp;im para todos</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The file already exists, overwrite?</source>
        <translation>O arquivo já existe. Substituir?</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Adicionar um número</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>Remover metadados (EXIF, GPS, número de série da câmera)</translation>
    </message>
    <message>
        <source>Convert colours to sRGB</source>
        <translation>Converter cores para sRGB</translation>
    </message>
    <message>
        <source>JPEG/WebP/AVIF quality:</source>
        <translation>Qualidade JPEG/WebP/AVIF:</translation>
    </message>
    <message>
        <source>Background for transparency:</source>
        <translation>Fundo para transparência:</translation>
    </message>
    <message>
        <source>When a file exists:</source>
        <translation>Quando um arquivo existir:</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is too long to be kept: at most %2 bytes.</source>
        <translation>A pasta de saída &quot;%1&quot; é longa demais para ser guardada: no máximo %2 bytes.</translation>
    </message>
    <message>
        <source>(save by original format!!!)</source>
        <translation>(salvar no formato original!!!)</translation>
    </message>
    <message>
        <source>(Files will be saved in original folder!!!)</source>
        <translation>(Os arquivos serão salvos na pasta original!!!)</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licença:</translation>
    </message>
    <message>
        <source>Proprietary: all rights reserved by the Scalindo developers.</source>
        <translation>Proprietária: todos os direitos reservados aos desenvolvedores do Scalindo.</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Bibliotecas:</translation>
    </message>
    <message>
        <source>No file manager is available to open the folder &quot;%1&quot;.</source>
        <translation>Nenhum gerenciador de arquivos disponível para abrir a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Redimensionador e conversor em lote</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>Con&amp;verter</translation>
    </message>
    <message>
        <source>&amp;Save Setting...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>Load Sett&amp;ing...</source>
        <translation>&amp;Carregar...</translation>
    </message>
    <message>
        <source>Optio&amp;ns...</source>
        <translation>Op&amp;ções...</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>Per&amp;centage</source>
        <translation>P&amp;orcentagem</translation>
    </message>
    <message>
        <source>New &amp;Width</source>
        <translation>Lar&amp;gura</translation>
    </message>
    <message>
        <source>New &amp;Height</source>
        <translation>&amp;Altura</translation>
    </message>
    <message>
        <source>Switch Width and Height to &amp;match long sides</source>
        <translation>&amp;Trocar largura e altura conforme o lado maior</translation>
    </message>
    <message>
        <source>Pr&amp;eserve Aspect Ratio</source>
        <translation>&amp;Manter proporção</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t resize when original size is less then the new one</source>
        <translation>Não redimensionar se o original for menor &amp;que o novo tamanho</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>Ad&amp;icionar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>Visuali&amp;zar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Proc&amp;urar...</translation>
    </message>
    <message>
        <source>Output Pa&amp;th:</source>
        <translation>&amp;Pasta:</translation>
    </message>
    <message>
        <source>Output &amp;Format:</source>
        <translation>&amp;Formato de saída:</translation>
    </message>
    <message>
        <source>&amp;Keep original date/time attributes</source>
        <translation>Manter data e &amp;hora originais</translation>
    </message>
    <message>
        <source>Ask before &amp;overwrite</source>
        <translation>Perguntar antes &amp;de substituir</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>&amp;Escalar</translation>
    </message>
    <message>
        <source>In Pi&amp;xels</source>
        <translation>Em pi&amp;xels</translation>
    </message>
    <message>
        <source>In Percenta&amp;ge</source>
        <translation>Em porce&amp;ntagem</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>Within width and height</source>
        <translation>Dentro da largura e altura</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Longest edge</source>
        <translation>Lado mais longo</translation>
    </message>
    <message>
        <source>Shortest edge</source>
        <translation>Lado mais curto</translation>
    </message>
    <message>
        <source>Fill width and height, crop</source>
        <translation>Preencher largura e altura, cortar</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Format and size</source>
        <translation>Formato e tamanho</translation>
    </message>
    <message>
        <source>Original format</source>
        <translation>Formato original</translation>
    </message>
    <message>
        <source>Keep &amp;aspect ratio</source>
        <translation>Manter &amp;proporção</translation>
    </message>
    <message>
        <source>Match lon&amp;g sides</source>
        <translation>Ajustar lados &amp;longos</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t enlarge</source>
        <translation>&amp;Não ampliar</translation>
    </message>
    <message>
        <source>Subject (attention)</source>
        <translation>Motivo (atenção)</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>Pi&amp;xels:</source>
        <translation>Pi&amp;xels:</translation>
    </message>
    <message>
        <source>P&amp;ercentage:</source>
        <translation>P&amp;orcentagem:</translation>
    </message>
    <message>
        <source>&amp;Crop:</source>
        <translation>&amp;Corte:</translation>
    </message>
    <message>
        <source>Quality and file</source>
        <translation>Qualidade e arquivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>&amp;Progressive JPEG</source>
        <translation>JPEG pro&amp;gressivo</translation>
    </message>
    <message>
        <source>Ne&amp;ver larger than the original</source>
        <translation>Nunca maior q&amp;ue o original</translation>
    </message>
    <message>
        <source>&amp;Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>Remover meta&amp;dados (EXIF, GPS, número de série da câmera)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualidade:</translation>
    </message>
    <message>
        <source>Size &amp;target:</source>
        <translation>Tamanho &amp;alvo:</translation>
    </message>
    <message>
        <source>S&amp;harpen:</source>
        <translation>Nit&amp;idez:</translation>
    </message>
    <message>
        <source>Chr&amp;oma:</source>
        <translation>Cro&amp;minância:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Rótulo:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Nom&amp;e:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Exemplo:</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Saídas</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Add p&amp;reset</source>
        <translation>Adicionar &amp;predefinição</translation>
    </message>
    <message>
        <source>&amp;Save as preset...</source>
        <translation>&amp;Salvar como predefinição...</translation>
    </message>
    <message>
        <source>Main window: %1</source>
        <translation>Janela principal: %1</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Salvar como predefinição</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nome da predefinição:</translation>
    </message>
    <message>
        <source>A preset needs a name of one line, at most 200 bytes.</source>
        <translation>Uma predefinição precisa de um nome de uma linha, com no máximo 200 bytes.</translation>
    </message>
    <message>
        <source>There are already %1 presets of your own.</source>
        <translation>Já existem %1 predefinições próprias.</translation>
    </message>
    <message>
        <source>original format</source>
        <translation>formato original</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>tamanho original</translation>
    </message>
    <message>
        <source>at most %1 KB</source>
        <translation>no máximo %1 KB</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>top</source>
        <translation>topo</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>topo à direita</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>base à direita</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>base</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>base à esquerda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>topo à esquerda</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>motivo</translation>
    </message>
    <message>
        <source>longest edge %1</source>
        <translation>lado mais longo %1</translation>
    </message>
    <message>
        <source>shortest edge %1</source>
        <translation>lado mais curto %1</translation>
    </message>
    <message>
        <source>fill %1, %2</source>
        <translation>preencher %1, %2</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>qualidade %1</translation>
    </message>
    <message>
        <source>Outputs per file: %1</source>
        <translation>Saídas por arquivo: %1</translation>
    </message>
    <message>
        <source>%1 of %2 outputs could not be made.</source>
        <translation>Não foi possível criar %1 de %2 saídas.</translation>
    </message>
    <message>
        <source>%1 of %2 outputs were made with warnings.</source>
        <translation>%1 de %2 saídas foram criadas com avisos.</translation>
    </message>
</context>
</TS>
