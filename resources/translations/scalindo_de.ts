<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Aufruf: scalindo [OPTION]... [DATEI]...
Öffnet das Scalindo-Fenster mit den Bildern DATEI... in der Liste (ein Ordner fügt die Bilder darin hinzu).

  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  die Version anzeigen und beenden

Qts eigene Optionen (-platform, -style, ...) werden ebenfalls angenommen.
scalindo-batch konvertiert im Terminal: siehe scalindo-batch --help.
</translation>
    </message>
    <message>
        <source>scalindo: unknown option &apos;%1&apos;
Try &apos;scalindo --help&apos;.
</source>
        <translation>scalindo: unbekannte Option „%1“
„scalindo --help“ gibt weitere Informationen.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>&amp;About Vandrel Scalindo...</source>
        <translation>&amp;Über Vandrel Scalindo...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</source>
        <translation>Alle unterstützten Dateien/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp;*.jxl/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp/JPEG XL (*.jxl)/*.jxl//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)/JPEG XL Format (*.jxl)/HEIC Format (*.heic)//</source>
        <translation>JPEG-Format (*.jpg)/BMP-Format (*.bmp)/GIF-Format (*.gif)/JPEG 2000-Format (*.jp2)/TIFF-Format (*.tif)/PNG-Format (*.png)/ICON-Format (*.ico)/WebP-Format (*.webp)/AVIF-Format (*.avif)/JPEG XL-Format (*.jxl)/HEIC-Format (*.heic)//</translation>
    </message>
    <message>
        <source>Select Output Folder:</source>
        <translation>Ausgabeordner wählen:</translation>
    </message>
    <message>
        <source>The image files you selected is empty.</source>
        <translation>Die Liste der ausgewählten Bilddateien ist leer.</translation>
    </message>
    <message>
        <source>New Width must be greater than 0.</source>
        <translation>Die neue Breite muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>New Percentage must be greater than 0.</source>
        <translation>Der neue Prozentwert muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Output folder has not been specified.</source>
        <translation>Es wurde kein Ausgabeordner angegeben.</translation>
    </message>
    <message>
        <source>New Height must be greater than 0.</source>
        <translation>Die neue Höhe muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Output folder &quot;%s&quot; does NOT exist.<byte value="xd"/>
<byte value="xd"/>
Do you want to create it?</source>
        <translation>Der Ausgabeordner „%s“ existiert NICHT.<byte value="xd"/>
<byte value="xd"/>
Soll er angelegt werden?</translation>
    </message>
    <message>
        <source>Failed to create the folder &quot;%s&quot;.</source>
        <translation>Der Ordner „%s“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>BSX-Datei (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file &quot;%s&quot;.</source>
        <translation>Die Datei „%s“ kann NICHT gespeichert werden.</translation>
    </message>
    <message>
        <source>Can NOT load the file &quot;%s&quot;.</source>
        <translation>Die Datei „%s“ kann NICHT geladen werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>This will replace 1 original picture. Replace it?</source>
        <translation>Dadurch wird 1 Originalbild ersetzt. Ersetzen?</translation>
    </message>
    <message>
        <source>This will replace %s original pictures. Replace them?</source>
        <translation>Dadurch werden %s Originalbilder ersetzt. Ersetzen?</translation>
    </message>
    <message>
        <source>%1 converted, %2 with warnings, %3 skipped, %4 failed, %5 not started</source>
        <translation>%1 konvertiert, %2 mit Warnungen, %3 übersprungen, %4 fehlgeschlagen, %5 nicht begonnen</translation>
    </message>
    <message>
        <source>The conversion has finished.</source>
        <translation>Die Konvertierung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>Die Konvertierung wurde angehalten.</translation>
    </message>
    <message>
        <source>These files are not pictures and were not added:</source>
        <translation>Diese Dateien sind keine Bilder und wurden nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Size in pixels</source>
        <translation>Größe in Pixeln</translation>
    </message>
    <message>
        <source>Size in percent</source>
        <translation>Größe in Prozent</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Neue Breite</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Neue Höhe</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>The pictures to convert. Drop files or folders here; Delete removes the selected ones; a click on a column title sorts the list.</source>
        <translation>Die zu konvertierenden Bilder. Dateien oder Ordner hier ablegen; Entf entfernt die ausgewählten; ein Klick auf einen Spaltentitel sortiert die Liste.</translation>
    </message>
    <message>
        <source>Choose pictures to add to the list.</source>
        <translation>Bilder auswählen, die der Liste hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Remove the selected pictures from the list.</source>
        <translation>Die ausgewählten Bilder aus der Liste entfernen.</translation>
    </message>
    <message>
        <source>Remove every picture from the list.</source>
        <translation>Alle Bilder aus der Liste entfernen.</translation>
    </message>
    <message>
        <source>Show a small picture of the selected file.</source>
        <translation>Ein kleines Bild der ausgewählten Datei zeigen.</translation>
    </message>
    <message>
        <source>A small picture of the selected file.</source>
        <translation>Ein kleines Bild der ausgewählten Datei.</translation>
    </message>
    <message>
        <source>Give each converted picture the date and time of its original.</source>
        <translation>Jedem konvertierten Bild Datum und Uhrzeit seines Originals geben.</translation>
    </message>
    <message>
        <source>Ask before a converted picture replaces an existing file.</source>
        <translation>Fragen, bevor ein konvertiertes Bild eine vorhandene Datei ersetzt.</translation>
    </message>
    <message>
        <source>Convert to the format chosen beside it; when off, each picture keeps its own format.</source>
        <translation>In das daneben gewählte Format konvertieren; wenn aus, behält jedes Bild sein Format.</translation>
    </message>
    <message>
        <source>The format of the converted pictures.</source>
        <translation>Das Format der konvertierten Bilder.</translation>
    </message>
    <message>
        <source>Save into the folder chosen beside it; when off, each picture is saved beside its original.</source>
        <translation>In den daneben gewählten Ordner speichern; wenn aus, wird jedes Bild neben seinem Original gespeichert.</translation>
    </message>
    <message>
        <source>The folder the converted pictures go to. A name without a slash is a folder beside the first picture.</source>
        <translation>Der Ordner für die konvertierten Bilder. Ein Name ohne Schrägstrich ist ein Ordner neben dem ersten Bild.</translation>
    </message>
    <message>
        <source>Choose the output folder.</source>
        <translation>Den Ausgabeordner wählen.</translation>
    </message>
    <message>
        <source>Change the size of the pictures.</source>
        <translation>Die Größe der Bilder ändern.</translation>
    </message>
    <message>
        <source>Give the new size in pixels.</source>
        <translation>Die neue Größe in Pixeln angeben.</translation>
    </message>
    <message>
        <source>Give the new size as a percentage of the original.</source>
        <translation>Die neue Größe in Prozent des Originals angeben.</translation>
    </message>
    <message>
        <source>The new width and height in pixels, and how pictures fit them.</source>
        <translation>Die neue Breite und Höhe in Pixeln und wie die Bilder hineinpassen.</translation>
    </message>
    <message>
        <source>The new size as a percentage of the original.</source>
        <translation>Die neue Größe in Prozent des Originals.</translation>
    </message>
    <message>
        <source>The largest width in pixels. The arrow keys step it.</source>
        <translation>Die größte Breite in Pixeln. Die Pfeiltasten ändern sie schrittweise.</translation>
    </message>
    <message>
        <source>The largest height in pixels. The arrow keys step it.</source>
        <translation>Die größte Höhe in Pixeln. Die Pfeiltasten ändern sie schrittweise.</translation>
    </message>
    <message>
        <source>Swap width and height for pictures whose long side is the other one.</source>
        <translation>Breite und Höhe für Bilder tauschen, deren lange Seite die andere ist.</translation>
    </message>
    <message>
        <source>Keep the proportions of each picture.</source>
        <translation>Die Proportionen jedes Bildes beibehalten.</translation>
    </message>
    <message>
        <source>Leave pictures that are already smaller than the new size as they are.</source>
        <translation>Bilder, die schon kleiner als die neue Größe sind, unverändert lassen.</translation>
    </message>
    <message>
        <source>The new size in percent of the original: 50 halves each side. The arrow keys step it.</source>
        <translation>Die neue Größe in Prozent des Originals: 50 halbiert jede Seite. Die Pfeiltasten ändern sie schrittweise.</translation>
    </message>
    <message>
        <source>Step the value up or down.</source>
        <translation>Den Wert schrittweise erhöhen oder verringern.</translation>
    </message>
    <message>
        <source>About the program.</source>
        <translation>Über das Programm.</translation>
    </message>
    <message>
        <source>Save the current options to a settings file.</source>
        <translation>Die aktuellen Optionen in einer Einstellungsdatei speichern.</translation>
    </message>
    <message>
        <source>Load the options from a settings file.</source>
        <translation>Die Optionen aus einer Einstellungsdatei laden.</translation>
    </message>
    <message>
        <source>More options: quality, metadata, background colour and existing files.</source>
        <translation>Weitere Optionen: Qualität, Metadaten, Hintergrundfarbe und vorhandene Dateien.</translation>
    </message>
    <message>
        <source>Convert every picture in the list with these options.</source>
        <translation>Jedes Bild der Liste mit diesen Optionen konvertieren.</translation>
    </message>
    <message>
        <source>Open the output folder.</source>
        <translation>Den Ausgabeordner öffnen.</translation>
    </message>
    <message>
        <source>Stop the conversion; once it has ended, close this window.</source>
        <translation>Die Konvertierung anhalten; wenn sie beendet ist, dieses Fenster schließen.</translation>
    </message>
    <message>
        <source>List the files that failed or were converted with warnings.</source>
        <translation>Die Dateien auflisten, die fehlschlugen oder mit Warnungen konvertiert wurden.</translation>
    </message>
    <message>
        <source>How many of the files are done.</source>
        <translation>Wie viele der Dateien fertig sind.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>The outputs made of each file, in order. The first is the main window&apos;s own settings.</source>
        <translation>Die Ausgaben, die aus jeder Datei entstehen, der Reihe nach. Die erste sind die Einstellungen des Hauptfensters.</translation>
    </message>
    <message>
        <source>Add an output made of each file as well.</source>
        <translation>Eine weitere Ausgabe hinzufügen, die aus jeder Datei entsteht.</translation>
    </message>
    <message>
        <source>Change the selected output.</source>
        <translation>Die ausgewählte Ausgabe ändern.</translation>
    </message>
    <message>
        <source>Remove the selected output.</source>
        <translation>Die ausgewählte Ausgabe entfernen.</translation>
    </message>
    <message>
        <source>Add a named output: the shipped ones, then your own.</source>
        <translation>Eine benannte Ausgabe hinzufügen: erst die mitgelieferten, dann Ihre eigenen.</translation>
    </message>
    <message>
        <source>Keep the selected output as a preset of your own.</source>
        <translation>Die ausgewählte Ausgabe als eigene Vorlage behalten.</translation>
    </message>
    <message>
        <source>How many files each picture in the list gives.</source>
        <translation>Wie viele Dateien jedes Bild der Liste ergibt.</translation>
    </message>
    <message>
        <source>How the size is found: a box or a percentage as in the main window, an edge&apos;s length, or a fill cropped to exactly the width and height.</source>
        <translation>Wie die Größe bestimmt wird: ein Rahmen oder ein Prozentwert wie im Hauptfenster, die Länge einer Kante oder ein Füllen, das genau auf Breite und Höhe zugeschnitten wird.</translation>
    </message>
    <message>
        <source>Which part of the picture a fill keeps: the centre, an edge, a corner or the subject.</source>
        <translation>Welchen Teil des Bildes das Füllen behält: die Mitte, eine Kante, eine Ecke oder das Motiv.</translation>
    </message>
    <message>
        <source>The largest file wanted: the highest quality that fits is chosen.</source>
        <translation>Die größte gewünschte Datei: Die höchste Qualität, die hineinpasst, wird gewählt.</translation>
    </message>
    <message>
        <source>A light sharpening after the picture is made smaller.</source>
        <translation>Ein leichtes Schärfen, nachdem das Bild verkleinert wurde.</translation>
    </message>
    <message>
        <source>Keep the original file when the new one, of the same size and format, would be larger.</source>
        <translation>Die Originaldatei behalten, wenn die neue bei gleicher Größe und gleichem Format größer wäre.</translation>
    </message>
    <message>
        <source>What {output} stands for in the name.</source>
        <translation>Wofür {output} im Namen steht.</translation>
    </message>
    <message>
        <source>The file name: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; &quot;/&quot; makes folders.</source>
        <translation>Der Dateiname: {name} {ext} {width} {height} {date} {date:%Y-%m-%d} {counter} {counter:4} {folder} {output}; „/“ legt Ordner an.</translation>
    </message>
    <message>
        <source>Example name</source>
        <translation>Beispielname</translation>
    </message>
    <message>
        <source>The name the first file in the list gets.</source>
        <translation>Der Name, den die erste Datei der Liste erhält.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. Select Image Files</source>
        <translation>1. Bilddateien auswählen</translation>
    </message>
    <message>
        <source>2. Output Options</source>
        <translation>2. Ausgabeoptionen</translation>
    </message>
    <message>
        <source>3. Convert Options</source>
        <translation>3. Konvertierungsoptionen</translation>
    </message>
    <message>
        <source>FINISH !</source>
        <translation>FERTIG!</translation>
    </message>
    <message>
        <source>About Vandrel Scalindo</source>
        <translation>Über Vandrel Scalindo</translation>
    </message>
    <message>
        <source>Vandrel Scalindo Version %1</source>
        <translation>Vandrel Scalindo Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 of %2 files could not be converted.</source>
        <translation>%1 von %2 Dateien konnten nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Details...</source>
        <translation>&amp;Details...</translation>
    </message>
    <message>
        <source>%1 of %2 files were converted with warnings.</source>
        <translation>%1 von %2 Dateien wurden mit Warnungen konvertiert.</translation>
    </message>
    <message>
        <source>%1 of %2 files were replaced by a later file of the batch.</source>
        <translation>%1 von %2 Dateien wurden durch eine spätere Datei des Stapels ersetzt.</translation>
    </message>
    <message>
        <source>The conversion could not be started.</source>
        <translation>Die Konvertierung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>N&amp;oToAll</source>
        <translation>N&amp;ein für alle</translation>
    </message>
    <message>
        <source>Y&amp;esToAll</source>
        <translation>Ja &amp;für alle</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>The file already exists, overwrite?</source>
        <translation>Die Datei existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Nummer anhängen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>Metadaten entfernen (EXIF, GPS, Kamera-Seriennummer)</translation>
    </message>
    <message>
        <source>Convert colours to sRGB</source>
        <translation>Farben nach sRGB umwandeln</translation>
    </message>
    <message>
        <source>JPEG/WebP/AVIF quality:</source>
        <translation>JPEG/WebP/AVIF-Qualität:</translation>
    </message>
    <message>
        <source>Background for transparency:</source>
        <translation>Hintergrund für Transparenz:</translation>
    </message>
    <message>
        <source>When a file exists:</source>
        <translation>Wenn eine Datei existiert:</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; is too long to be kept: at most %2 bytes.</source>
        <translation>Der Ausgabeordner „%1“ ist zu lang, um gespeichert zu werden: höchstens %2 Bytes.</translation>
    </message>
    <message>
        <source>(save by original format!!!)</source>
        <translation>(im Originalformat speichern!!!)</translation>
    </message>
    <message>
        <source>(Files will be saved in original folder!!!)</source>
        <translation>(Dateien werden im Originalordner gespeichert!!!)</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Lizenz:</translation>
    </message>
    <message>
        <source>Proprietary: all rights reserved by the Scalindo developers.</source>
        <translation>Proprietär: alle Rechte vorbehalten durch die Scalindo-Entwickler.</translation>
    </message>
    <message>
        <source>Libraries:</source>
        <translation>Bibliotheken:</translation>
    </message>
    <message>
        <source>No file manager is available to open the folder &quot;%1&quot;.</source>
        <translation>Es ist kein Dateimanager verfügbar, um den Ordner „%1“ zu öffnen.</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Bilder im Stapel skalieren und umwandeln</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Konvertieren</translation>
    </message>
    <message>
        <source>&amp;Save Setting...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Load Sett&amp;ing...</source>
        <translation>La&amp;den...</translation>
    </message>
    <message>
        <source>Optio&amp;ns...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Abo&amp;ut</source>
        <translation>Übe&amp;r</translation>
    </message>
    <message>
        <source>Per&amp;centage</source>
        <translation>&amp;Prozent</translation>
    </message>
    <message>
        <source>New &amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>New &amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>Switch Width and Height to &amp;match long sides</source>
        <translation>Breite und Höhe &amp;tauschen, damit die langen Seiten passen</translation>
    </message>
    <message>
        <source>Pr&amp;eserve Aspect Ratio</source>
        <translation>Proportionen &amp;wahren</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t resize when original size is less then the new one</source>
        <translation>&amp;Nicht vergrößern, wenn das Original kleiner als die neue Größe ist</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Dur&amp;chsuchen...</translation>
    </message>
    <message>
        <source>Output Pa&amp;th:</source>
        <translation>&amp;Ausgabepfad:</translation>
    </message>
    <message>
        <source>Output &amp;Format:</source>
        <translation>Ausgabefor&amp;mat:</translation>
    </message>
    <message>
        <source>&amp;Keep original date/time attributes</source>
        <translation>&amp;Ursprüngliches Datum und Uhrzeit beibehalten</translation>
    </message>
    <message>
        <source>Ask before &amp;overwrite</source>
        <translation>Vor dem Überschreiben &amp;fragen</translation>
    </message>
    <message>
        <source>Resi&amp;ze</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>In Pi&amp;xels</source>
        <translation>In Pi&amp;xeln</translation>
    </message>
    <message>
        <source>In Percenta&amp;ge</source>
        <translation>&amp;In Prozent</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Within width and height</source>
        <translation>Innerhalb von Breite und Höhe</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Longest edge</source>
        <translation>Längste Kante</translation>
    </message>
    <message>
        <source>Shortest edge</source>
        <translation>Kürzeste Kante</translation>
    </message>
    <message>
        <source>Fill width and height, crop</source>
        <translation>Breite und Höhe füllen, zuschneiden</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Format and size</source>
        <translation>Format und Größe</translation>
    </message>
    <message>
        <source>Original format</source>
        <translation>Originalformat</translation>
    </message>
    <message>
        <source>Keep &amp;aspect ratio</source>
        <translation>Seitenverhältnis &amp;beibehalten</translation>
    </message>
    <message>
        <source>Match lon&amp;g sides</source>
        <translation>Lange Seiten &amp;tauschen</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t enlarge</source>
        <translation>Nicht &amp;vergrößern</translation>
    </message>
    <message>
        <source>Subject (attention)</source>
        <translation>Motiv (Aufmerksamkeit)</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Pi&amp;xels:</source>
        <translation>P&amp;ixel:</translation>
    </message>
    <message>
        <source>P&amp;ercentage:</source>
        <translation>&amp;Prozent:</translation>
    </message>
    <message>
        <source>&amp;Crop:</source>
        <translation>&amp;Zuschnitt:</translation>
    </message>
    <message>
        <source>Quality and file</source>
        <translation>Qualität und Datei</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>&amp;Progressive JPEG</source>
        <translation>Progressives &amp;JPEG</translation>
    </message>
    <message>
        <source>Ne&amp;ver larger than the original</source>
        <translation>&amp;Höchstens so groß wie das Original</translation>
    </message>
    <message>
        <source>&amp;Remove metadata (EXIF, GPS, camera serial)</source>
        <translation>&amp;Metadaten entfernen (EXIF, GPS, Kamera-Seriennummer)</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualität:</translation>
    </message>
    <message>
        <source>Size &amp;target:</source>
        <translation>Ziel-&amp;Dateigröße:</translation>
    </message>
    <message>
        <source>S&amp;harpen:</source>
        <translation>&amp;Schärfen:</translation>
    </message>
    <message>
        <source>Chr&amp;oma:</source>
        <translation>&amp;Chroma:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>Bezeichn&amp;ung:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Add p&amp;reset</source>
        <translation>&amp;Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Save as preset...</source>
        <translation>Als Vorlage &amp;speichern...</translation>
    </message>
    <message>
        <source>Main window: %1</source>
        <translation>Hauptfenster: %1</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Name der Vorlage:</translation>
    </message>
    <message>
        <source>A preset needs a name of one line, at most 200 bytes.</source>
        <translation>Eine Vorlage braucht einen einzeiligen Namen mit höchstens 200 Bytes.</translation>
    </message>
    <message>
        <source>There are already %1 presets of your own.</source>
        <translation>Es gibt bereits %1 eigene Vorlagen.</translation>
    </message>
    <message>
        <source>original format</source>
        <translation>Originalformat</translation>
    </message>
    <message>
        <source>original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>at most %1 KB</source>
        <translation>höchstens %1 KB</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>longest edge %1</source>
        <translation>längste Kante %1</translation>
    </message>
    <message>
        <source>shortest edge %1</source>
        <translation>kürzeste Kante %1</translation>
    </message>
    <message>
        <source>fill %1, %2</source>
        <translation>füllen %1, %2</translation>
    </message>
    <message>
        <source>quality %1</source>
        <translation>Qualität %1</translation>
    </message>
    <message>
        <source>Outputs per file: %1</source>
        <translation>Ausgaben je Datei: %1</translation>
    </message>
    <message>
        <source>%1 of %2 outputs could not be made.</source>
        <translation>%1 von %2 Ausgaben konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>%1 of %2 outputs were made with warnings.</source>
        <translation>%1 von %2 Ausgaben wurden mit Warnungen erstellt.</translation>
    </message>
</context>
</TS>
