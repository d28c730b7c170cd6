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

Qt&apos;s own options (-platform, -style, ...) are accepted too.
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
        <source>scalindo: unknown option &apos;%1&apos;
Try &apos;scalindo --help&apos;.
</source>
        <translation>scalindo: opción desconocida &apos;%1&apos;
Pruebe &apos;scalindo --help&apos;.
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
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</source>
        <translation>Todos los archivos compatibles/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)/JPEG XL Format (*.jxl)/HEIC Format (*.heic)//</source>
        <translation>Formato JPEG (*.jpg)/Formato BMP (*.bmp)/Formato GIF (*.gif)/Formato JPEG 2000 (*.jp2)/Formato TIFF (*.tif)/Formato PNG (*.png)/Formato ICON (*.ico)/Formato WebP (*.webp)/Formato AVIF (*.avif)/Formato JPEG XL (*.jxl)/Formato HEIC (*.heic)//</translation>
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
        <source>Output folder &quot;%s&quot; does NOT exist.<byte value="xd"/>
<byte value="xd"/>
Do you want to create it?</source>
        <translation>La carpeta de salida &quot;%s&quot; NO existe.<byte value="xd"/>
<byte value="xd"/>
¿Desea crearla?</translation>
    </message>
    <message>
        <source>Failed to create the folder &quot;%s&quot;.</source>
        <translation>No se pudo crear la carpeta &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>Archivo BSX (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file &quot;%s&quot;.</source>
        <translation>NO se puede guardar el archivo &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Can NOT load the file &quot;%s&quot;.</source>
        <translation>NO se puede cargar el archivo &quot;%s&quot;.</translation>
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
    <message>
        <source>This will replace 1 original picture. Replace it?</source>
        <translation>Se reemplazará 1 imagen original. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>This will replace %s original pictures. Replace them?</source>
        <translation>Se reemplazarán %s imágenes originales. ¿Reemplazarlas?</translation>
    </message>
    <message>
        <source>%1 converted, %2 with warnings, %3 skipped, %4 failed, %5 not started</source>
        <translation>Convertidos: %1, con avisos: %2, omitidos: %3, con error: %4, sin empezar: %5</translation>
    </message>
    <message>
        <source>The conversion has finished.</source>
        <translation>La conversión ha terminado.</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>La conversión se ha detenido.</translation>
    </message>
    <message>
        <source>These files are not pictures and were not added:</source>
        <translation>Estos archivos no son imágenes y no se han añadido:</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Size in pixels</source>
        <translation>Tamaño en píxeles</translation>
    </message>
    <message>
        <source>Size in percent</source>
        <translation>Tamaño en porcentaje</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Nuevo ancho</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Nuevo alto</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>The pictures to convert. Drop files or folders here; Delete removes the selected ones; a click on a column title sorts the list.</source>
        <translation>Las imágenes que se convertirán. Suelte aquí archivos o carpetas; Supr quita los seleccionados; un clic en el título de una columna ordena la lista.</translation>
    </message>
    <message>
        <source>Choose pictures to add to the list.</source>
        <translation>Elegir imágenes para añadir a la lista.</translation>
    </message>
    <message>
        <source>Remove the selected pictures from the list.</source>
        <translation>Quitar de la lista las imágenes seleccionadas.</translation>
    </message>
    <message>
        <source>Remove every picture from the list.</source>
        <translation>Quitar todas las imágenes de la lista.</translation>
    </message>
    <message>
        <source>Show a small picture of the selected file.</source>
        <translation>Mostrar una miniatura del archivo seleccionado.</translation>
    </message>
    <message>
        <source>A small picture of the selected file.</source>
        <translation>Una miniatura del archivo seleccionado.</translation>
    </message>
    <message>
        <source>Give each converted picture the date and time of its original.</source>
        <translation>Dar a cada imagen convertida la fecha y hora de su original.</translation>
    </message>
    <message>
        <source>Ask before a converted picture replaces an existing file.</source>
        <translation>Preguntar antes de que una imagen convertida reemplace un archivo existente.</translation>
    </message>
    <message>
        <source>Convert to the format chosen beside it; when off, each picture keeps its own format.</source>
        <translation>Convertir al formato elegido al lado; si está desactivado, cada imagen conserva su formato.</translation>
    </message>
    <message>
        <source>The format of the converted pictures.</source>
        <translation>El formato de las imágenes convertidas.</translation>
    </message>
    <message>
        <source>Save into the folder chosen beside it; when off, each picture is saved beside its original.</source>
        <translation>Guardar en la carpeta elegida al lado; si está desactivado, cada imagen se guarda junto a su original.</translation>
    </message>
    <message>
        <source>The folder the converted pictures go to. A name without a slash is a folder beside the first picture.</source>
        <translation>La carpeta a la que van las imágenes convertidas. Un nombre sin barra es una carpeta junto a la primera imagen.</translation>
    </message>
    <message>
        <source>Choose the output folder.</source>
        <translation>Elegir la carpeta de salida.</translation>
    </message>
    <message>
        <source>Change the size of the pictures.</source>
        <translation>Cambiar el tamaño de las imágenes.</translation>
    </message>
    <message>
        <source>Give the new size in pixels.</source>
        <translation>Indicar el nuevo tamaño en píxeles.</translation>
    </message>
    <message>
        <source>Give the new size as a percentage of the original.</source>
        <translation>Indicar el nuevo tamaño como porcentaje del original.</translation>
    </message>
    <message>
        <source>The new width and height in pixels, and how pictures fit them.</source>
        <translation>El nuevo ancho y alto en píxeles, y cómo se ajustan las imágenes.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>El nuevo tamaño como porcentaje del original.</translation>
    </message>
    <message>
        <source>The largest width in pixels. The arrow keys step it.</source>
        <translation>El ancho máximo en píxeles. Las teclas de flecha lo cambian paso a paso.</translation>
    </message>
    <message>
        <source>The largest height in pixels. The arrow keys step it.</source>
        <translation>El alto máximo en píxeles. Las teclas de flecha lo cambian paso a paso.</translation>
    </message>
    <message>
        <source>Swap width and height for pictures whose long side is the other one.</source>
        <translation>Intercambiar ancho y alto en las imágenes cuyo lado largo es el otro.</translation>
    </message>
    <message>
        <source>Keep the proportions of each picture.</source>
        <translation>Mantener las proporciones de cada imagen.</translation>
    </message>
    <message>
        <source>Leave pictures that are already smaller than the new size as they are.</source>
        <translation>Dejar como están las imágenes que ya son menores que el nuevo tamaño.</translation>
    </message>
    <message>
        <source>The new size in percent of the original: 50 halves each side. The arrow keys step it.</source>
        <translation>El nuevo tamaño en porcentaje del original: 50 reduce cada lado a la mitad. Las teclas de flecha lo cambian paso a paso.</translation>
    </message>
    <message>
        <source>Step the value up or down.</source>
        <translation>Aumentar o disminuir el valor un paso.</translation>
    </message>
    <message>
        <source>About the program.</source>
        <translation>Acerca del programa.</translation>
    </message>
    <message>
        <source>Save the current options to a settings file.</source>
        <translation>Guardar las opciones actuales en un archivo de configuración.</translation>
    </message>
    <message>
        <source>Load the options from a settings file.</source>
        <translation>Cargar las opciones desde un archivo de configuración.</translation>
    </message>
    <message>
        <source>More options: quality, metadata, background colour and existing files.</source>
        <translation>Más opciones: calidad, metadatos, color de fondo y archivos existentes.</translation>
    </message>
    <message>
        <source>Convert every picture in the list with these options.</source>
        <translation>Convertir todas las imágenes de la lista con estas opciones.</translation>
    </message>
    <message>
        <source>Open the output folder.</source>
        <translation>Abrir la carpeta de salida.</translation>
    </message>
    <message>
        <source>Stop the conversion; once it has ended, close this window.</source>
        <translation>Detener la conversión; cuando haya terminado, cerrar esta ventana.</translation>
    </message>
    <message>
        <source>List the files that failed or were converted with warnings.</source>
        <translation>Mostrar los archivos que fallaron o se convirtieron con avisos.</translation>
    </message>
    <message>
        <source>How many of the files are done.</source>
        <translation>Cuántos de los archivos están hechos.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>The outputs made of each file, in order. The first is the main window&apos;s own settings.</source>
        <translation>Las salidas que se crean de cada archivo, en orden. La primera son los ajustes de la ventana principal.</translation>
    </message>
    <message>
        <source>Add an output made of each file as well.</source>
        <translation>Añadir otra salida que se crea de cada archivo.</translation>
    </message>
    <message>
        <source>Change the selected output.</source>
        <translation>Cambiar la salida seleccionada.</translation>
    </message>
    <message>
        <source>Remove the selected output.</source>
        <translation>Quitar la salida seleccionada.</translation>
    </message>
    <message>
        <source>Add a named output: the shipped ones, then your own.</source>
        <translation>Añadir una salida con nombre: primero las incluidas, después las suyas.</translation>
    </message>
    <message>
        <source>Keep the selected output as a preset of your own.</source>
        <translation>Guardar la salida seleccionada como preajuste propio.</translation>
    </message>
    <message>
        <source>How many files each picture in the list gives.</source>
        <translation>Cuántos archivos da cada imagen de la lista.</translation>
    </message>
    <message>
        <source>How the size is found: a box or a percentage as in the main window, an edge&apos;s length, or a fill cropped to exactly the width and height.</source>
        <translation>Cómo se obtiene el tamaño: un recuadro o un porcentaje como en la ventana principal, la longitud de un lado o un relleno recortado exactamente al ancho y alto.</translation>
    </message>
    <message>
        <source>Which part of the picture a fill keeps: the centre, an edge, a corner or the subject.</source>
        <translation>Qué parte de la imagen conserva el relleno: el centro, un borde, una esquina o el motivo.</translation>
    </message>
    <message>
        <source>The largest file wanted: the highest quality that fits is chosen.</source>
        <translation>El archivo más grande deseado: se elige la calidad más alta que cabe.</translation>
    </message>
    <message>
        <source>A light sharpening after the picture is made smaller.</source>
        <translation>Un enfoque suave después de reducir la imagen.</translation>
    </message>
    <message>
        <source>Keep the original file when the new one, of the same size and format, would be larger.</source>
        <translation>Conservar el archivo original cuando el nuevo, del mismo tamaño y formato, sería más grande.</translation>
    </message>
    <message>
        <source>What {output} stands for in the name.</source>
        <translation>Lo que {output} representa en el nombre.</translation>
    </message>
    <message>
        <source>The file name: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; &quot;/&quot; makes folders.</source>
        <translation>El nombre del archivo: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; «/» crea carpetas.</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Nombre de ejemplo</translation>
    </message>
    <message>
        <source>The name the first file in the list gets.</source>
        <translation>El nombre que recibe el primer archivo de la lista.</translation>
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
        <source>%1 of %2 files were converted with warnings.</source>
        <translation>%1 de %2 archivos se convirtieron con advertencias.</translation>
    </message>
    <message>
        <source>%1 of %2 files were replaced by a later file of the batch.</source>
        <translation>%1 de %2 archivos fueron reemplazados por un archivo posterior del lote.</translation>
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
        <source>The output folder &quot;%1&quot; is too long to be kept: at most %2 bytes.</source>
        <translation>La carpeta de salida &quot;%1&quot; es demasiado larga para guardarla: %2 bytes como máximo.</translation>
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
        <source>No file manager is available to open the folder &quot;%1&quot;.</source>
        <translation>No hay ningún gestor de archivos disponible para abrir la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Redimensionador y conversor por lotes</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>&amp;Save Setting...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Load Sett&amp;ing...</source>
        <translation>Ca&amp;rgar...</translation>
    </message>
    <message>
        <source>Optio&amp;ns...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>&amp;Acerca</translation>
    </message>
    <message>
        <source>Per&amp;centage</source>
        <translation>&amp;Porcentaje</translation>
    </message>
    <message>
        <source>New &amp;Width</source>
        <translation>Anc&amp;ho</translation>
    </message>
    <message>
        <source>New &amp;Height</source>
        <translation>A&amp;lto</translation>
    </message>
    <message>
        <source>Switch Width and Height to &amp;match long sides</source>
        <translation>Intercam&amp;biar ancho y alto según el lado largo</translation>
    </message>
    <message>
        <source>Pr&amp;eserve Aspect Ratio</source>
        <translation>&amp;Mantener proporción</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t resize when original size is less then the new one</source>
        <translation>&amp;No redimensionar si el original es menor que el nuevo tamaño</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>Aña&amp;dir...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>V&amp;ista previa</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Output Pa&amp;th:</source>
        <translation>Carpe&amp;ta:</translation>
    </message>
    <message>
        <source>Output &amp;Format:</source>
        <translation>&amp;Formato de salida:</translation>
    </message>
    <message>
        <source>&amp;Keep original date/time attributes</source>
        <translation>Conservar la fecha &amp;y hora originales</translation>
    </message>
    <message>
        <source>Ask before &amp;overwrite</source>
        <translation>Preg&amp;untar antes de sobrescribir</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>E&amp;scalar</translation>
    </message>
    <message>
        <source>In Pi&amp;xels</source>
        <translation>&amp;En píxeles</translation>
    </message>
    <message>
        <source>In Percenta&amp;ge</source>
        <translation>En porcenta&amp;je</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Within width and height</source>
        <translation>Dentro del ancho y el alto</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Longest edge</source>
        <translation>Lado más largo</translation>
    </message>
    <message>
        <source>Shortest edge</source>
        <translation>Lado más corto</translation>
    </message>
    <message>
        <source>Fill width and height, crop</source>
        <translation>Llenar ancho y alto, recortar</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Format and size</source>
        <translation>Formato y tamaño</translation>
    </message>
    <message>
        <source>Original format</source>
        <translation>Formato original</translation>
    </message>
    <message>
        <source>Keep &amp;aspect ratio</source>
        <translation>&amp;Mantener proporción</translation>
    </message>
    <message>
        <source>Match lon&amp;g sides</source>
        <translation>Ajustar lados &amp;largos</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t enlarge</source>
        <translation>&amp;No ampliar</translation>
    </message>
    <message>
        <source>Subject (attention)</source>
        <translation>Motivo (atención)</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Pi&amp;xels:</source>
        <translation>&amp;Píxeles:</translation>
    </message>
    <message>
        <source>P&amp;ercentage:</source>
        <translation>Po&amp;rcentaje:</translation>
    </message>
    <message>
        <source>&amp;Crop:</source>
        <translation>Re&amp;corte:</translation>
    </message>
    <message>
        <source>Quality and file</source>
        <translation>Calidad y archivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>&amp;Progressive JPEG</source>
        <translation>JPEG pro&amp;gresivo</translation>
    </message>
    <message>
        <source>Ne&amp;ver larger than the original</source>
        <translation>Nunca más grande &amp;que el original</translation>
    </message>
    <message>
        <source>&amp;Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>Q&amp;uitar metadatos (EXIF, GPS, n.º de serie de la cámara)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>Calida&amp;d:</translation>
    </message>
    <message>
        <source>Size &amp;target:</source>
        <translation>Tamaño &amp;objetivo:</translation>
    </message>
    <message>
        <source>S&amp;harpen:</source>
        <translation>&amp;Enfoque:</translation>
    </message>
    <message>
        <source>Chr&amp;oma:</source>
        <translation>Cromin&amp;ancia:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>Et&amp;iqueta:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Nom&amp;bre:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Add p&amp;reset</source>
        <translation>Añadir &amp;preajuste</translation>
    </message>
    <message>
        <source>&amp;Save as preset...</source>
        <translation>&amp;Guardar como preajuste...</translation>
    </message>
    <message>
        <source>Main window: %1</source>
        <translation>Ventana principal: %1</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Guardar como preajuste</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <source>A preset needs a name of one line, at most 200 bytes.</source>
        <translation>Un preajuste necesita un nombre de una línea, de 200 bytes como máximo.</translation>
    </message>
    <message>
        <source>There are already %1 presets of your own.</source>
        <translation>Ya hay %1 preajustes propios.</translation>
    </message>
    <message>
        <source>original format</source>
        <translation>formato original</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>tamaño original</translation>
    </message>
    <message>
        <source>at most %1 KB</source>
        <translation>como máximo %1 KB</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>motivo</translation>
    </message>
    <message>
        <source>longest edge %1</source>
        <translation>lado más largo %1</translation>
    </message>
    <message>
        <source>shortest edge %1</source>
        <translation>lado más corto %1</translation>
    </message>
    <message>
        <source>fill %1, %2</source>
        <translation>rellenar %1, %2</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>calidad %1</translation>
    </message>
    <message>
        <source>Outputs per file: %1</source>
        <translation>Salidas por archivo: %1</translation>
    </message>
    <message>
        <source>%1 of %2 outputs could not be made.</source>
        <translation>No se pudieron crear %1 de %2 salidas.</translation>
    </message>
    <message>
        <source>%1 of %2 outputs were made with warnings.</source>
        <translation>Se crearon %1 de %2 salidas con advertencias.</translation>
    </message>
</context>
</TS>
