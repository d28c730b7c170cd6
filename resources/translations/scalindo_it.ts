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

Qt&apos;s own options (-platform, -style, ...) are accepted too.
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
        <source>scalindo: unknown option &apos;%1&apos;
Try &apos;scalindo --help&apos;.
</source>
        <translation>scalindo: opzione sconosciuta &apos;%1&apos;
Provare &apos;scalindo --help&apos;.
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
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</source>
        <translation>Tutti i file supportati/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)/JPEG XL Format (*.jxl)/HEIC Format (*.heic)//</source>
        <translation>Formato JPEG (*.jpg)/Formato BMP (*.bmp)/Formato GIF (*.gif)/Formato JPEG 2000 (*.jp2)/Formato TIFF (*.tif)/Formato PNG (*.png)/Formato ICON (*.ico)/Formato WebP (*.webp)/Formato AVIF (*.avif)/Formato JPEG XL (*.jxl)/Formato HEIC (*.heic)//</translation>
    </message>
    <message>
        <source>Select Output Folder:</source>
        <translation>Seleziona la cartella di destinazione:</translation>
    </message>
    <message>
        <source>The image files you selected is empty.</source>
        <translation>L&apos;elenco delle immagini selezionate è vuoto.</translation>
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
        <source>Output folder &quot;%s&quot; does NOT exist.<byte value="xd"/>
<byte value="xd"/>
Do you want to create it?</source>
        <translation>La cartella di destinazione &quot;%s&quot; NON esiste.<byte value="xd"/>
<byte value="xd"/>
Crearla?</translation>
    </message>
    <message>
        <source>Failed to create the folder &quot;%s&quot;.</source>
        <translation>Impossibile creare la cartella &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>File BSX (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file &quot;%s&quot;.</source>
        <translation>NON è possibile salvare il file &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>Can NOT load the file &quot;%s&quot;.</source>
        <translation>NON è possibile caricare il file &quot;%s&quot;.</translation>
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
    <message>
        <source>This will replace 1 original picture. Replace it?</source>
        <translation>Verrà sostituita 1 immagine originale. Sostituirla?</translation>
    </message>
    <message>
        <source>This will replace %s original pictures. Replace them?</source>
        <translation>Verranno sostituite %s immagini originali. Sostituirle?</translation>
    </message>
    <message>
        <source>%1 converted, %2 with warnings, %3 skipped, %4 failed, %5 not started</source>
        <translation>Convertiti: %1, con avvisi: %2, saltati: %3, non riusciti: %4, non avviati: %5</translation>
    </message>
    <message>
        <source>The conversion has finished.</source>
        <translation>La conversione è terminata.</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>La conversione è stata interrotta.</translation>
    </message>
    <message>
        <source>These files are not pictures and were not added:</source>
        <translation>Questi file non sono immagini e non sono stati aggiunti:</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato di uscita</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Size in pixels</source>
        <translation>Dimensione in pixel</translation>
    </message>
    <message>
        <source>Size in percent</source>
        <translation>Dimensione in percentuale</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Nuova larghezza</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Nuova altezza</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>The pictures to convert. Drop files or folders here; Delete removes the selected ones; a click on a column title sorts the list.</source>
        <translation>Le immagini da convertire. Trascina qui file o cartelle; Canc rimuove quelli selezionati; un clic sul titolo di una colonna ordina l&apos;elenco.</translation>
    </message>
    <message>
        <source>Choose pictures to add to the list.</source>
        <translation>Scegli le immagini da aggiungere all&apos;elenco.</translation>
    </message>
    <message>
        <source>Remove the selected pictures from the list.</source>
        <translation>Rimuovi dall&apos;elenco le immagini selezionate.</translation>
    </message>
    <message>
        <source>Remove every picture from the list.</source>
        <translation>Rimuovi tutte le immagini dall&apos;elenco.</translation>
    </message>
    <message>
        <source>Show a small picture of the selected file.</source>
        <translation>Mostra una miniatura del file selezionato.</translation>
    </message>
    <message>
        <source>A small picture of the selected file.</source>
        <translation>Una miniatura del file selezionato.</translation>
    </message>
    <message>
        <source>Give each converted picture the date and time of its original.</source>
        <translation>Assegna a ogni immagine convertita la data e l&apos;ora del suo originale.</translation>
    </message>
    <message>
        <source>Ask before a converted picture replaces an existing file.</source>
        <translation>Chiedi prima che un&apos;immagine convertita sostituisca un file esistente.</translation>
    </message>
    <message>
        <source>Convert to the format chosen beside it; when off, each picture keeps its own format.</source>
        <translation>Converti nel formato scelto accanto; se disattivato, ogni immagine mantiene il proprio formato.</translation>
    </message>
    <message>
        <source>The format of the converted pictures.</source>
        <translation>Il formato delle immagini convertite.</translation>
    </message>
    <message>
        <source>Save into the folder chosen beside it; when off, each picture is saved beside its original.</source>
        <translation>Salva nella cartella scelta accanto; se disattivato, ogni immagine viene salvata accanto al suo originale.</translation>
    </message>
    <message>
        <source>The folder the converted pictures go to. A name without a slash is a folder beside the first picture.</source>
        <translation>La cartella in cui vanno le immagini convertite. Un nome senza barra è una cartella accanto alla prima immagine.</translation>
    </message>
    <message>
        <source>Choose the output folder.</source>
        <translation>Scegli la cartella di destinazione.</translation>
    </message>
    <message>
        <source>Change the size of the pictures.</source>
        <translation>Cambia la dimensione delle immagini.</translation>
    </message>
    <message>
        <source>Give the new size in pixels.</source>
        <translation>Indica la nuova dimensione in pixel.</translation>
    </message>
    <message>
        <source>Give the new size as a percentage of the original.</source>
        <translation>Indica la nuova dimensione come percentuale dell&apos;originale.</translation>
    </message>
    <message>
        <source>The new width and height in pixels, and how pictures fit them.</source>
        <translation>La nuova larghezza e altezza in pixel, e come le immagini vi si adattano.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>La nuova dimensione come percentuale dell&apos;originale.</translation>
    </message>
    <message>
        <source>The largest width in pixels. The arrow keys step it.</source>
        <translation>La larghezza massima in pixel. I tasti freccia la cambiano a passi.</translation>
    </message>
    <message>
        <source>The largest height in pixels. The arrow keys step it.</source>
        <translation>L&apos;altezza massima in pixel. I tasti freccia la cambiano a passi.</translation>
    </message>
    <message>
        <source>Swap width and height for pictures whose long side is the other one.</source>
        <translation>Scambia larghezza e altezza per le immagini il cui lato lungo è l&apos;altro.</translation>
    </message>
    <message>
        <source>Keep the proportions of each picture.</source>
        <translation>Mantieni le proporzioni di ogni immagine.</translation>
    </message>
    <message>
        <source>Leave pictures that are already smaller than the new size as they are.</source>
        <translation>Lascia invariate le immagini già più piccole della nuova dimensione.</translation>
    </message>
    <message>
        <source>The new size in percent of the original: 50 halves each side. The arrow keys step it.</source>
        <translation>La nuova dimensione in percentuale dell&apos;originale: 50 dimezza ogni lato. I tasti freccia la cambiano a passi.</translation>
    </message>
    <message>
        <source>Step the value up or down.</source>
        <translation>Aumenta o diminuisci il valore di un passo.</translation>
    </message>
    <message>
        <source>About the program.</source>
        <translation>Informazioni sul programma.</translation>
    </message>
    <message>
        <source>Save the current options to a settings file.</source>
        <translation>Salva le opzioni attuali in un file di impostazioni.</translation>
    </message>
    <message>
        <source>Load the options from a settings file.</source>
        <translation>Carica le opzioni da un file di impostazioni.</translation>
    </message>
    <message>
        <source>More options: quality, metadata, background colour and existing files.</source>
        <translation>Altre opzioni: qualità, metadati, colore di sfondo e file esistenti.</translation>
    </message>
    <message>
        <source>Convert every picture in the list with these options.</source>
        <translation>Converti tutte le immagini dell&apos;elenco con queste opzioni.</translation>
    </message>
    <message>
        <source>Open the output folder.</source>
        <translation>Apri la cartella di destinazione.</translation>
    </message>
    <message>
        <source>Stop the conversion; once it has ended, close this window.</source>
        <translation>Interrompi la conversione; una volta terminata, chiudi questa finestra.</translation>
    </message>
    <message>
        <source>List the files that failed or were converted with warnings.</source>
        <translation>Elenca i file non riusciti o convertiti con avvisi.</translation>
    </message>
    <message>
        <source>How many of the files are done.</source>
        <translation>Quanti file sono stati completati.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>The outputs made of each file, in order. The first is the main window&apos;s own settings.</source>
        <translation>Le uscite create da ogni file, in ordine. La prima sono le impostazioni della finestra principale.</translation>
    </message>
    <message>
        <source>Add an output made of each file as well.</source>
        <translation>Aggiungi un&apos;altra uscita creata da ogni file.</translation>
    </message>
    <message>
        <source>Change the selected output.</source>
        <translation>Modifica l&apos;uscita selezionata.</translation>
    </message>
    <message>
        <source>Remove the selected output.</source>
        <translation>Rimuovi l&apos;uscita selezionata.</translation>
    </message>
    <message>
        <source>Add a named output: the shipped ones, then your own.</source>
        <translation>Aggiungi un&apos;uscita con nome: prima quelle fornite, poi le tue.</translation>
    </message>
    <message>
        <source>Keep the selected output as a preset of your own.</source>
        <translation>Conserva l&apos;uscita selezionata come preimpostazione personale.</translation>
    </message>
    <message>
        <source>How many files each picture in the list gives.</source>
        <translation>Quanti file dà ogni immagine dell&apos;elenco.</translation>
    </message>
    <message>
        <source>How the size is found: a box or a percentage as in the main window, an edge&apos;s length, or a fill cropped to exactly the width and height.</source>
        <translation>Come si ottiene la dimensione: un riquadro o una percentuale come nella finestra principale, la lunghezza di un lato, o un riempimento ritagliato esattamente a larghezza e altezza.</translation>
    </message>
    <message>
        <source>Which part of the picture a fill keeps: the centre, an edge, a corner or the subject.</source>
        <translation>Quale parte dell&apos;immagine mantiene il riempimento: il centro, un bordo, un angolo o il soggetto.</translation>
    </message>
    <message>
        <source>The largest file wanted: the highest quality that fits is chosen.</source>
        <translation>Il file più grande desiderato: viene scelta la qualità più alta che ci sta.</translation>
    </message>
    <message>
        <source>A light sharpening after the picture is made smaller.</source>
        <translation>Una leggera nitidezza dopo che l&apos;immagine è stata ridotta.</translation>
    </message>
    <message>
        <source>Keep the original file when the new one, of the same size and format, would be larger.</source>
        <translation>Mantieni il file originale quando il nuovo, della stessa dimensione e formato, sarebbe più grande.</translation>
    </message>
    <message>
        <source>What {output} stands for in the name.</source>
        <translation>Ciò che {output} rappresenta nel nome.</translation>
    </message>
    <message>
        <source>The file name: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; &quot;/&quot; makes folders.</source>
        <translation>Il nome del file: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; &quot;/&quot; crea cartelle.</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Nome di esempio</translation>
    </message>
    <message>
        <source>The name the first file in the list gets.</source>
        <translation>Il nome che riceve il primo file dell&apos;elenco.</translation>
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
        <source>%1 of %2 files were converted with warnings.</source>
        <translation>%1 file su %2 sono stati convertiti con avvisi.</translation>
    </message>
    <message>
        <source>%1 of %2 files were replaced by a later file of the batch.</source>
        <translation>%1 file su %2 sono stati sostituiti da un file successivo del lotto.</translation>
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
        <source>The output folder &quot;%1&quot; is too long to be kept: at most %2 bytes.</source>
        <translation>La cartella di destinazione &quot;%1&quot; è troppo lunga per essere salvata: al massimo %2 byte.</translation>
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
        <source>No file manager is available to open the folder &quot;%1&quot;.</source>
        <translation>Nessun gestore di file disponibile per aprire la cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Ridimensiona e converti in serie</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>Conv&amp;erti</translation>
    </message>
    <message>
        <source>&amp;Save Setting...</source>
        <translation>Sal&amp;va...</translation>
    </message>
    <message>
        <source>Load Sett&amp;ing...</source>
        <translation>&amp;Carica...</translation>
    </message>
    <message>
        <source>Optio&amp;ns...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Per&amp;centage</source>
        <translation>&amp;Percentuale</translation>
    </message>
    <message>
        <source>New &amp;Width</source>
        <translation>&amp;Larghezza</translation>
    </message>
    <message>
        <source>New &amp;Height</source>
        <translation>Alte&amp;zza</translation>
    </message>
    <message>
        <source>Switch Width and Height to &amp;match long sides</source>
        <translation>Scambia larghezza e altezza in base al lato pi&amp;ù lungo</translation>
    </message>
    <message>
        <source>Pr&amp;eserve Aspect Ratio</source>
        <translation>&amp;Blocca proporzioni</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t resize when original size is less then the new one</source>
        <translation>Non ridimensionare se l&apos;originale &amp;è più piccolo della nuova dimensione</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>A&amp;ggiungi...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Anteprima</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Sv&amp;uota</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>S&amp;foglia...</translation>
    </message>
    <message>
        <source>Output Pa&amp;th:</source>
        <translation>Car&amp;tella:</translation>
    </message>
    <message>
        <source>Output &amp;Format:</source>
        <translation>Formato &amp;di uscita:</translation>
    </message>
    <message>
        <source>&amp;Keep original date/time attributes</source>
        <translation>&amp;Mantieni data e ora originali</translation>
    </message>
    <message>
        <source>Ask before &amp;overwrite</source>
        <translation>C&amp;hiedi prima di sovrascrivere</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>&amp;Scala</translation>
    </message>
    <message>
        <source>In Pi&amp;xels</source>
        <translation>In pi&amp;xel</translation>
    </message>
    <message>
        <source>In Percenta&amp;ge</source>
        <translation>I&amp;n percentuale</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>Within width and height</source>
        <translation>Entro larghezza e altezza</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Longest edge</source>
        <translation>Lato più lungo</translation>
    </message>
    <message>
        <source>Shortest edge</source>
        <translation>Lato più corto</translation>
    </message>
    <message>
        <source>Fill width and height, crop</source>
        <translation>Riempi larghezza e altezza, ritaglia</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Format and size</source>
        <translation>Formato e dimensione</translation>
    </message>
    <message>
        <source>Original format</source>
        <translation>Formato originale</translation>
    </message>
    <message>
        <source>Keep &amp;aspect ratio</source>
        <translation>Mantieni pr&amp;oporzioni</translation>
    </message>
    <message>
        <source>Match lon&amp;g sides</source>
        <translation>Adatta lati &amp;lunghi</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t enlarge</source>
        <translation>Non in&amp;grandire</translation>
    </message>
    <message>
        <source>Subject (attention)</source>
        <translation>Soggetto (attenzione)</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Dimensione:</translation>
    </message>
    <message>
        <source>Pi&amp;xels:</source>
        <translation>&amp;Pixel:</translation>
    </message>
    <message>
        <source>P&amp;ercentage:</source>
        <translation>P&amp;ercentuale:</translation>
    </message>
    <message>
        <source>&amp;Crop:</source>
        <translation>&amp;Ritaglio:</translation>
    </message>
    <message>
        <source>Quality and file</source>
        <translation>Qualità e file</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>&amp;Progressive JPEG</source>
        <translation>JPEG progressi&amp;vo</translation>
    </message>
    <message>
        <source>Ne&amp;ver larger than the original</source>
        <translation>&amp;Mai più grande dell&apos;originale</translation>
    </message>
    <message>
        <source>&amp;Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>Rim&amp;uovi i metadati (EXIF, GPS, numero di serie della fotocamera)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualità:</translation>
    </message>
    <message>
        <source>Size &amp;target:</source>
        <translation>Dimensione ob&amp;iettivo:</translation>
    </message>
    <message>
        <source>S&amp;harpen:</source>
        <translation>Ni&amp;tidezza:</translation>
    </message>
    <message>
        <source>Chr&amp;oma:</source>
        <translation>&amp;Crominanza:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>Etichett&amp;a:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Esempio:</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Add p&amp;reset</source>
        <translation>Aggiungi &amp;preimpostazione</translation>
    </message>
    <message>
        <source>&amp;Save as preset...</source>
        <translation>&amp;Salva come preimpostazione...</translation>
    </message>
    <message>
        <source>Main window: %1</source>
        <translation>Finestra principale: %1</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Salva come preimpostazione</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nome della preimpostazione:</translation>
    </message>
    <message>
        <source>A preset needs a name of one line, at most 200 bytes.</source>
        <translation>Una preimpostazione richiede un nome di una riga, al massimo 200 byte.</translation>
    </message>
    <message>
        <source>There are already %1 presets of your own.</source>
        <translation>Esistono già %1 preimpostazioni personali.</translation>
    </message>
    <message>
        <source>original format</source>
        <translation>formato originale</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>dimensione originale</translation>
    </message>
    <message>
        <source>at most %1 KB</source>
        <translation>al massimo %1 KB</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>top</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>alto a destra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>basso a destra</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>basso a sinistra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>alto a sinistra</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>soggetto</translation>
    </message>
    <message>
        <source>longest edge %1</source>
        <translation>lato più lungo %1</translation>
    </message>
    <message>
        <source>shortest edge %1</source>
        <translation>lato più corto %1</translation>
    </message>
    <message>
        <source>fill %1, %2</source>
        <translation>riempi %1, %2</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>qualità %1</translation>
    </message>
    <message>
        <source>Outputs per file: %1</source>
        <translation>Uscite per file: %1</translation>
    </message>
    <message>
        <source>%1 of %2 outputs could not be made.</source>
        <translation>Non è stato possibile creare %1 uscite su %2.</translation>
    </message>
    <message>
        <source>%1 of %2 outputs were made with warnings.</source>
        <translation>%1 uscite su %2 sono state create con avvisi.</translation>
    </message>
</context>
</TS>
