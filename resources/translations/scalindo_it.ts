<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Uso: scalindo [OPZIONE]... [FILE]...
Apre la finestra di Scalindo con le immagini FILE... nel suo elenco (una cartella aggiunge le immagini che contiene).

  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce

Sono accettate anche le opzioni proprie di Qt (-platform, -style, ...).
scalindo-batch converte da un terminale: vedere scalindo-batch --help.
</translation>
    </message>
    <message>
        <source>scalindo: unknown option '%1'
Try 'scalindo --help'.
</source>
        <translation>scalindo: opzione sconosciuta '%1'
Provare 'scalindo --help'.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vandrel Scalindo...</source>
        <translation>&amp;Informazioni su Vandrel Scalindo...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributi</translation>
    </message>
    <message>
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</source>
        <translation>Tutti i file supportati/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)//</source>
        <translation>Formato JPEG (*.jpg)/Formato BMP (*.bmp)/Formato GIF (*.gif)/Formato JPEG 2000 (*.jp2)/Formato TIFF (*.tif)/Formato PNG (*.png)/Formato ICON (*.ico)/Formato WebP (*.webp)/Formato AVIF (*.avif)//</translation>
    </message>
    <message>
        <source>Select Output Folder:</source>
        <translation>Seleziona la cartella di destinazione:</translation>
    </message>
    <message>
        <source>The image files you selected is empty.</source>
        <translation>L'elenco delle immagini selezionate è vuoto.</translation>
    </message>
    <message>
        <source>New Width must be greater than 0.</source>
        <translation>La nuova larghezza deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>New Percentage must be greater than 0.</source>
        <translation>La nuova percentuale deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Output folder has not been specified.</source>
        <translation>Non è stata indicata la cartella di destinazione.</translation>
    </message>
    <message>
        <source>New Height must be greater than 0.</source>
        <translation>La nuova altezza deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>Output folder "%s" does NOT exist.<byte value="xd" />
<byte value="xd" />
Do you want to create it?</source>
        <translation>La cartella di destinazione "%s" NON esiste.

Crearla?</translation>
    </message>
    <message>
        <source>Failed to create the folder "%s".</source>
        <translation>Impossibile creare la cartella "%s".</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>File BSX (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file "%s".</source>
        <translation>NON è possibile salvare il file "%s".</translation>
    </message>
    <message>
        <source>Can NOT load the file "%s".</source>
        <translation>NON è possibile caricare il file "%s".</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. Select Image Files</source>
        <translation>1. Seleziona le immagini</translation>
    </message>
    <message>
        <source>2. Output Options</source>
        <translation>2. Opzioni di uscita</translation>
    </message>
    <message>
        <source>3. Convert Options</source>
        <translation>3. Opzioni di conversione</translation>
    </message>
    <message>
        <source>FINISH !</source>
        <translation>FINE!</translation>
    </message>
    <message>
        <source>About Vandrel Scalindo</source>
        <translation>Informazioni su Vandrel Scalindo</translation>
    </message>
    <message>
        <source>Vandrel Scalindo Version %1</source>
        <translation>Vandrel Scalindo versione %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be converted.</source>
        <translation>Non è stato possibile convertire %1 file su %2.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Dettagli...</translation>
    </message>
    <message>
        <source>The conversion could not be started.</source>
        <translation>Impossibile avviare la conversione.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arresto in corso...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Save Setting...</source>
        <translation>Salva...</translation>
    </message>
    <message>
        <source>Load Setting...</source>
        <translation>Carica...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>N&amp;oToAll</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Y&amp;esToAll</source>
        <translation>S&amp;ì a tutti</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>The file already exists, overwrite?</source>
        <translation>Il file esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Switch Width and Height to match long sides</source>
        <translation>Scambia larghezza e altezza in base al lato lungo</translation>
    </message>
    <message>
        <source>Preserve Aspect Ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Don't resize when original size is less then the new one</source>
        <translation>Non ridimensionare se l'originale è più piccolo della nuova dimensione</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Aggiungi un numero</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>Rimuovi metadati (EXIF, GPS, numero di serie della fotocamera)</translation>
    </message>
    <message>
        <source>Convert colours to sRGB</source>
        <translation>Converti i colori in sRGB</translation>
    </message>
    <message>
        <source>JPEG/WebP/AVIF quality:</source>
        <translation>Qualità JPEG/WebP/AVIF:</translation>
    </message>
    <message>
        <source>Background for transparency:</source>
        <translation>Sfondo per la trasparenza:</translation>
    </message>
    <message>
        <source>When a file exists:</source>
        <translation>Se un file esiste:</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>The output folder "%1" is too long to be kept: at most %2 bytes.</source>
        <translation>La cartella di destinazione "%1" è troppo lunga per essere salvata: al massimo %2 byte.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Formato di uscita:</translation>
    </message>
    <message>
        <source>(save by original format!!!)</source>
        <translation>(salva nel formato originale!!!)</translation>
    </message>
    <message>
        <source>(Files will be saved in original folder!!!)</source>
        <translation>(I file verranno salvati nella cartella originale!!!)</translation>
    </message>
    <message>
        <source>Keep original date/time attributes</source>
        <translation>Mantieni data e ora originali</translation>
    </message>
    <message>
        <source>Ask before overwrite</source>
        <translation>Chiedi prima di sovrascrivere</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>In Pixels</source>
        <translation>In pixel</translation>
    </message>
    <message>
        <source>In Percentage</source>
        <translation>In percentuale</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licenza:</translation>
    </message>
    <message>
        <source>Proprietary: all rights reserved by the Scalindo developers.</source>
        <translation>Proprietaria: tutti i diritti riservati agli sviluppatori di Scalindo.</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Librerie:</translation>
    </message>
    <message>
        <source>No file manager is available to open the folder "%1".</source>
        <translation>Nessun gestore di file disponibile per aprire la cartella "%1".</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Ridimensiona e converti in serie</translation>
    </message>
</context>
</TS>
