<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Uso: scalindo [OPCIÓN]... [ARCHIVO]...
Abre la ventana de Scalindo con las imágenes ARCHIVO... en su lista (una carpeta añade las imágenes que contiene).

  -h, --help     muestra esta ayuda y sale
  -v, --version  muestra la versión y sale

También se aceptan las opciones propias de Qt (-platform, -style, ...).
scalindo-batch convierte desde un terminal: véase scalindo-batch --help.
</translation>
    </message>
    <message>
        <source>scalindo: unknown option '%1'
Try 'scalindo --help'.
</source>
        <translation>scalindo: opción desconocida '%1'
Pruebe 'scalindo --help'.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vandrel Scalindo...</source>
        <translation>&amp;Acerca de Vandrel Scalindo...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>Todos los archivos compatibles/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)//</source>
        <translation>Formato JPEG (*.jpg)/Formato BMP (*.bmp)/Formato GIF (*.gif)/Formato JPEG 2000 (*.jp2)/Formato TIFF (*.tif)/Formato PNG (*.png)/Formato ICON (*.ico)/Formato WebP (*.webp)/Formato AVIF (*.avif)//</translation>
    </message>
    <message>
        <source>Select Output Folder:</source>
        <translation>Seleccione la carpeta de salida:</translation>
    </message>
    <message>
        <source>The image files you selected is empty.</source>
        <translation>La lista de imágenes seleccionadas está vacía.</translation>
    </message>
    <message>
        <source>New Width must be greater than 0.</source>
        <translation>El nuevo ancho debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>New Percentage must be greater than 0.</source>
        <translation>El nuevo porcentaje debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Output folder has not been specified.</source>
        <translation>No se ha indicado la carpeta de salida.</translation>
    </message>
    <message>
        <source>New Height must be greater than 0.</source>
        <translation>El nuevo alto debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Output folder "%s" does NOT exist.<byte value="xd" />
<byte value="xd" />
Do you want to create it?</source>
        <translation>La carpeta de salida "%s" NO existe.

¿Desea crearla?</translation>
    </message>
    <message>
        <source>Failed to create the folder "%s".</source>
        <translation>No se pudo crear la carpeta "%s".</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>Archivo BSX (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file "%s".</source>
        <translation>NO se puede guardar el archivo "%s".</translation>
    </message>
    <message>
        <source>Can NOT load the file "%s".</source>
        <translation>NO se puede cargar el archivo "%s".</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. Select Image Files</source>
        <translation>1. Seleccionar imágenes</translation>
    </message>
    <message>
        <source>2. Output Options</source>
        <translation>2. Opciones de salida</translation>
    </message>
    <message>
        <source>3. Convert Options</source>
        <translation>3. Opciones de conversión</translation>
    </message>
    <message>
        <source>FINISH !</source>
        <translation>¡TERMINAR!</translation>
    </message>
    <message>
        <source>About Vandrel Scalindo</source>
        <translation>Acerca de Vandrel Scalindo</translation>
    </message>
    <message>
        <source>Vandrel Scalindo Version %1</source>
        <translation>Vandrel Scalindo versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be converted.</source>
        <translation>No se pudieron convertir %1 de %2 archivos.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Detalles...</translation>
    </message>
    <message>
        <source>The conversion could not be started.</source>
        <translation>No se pudo iniciar la conversión.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Save Setting...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>Load Setting...</source>
        <translation>Cargar...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>N&amp;oToAll</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Y&amp;esToAll</source>
        <translation>S&amp;í a todo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>The file already exists, overwrite?</source>
        <translation>El archivo ya existe. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Switch Width and Height to match long sides</source>
        <translation>Intercambiar ancho y alto según el lado largo</translation>
    </message>
    <message>
        <source>Preserve Aspect Ratio</source>
        <translation>Mantener proporción</translation>
    </message>
    <message>
        <source>Don't resize when original size is less then the new one</source>
        <translation>No redimensionar si el original es menor que el nuevo tamaño</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Añadir un número</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>Quitar metadatos (EXIF, GPS, número de serie de la cámara)</translation>
    </message>
    <message>
        <source>Convert colours to sRGB</source>
        <translation>Convertir los colores a sRGB</translation>
    </message>
    <message>
        <source>JPEG/WebP/AVIF quality:</source>
        <translation>Calidad JPEG/WebP/AVIF:</translation>
    </message>
    <message>
        <source>Background for transparency:</source>
        <translation>Fondo para la transparencia:</translation>
    </message>
    <message>
        <source>When a file exists:</source>
        <translation>Si un archivo existe:</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>The output folder "%1" is too long to be kept: at most %2 bytes.</source>
        <translation>La carpeta de salida "%1" es demasiado larga para guardarla: %2 bytes como máximo.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato de salida:</translation>
    </message>
    <message>
        <source>(save by original format!!!)</source>
        <translation>(guardar en el formato original!!!)</translation>
    </message>
    <message>
        <source>(Files will be saved in original folder!!!)</source>
        <translation>(¡¡¡Los archivos se guardarán en la carpeta original!!!)</translation>
    </message>
    <message>
        <source>Keep original date/time attributes</source>
        <translation>Conservar la fecha y hora originales</translation>
    </message>
    <message>
        <source>Ask before overwrite</source>
        <translation>Preguntar antes de sobrescribir</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>In Pixels</source>
        <translation>En píxeles</translation>
    </message>
    <message>
        <source>In Percentage</source>
        <translation>En porcentaje</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licencia:</translation>
    </message>
    <message>
        <source>Proprietary: all rights reserved by the Scalindo developers.</source>
        <translation>Privativa: todos los derechos reservados por los desarrolladores de Scalindo.</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Bibliotecas:</translation>
    </message>
    <message>
        <source>No file manager is available to open the folder "%1".</source>
        <translation>No hay ningún gestor de archivos disponible para abrir la carpeta "%1".</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Redimensionador y conversor por lotes</translation>
    </message>
</context>
</TS>
