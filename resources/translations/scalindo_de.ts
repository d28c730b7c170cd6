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

Qt's own options (-platform, -style, ...) are accepted too.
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
        <source>scalindo: unknown option '%1'
Try 'scalindo --help'.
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
        <source>All Supported files/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</source>
        <translation>Alle unterstützten Dateien/*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.ico;*.tif;*.tiff;*.tga;*.pcx;*.wbmp;*.wmf;*.emf;*.j2k;*.jp2;*.j2c;*.jpc;*.pgx;*.pnm;*.pgm;*.ppm;*.ras;*.mng;*.jng;*.ska;*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf;*.heic;*.heif;*.avif;*.webp/BMP (*.bmp)/*.bmp/GIF (*.gif)/*.gif/JPG (*.jpg;*.jpeg)/*.jpg;*.jpeg/PNG (*.png)/*.png/MNG (*.mng;*.jng;*.png)/*.mng;*.jng;*.png/ICO&amp;CUR (*.ico;*.cur)/*.ico;*.cur/TIF (*.tif;*.tiff)/*.tif;*.tiff/TGA (*.tga)/*.tga/PCX (*.pcx)/*.pcx/WBMP (*.wbmp)/*.wbmp/WMF&amp;EMF (*.wmf;*.emf)/*.wmf;*.emf/JP2 (*.j2k;*.jp2)/*.j2k;*.jp2/JPC (*.j2c;*.jpc)/*.j2c;*.jpc/PGX (*.pgx)/*.pgx/RAS (*.ras)/*.ras/PNM (*.pnm;*.pgm;*.ppm)/*.pnm;*.pgm;*.ppm/SKA (*.ska)/*.ska/RAW (*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf)/*.nef;*.crw;*.cr2;*.mrw;*.raf;*.erf;*.3fr;*.dcr;*.raw;*.dng;*.pef;*.x3f;*.arw;*.sr2;*.mef;*.orf/HEIC&amp;HEIF (*.heic;*.heif)/*.heic;*.heif/AVIF (*.avif)/*.avif/WebP (*.webp)/*.webp//</translation>
    </message>
    <message>
        <source>JPEG Format (*.jpg)/BMP Format (*.bmp)/GIF Format (*.gif)/JPEG 2000 Format (*.jp2)/TIFF Format (*.tif)/PNG Format (*.png)/ICON Format (*.ico)/WebP Format (*.webp)/AVIF Format (*.avif)//</source>
        <translation>JPEG-Format (*.jpg)/BMP-Format (*.bmp)/GIF-Format (*.gif)/JPEG 2000-Format (*.jp2)/TIFF-Format (*.tif)/PNG-Format (*.png)/ICON-Format (*.ico)/WebP-Format (*.webp)/AVIF-Format (*.avif)//</translation>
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
        <source>Output folder "%s" does NOT exist.<byte value="xd" />
<byte value="xd" />
Do you want to create it?</source>
        <translation>Der Ausgabeordner „%s“ existiert NICHT.

Soll er angelegt werden?</translation>
    </message>
    <message>
        <source>Failed to create the folder "%s".</source>
        <translation>Der Ordner „%s“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>BSX File (*.bsx)/*.bsx//</source>
        <translation>BSX-Datei (*.bsx)/*.bsx//</translation>
    </message>
    <message>
        <source>Can NOT save the file "%s".</source>
        <translation>Die Datei „%s“ kann NICHT gespeichert werden.</translation>
    </message>
    <message>
        <source>Can NOT load the file "%s".</source>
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
        <source>Save Setting...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>Load Setting...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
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
        <translation>J&amp;a für alle</translation>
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
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>New Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>New Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Switch Width and Height to match long sides</source>
        <translation>Breite und Höhe tauschen, damit die langen Seiten passen</translation>
    </message>
    <message>
        <source>Preserve Aspect Ratio</source>
        <translation>Proportionen wahren</translation>
    </message>
    <message>
        <source>Don't resize when original size is less then the new one</source>
        <translation>Nicht vergrößern, wenn das Original kleiner als die neue Größe ist</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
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
        <source>The output folder "%1" is too long to be kept: at most %2 bytes.</source>
        <translation>Der Ausgabeordner „%1“ ist zu lang, um gespeichert zu werden: höchstens %2 Bytes.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Ausgabepfad:</translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation>Ausgabeformat:</translation>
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
        <source>Keep original date/time attributes</source>
        <translation>Ursprüngliches Datum und Uhrzeit beibehalten</translation>
    </message>
    <message>
        <source>Ask before overwrite</source>
        <translation>Vor dem Überschreiben fragen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>In Pixels</source>
        <translation>In Pixeln</translation>
    </message>
    <message>
        <source>In Percentage</source>
        <translation>In Prozent</translation>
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
        <source>No file manager is available to open the folder "%1".</source>
        <translation>Es ist kein Dateimanager verfügbar, um den Ordner „%1“ zu öffnen.</translation>
    </message>
    <message>
        <source>Batch image resizer and format converter</source>
        <translation>Bilder im Stapel skalieren und umwandeln</translation>
    </message>
</context>
</TS>
