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

Qt's own options (-platform, -style, ...) are accepted too.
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
        <source>scalindo: unknown option '%1'
Try 'scalindo --help'.
</source>
        <translation>scalindo: opção desconhecida '%1'
Tente 'scalindo --help'.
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
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</source>
        <translation>Todos os arquivos compatíveis/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)//</source>
        <translation>Formato JPEG (*.jpg)/Formato BMP (*.bmp)/Formato GIF (*.gif)/Formato JPEG 2000 (*.jp2)/Formato TIFF (*.tif)/Formato PNG (*.png)/Formato ICON (*.ico)/Formato WebP (*.webp)/Formato AVIF (*.avif)//</translation>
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
        <source>Output folder "%s" does NOT exist.<byte value="xd" />
<byte value="xd" />
Do you want to create it?</source>
        <translation>A pasta de saída "%s" NÃO existe.

Deseja criá-la?</translation>
    </message>
    <message>
        <source>Failed to create the folder "%s".</source>
        <translation>Falha ao criar a pasta "%s".</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>Arquivo BSX (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file "%s".</source>
        <translation>NÃO foi possível salvar o arquivo "%s".</translation>
    </message>
    <message>
        <source>Can NOT load the file "%s".</source>
        <translation>NÃO foi possível carregar o arquivo "%s".</translation>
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
        <source>Save Setting...</source>
        <translation>Salvar...</translation>
    </message>
    <message>
        <source>Load Setting...</source>
        <translation>Carregar...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <source>Percentage</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Switch Width and Height to match long sides</source>
        <translation>Trocar largura e altura conforme o lado maior</translation>
    </message>
    <message>
        <source>Preserve Aspect Ratio</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <source>Don't resize when original size is less then the new one</source>
        <translation>Não redimensionar se o original for menor que o novo tamanho</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <source>The output folder "%1" is too long to be kept: at most %2 bytes.</source>
        <translation>A pasta de saída "%1" é longa demais para ser guardada: no máximo %2 bytes.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de saída:</translation>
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
        <source>Keep original date/time attributes</source>
        <translation>Manter data e hora originais</translation>
    </message>
    <message>
        <source>Ask before overwrite</source>
        <translation>Perguntar antes de substituir</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>In Pixels</source>
        <translation>Em pixels</translation>
    </message>
    <message>
        <source>In Percentage</source>
        <translation>Em porcentagem</translation>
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
        <source>No file manager is available to open the folder "%1".</source>
        <translation>Nenhum gerenciador de arquivos disponível para abrir a pasta "%1".</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Redimensionador e conversor em lote</translation>
    </message>
</context>
</TS>
